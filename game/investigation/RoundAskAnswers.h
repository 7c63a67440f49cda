#pragma once
// The interrogation round's answer table: for a question number and the
// round's column (level 2, or the role), the two answers and which is right.
// Pure data and arithmetic, so every row can be checked on its own.
#include <optional>
#include <string>

#include "game/progress/Role.h"

namespace moonvale {

// What a small answer picture, or a picture button, shows.
enum class AnswerPicture { None, TrueItem, WrongItem, TruePicture, WrongPicture };

struct AnswerFacts {
    int level = 1;         // the current level (level 2 uses its own column)
    Role role = Role::Hunter;
    int N = 0;             // villagers in the square (NumberOfObject)
    int T = 0;             // the role action's time limit, seconds
    int P = 0;             // whole seconds left when the action ended
    bool won = false;      // the role action was won
    bool witchKill = false;  // the Witch chose to kill
    int R = 0;             // a draw from [T/2, T-2], made by the caller
};

struct AnswerRow {
    std::string text1, text2;
    AnswerPicture picture1 = AnswerPicture::None, picture2 = AnswerPicture::None;
    bool pictureButtons = false;  // the two picture buttons replace the text answers
    int correct = 1;              // 1 or 2
};

class RoundAskAnswers {
public:
    // Empty for a number without a row (above 5, or 5 for Hunter, Wolf and
    // Bodyguard): the previous question's answers stay.
    static std::optional<AnswerRow> Row(int number, const AnswerFacts& facts);
    static std::string Range(int a, int b);
    static std::string Was(int x);
    static std::string Thought(int x);
    static constexpr const char* kFulltime = "I played fulltime.";
    static constexpr const char* kItWas = "It was: ";
};

}  // namespace moonvale
