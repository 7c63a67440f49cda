// The authored level records of content/data: ids, keys, outfit names and the
// fairness of the clues each level shows.
#include <algorithm>
#include <fstream>
#include <set>

#include "content/art/Cosmetics.h"
#include "game/core/ContentPaths.h"
#include "game/progress/LevelCatalogueFile.h"
#include "tests/support/EngineFixture.h"

using namespace moonvale;

namespace {

// Loads the level and scene records the game ships and checks that they are consistent and that
// each level can be solved. Read finds a data file through ContentPaths and parses it, and the
// fixture turns the two files into levels and scenes before a test begins. The tests then walk
// over those lists, checking order and ranges, the names against the art catalogue, and the clues
// against the culprit's outfit and the suspects' targets.
nlohmann::json Read(const std::string& name) {
    std::ifstream in(ContentPaths::DataFile(name));
    return nlohmann::json::parse(in);
}

// A name the rig can wear: empty (nothing) or an item of that kind in the art catalogue.
bool Known(CosmeticKind kind, const std::string& name, bool emptyAllowed = true) {
    // IdOf gives a negative number for an unknown name, and 0 is a valid id.
    return (emptyAllowed && name.empty()) || Cosmetics::IdOf(kind, name) >= 0;
}

// An empty item is rejected first, since it would otherwise equal the empty hat or glasses of
// anyone without them. Hand, eyes and mouth are not compared, so an item of those kinds does not
// count as worn.
bool Wears(const Outfit& o, const std::string& item) {
    return !item.empty() && (o.Glass == item || o.Hair == item || o.Hat == item || o.Skin == item);
}

class LevelsFileTest : public mvtest::EngineTest {
protected:
    // Each test has its own fixture object, so both files are parsed afresh for it, before SetUp
    // runs.
    std::vector<Level> levels = LevelCatalogueFile::ParseLevels(Read("levels.json"));
    std::vector<SceneInGame> scenes = LevelCatalogueFile::ParseScenes(Read("scenes.json"));
};

TEST_F(LevelsFileTest, SceneTableHoldsTheTwoMaps) {
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].ID, 0);
    // A scene's ID matches its place in the table, whereas its build index is a separate number:
    // scene 0 has 4 and scene 1 has 3.
    EXPECT_EQ(scenes[0].buildIndex, 4);
    EXPECT_EQ(scenes[1].ID, 1);
    EXPECT_EQ(scenes[1].buildIndex, 3);
}

TEST_F(LevelsFileTest, IdsRunWithoutGapsAndTheFirstLevelsIntroduceTheRoles) {
    // Also guarantees that the six introduction levels read below exist.
    ASSERT_GE(levels.size(), 60u);
    // IDs start at 1 while the list starts at 0, so the entry at index 59 must be level 60.
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].ID, static_cast<int>(i) + 1);
    const Role intro[] = {Role::Wolf, Role::Seer, Role::Bodyguard, Role::Witch, Role::Hunter, Role::Lycan};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(levels[i].Role, intro[i]) << "level " << i + 1;
    // Starts at 1 because each level is compared with the one before. The number of suspects may
    // stay equal but may not fall.
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_GE(levels[i].NumberOfObject, levels[i - 1].NumberOfObject);
}

TEST_F(LevelsFileTest, KeysTargetsAndOutfitNamesAreValid) {
    for (const Level& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.ID));
        int n = l.NumberOfObject;
        // Together with the range check on each key, this proves the keys are exactly 0 to n - 1,
        // as a map holds no key twice.
        ASSERT_EQ(static_cast<int>(l.dictCharacter.size()), n);
        EXPECT_TRUE(l.dictCharacter.count(l.Roler));
        EXPECT_TRUE(l.IDScene >= 0 && l.IDScene < static_cast<int>(scenes.size()));
        for (auto& [key, c] : l.dictCharacter) {
            EXPECT_TRUE(key >= 0 && key < n);
            // A target must be another suspect of the same line-up, so nobody points at
            // themselves.
            EXPECT_TRUE(c.target >= 0 && c.target < n && c.target != key);
            const Outfit& o = c.character;
            EXPECT_TRUE(Known(CosmeticKind::Hat, o.Hat) && Known(CosmeticKind::Hair, o.Hair) &&
                        Known(CosmeticKind::Glass, o.Glass) && Known(CosmeticKind::Hand, o.Hand))
                << o.Hat << " " << o.Hair << " " << o.Glass << " " << o.Hand;
            // Skin, eyes and mouth are required, unlike the hat, hair, glasses and hand item
            // above, which may be empty.
            EXPECT_TRUE(Known(CosmeticKind::Skin, o.Skin, false) && Known(CosmeticKind::Eye, o.Eye, false) &&
                        Known(CosmeticKind::Mouth, o.Mouth, false))
                << o.Skin << " " << o.Eye << " " << o.Mouth;
        }
        // The culprit's own clues must be part of the list shown for the level.
        for (const std::string& item : l.ItemRoler)
            EXPECT_NE(std::find(l.items.ItemList.begin(), l.items.ItemList.end(), item), l.items.ItemList.end());
    }
}

TEST_F(LevelsFileTest, EveryLevelHasAClueThatSinglesOutTheCulprit) {
    for (const Level& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.ID));
        // A level with neither clue would skip both blocks below and pass without being examined.
        EXPECT_TRUE(l.isLook || l.isItems);
        const Outfit& culprit = l.dictCharacter.at(l.Roler).character;
        if (l.isItems) {
            // An item of the list the culprit wears and nobody else does.
            bool unique = std::any_of(l.items.ItemList.begin(), l.items.ItemList.end(), [&](const std::string& item) {
                if (!Wears(culprit, item)) return false;
                for (auto& [key, c] : l.dictCharacter)
                    if (key != l.Roler && Wears(c.character, item)) return false;
                return true;
            });
            EXPECT_TRUE(unique);
            EXPECT_FALSE(l.ItemRoler.empty());
        }
        if (l.isLook) {
            // More suspects point at the culprit than at anyone else.
            std::vector<int> pointed(l.NumberOfObject, 0);
            // Targets index the tally directly, so they must lie in 0 to n - 1, which
            // KeysTargetsAndOutfitNamesAreValid checks.
            for (auto& [key, c] : l.dictCharacter) ++pointed[c.target];
            for (int k = 0; k < l.NumberOfObject; ++k) {
                if (k == l.Roler) continue;
                // A tie is not enough. With five suspects, tallies of 3, 1, 1 single out the
                // culprit, and 2, 2, 1 do not.
                EXPECT_GT(pointed[l.Roler], pointed[k]) << "suspect " << k;
            }
        }
    }
}

}  // namespace
