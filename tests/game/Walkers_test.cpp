// The lobby's walkers: extras that pick a new point and look on arrival, and
// pets that wander or follow their owner.
#include <gtest/gtest.h>

#include "content/art/ArtLibrary.h"
#include "content/rig/Figure.h"
#include "content/shop/LobbyFigures.h"
#include "content/shop/ShopArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/ExampleCharacter.h"
#include "game/shop/ModelLobby_mini.h"
#include "game/shop/Pet.h"
#include "game/shop/ShopSkinChangerSample.h"
#include "tests/support/EngineFixture.h"

using namespace moonvale;

namespace {

// An 80 x 80 m walkable ground with a floor collider under it.
class WalkersTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mv::Random::InitState(5);
        ShopArt::InstallPictures();
        pictures = ShopArt::MakeDataTextureSkin();
        auto* ground = mv::GameObject::Create("Ground");
        ground->AddComponent<mv::MeshRenderer>()->mesh = mv::Mesh::Plane({80, 80});
        ground->AddComponent<mv::NavMeshSource>();
        auto* floor = mv::GameObject::Create("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<mv::BoxCollider>()->size = {80, 1, 80};
    }
    mv::GameObject* Point(glm::vec3 at) {
        auto* p = mv::GameObject::Create("Point");
        p->transform().SetPosition(at);
        return p;
    }
    std::shared_ptr<mv::Texture> Skin(ModelLobby_mini& m) { return m.rig.Body->materials[0]->mainTexture; }
    DataTextureSkin pictures;
};

