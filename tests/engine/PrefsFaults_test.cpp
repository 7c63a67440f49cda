// The preference store when the file refuses writes or holds values of the wrong
// type: nothing is lost silently and nothing is read as a wrong number.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/IntMath.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace mv;
namespace fs = std::filesystem;

namespace {
class PrefsFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearMessages();
        std::string tmpl = (fs::temp_directory_path() / "moonvale-faults-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        std::string error;
        ASSERT_TRUE(PlayerPrefs::Open(dir, &error)) << error;
        PlayerPrefs::SetRetryInterval(0);
    }
    void TearDown() override {
        PlayerPrefs::SetSaveFailedHandler(nullptr);
        PlayerPrefs::SetRetryInterval(1.0);
        PlayerPrefs::Close();
        if (other) sqlite3_close(other);
        fs::remove_all(dir);
    }
    // A second connection to the file, as another program would hold it.
    sqlite3* Other() {
        if (!other) {
            EXPECT_EQ(sqlite3_open((dir + "/prefs.db").c_str(), &other), SQLITE_OK);
        }
        return other;
    }
    void Sql(const std::string& sql) {
        char* msg = nullptr;
        ASSERT_EQ(sqlite3_exec(Other(), sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
    }
    // The file refuses every write of key from now on, as a nearly full disk refuses
    // some writes and takes others.
    void RefuseKey(const std::string& key) {
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            Sql(std::string("CREATE TRIGGER refuse_") + op + "_" + key + " BEFORE " + op + " ON prefs WHEN " +
                (op == std::string("INSERT") ? "NEW" : "OLD") + ".key = '" + key +
                "' BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    }
    void StopRefusing(const std::string& key) {
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            Sql(std::string("DROP TRIGGER refuse_") + op + "_" + key);
    }
    // What the file itself holds (what a launch after a kill would read); -1 when absent.
    int InFile(const std::string& key) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(Other(), "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr), SQLITE_OK);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return v;
    }
    void Reopen() {
        PlayerPrefs::Close();
        std::string error;
        ASSERT_TRUE(PlayerPrefs::Open(dir, &error)) << error;
    }
    std::string dir;
    sqlite3* other = nullptr;
};

// One row of the conversion table. sqlValue is pasted into the statement as an SQL literal, so 300
// is stored as a number, '300' as text and X'00ff' as a blob.
struct Stored {
    const char* sqlValue;  // as another program would have written it
    int asInt;             // what GetInt reads (-7 is the default: not a clean number)
    bool intKeptAside;
};
}  // namespace

TEST_F(PrefsFaultsTest, IntegerGetterConvertsCleanNumbersAndKeepsTheRestAside) {
    const Stored cases[] = {
        {"300", 300, false},         {"300.0", 300, false},      {"'300'", 300, false},
        {"'3e2'", 300, false},       {"1e300", INT_MAX, false},  {"-1e300", INT_MIN, false},
        {"9000000000", INT_MAX, false}, {"300.5", -7, true},     {"'three'", -7, true},
        {"NULL", -7, true},          {"''", -7, true},           {"' 300'", -7, true},
        {"X'00ff'", -7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sqlValue);
        // Clears the copy left by the previous row, which would otherwise make the HasKey check
        // below pass or fail wrongly.
        PlayerPrefs::DeleteKey("GOLD.corrupt");
        Sql(std::string("INSERT OR REPLACE INTO prefs VALUES ('GOLD', 0, ") + c.sqlValue + ")");
        // This read must come before the two key checks, because GetInt itself moves an unusable
        // value to GOLD.corrupt. For example, 300.5 yields the default -7 and leaves GOLD unset,
        // while 9000000000 is clamped to INT_MAX and stays.
        EXPECT_EQ(PlayerPrefs::GetInt("GOLD", -7), c.asInt);
        EXPECT_EQ(PlayerPrefs::HasKey("GOLD.corrupt"), c.intKeptAside);
        // A value kept aside no longer stands under its key: the default holds from now on.
        EXPECT_EQ(PlayerPrefs::HasKey("GOLD"), !c.intKeptAside);
    }
}

TEST_F(PrefsFaultsTest, FloatAndTextGettersConvertNumbers) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "text");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 9.f), 5.f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "5");
    // Has to precede the GetInt below: reading 2.5 as text leaves it in place, but reading it as
    // an integer moves it to f.corrupt.
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "2.5");
    EXPECT_EQ(PlayerPrefs::GetInt("f", 3), 3);  // 2.5 coins is no count
    EXPECT_EQ(PlayerPrefs::GetString("f.corrupt"), "2.5");
    EXPECT_EQ(PlayerPrefs::GetFloat("s", 1.f), 1.f);
    EXPECT_EQ(PlayerPrefs::GetString("s.corrupt"), "text");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing.corrupt"));
    Sql("INSERT OR REPLACE INTO prefs VALUES ('big', 1, 1e300)");
    // 1e300 is beyond the range of float and is clamped to the largest finite value instead of
    // becoming infinity.
    EXPECT_EQ(PlayerPrefs::GetFloat("big"), std::numeric_limits<float>::max());
}

