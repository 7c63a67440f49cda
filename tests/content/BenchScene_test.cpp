// The reference measurement scene: its figures stay in view, really walk, turn
// and swing their limbs, wear materials of their own, and every run is the same.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/BenchScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

// Six meshes for each figure and one for the ground. A mesh added to the scene changes the total,
// and the per-frame drawn count below then fails.
constexpr int kFiguresAndGround = moonvale::kBenchFigureCount * 6 + 1;

class BenchSceneTest : public mvtest::EngineTest {
protected:
    // The size is set after the base set-up and before a scene loads. The view's shape decides
    // what the camera can see, so the culling counts depend on it.
    void SetUp() override {
        EngineTest::SetUp();
        mv::Input::SetScreenSize({720, 1280});
    }
    // The screen size is static state that outlives this fixture, so it is put back for the tests
    // that follow.
    void TearDown() override {
        mv::Input::SetScreenSize({1080, 1920});
        EngineTest::TearDown();
    }
    // The name is captured by value because the callback is stored in the registry. An ASSERT that
    // fails inside it leaves only the callback, not Load or the test.
    void Load(const std::string& name) {
        mv::SceneManager::RegisterScene(900, name, [name](mv::Scene&) { ASSERT_TRUE(moonvale::BuildBenchScene(name)); });
        mv::SceneManager::LoadScene(900);
        Frames(1);
    }
    // Walks each loaded scene in storage order and skips destroyed objects. Callers pair results
    // by index, so they count on that order staying the same between calls.
    std::vector<mv::GameObject*> Named(const std::string& name) {
        std::vector<mv::GameObject*> out;
        for (auto& s : engine->scenes())
            for (auto& o : s->objects())
                if (o->name() == name && !o->destroyed()) out.push_back(o.get());
        return out;
    }
    // Entry i belongs to the same figure as entry i of Named("Figure").
    std::vector<glm::vec3> FigurePositions() {
        std::vector<glm::vec3> out;
        for (mv::GameObject* f : Named("Figure")) out.push_back(f->transform().position());
        return out;
    }
};

TEST_F(BenchSceneTest, UnknownSceneIsRefused) { EXPECT_FALSE(moonvale::BuildBenchScene("nothing")); }

TEST_F(BenchSceneTest, EveryFigureStaysInViewWhileItWalksTurnsAndSwingsItsLimbs) {
    Load("reference");
    std::vector<mv::GameObject*> figures = Named("Figure");
    ASSERT_EQ(figures.size(), static_cast<size_t>(moonvale::kBenchFigureCount));
    const mv::Camera* cam = mv::Camera::main();
    ASSERT_NE(cam, nullptr);

    // The walked and turned fields are running sums of per-frame changes, so a figure that returns
    // to its start still scores. The swing fields keep peaks, since a swinging limb passes through
    // its rest pose.
    struct Track {
        glm::vec3 start, last;
        float walked = 0.f, turned = 0.f, lastYaw = 0.f, armSwing = 0.f, legSwing = 0.f;
    };
    std::vector<Track> tracks;
    for (mv::GameObject* f : figures) {
        glm::vec3 p = f->transform().position();
        // The last yaw starts at the figure's real yaw; from 0, the first frame would count its
        // initial facing as a turn.
        tracks.push_back({p, p, 0.f, 0.f, f->transform().eulerAngles().y});
    }
    // The angle between a limb's local rotation and no rotation, in degrees. A part that is not
    // found gives -1, which never beats the peak's starting 0, so it fails the 10 degree check at
    // the end.
    auto swing = [](mv::GameObject* f, const char* part) {
        mv::Transform* t = f->transform().Find(std::string("Model/") + part);
        return t ? glm::degrees(glm::angle(t->localRotation())) : -1.f;
    };
    // A minute of walking at the bench's fixed step.
    for (int frame = 0; frame < 3600; ++frame) {
        Frames(1);
        const moonvale::MeshesInView seen = moonvale::CountMeshesInView(*cam);
        ASSERT_EQ(seen.culled, 0) << "frame " << frame;
        ASSERT_EQ(seen.drawn, kFiguresAndGround) << "frame " << frame;
        for (size_t i = 0; i < figures.size(); ++i) {
            Track& t = tracks[i];
            glm::vec3 p = figures[i]->transform().position();
            t.walked += glm::length(p - t.last);
            t.last = p;
            float yaw = figures[i]->transform().eulerAngles().y;
            float d = std::fabs(yaw - t.lastYaw);
            // Yaw wraps at 360, so the shorter way round is taken: from 359 to 1 the difference is
            // 358, and min(358, 2) adds 2 degrees.
            t.turned += std::min(d, 360.f - d);
            t.lastYaw = yaw;
            t.armSwing = std::max(t.armSwing, swing(figures[i], "HandLeft"));
            t.legSwing = std::max(t.legSwing, swing(figures[i], "LegRight"));
        }
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        // At that speed a figure covers about 84 m, so 50 leaves room for slower stretches.
        EXPECT_GT(tracks[i].walked, 50.f) << "figure " << i;     // about 1.4 m/s for 60 s
        EXPECT_GT(tracks[i].turned, 360.f) << "figure " << i;    // many new targets, many turns
        EXPECT_GT(tracks[i].armSwing, 10.f) << "figure " << i;   // the walk clip swings the arms
        EXPECT_GT(tracks[i].legSwing, 10.f) << "figure " << i;   // and the legs
    }
}

