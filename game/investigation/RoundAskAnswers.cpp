/*
 * Works out, for one question number, the two answers and which of them is right, keeping no
 * state. Row picks a column from the level and role, then turns to the function or table for that
 * number; an empty result tells the caller to keep the answers it has. A plain {} in a row's
 * picture places means AnswerPicture::None. The tables are indexed by the value of Role, so their
 * entries must stay in its order.
 */
#include "game/investigation/RoundAskAnswers.h"

#include <array>

namespace moonvale {
namespace {

// Columns: level 2, then the roles in enum order.
constexpr int kLevel2 = 0;
// Level 2 takes column 0 whatever its role. The tables hold 7 columns, so a new role needs an
// entry in both kReasons and kTimeWon.
int Column(const AnswerFacts& f) { return f.level == 2 ? kLevel2 : 1 + static_cast<int>(f.role); }

// In all the rows below, the right text argues from logic, clues or agreement and the wrong one
// from instinct or chance; correct must follow when the two are swapped.
struct TextRow {
    const char* a;
    const char* b;
    int correct;
};

// Questions 3 and 4 (how the culprit was picked out, what made the player sure).
constexpr std::array<std::array<TextRow, 7>, 2> kReasons{{
    {{{"Everyone backed the same suggestion.", "I trusted my instincts.", 1},
      {"Because of my logical thought process.", "Because I chose randomly.", 1},
      {"I picked things at random without much thought.", "All signs pointed unmistakably to you.", 2},
      {"Because my choices were random.", "Because of my logical thought process.", 2},
      {"All the clues lead directly to you.", "I picked things at random without much thought", 1},
      {"I trusted my instincts.", "Everyone backed the same suggestion.", 2},
      {"Everyone backed the same suggestion.", "My hunch was guiding me in this direction.", 1}}},
    {{{"Due to my logical reasoning skills.", "Because my instincts were telling me so.", 1},
      {"I'd got a hunch that this is the way to go.", "Due to my ability to think logically.", 2},
      {"I based it on my ability to deduce.", "I made decisions without a specific method.", 1},
      {"I chose without a particular order or plan.", "Each piece of evidence directs to you.", 2},
      {"Because my instincts were telling me so.", "I based it on my ability to deduce.", 2},
      {"Because my instincts were telling me so.", "Due to my logical reasoning skills.", 2},
      {"I based it on my ability to deduce.", "Because my instincts were telling me so.", 1}}},
}};

// Question 2 when the action was won: was(T-P+off1) / was(T-P+off2), or the
// "fulltime" pair (Bodyguard) when fulltime is set.
struct TimeRow {
    // When set, TimeQuestion ignores the other fields and returns the first answer as the right
    // one.
    bool fulltime;
    int off1, off2, correct;
};
// In the rows without fulltime, the offset 0 marks the right answer. For the first row, T = 30 and
// P = 12 give 18 seconds spent: "It was: 18s." against "It was: 13s.", with correct = 1.
constexpr std::array<TimeRow, 7> kTimeWon{{
    {false, 0, -5, 1}, {false, -5, 0, 2}, {false, 0, 4, 1}, {true, 0, 0, 1},
    {false, 5, 0, 2},  {false, 8, 0, 2},  {false, -3, 0, 2},
}};

AnswerRow TimeQuestion(const AnswerFacts& f, int column) {
    const int spent = f.T - f.P;
    if (f.won) {
        const TimeRow& r = kTimeWon[column];
        if (r.fulltime) return {RoundAskAnswers::kFulltime, RoundAskAnswers::Thought(f.R), {}, {}, false, 1};
        return {RoundAskAnswers::Was(spent + r.off1), RoundAskAnswers::Was(spent + r.off2), {}, {}, false, r.correct};
    }
    // Switches on the column, not the role, so a lost level 2 lands in default even when its role
    // is Hunter. Where full time is right, the wrong answer is R, which the caller's draw keeps at
    // T - 2 or below once T is 3 or more.
    switch (column) {
        case 1 + static_cast<int>(Role::Hunter):
            return {RoundAskAnswers::Thought(spent), RoundAskAnswers::Thought(spent - 5), {}, {}, false, 1};
        case 1 + static_cast<int>(Role::Bodyguard):
            return {RoundAskAnswers::Was(spent - 2), RoundAskAnswers::Was(spent), {}, {}, false, 2};
        case 1 + static_cast<int>(Role::Witch):
            return {RoundAskAnswers::Thought(f.R), RoundAskAnswers::kFulltime, {}, {}, false, 2};
        default:
            return {RoundAskAnswers::kFulltime, RoundAskAnswers::Thought(f.R), {}, {}, false, 1};
    }
}

AnswerRow ItemQuestion(int column) {
    AnswerRow row{RoundAskAnswers::kItWas, RoundAskAnswers::kItWas, AnswerPicture::TrueItem, AnswerPicture::WrongItem,
                  false, 1};
    const bool wrongFirst = column == 1 + static_cast<int>(Role::Hunter) || column == 1 + static_cast<int>(Role::Wolf) ||
                            column == 1 + static_cast<int>(Role::Bodyguard);
    if (wrongFirst) row = {row.text1, row.text2, AnswerPicture::WrongItem, AnswerPicture::TrueItem, false, 2};
    return row;
}

// The Lycan's cards: the pairs change with the level bands.
AnswerRow LycanCards(int level) {
    if (level <= 6) return {"It was: 10", "It was: 6", {}, {}, false, 2};
    // The bounds are inclusive: level 20 still gets this pair with the second answer right, level
    // 21 the next pair with the first one right.
    if (level <= 20) return {"It was: 9", "It was: 12", {}, {}, false, 2};
    if (level <= 30) return {"It was: 20", "It was: 24", {}, {}, false, 1};
    return {"It was: 32", "It was: 28", {}, {}, false, 2};
}

std::optional<AnswerRow> LastQuestion(const AnswerFacts& f, int column) {
    if (column == kLevel2)
        return AnswerRow{RoundAskAnswers::kItWas, RoundAskAnswers::kItWas, AnswerPicture::TruePicture,
                         AnswerPicture::WrongPicture, false, 1};
    // The role is enough here because level 2 has already returned. The Witch's texts keep their
    // places, and witchKill moves the right side.
    switch (f.role) {
        case Role::Witch: return AnswerRow{"I chose to Kill", "I chose to Revive", {}, {}, false, f.witchKill ? 1 : 2};
        case Role::Seer:
            return AnswerRow{"", "", AnswerPicture::WrongPicture, AnswerPicture::TruePicture, true, 2};
        case Role::Lycan: return LycanCards(f.level);
        default: return std::nullopt;
    }
}

}  // namespace

std::string RoundAskAnswers::Range(int a, int b) { return std::to_string(a) + " - " + std::to_string(b); }
std::string RoundAskAnswers::Was(int x) { return "It was: " + std::to_string(x) + "s."; }
std::string RoundAskAnswers::Thought(int x) { return "I thought: " + std::to_string(x) + "s."; }

std::optional<AnswerRow> RoundAskAnswers::Row(int number, const AnswerFacts& f) {
    const int column = Column(f);
    switch (number) {
        // N is the top of the first range: N = 12 gives "9 - 12" and "13 - 15", which don't
        // overlap.
        case 0: return AnswerRow{Range(f.N - 3, f.N), Range(f.N + 1, f.N + 3), {}, {}, false, 1};
        case 1: return ItemQuestion(column);
        case 2: return TimeQuestion(f, column);
        case 3:
        case 4: {
            const TextRow& r = kReasons[number - 3][column];
            return AnswerRow{r.a, r.b, {}, {}, false, r.correct};
        }
        case 5: return LastQuestion(f, column);
        default: return std::nullopt;
    }
}

}  // namespace moonvale
