// The role games' measurement scenes: the chase keeps running with crates
// bursting beside the road, and the 28 cards lie with a changing few face up.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/BenchScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/movement/CriminalRun.h"
#include "game/movement/Obstacle.h"
#include "game/movement/Player.h"
#include "game/roles/MainToken.h"
#include "engine/render/UiPass.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

// Loads the role games' measurement scenes and watches them run without any input from the test.
// The chase is stepped for 1800 frames while the runners' positions and the loose planks are
// recorded. The card table is sampled twice to see the open cards change, and its draw list is
// then planned into batches to count the draws. Components are gathered from all loaded scenes,
// and only from objects that are active.
class RoleBenchTest : public mvtest::EngineTest {
protected:
    void Load(const std::string& name) {
        mv::SceneManager::RegisterScene(902, name, [name](mv::Scene&) { ASSERT_TRUE(moonvale::BuildBenchScene(name)); });
        mv::SceneManager::LoadScene(902);
        Frames(2);
    }
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> out;
        for (auto& s : engine->scenes())
            for (auto& o : s->objects())
                if (!o->destroyed() && o->activeInHierarchy())
                    if (T* c = o->GetComponent<T>()) out.push_back(c);
        return out;
    }
    // A missing object and a hidden one both read as not shown, so a false result does not tell
    // which it was.
    static bool Shown(const char* path) {
        mv::GameObject* go = mv::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
};

TEST_F(RoleBenchTest, TheChaseRunsOnWithCratesBurstingAndNeverEnds) {
    Load("runner");
    ASSERT_EQ(All<moonvale::Player>().size(), 1u);
    moonvale::Player* hunter = All<moonvale::Player>()[0];
    moonvale::CriminalRun* wolf = moonvale::CriminalRun::instance;
    ASSERT_NE(wolf, nullptr);
    EXPECT_TRUE(Shown("TimerGO")) << "the HUD shows the clock";
    const float z0 = hunter->transform().position().z;
    // Counts planks once for each frame they are loose: one plank in the air for 40 frames adds
    // 40. The limit of 1800 at the end therefore asks for more than one on average over the 1800
    // frames.
    int flying = 0;
    float furthest = z0;
    // Long enough for the pair to be brought back down the road more than once.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frames(1);
        const float z = hunter->transform().position().z;
        // The peak is kept because the pair is moved back along the road, so the final position
        // alone could lie close to the start.
        furthest = std::max(furthest, z);
        for (moonvale::Obstacle* crate : All<moonvale::Obstacle>())
            if (crate->burst())
                for (mv::Rigidbody* plank : crate->gameObject()->GetComponentsInChildren<mv::Rigidbody>())
                    if (!plank->isKinematic) ++flying;
    }
    EXPECT_GT(furthest, z0 + 20.f) << "the hunter runs";
    EXPECT_LT(hunter->transform().position().z, 110.f) << "and never reaches the den";
    EXPECT_GT(wolf->transform().position().z, hunter->transform().position().z) << "the wolf stays ahead";
    EXPECT_TRUE(hunter->StartRun && !hunter->timedOut() && !wolf->Lose && !wolf->timedOut());
    EXPECT_GT(flying, 60 * 30) << "planks fly in most frames";
}

TEST_F(RoleBenchTest, TwentyEightCardsLieWithAChangingFewFaceUp) {
    Load("cards28");
    std::vector<moonvale::MainToken*> cards = All<moonvale::MainToken>();
    ASSERT_EQ(cards.size(), 28u);
    EXPECT_FALSE(Shown("LycanUI/CloseBtn")) << "play is on: no start card";
    auto faceUp = [&] {
        std::set<int> up;
        for (moonvale::MainToken* c : cards)
            if (!c->ShowsBack()) up.insert(c->ID);
        return up;
    };
    const std::set<int> first = faceUp();
    EXPECT_GE(first.size(), 4u);
    EXPECT_LE(first.size(), 7u);
    // The first sample is already stored, so these frames only have to be enough for the open
    // cards to change once.
    Frames(31);
    const std::set<int> later = faceUp();
    EXPECT_FALSE(later.empty());
    EXPECT_NE(later, first);
}

// The whole layout is one draw: the cards share one atlas and lie apart.
TEST_F(RoleBenchTest, TheTwentyEightCardsDrawInOneUiBatch) {
    Load("cards28");
    const std::vector<moonvale::MainToken*> cards = All<moonvale::MainToken>();
    ASSERT_EQ(cards.size(), 28u);
    // Both pointers are checked before the texture is read. The first card's atlas then stands for
    // all of them, as the cards share it.
    ASSERT_TRUE(cards[0]->image && cards[0]->image->sprite);
    const auto atlas = cards[0]->image->sprite->texture;
    auto* ui = engine->FindModule<mv::UiSystem>();
    ASSERT_NE(ui, nullptr);
    std::vector<uint32_t> indices;
    int onTable = 0;
    uint32_t drawn = 0;
    for (const mv::UiPass::Batch& b : mv::UiPass::Plan(ui->BuildDrawList(), indices)) {
        if (b.command->texture != atlas) continue;
        bool inside = true;
        // An area holds x, y, width and height, so y plus w is its far edge: one at y = 500 with a
        // height of 200 ends at 700 and lies inside the band from 480 to 1785. A batch with even
        // one area outside is skipped, which leaves out other pieces drawn from the same atlas.
        for (const glm::vec4& a : b.areas) inside = inside && a.y >= 480.f && a.y + a.w <= 1785.f;
        if (!inside) continue;
        ++onTable;
        drawn = b.indexCount;
    }
    EXPECT_EQ(onTable, 1);
    // A card's quad is two triangles, or 6 indices, so 28 cards need at least 168. More is
    // allowed, since other pieces may join the batch.
    EXPECT_GE(drawn, 28u * 6u) << "every card in that one batch";
}

}  // namespace
