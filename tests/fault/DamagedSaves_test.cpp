// Stored values that parse but make no sense, and counters at their limits: the
// game starts at a playable level, keeps what it had to drop, and loses no coin.
#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/progress/GameLevelManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/IPlayerProgressManager.h"
#include "game/progress/MevaltDataLevel.h"
#include "game/progress/PlayerDataManager.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/Profile.h"
#include "tests/support/GameFixture.h"

using namespace moonvale;
using mv::PlayerPrefs;

namespace {
// Tests write raw text or numbers into PlayerPrefs, let the main scene or a direct Load read them,
// then look at both the live managers and the stored keys.
class DamagedSavesTest : public mvtest::GameTest {
protected:
    int CatalogueSize() const { return IGameLevelManager::Instance->LevelCount(); }
    // The level the lobby's Play would open has a record in the catalogue.
    void ExpectPlayableLevel() {
        ASSERT_NE(GameManager::Instance, nullptr);
        const int current = GameManager::Instance->CurrentLevel();
        Level* record = nullptr;
        EXPECT_TRUE(IGameLevelManager::Instance->TryGetLevelData(current, record)) << "level " << current;
    }
};

// Builds the inside of a ListLevel array for the ids first to last, both included, joined by
// commas and without brackets. The caller adds the brackets, so two results can be joined into one
// list with repeated ids. Entries(1, 2, 1) gives ids 1 and 2 with state 1; first above last gives
// an empty string.
std::string Entries(int first, int last, int state) {
    std::string out;
    for (int id = first; id <= last; ++id)
        out += (out.empty() ? "" : ",") + std::string("{\"idLevel\":") + std::to_string(id) +
               ",\"state\":" + std::to_string(state) + ",\"countLose\":0}";
    return out;
}

struct ProfileCase {
    const char* name;
    std::string text;
    int currentLevel;
    // True where the original text must be found unchanged under playerData.corrupt after the
    // load.
    bool keptAside;
};
}  // namespace