TEST_F(BenchSceneTest, FiguresFaceTheWayTheyWalk) {
    Load("reference");
    std::vector<mv::GameObject*> figures = Named("Figure");
    std::vector<glm::vec3> before = FigurePositions();
    int aligned = 0, moving = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        std::vector<glm::vec3> now = FigurePositions();
        for (size_t i = 0; i < figures.size(); ++i) {
            glm::vec3 step = now[i] - before[i];
            // A figure standing still has no direction, and normalizing a zero step would give
            // NaN.
            if (glm::length(step) < 1e-4f) continue;
            ++moving;
            // Both vectors have length 1, so the dot product is the cosine of the angle between
            // them: above 0.9 means within about 26 degrees.
            if (glm::dot(glm::normalize(step), figures[i]->transform().forward()) > 0.9f) ++aligned;
        }
        before = now;
    }
    ASSERT_GT(moving, 0);
    // Only the short turns after each new target are off the walking line.
    EXPECT_GT(aligned, moving * 8 / 10);
}

TEST_F(BenchSceneTest, EachFigureWearsAMaterialOfItsOwn) {
    Load("reference");
    std::set<const mv::Material*> materials;
    // Compared for equality only: ordering byte vectors in a set trips a false
    // -Wstringop-overread in g++ 12 at -O3.
    std::vector<std::vector<uint8_t>> palettes;
    for (mv::GameObject* f : Named("Figure")) {
        // Gathers the materials of all the renderers below one figure; sharing a single material
        // leaves one pointer in the set.
        std::set<const mv::Material*> own;
        for (mv::MeshRenderer* r : f->GetComponentsInChildren<mv::MeshRenderer>())
            for (auto& m : r->materials) own.insert(m.get());
        // Must hold before the lines below dereference the first element.
        ASSERT_EQ(own.size(), 1u);
        materials.insert(*own.begin());
        ASSERT_NE((*own.begin())->mainTexture, nullptr);
        const std::vector<uint8_t>& pixels = (*own.begin())->mainTexture->pixels();
        // Colours differ too.
        EXPECT_EQ(std::count(palettes.begin(), palettes.end(), pixels), 0) << "figure " << palettes.size();
        palettes.push_back(pixels);
    }
    // The set drops repeated pointers, so a full count means no two figures share a material. The
    // palette count shows that the loop met every figure.
    EXPECT_EQ(materials.size(), static_cast<size_t>(moonvale::kBenchFigureCount));
    EXPECT_EQ(palettes.size(), static_cast<size_t>(moonvale::kBenchFigureCount));
}

TEST_F(BenchSceneTest, LabelsDifferAndEachChangesEverySecond) {
    Load("reference");
    std::vector<mv::Text*> labels;
    for (mv::GameObject* g : Named("Label")) labels.push_back(g->GetComponent<mv::Text>());
    ASSERT_EQ(labels.size(), 30u);
    auto texts = [&] {
        std::vector<std::string> out;
        for (mv::Text* t : labels) out.push_back(t->text());
        return out;
    };
    std::vector<std::string> prev = texts();
    for (int second = 0; second < 3; ++second) {
        // 60 frames are one second at the fixed step.
        Frames(60);
        std::vector<std::string> now = texts();
        // A set drops repeats, so equal sizes mean that no two labels read the same at this
        // moment.
        EXPECT_EQ(std::set<std::string>(now.begin(), now.end()).size(), now.size()) << "second " << second;
        for (size_t i = 0; i < now.size(); ++i) EXPECT_NE(now[i], prev[i]) << "label " << i << " second " << second;
        prev = now;
    }
}

TEST_F(BenchSceneTest, EveryRunIsTheSameWhateverTheGameSeed) {
    auto run = [this](uint64_t seed) {
        mv::Random::InitState(seed);
        Load("reference");
        Frames(400);
        std::vector<glm::vec3> p = FigurePositions();
        // The positions were copied out first, since the objects go with the engine. The registry
        // is then cleared and a new engine made, so the second run starts afresh and TearDown
        // still finds an engine.
        engine.reset();
        mv::SceneManager::ClearRegistry();
        engine = std::make_unique<mv::Engine>();
        return p;
    };
    std::vector<glm::vec3> a = run(1), b = run(987654321);
    ASSERT_EQ(a.size(), b.size());
    // Compared exactly, with no tolerance: the same steps from the same start must give the same
    // floats.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "figure " << i;
}

}  // namespace