TEST_F(PrefsFaultsTest, KeptCopiesRotateAndTheOldestFallsOff) {
    // The newest copy has no number and older ones count upward: after seven calls, .corrupt holds
    // damage 7, .corrupt.1 holds damage 6 and .corrupt.2 holds damage 5.
    for (int n = 1; n <= 7; ++n) PlayerPrefs::KeepAside("playerData", "damage " + std::to_string(n));
    EXPECT_EQ(PlayerPrefs::GetString("playerData.corrupt"), "damage 7");
    for (int age = 1; age < PlayerPrefs::kKeptCopies; ++age)
        EXPECT_EQ(PlayerPrefs::GetString("playerData.corrupt." + std::to_string(age)), "damage " + std::to_string(7 - age));
    EXPECT_FALSE(PlayerPrefs::HasKey("playerData.corrupt.5"));
}

TEST_F(PrefsFaultsTest, LockedFileKeepsChangesInMemoryAndSavesThemLater) {
    std::vector<std::string> reasons;
    PlayerPrefs::SetSaveFailedHandler([&](const std::string& why) { reasons.push_back(why); });
    PlayerPrefs::SetInt("GOLD", 100);
    Sql("BEGIN IMMEDIATE");  // another program holds the write lock
    PlayerPrefs::SetInt("GOLD", 400);
    PlayerPrefs::SetString("playerData", "{}");
    PlayerPrefs::DeleteKey("nothing");
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 400);  // reads see what was kept
    EXPECT_EQ(PlayerPrefs::GetString("playerData"), "{}");
    EXPECT_EQ(PlayerPrefs::All().at("GOLD"), PlayerPrefs::Value(400));
    // GOLD, playerData and the deletion of "nothing" make three; a refused deletion is kept even
    // though the key had no value.
    EXPECT_EQ(PlayerPrefs::UnsavedCount(), 3u);
    ASSERT_EQ(reasons.size(), 1u);  // the player hears of it once
    EXPECT_NE(reasons[0].find("locked"), std::string::npos) << reasons[0];
    EXPECT_NE(PlayerPrefs::SaveError().find("locked"), std::string::npos);
    EXPECT_TRUE(Debug::Contains("could not save 'GOLD'"));
    Sql("COMMIT");
    PlayerPrefs::SetInt("KEY", 2);  // the next change writes the kept ones first
    EXPECT_EQ(PlayerPrefs::UnsavedCount(), 0u);
    EXPECT_FALSE(PlayerPrefs::SaveError().empty());  // the run still reports that saving failed
    // Opening again starts a new run: the values must now come from the file, and the save error
    // is cleared.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 400);
    EXPECT_EQ(PlayerPrefs::GetString("playerData"), "{}");
    EXPECT_EQ(PlayerPrefs::GetInt("KEY"), 2);
    EXPECT_TRUE(PlayerPrefs::SaveError().empty());
}

