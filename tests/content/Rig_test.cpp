// The character rig: parts, face slots, dressing and the attachment switches.
#include <gtest/gtest.h>

#include <set>

#include "content/art/ArtLibrary.h"
#include "content/rig/Figure.h"
#include "content/rig/FigureRowScene.h"
#include "content/rig/ShapeBuilder.h"
#include "content/rig/StoryFigures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace moonvale;

namespace {

// Builds figures in code and inspects the resulting objects, meshes and materials, with no scene
// file involved. The checks rest on a fixed layout: parts hang under a pivot, each part's first
// material is the skin, and the head has two more for eyes and mouth. Attachments are all built up
// front and switched on by name, one at most for each kind. The last test leaves the rig aside and
// checks the bounds kept by the mesh builder the shapes go through.
class RigTest : public mvtest::EngineTest {
protected:
    mv::GameObject* NewFigure() {
        auto* go = mv::GameObject::Create("Figure");
        Figure::Build(*go);
        return go;
    }
};

TEST_F(RigTest, FigureHasTheSixPartsWithRenderersAndAThreeSlotHead) {
    auto* fig = NewFigure();
    ASSERT_EQ(Figure::PartRenderers(*fig).size(), 6u);
    for (const char* name : Figure::kParts) {
        mv::GameObject* part = Figure::Part(*fig, name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->transform().parent()->gameObject()->name(), Figure::kPivot);
        auto* r = part->GetComponent<mv::MeshRenderer>();
        ASSERT_NE(r, nullptr) << name;
        ASSERT_FALSE(r->materials.empty());
        EXPECT_EQ(r->materials[0]->mainTexture, ArtLibrary::SkinTexture(0)) << name;
    }
    auto* head = Figure::Part(*fig, "Head")->GetComponent<mv::MeshRenderer>();
    ASSERT_EQ(head->mesh->subMeshCount(), 3);
    ASSERT_EQ(head->materials.size(), 3u);
    EXPECT_EQ(head->materials[1]->mainTexture, ArtLibrary::EyeTexture(0));
    EXPECT_EQ(head->materials[2]->mainTexture, ArtLibrary::MouthTexture(0));
    // Materials pair with sub-meshes by index, so each of the three must hold some triangles: 0 is
    // skin, 1 eyes and 2 mouth.
    for (int i = 0; i < 3; ++i) EXPECT_GT(head->mesh->GetSubMesh(i).indexCount, 0u);
    // The face quads sit in front of the head's face, within its width.
    const auto& m = *head->mesh;
    // Starts at 1 to leave out the head's own shape, which is sub-mesh 0.
    for (int s = 1; s < 3; ++s) {
        auto sm = m.GetSubMesh(s);
        for (uint32_t k = 0; k < sm.indexCount; ++k) {
            // The sub-meshes share one index list, so a sub-mesh's corners start at its first
            // index and lead from there to the vertices.
            const auto& v = m.vertices[m.indices[sm.firstIndex + k]];
            EXPECT_GT(v.position.z, 0.42f);
            EXPECT_LT(std::abs(v.position.x), 0.48f);
            EXPECT_GT(v.normal.z, 0.99f);  // facing forward, the way the figure looks
        }
    }
}

TEST_F(RigTest, PartUvsStayInsideTheSkinTexture) {
    auto* fig = NewFigure();
    for (auto* r : Figure::PartRenderers(*fig)) {
        auto sm = r->mesh->GetSubMesh(0);
        for (uint32_t k = 0; k < sm.indexCount; ++k) {
            glm::vec2 uv = r->mesh->vertices[r->mesh->indices[sm.firstIndex + k]].uv;
            // The limits are strict: a coordinate lying exactly on the texture's edge fails as
            // well.
            EXPECT_TRUE(uv.x > 0 && uv.x < 1 && uv.y > 0 && uv.y < 1);
        }
    }
}

TEST_F(RigTest, SkinEyeAndMouthChangeTheirSlotsOnEveryFigurePartOnly) {
    auto* a = NewFigure();
    // The second figure is never changed. It shows that dressing one figure does not reach another
    // through a shared material.
    auto* b = NewFigure();
    Figure::SetSkin(*a, 7);
    Figure::SetEye(*a, 5);
    Figure::SetMouth(*a, 11);
    for (auto* r : Figure::PartRenderers(*a)) EXPECT_EQ(r->materials[0]->mainTexture, ArtLibrary::SkinTexture(7));
    for (auto* r : Figure::PartRenderers(*b)) EXPECT_EQ(r->materials[0]->mainTexture, ArtLibrary::SkinTexture(0));
    auto* head = Figure::Part(*a, "Head")->GetComponent<mv::MeshRenderer>();
    EXPECT_EQ(head->materials[1]->mainTexture, ArtLibrary::EyeTexture(5));
    EXPECT_EQ(head->materials[2]->mainTexture, ArtLibrary::MouthTexture(11));

    // A cosmetic sprite (an atlas cell) puts its worn texture on, not the atlas.
    Figure::SetSkin(*a, *ArtLibrary::Sprite("Skin3"));
    Figure::SetEye(*a, *ArtLibrary::Sprite("Eye2"));
    for (auto* r : Figure::PartRenderers(*a)) EXPECT_EQ(r->materials[0]->mainTexture, ArtLibrary::SkinTexture(3));
    EXPECT_EQ(head->materials[1]->mainTexture, ArtLibrary::EyeTexture(2));
    // Any other sprite gives its own texture.
    auto plain = mv::Sprite::FromTexture(mv::Texture::Solid({1, 0, 0, 1}), "Custom");
    Figure::SetSkin(*a, *plain);
    // The pointers are compared, so the figure must wear this very texture and not a copy of it.
    EXPECT_EQ(Figure::Part(*a, "Body")->GetComponent<mv::MeshRenderer>()->materials[0]->mainTexture, plain->texture);
}

TEST_F(RigTest, EveryAttachmentExistsInactiveWithAMeshUnderItsMount) {
    auto* fig = NewFigure();
    for (CosmeticKind kind : {CosmeticKind::Hat, CosmeticKind::Hair, CosmeticKind::Glass, CosmeticKind::Hand}) {
        auto objs = Figure::AttachmentsOf(*fig, kind);
        // The attachments run in the same order as the cosmetics list, so one index serves for
        // both. The count is asserted first, because the loop below reads the list by that index.
        ASSERT_EQ(objs.size(), Cosmetics::List(kind).size());
        const char* mount = kind == CosmeticKind::Hand ? "HandRight" : "Head";
        for (size_t i = 0; i < objs.size(); ++i) {
            EXPECT_EQ(objs[i]->name(), Cosmetics::List(kind)[i].name);
            EXPECT_EQ(objs[i]->transform().parent()->gameObject()->name(), mount);
            // All attachments start hidden, so a newly built figure wears none of them.
            EXPECT_FALSE(objs[i]->activeSelf()) << objs[i]->name();
            auto* r = objs[i]->GetComponent<mv::MeshRenderer>();
            ASSERT_NE(r, nullptr) << objs[i]->name();
            EXPECT_FALSE(r->mesh->indices.empty());
            // One material for each sub-mesh, otherwise a part of the shape would have none to be
            // drawn with.
            EXPECT_EQ(static_cast<size_t>(r->mesh->subMeshCount()), r->materials.size());
        }
    }
}

TEST_F(RigTest, ShowAttachmentActivatesExactlyTheNamedOneOfItsKind) {
    auto* fig = NewFigure();
    Figure::ShowAttachment(*fig, CosmeticKind::Glass, "GlassSun");
    Figure::ShowAttachment(*fig, CosmeticKind::Hat, "HatCrown");
    Figure::ShowAttachment(*fig, CosmeticKind::Hat, "HatBeret");  // replaces the crown
    struct Case {
        CosmeticKind kind;
        const char* shown;
    };
    // An empty name matches no attachment, so for hair and hand every object must be hidden.
    for (Case c : {Case{CosmeticKind::Hat, "HatBeret"}, Case{CosmeticKind::Glass, "GlassSun"},
                   Case{CosmeticKind::Hair, ""}, Case{CosmeticKind::Hand, ""}})
        for (auto* a : Figure::AttachmentsOf(*fig, c.kind)) EXPECT_EQ(a->activeSelf(), a->name() == c.shown) << a->name();

    // A name of another kind, or no name, shows nothing of this kind.
    Figure::ShowAttachment(*fig, CosmeticKind::Hat, "GlassSun");
    for (auto* a : Figure::AttachmentsOf(*fig, CosmeticKind::Hat)) EXPECT_FALSE(a->activeSelf());
    // Clearing the hats leaves the other kinds alone: the sunglasses, third in their list, are
    // still on.
    EXPECT_TRUE(Figure::AttachmentsOf(*fig, CosmeticKind::Glass)[2]->activeSelf());
}

TEST_F(RigTest, StoryFiguresKeepTheRigAndAddTheirOwnParts) {
    struct Case {
        // A plain function pointer, which a lambda without captures converts to. That is how the
        // villager's extra argument fits into the same table.
        void (*build)(mv::GameObject&);
        std::vector<std::string> props;
    };
    const Case cases[] = {
        {StoryFigures::BuildWolf, {"Head/WolfEars", "Head/WolfSnout", "Body/WolfTail"}},
        {StoryFigures::BuildWitch, {"Head/WitchHat", "Body/WitchRobe"}},
        {[](mv::GameObject& g) { StoryFigures::BuildVillager(g, 2); }, {}},
    };
    std::vector<std::shared_ptr<mv::Texture>> skins;
    for (const Case& c : cases) {
        auto* go = mv::GameObject::Create("Story");
        c.build(*go);
        ASSERT_EQ(Figure::PartRenderers(*go).size(), 6u);
        for (auto& p : c.props) {
            auto* t = go->transform().Find(std::string(Figure::kPivot) + "/" + p);
            ASSERT_NE(t, nullptr) << p;
            // Unlike the cosmetic attachments, these parts belong to the character and are visible
            // from the start.
            EXPECT_TRUE(t->gameObject()->activeInHierarchy());
        }
        skins.push_back(Figure::PartRenderers(*go)[0]->materials[0]->mainTexture);
    }
    EXPECT_NE(skins[0], skins[1]);
    EXPECT_NE(skins[1], skins[2]);
}

TEST_F(RigTest, FigureRowSceneHasGroundLightCameraAndDistinctFigures) {
    FigureRowScene::Build();
    ASSERT_NE(mv::GameObject::Find("Ground"), nullptr);
    ASSERT_NE(mv::GameObject::Find("Sun"), nullptr);
    mv::Camera* cam = mv::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->gameObject()->CompareTag("MainCamera"));
    // Holds texture addresses. It ends up as large as the number of figures only if no two of them
    // share a skin.
    std::set<mv::Texture*> skins;
    for (int i = 0; i < FigureRowScene::FigureCount; ++i) {
        auto* fig = mv::GameObject::Find("Figure" + std::to_string(i));
        ASSERT_NE(fig, nullptr);
        skins.insert(Figure::PartRenderers(*fig)[1]->materials[0]->mainTexture.get());
        // Every figure is in front of the camera and on screen.
        glm::vec3 head = Figure::Part(*fig, "Head")->transform().position();
        glm::vec3 s = cam->WorldToScreenPoint(head);
        glm::ivec2 px = cam->pixelSize();
        // Depth is checked too, because a point behind the camera can still project to coordinates
        // inside the screen.
        EXPECT_GT(s.z, 0.f);
        EXPECT_TRUE(s.x > 0 && s.x < px.x && s.y > 0 && s.y < px.y) << i << " at " << s.x << "," << s.y;
    }
    EXPECT_EQ(skins.size(), static_cast<size_t>(FigureRowScene::FigureCount));
}