TEST_F(DamagedSavesTest, OddButValidProfilesStartAtAPlayableLevel) {
    // With levels 1 and 2 complete the current level is 3. In the duplicates row id 1 comes first
    // as complete and then again with state 0; the expected level 2 means the completed copy
    // counts. The 1e300 row is read without the text being kept aside, unlike the rows with
    // impossible ids.
    const ProfileCase cases[] = {
        {"empty list", R"({"Dollar":0,"ListLevel":[]})", 1, false},
        {"id 0", R"({"Dollar":0,"ListLevel":[{"idLevel":0,"state":0,"countLose":0}]})", 1, true},
        {"negative id", R"({"Dollar":0,"ListLevel":[{"idLevel":-5,"state":0,"countLose":0}]})", 1, true},
        {"id 10^12", R"({"Dollar":0,"ListLevel":[{"idLevel":1000000000000,"state":0,"countLose":0}]})", 1, true},
        {"all complete", "{\"Dollar\":0,\"ListLevel\":[" + Entries(1, 2, 1) + "]}", 3, false},
        {"duplicates", "{\"Dollar\":0,\"ListLevel\":[" + Entries(1, 1, 1) + "," + Entries(1, 2, 0) + "]}", 2, true},
        {"1e300 everywhere", R"({"Dollar":1e300,"ListLevel":[{"idLevel":1,"state":0,"countLose":1e300}]})", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous row's playerData.corrupt too, which would otherwise satisfy the
        // HasKey check below. The profile text must be stored before MainScene, which brings up
        // the managers that read it.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("playerData", c.text);
        MainScene();
        ExpectPlayableLevel();
        EXPECT_EQ(GameManager::Instance->CurrentLevel(), c.currentLevel);
        EXPECT_EQ(PlayerPrefs::HasKey("playerData.corrupt"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(PlayerPrefs::GetString("playerData.corrupt"), c.text);
        }
        // The repaired profile is what the next launch reads: nothing more is kept aside.
        IPlayerProgressManager::Instance->Load();
        EXPECT_FALSE(PlayerPrefs::HasKey("playerData.corrupt.1"));
        EXPECT_EQ(GameManager::Instance->CurrentLevel(), c.currentLevel);
        // Leaves the main scene and runs a frame, so the next row's MainScene starts from its own
        // stored text.
        mv::SceneManager::LoadScene(0);
        Frames(1);
    }
}

TEST_F(DamagedSavesTest, AListLongerThanAnyRealOneKeepsOnlyPossibleIds) {
    MainScene();
    // The list runs 20 ids past the highest one the profile may hold, so exactly those 20 have to
    // be dropped by the load.
    const int last = CatalogueSize() + PlayerProfile::kIdsPastCatalogue + 20;
    const std::string text = "{\"Dollar\":5,\"ListLevel\":[" + Entries(1, last, 1) + "]}";
    PlayerPrefs::SetString("playerData", text);
    // The main scene is already up and has loaded its own profile, so the new text takes effect
    // only through this explicit Load.
    IPlayerProgressManager::Instance->Load();
    const PlayerProfile& p = IPlayerProgressManager::Instance->CurrentProfile();
    EXPECT_EQ(p.ListLevel.size(), static_cast<size_t>(last - 20));  // every id up to the limit, complete
    EXPECT_EQ(p.ListLevel.back().state, LevelState::Complete);       // the limit itself cannot be unlocked again
    EXPECT_EQ(PlayerPrefs::GetString("playerData.corrupt"), text);
}

TEST_F(DamagedSavesTest, ProgressionRecordsTheConstraintLacksAreReplaced) {
    struct Case {
        const char* text;
        bool damaged;
    };
    // The last row is the control: its type and level agree in both places, so it must stay as
    // stored and report level 2. The other rows must be set aside and replaced by a record that
    // reports level 1.
    const Case cases[] = {
        {R"({"levelType":1,"displayLevel":3})", true},
        {R"({"levelType":-3})", true},
        {R"({"levelType":1e300})", true},
        {R"({"levelTypesIndex":{"Normal":{"levelType":4,"currentLevel":1}}})", true},
        {R"({"levelTypesIndex":{"Normal":{"levelType":0,"currentLevel":0}}})", true},
        {R"({"levelTypesIndex":{"Normal":{"levelType":0,"currentLevel":1000000}}})", true},
        {R"({"displayLevel":-4})", true},
        {R"({"levelType":0,"displayLevel":2,"levelTypesIndex":{"Normal":{"levelType":0,"currentLevel":2}}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("DataLevel", c.text);
        MainScene();
        EXPECT_EQ(PlayerPrefs::HasKey("DataLevel.corrupt"), c.damaged);
        auto* record = PlayerDataManager::Instance->mevaltDataLevel.get();
        ASSERT_NE(record, nullptr);
        EXPECT_NO_THROW(record->GetBuildIndex());  // what Play asks of it
        EXPECT_EQ(record->GetCurrentLevel(), c.damaged ? 1 : 2);
        mv::SceneManager::LoadScene(0);
        Frames(1);
    }
}

TEST_F(DamagedSavesTest, CountersStopAtTheirLargestValue) {
    MainScene();
    Profile* profile = GameManager::Instance->Profile();
    // The counter is written straight to the store and the profile picks it up on its next call.
    // INT_MAX - 10 plus 100 would pass the limit by 90, so the sum has to stop at INT_MAX instead
    // of wrapping to a negative number.
    PlayerPrefs::SetInt("GOLD", INT_MAX - 10);
    profile->AddGold(100, "win");
    EXPECT_EQ(profile->GetGold(), INT_MAX);
    PlayerPrefs::SetInt("KEY", INT_MAX);
    profile->AddKey(1, "chest");
    EXPECT_EQ(profile->GetKey(), INT_MAX);
    // The lower end works the same way: INT_MIN + 5 less 100 stops at INT_MIN. A balance below
    // zero is kept as it is, not raised to zero.
    PlayerPrefs::SetInt("GOLD", INT_MIN + 5);
    profile->SpendGold(100);
    EXPECT_EQ(profile->GetGold(), INT_MIN);

    // A reference to the live profile, so the fields set here are the ones its own methods then
    // count up.
    PlayerProfile& p = IPlayerProgressManager::Instance->CurrentProfile();
    p.ListLevel[0].countLose = INT_MAX;
    // LoseGame takes a level id, not a position in the list, hence the id is read from the entry.
    p.LoseGame(p.ListLevel[0].idLevel);
    EXPECT_EQ(p.ListLevel[0].countLose, INT_MAX);
    p.Dollar = INT_MAX;
    p.AddDollar(1);
    EXPECT_EQ(p.Dollar, INT_MAX);
}

TEST_F(DamagedSavesTest, CoinsStoredAsAnotherTypeAreNotLostOnTheNextWin) {
    MainScene();
    Profile* profile = GameManager::Instance->Profile();
    // A win adds to what the old value means as a number: 300 as a float and "300" as text both
    // give 400, stored as an integer again. Text that is no number counts as 0, so "lots" plus 100
    // gives 100 and the text itself is kept aside.
    PlayerPrefs::SetFloat("GOLD", 300.f);
    profile->AddGold(100, "win");
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 400);
    PlayerPrefs::SetString("GOLD", "300");
    profile->AddGold(100, "win");
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 400);
    PlayerPrefs::SetString("GOLD", "lots");
    profile->AddGold(100, "win");
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("GOLD.corrupt"), "lots");  // nothing vanishes unseen
}