TEST_F(PrefsFaultsTest, AGroupOfChangesTheFileRefusesIsKeptWhole) {
    PlayerPrefs::SetInt("GOLD", 100);
    Sql("BEGIN IMMEDIATE");  // the group cannot start its transaction
    PlayerPrefs::Together([] {
        PlayerPrefs::SetInt("GOLD", 150);
        PlayerPrefs::Together([] { PlayerPrefs::SetInt("KEY", 1); });  // a nested group joins
        PlayerPrefs::DeleteKey("REWARD_STEP");
    });
    // All changes of the refused group are visible at once, including the one made by the nested
    // group.
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 150);
    EXPECT_EQ(PlayerPrefs::GetInt("KEY"), 1);
    EXPECT_FALSE(PlayerPrefs::SaveError().empty());
    Sql("COMMIT");
    // The kept group is written before this one, so GOLD goes from 150 to 175 in the file and KEY
    // arrives as well.
    PlayerPrefs::Together([] { PlayerPrefs::SetInt("GOLD", 175); });
    EXPECT_EQ(PlayerPrefs::UnsavedCount(), 0u);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 175);
    EXPECT_EQ(PlayerPrefs::GetInt("KEY"), 1);
}

// The purchase of circle 1 for 300 coins, as the shop makes it.
void BuyCircle1() {
    PlayerPrefs::Together([] {
        PlayerPrefs::SetInt("GOLD", 0);
        PlayerPrefs::SetInt("DataTypeSkinCircle1", 1);
        PlayerPrefs::SetInt("DataEquipSkinCircle", 1);
    });
}

TEST_F(PrefsFaultsTest, KeptChangesAreWrittenBackInTheOrderTheyWereMade) {
    Sql("BEGIN IMMEDIATE");  // the spell: nothing is written
    PlayerPrefs::SetInt("ZONE", 1);
    PlayerPrefs::SetInt("ALBUM", 1);
    Sql("COMMIT");
    RefuseKey("ALBUM");  // room again, but not for every write
    PlayerPrefs::SetInt("KEY", 1);
    EXPECT_EQ(InFile("ZONE"), 1) << "the older change goes first";
    EXPECT_EQ(InFile("ALBUM"), -1);
    EXPECT_EQ(InFile("KEY"), -1) << "a newer change never overtakes a kept one";
    EXPECT_EQ(PlayerPrefs::UnsavedCount(), 2u);
    StopRefusing("ALBUM");
    PlayerPrefs::SetInt("KEY", 2);
    EXPECT_EQ(PlayerPrefs::UnsavedCount(), 0u);
    EXPECT_EQ(InFile("ALBUM"), 1);
    EXPECT_EQ(InFile("KEY"), 2);
}

TEST_F(PrefsFaultsTest, AKeptGroupIsWrittenBackAsOneTransaction) {
    PlayerPrefs::SetInt("GOLD", 300);
    Sql("BEGIN IMMEDIATE");
    BuyCircle1();
    Sql("COMMIT");
    RefuseKey("GOLD");
    PlayerPrefs::SetInt("KEY", 1);
    // A launch now finds the coins unspent and the item not owned, never one without the other.
    EXPECT_EQ(InFile("GOLD"), 300);
    EXPECT_EQ(InFile("DataTypeSkinCircle1"), -1);
    EXPECT_EQ(InFile("DataEquipSkinCircle"), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 0);  // the run itself sees the purchase
    EXPECT_EQ(PlayerPrefs::GetInt("DataTypeSkinCircle1"), 1);
    StopRefusing("GOLD");
    PlayerPrefs::SetInt("KEY", 2);
    EXPECT_EQ(InFile("GOLD"), 0);
    EXPECT_EQ(InFile("DataTypeSkinCircle1"), 1);
    EXPECT_EQ(InFile("DataEquipSkinCircle"), 1);
}

TEST_F(PrefsFaultsTest, AGroupWithOneRefusedWriteIsKeptWhole) {
    PlayerPrefs::SetInt("GOLD", 300);
    RefuseKey("GOLD");
    BuyCircle1();
    EXPECT_EQ(InFile("GOLD"), 300);
    EXPECT_EQ(InFile("DataTypeSkinCircle1"), -1) << "the item was written without the coins";
    EXPECT_EQ(PlayerPrefs::UnsavedCount(), 3u);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinCircle"), 1);
    EXPECT_NE(PlayerPrefs::SaveError().find("disk is full"), std::string::npos) << PlayerPrefs::SaveError();
    StopRefusing("GOLD");
    Reopen();  // closing writes the kept group
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DataTypeSkinCircle1"), 1);
}

