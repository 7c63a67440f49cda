/*
 * Turns questions.json into checked RoundAskData, all or nothing. ParseSet checks one role's set,
 * and Parse adds the checks across sets, so that each role ends up with exactly one. A failed
 * check throws; Load turns that into a logged error and empty data, from which RoundAsk draws no
 * question.
 */
#include "game/investigation/RoundAskDataFile.h"

#include <set>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "game/core/ContentPaths.h"

namespace moonvale {
namespace {

Questions ParseSet(const nlohmann::json& j) {
    Questions q;
    if (!RoleFromName(j.at("Role").get<std::string>(), q.Role))
        throw std::runtime_error("unknown role " + j.at("Role").dump());
    q.ListQuestions = j.at("ListQuestions").get<std::vector<std::string>>();
    const std::string role = RoleName(q.Role);
    // A text's position is its number in RoundAskAnswers::Row, so a missing text would shift those
    // after it to the wrong answers.
    if (static_cast<int>(q.ListQuestions.size()) != RoundAskDataFile::QuestionCount(q.Role))
        throw std::runtime_error(role + " has " + std::to_string(q.ListQuestions.size()) + " questions, expected " +
                                 std::to_string(RoundAskDataFile::QuestionCount(q.Role)));
    std::set<std::string> seen;
    for (const auto& text : q.ListQuestions) {
        if (text.empty()) throw std::runtime_error(role + " has an empty question");
        // RoundAsk::CheckQuestion finds a text by its wording, so a repeat would get the number of
        // the first.
        if (!seen.insert(text).second) throw std::runtime_error(role + " asks \"" + text + "\" twice");
    }
    return q;
}

std::vector<std::string> NonEmptyList(const nlohmann::json& j, const char* what) {
    auto list = j.get<std::vector<std::string>>();
    if (list.empty()) throw std::runtime_error(std::string(what) + " is empty");
    return list;
}

}  // namespace

int RoundAskDataFile::QuestionCount(Role role) {
    // Must agree with RoundAskAnswers::Row, which has no answers for number 5 with these three
    // roles.
    return role == Role::Hunter || role == Role::Wolf || role == Role::Bodyguard ? 5 : 6;
}

RoundAskData RoundAskDataFile::Parse(const nlohmann::json& j) {
    RoundAskData data;
    std::set<Role> roles;
    for (const auto& set : j.at("Questions")) {
        Questions q = ParseSet(set);
        // RoundAsk::FillQuestionList takes in every set of a role, but CheckQuestion searches just
        // the first.
        if (!roles.insert(q.Role).second) throw std::runtime_error(RoleName(q.Role) + " has two question sets");
        data.managerQuestion.Questions.push_back(std::move(q));
    }
    for (int r = 0; r < kRoleCount; ++r)
        if (!roles.count(static_cast<Role>(r))) throw std::runtime_error(RoleName(static_cast<Role>(r)) + " has no questions");
    data.itemData.ItemList = NonEmptyList(j.at("itemData").at("ItemList"), "itemData");
    data.listPicture = NonEmptyList(j.at("listPicture"), "listPicture");
    return data;
}

RoundAskData RoundAskDataFile::Load() {
    // The handler takes std::exception so that it also covers nlohmann's own errors, such as a key
    // that at() can't find.
    try {
        return Parse(ContentPaths::ReadDataJson("questions.json"));
    } catch (const std::exception& e) {
        mv::Debug::LogError(std::string("questions.json: ") + e.what());
        return {};
    }
}

}  // namespace moonvale