// The merged mesh's bounds follow every shape added, whether it opens a new
// colour's sub-mesh or joins an earlier one.
TEST(ShapeBuilderBounds, CoverEveryShapeAddedInAnyOrderOfColours) {
    ShapeBuilder b;
    const glm::vec4 red(1, 0, 0, 1), blue(0, 0, 1, 1);
    b.Add(mv::Mesh::Box(glm::vec3(1.f)), Place({0, 0, 0}), red);
    b.Add(mv::Mesh::Box(glm::vec3(1.f)), Place({10, 0, 0}), blue);
    b.Add(mv::Mesh::Box(glm::vec3(2.f)), Place({-5, 3, 7}), red);  // back into the first sub-mesh
    b.Add(mv::Mesh::Box(glm::vec3(1.f)), Place({0, -4, 0}), blue);
    const mv::Mesh& m = *b.mesh();
    // Each limit comes from a different shape or axis. The 2-unit box at (-5, 3, 7) reaches down
    // to x = -6 and up to y = 4 and z = 8, the box at x = 10 ends at 10.5, the one at y = -4 ends
    // at -4.5, and the 1-unit boxes at z = 0 give -0.5.
    EXPECT_EQ(m.boundsMin, glm::vec3(-6.f, -4.5f, -0.5f));
    EXPECT_EQ(m.boundsMax, glm::vec3(10.5f, 4.f, 8.f));
    mv::Mesh copy = m;
    // Recalculating from the vertices gives an independent answer to compare with. Exact equality
    // is fair here, since halves and whole numbers have no rounding error in a float.
    copy.RecalculateBounds();
    EXPECT_EQ(copy.boundsMin, m.boundsMin);
    EXPECT_EQ(copy.boundsMax, m.boundsMax);
}

}  // namespace
