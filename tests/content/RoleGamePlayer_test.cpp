// The built-in player's moves in the role games, from the driver's dump alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/autoplay/RoleGamePlayer.h"

namespace {
using nlohmann::json;

bool Touches(const std::vector<std::string>& moves) {
    bool press = false, release = false;
    for (const std::string& m : moves) {
        press = press || m.rfind("press ", 0) == 0;
        release = release || m.rfind("release ", 0) == 0;
    }
    return press && release;
}

json Chase(bool started) {
    return {{"hunter",
             {{"started", started}, {"hunterX", -67.f}, {"hunterZ", 10.f}, {"wolfX", -62.f}, {"wolfZ", 20.f},
              {"caught", false}, {"escaped", false}, {"props", json::array()}}}};
}

// The hunter ignores touches during its start delay: a touch that came too
// early must be given again, or a player out to lose never starts the clock
// and the level never ends.
TEST(RoleGamePlayerTest, TheChaseIsTouchedUntilItStartsThenALoserStandsStill) {
    for (bool win : {true, false}) {
        moonvale::RoleGamePlayer player;
        for (int attempt = 0; attempt < 3; ++attempt)
            EXPECT_TRUE(Touches(player.Next(Chase(false), win))) << "win " << win << " attempt " << attempt;
        const std::vector<std::string> running = player.Next(Chase(true), win);
        EXPECT_EQ(Touches(running), win) << "win " << win << ": once running only a winner steers";
    }
}

TEST(RoleGamePlayerTest, ACardSeenOnceIsTappedWhenItsTwinTurnsUp) {
    moonvale::RoleGamePlayer player;
    auto cards = [](std::vector<int> up, std::vector<int> faces) {
        return json{{"lycan",
                     {{"layout", 1}, {"cards", 14}, {"pairs", 0}, {"faceUp", up}, {"faces", faces}, {"result", false}}}};
    };
    player.Next(cards({0}, {3}), true);     // card 0 shows face 3
    player.Next(cards({0, 1}, {3, 5}), true);  // card 1 shows face 5: no pair
    const std::vector<std::string> moves = player.Next(cards({6}, {3}), true);  // face 3 again
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front(), "tap CardLayout1/Token0");
}

}  // namespace
