// The line-up's authored data: thought texts, handles, and the later levels'
// item catalogues.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>

#include "game/core/ContentPaths.h"
#include "game/investigation/NameGenerator.h"
#include "game/investigation/ThinkOfSuspect.h"
#include "game/progress/LevelCatalogueFile.h"

using namespace moonvale;

namespace {

// Checks authored data without starting an engine. The thought texts and handles are read through
// their accessors and held to limits on count, length and repetition. The levels are parsed from
// the data file, and each suspect in turn is made the culprit to see whether the level's item draw
// leaves anything to find.
TEST(LineupContent, ThoughtsAreShortAndNumerous) {
    const ThinkOfSuspect& t = ThinkOfSuspect::Default();
    EXPECT_GE(t.CriminalThink.size(), 24u);
    EXPECT_GE(t.NormalThink.size(), 36u);
    for (const auto* list : {&t.CriminalThink, &t.NormalThink}) {
        // A fresh set for each list: a text may not repeat within its list, but the same one in
        // both lists would pass.
        std::set<std::string> seen;
        for (const std::string& s : *list) {
            EXPECT_FALSE(s.empty());
            EXPECT_LE(s.size(), 44u) << s;
            EXPECT_TRUE(seen.insert(s).second) << "twice: " << s;
        }
    }
}

TEST(LineupContent, HandlesAreDistinctShortAndPlain) {
    const auto& names = NameGenerator::Names();
    EXPECT_EQ(names.size(), 154u);
    std::set<std::string> seen(names.begin(), names.end());
    EXPECT_EQ(seen.size(), names.size());
    for (const std::string& n : names) {
        EXPECT_GE(n.size(), 4u) << n;
        EXPECT_LE(n.size(), 12u) << n;
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        for (char c : n) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << n;
    }
    EXPECT_NE(std::find(names.begin(), names.end(), NameGenerator::GetName()), names.end());
}

TEST(LineupContent, FromTheRedrawnLevelsEverySuspectWouldLeaveAClue) {
    std::ifstream in(ContentPaths::DataFile("levels.json"));
    std::vector<Level> levels = LevelCatalogueFile::ParseLevels(nlohmann::json::parse(in));
    int checked = 0;
    for (const Level& level : levels) {
        if (level.ID < Level::kRedrawnFrom) continue;
        ++checked;
        for (const auto& [key, character] : level.dictCharacter) {
            // Work on a copy, so that one suspect's draw cannot affect the next. The culprit is
            // set and the old items are cleared before the draw, or leftovers could make the check
            // pass.
            Level drawn = level;
            drawn.Roler = key;
            drawn.ItemRoler.clear();
            drawn.SetItemRoler();
            EXPECT_FALSE(drawn.ItemRoler.empty()) << "level " << level.ID << ", suspect " << key;
            // Every hat, hair and pair of glasses worn is in the catalogue.
            const Outfit& o = character.character;
            for (const std::string* part : {&o.Hat, &o.Hair, &o.Glass}) {
                // An empty name means that nothing of this kind is worn, so there is nothing to
                // look up.
                if (part->empty()) continue;
                const auto& list = level.items.ItemList;
                EXPECT_NE(std::find(list.begin(), list.end(), *part), list.end())
                    << "level " << level.ID << " misses " << *part;
            }
        }
    }
    // Without this count the test would pass on a file where every level is skipped.
    EXPECT_GT(checked, 0) << "no redrawn level in the data";
}

}  // namespace