TEST_F(WalkersTest, ExtraArrivingOnTheDestinationsXPicksANewPointAndLook) {
    // Destination straight along +z: the extra stands on its x from the start,
    // so the first frame already counts as an arrival, long before the point.
    auto* extra = LobbyFigures::AddExtra(nullptr, {Point({0, 0, 12})}, {0, 0, 0}, pictures, 0);
    Frames(1);
    EXPECT_EQ(extra->arrivals, 1);
    // Now a point off both of its lines: it walks, and arrives only when there.
    extra->ListPoint = {Point({6, 0, 8})};
    extra->go = false;
    extra->arrivals = 0;
    Frames(2);
    EXPECT_EQ(extra->arrivals, 0);
    EXPECT_EQ(extra->pos, glm::vec3(6, 0, 8));
    std::vector<std::shared_ptr<mv::Texture>> skins{Skin(*extra)};
    int frames = 0;
    while (extra->arrivals == 0 && frames < 600) Frames(1), ++frames;
    ASSERT_EQ(extra->arrivals, 1) << "still walking after 10 s";
    glm::vec3 p = extra->transform().position();
    EXPECT_TRUE(p.x == 6.f || p.z == 8.f);
    // Each arrival draws a new look from the catalogue's lists.
    for (int i = 0; i < 6; ++i) {
        extra->ListPoint = {Point({i % 2 ? -6.f : 6.f, 0, 8})};
        int before = extra->arrivals;
        for (int f = 0; f < 600 && extra->arrivals == before; ++f) Frames(1);
        skins.push_back(Skin(*extra));
    }
    std::sort(skins.begin(), skins.end());
    EXPECT_GT(std::unique(skins.begin(), skins.end()) - skins.begin(), 1);
    // Exactly one hat, one hair and one pair of glasses at a time.
    for (const ObjectList* list : {&extra->Hat, &extra->Hair, &extra->Glass}) {
        int shown = 0;
        for (auto& o : *list) shown += o->activeSelf();
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(WalkersTest, ExtraWhoseDestinationCannotBeReachedMovesOn) {
    // Far off the ground: no path at all, so the agent's path ends at once.
    auto* offMesh = Point({300, 0, 300});
    auto* extra = LobbyFigures::AddExtra(nullptr, {offMesh}, {3, 0, 2}, pictures, 0);
    Frames(3);
    EXPECT_GE(extra->arrivals, 1);
    // Walled in: a path that it stands still on counts as ended after a while.
    auto* wall = mv::GameObject::Create("Wall");
    wall->transform().SetPosition({0, 1, 5});
    wall->AddComponent<mv::BoxCollider>()->size = {80, 2, 0.5f};
    wall->AddComponent<mv::NavMeshSource>()->area = mv::NavMeshArea::NotWalkable;
    extra->ListPoint = {Point({-7, 0, 12})};
    extra->go = false;
    Frames(2);
    int before = extra->arrivals;
    Frames(8 * 60);
    EXPECT_GT(extra->arrivals, before);
}

TEST_F(WalkersTest, OwnerlessPetStaysWithinItsRadiusOfWhereItPicked) {
    Pet* pet = LobbyFigures::AddPet(nullptr, Animals::Kind::Cat, {0, 0, 0});
    pet->randomRadius = 6.f;
    pet->minRestTime = pet->maxRestTime = 0.1f;
    int picks = 0;
    glm::vec3 lastTarget = pet->targetPosition;
    for (int f = 0; f < 12 * 60; ++f) {
        Frames(1);
        if (pet->targetPosition != lastTarget) {
            ++picks;
            lastTarget = pet->targetPosition;
            glm::vec2 d(pet->targetPosition.x - pet->pickedFrom.x, pet->targetPosition.z - pet->pickedFrom.z);
            EXPECT_LE(glm::length(d), 6.f + 1e-3f);
            EXPECT_GE(glm::length(d), 2.f - 1e-3f);
        }
        glm::vec3 p = pet->transform().position();
        glm::vec2 fromPick(p.x - pet->pickedFrom.x, p.z - pet->pickedFrom.z);
        ASSERT_LE(glm::length(fromPick), 6.f + 0.2f) << "frame " << f;
    }
    EXPECT_GE(picks, 5);
    EXPECT_FLOAT_EQ(pet->speed, 10.f);
}

TEST_F(WalkersTest, OwnedPetRunsFasterTheFartherItsOwnerAndStaysNear) {
    auto* villager = LobbyFigures::AddStallVillager(nullptr, {0, 0, 0}, 0.f, pictures);
    Pet* dog = LobbyFigures::AddPet(nullptr, Animals::Kind::Dog, {10, 0, 0});
    LobbyFigures::GiveDog(*villager, *dog);
    Frames(1);
    // Speed: min(d^2 / 5 + 2, 20) with d the distance to the owner.
    float d = glm::distance(dog->transform().position(), villager->transform().position());
    EXPECT_NEAR(dog->speed, std::min(d * d / 5.f + 2.f, 20.f), 0.05f);
    Frames(10 * 60);
    d = glm::distance(dog->transform().position(), villager->transform().position());
    EXPECT_LT(d, 4.f + 1.5f);
    EXPECT_NEAR(dog->speed, std::min(d * d / 5.f + 2.f, 20.f), 0.5f);
    EXPECT_LE(glm::distance(dog->targetPosition, villager->transform().position() + glm::vec3(1, 0, -1)), 4.f + 1e-3f);
    dog->RemoveOwner();
    Frames(1);
    EXPECT_FLOAT_EQ(dog->speed, 10.f);
}

TEST_F(WalkersTest, BumpingIntoAPetOrTheGroundDoesNotStopAPet) {
    Pet* pet = LobbyFigures::AddPet(nullptr, Animals::Kind::Dog, {0, 0, 0});
    auto* other = mv::GameObject::Create("OtherPet");
    other->SetTag("Pet");
    auto* crate = mv::GameObject::Create("Crate");
    pet->targetPosition = {5, 0, 5};
    glm::vec3 p = pet->transform().position();
    struct Case {
        mv::GameObject* object;
        glm::vec3 point;
        bool stops;
    };
    for (Case c : {Case{other, p + glm::vec3(0.3f, 0.3f, 0), false}, Case{crate, p + glm::vec3(0, -0.2f, 0.1f), false},
                   Case{crate, p + glm::vec3(0.3f, 0.3f, 0), true}}) {
        pet->targetPosition = {5, 0, 5};
        mv::ControllerHit hit;
        hit.gameObject = c.object;
        hit.point = c.point;
        pet->OnControllerColliderHit(hit);
        EXPECT_EQ(pet->targetPosition == p, c.stops) << c.object->name();
    }
}

TEST_F(WalkersTest, StallVillagerPetDoesATrickEveryFiveSecondsAfterTen) {
    auto* villager = LobbyFigures::AddStallVillager(nullptr, {0, 0, 0}, 0.f, pictures);
    Pet* dog = LobbyFigures::AddPet(nullptr, Animals::Kind::Dog, {1, 0, -1});
    LobbyFigures::GiveDog(*villager, *dog);
    dog->SetCanMove(false);  // so only the stall's calls fire tricks
    auto tricks = [&] { return dog->animator->GetCurrentStateName() == "Trick"; };
    Frames(9 * 60);
    EXPECT_FALSE(tricks());
    Frames(62);
    EXPECT_TRUE(tricks());
    EXPECT_FALSE(villager->GetComponent<ExampleCharacter>()->IsPlayer);
}

}  // namespace
