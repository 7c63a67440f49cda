// The built-in player: the same seed plays the same game line for line, and a
// control that never becomes usable stops it with exit 2, naming the control.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "content/autoplay/AutoPlayer.h"
#include "tests/support/UiFixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the real binary headless with the built-in player; its stdout.
std::string Autoplay(const fs::path& data, int seed, int levels) {
    fs::create_directories(data);
    const fs::path out = data / "out.txt";
    std::string cmd = std::string("\"") + MOONVALE_BINARY + "\" --headless --seed " + std::to_string(seed) +
                      " --data-dir \"" + data.string() + "\" --autoplay " + std::to_string(levels) + " > \"" +
                      out.string() + "\" 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return "exit code not 0";
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AutoPlayerRun, SameSeedPlaysTheSameLines) {
    const fs::path root = fs::temp_directory_path() / ("moonvale-autoplay-" + std::to_string(std::random_device{}()));
    const std::string first = Autoplay(root / "a", 11, 4);
    const std::string second = Autoplay(root / "b", 11, 4);
    fs::remove_all(root);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("level=1 role="), std::string::npos) << first;
    EXPECT_NE(first.find("done played=4 won="), std::string::npos) << first;
}

class AutoPlayerStuck : public mvtest::UiTest {};

TEST_F(AutoPlayerStuck, AControlThatNeverBecomesUsableExitsTwoNamingIt) {
    // A lobby whose Play button stays switched off.
    mv::Button* play = ButtonBox("btnHide", canvas, {150, 1555, 780, 230}, nullptr);
    play->SetInteractable(false);
    mv::UiAutomation::Register();
    mv::AutomationDriver driver([this] { Frames(1); });
    moonvale::AutoPlayer player(driver, 1);
    EXPECT_EQ(player.Play(1), moonvale::AutoPlayer::kStuck);
    EXPECT_NE(player.failure.find("btnHide"), std::string::npos) << player.failure;
    EXPECT_GE(engine->frameCount(), moonvale::AutoPlayer::kControlFrames);
}

}  // namespace
