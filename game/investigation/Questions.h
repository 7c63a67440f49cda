#pragma once
// The question texts of the interrogation round, one set per night role. A
// text's position in its list is its question number, which keys the answers.
#include <string>
#include <vector>

#include "game/progress/Level.h"
#include "game/progress/Role.h"

namespace moonvale {

struct Questions {
    moonvale::Role Role = moonvale::Role::Hunter;
    std::vector<std::string> ListQuestions;
};

struct ManagerQuestion {
    std::vector<moonvale::Questions> Questions;
};

// Everything the round reads from its data file: the question sets, the item
// catalogue wrong items are drawn from, and a picture per Seer picture set.
struct RoundAskData {
    ManagerQuestion managerQuestion;
    ItemData itemData;
    std::vector<std::string> listPicture;
};

}  // namespace moonvale
