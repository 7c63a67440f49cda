#pragma once
// Reads and checks content/data/questions.json.
#include <string>

#include <nlohmann/json.hpp>

#include "game/investigation/Questions.h"

namespace moonvale {

class RoundAskDataFile {
public:
    // Hunter, Wolf and Bodyguard ask 5 questions, the other roles 6 (the sixth
    // is about the Witch's choice, the Seer's picture, the Lycan's cards).
    static int QuestionCount(Role role);
    // Throws std::runtime_error naming the first fault (a role missing or twice,
    // a wrong number of texts, a repeated text, an empty list).
    static RoundAskData Parse(const nlohmann::json& j);
    // Logs an error and returns empty data when the file is missing or faulty.
    static RoundAskData Load();
};

}  // namespace moonvale