// The store's file taken from under the running game: its folder deleted (a cleaner),
// or another file put in its place.
struct LostFile {
    const char* name;
    void (*lose)(const fs::path& dir);
};
const LostFile kLostFiles[] = {
    {"folder deleted", [](const fs::path& dir) { fs::remove_all(dir); }},
    {"file replaced",
     [](const fs::path& dir) {
         const fs::path other = dir.string() + "-other.db";
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
         sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                      "INSERT INTO prefs VALUES ('GOLD', 0, 5)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         fs::rename(other, dir / "prefs.db");
     }},
};

TEST_F(PrefsFaultsTest, AStoreFileTakenAwayIsWrittenAgainWhole) {
    for (const LostFile& c : kLostFiles) {
        SCOPED_TRACE(c.name);
        Reopen();
        PlayerPrefs::SetInt("GOLD", 300);
        PlayerPrefs::SetString("playerData", "{\"Dollar\":7}");
        c.lose(dir);
        BuyCircle1();
        EXPECT_TRUE(fs::exists(fs::path(dir) / "prefs.db"));
        EXPECT_EQ(PlayerPrefs::UnsavedCount(), 0u);
        EXPECT_TRUE(PlayerPrefs::SaveError().empty()) << PlayerPrefs::SaveError();
        Reopen();  // what the next launch reads
        EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("DataTypeSkinCircle1"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("playerData"), "{\"Dollar\":7}");
    }
}

TEST_F(PrefsFaultsTest, AFolderThatCannotBeMadeAgainIsReportedAndRetried) {
    std::vector<std::string> reasons;
    PlayerPrefs::SetSaveFailedHandler([&](const std::string& why) { reasons.push_back(why); });
    PlayerPrefs::SetInt("GOLD", 300);
    PlayerPrefs::SetString("playerData", "{}");
    fs::remove_all(dir);
    std::ofstream(dir) << "not a folder";  // the folder's name is taken
    BuyCircle1();
    ASSERT_EQ(reasons.size(), 1u);  // the player is told
    EXPECT_NE(reasons[0].find("cannot create the data folder"), std::string::npos) << reasons[0];
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 0);  // the run goes on with what it knows
    EXPECT_EQ(PlayerPrefs::GetString("playerData"), "{}");
    fs::remove(dir);
    PlayerPrefs::SetInt("KEY", 1);  // the next change tries again
    EXPECT_EQ(PlayerPrefs::UnsavedCount(), 0u);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinCircle"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("playerData"), "{}");
    EXPECT_EQ(PlayerPrefs::GetInt("KEY"), 1);
}

TEST_F(PrefsFaultsTest, ClosingRetriesWhatTheFileRefused) {
    Sql("BEGIN IMMEDIATE");
    PlayerPrefs::SetInt("GOLD", 250);
    // The order of kept changes matters here. GOLD is set before the DeleteAll and must vanish,
    // while KEY is set after it and must survive.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("KEY", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD", -1), -1);  // the kept DeleteAll hides the file's values
    Sql("COMMIT");
    // No change follows the COMMIT, so the Close inside Reopen is what has to write the kept
    // changes.
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("GOLD"));
    EXPECT_EQ(PlayerPrefs::GetInt("KEY"), 3);
}

TEST(IntMath, CountersSaturateInsteadOfWrapping) {
    struct Case { int a, b, sum, difference; };
    const Case cases[] = {
        {INT_MAX - 50, 100, INT_MAX, INT_MAX - 150},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1},
        {0, INT_MIN, INT_MIN, INT_MAX},
        {300, 100, 400, 200},
    };
    // Each pair is tried both ways. For 0 and INT_MIN the true difference is 2147483648, one more
    // than INT_MAX, so it stops at INT_MAX.
    for (const auto& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
    EXPECT_EQ(ClampToInt(1e300), INT_MAX);
    EXPECT_EQ(ClampToInt(-1e300), INT_MIN);
    // NaN has no nearest integer, so it is given the fixed result 0.
    EXPECT_EQ(ClampToInt(std::nan("")), 0);
    EXPECT_EQ(ClampToInt(1000000000000LL), INT_MAX);
}
