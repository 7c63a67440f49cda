#pragma once
// How the built-in player plays the fruit, chase, search and card games: from
// the driver's "minigame" dump, as a person would (the catcher under the
// lowest fruit, the hunter towards the wolf by way of pads and round crates,
// the strip's objects in the picture, cards remembered once seen). To lose it
// stands still; in the chase it touches until the run starts and no more.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace moonvale {

class RoleGamePlayer {
public:
    // The driver commands of the next move (with the frames they take), or
    // none when the game needs nothing now.
    std::vector<std::string> Next(const nlohmann::json& minigame, bool win);
    void Reset() { *this = RoleGamePlayer(); }

private:
    std::vector<std::string> Orchard(const nlohmann::json& game, bool win);
    std::vector<std::string> Chase(const nlohmann::json& game, bool win);
    std::vector<std::string> Search(const nlohmann::json& game, bool win);
    std::vector<std::string> Cards(const nlohmann::json& game, bool win);

    bool pressed_ = false;
    float fingerX_ = 540.f;
    int layout_ = -1, total_ = 0;
    std::map<int, int> seen_;          // card id -> face
    std::set<int> matched_;
};

}  // namespace moonvale
