// Drawing tests against a real GL context (see tests/support/GlContext.h: they
// skip only where no context can be created).
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiModel.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GlContext.h"

using namespace mv;

namespace {

constexpr int kW = 64, kH = 96;

class GlRenderTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        mvtest::UseOffscreenVideo();
        EngineTest::SetUp();
        sky = RenderSettings::skybox;
        mvtest::OpenGlRenderer(*engine, kW, kH, window, renderer);
    }
    void TearDown() override {
        EngineTest::TearDown();  // the renderer frees its GL objects while the context lives
        window.reset();
        RenderSettings::skybox = sky;
        Input::SetScreenSize({1080, 1920});
    }

    Camera* MakeCamera(CameraClear clear, glm::vec4 bg = {0, 0, 0, 1}) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        Camera* c = go->AddComponent<Camera>();
        c->clearFlags = clear;
        c->backgroundColor = bg;
        return c;
    }
    GameObject* Box(glm::vec3 pos, glm::vec4 color, ShaderKind kind = ShaderKind::Unlit, glm::vec3 size = glm::vec3(1)) {
        GameObject* go = GameObject::Create("Box");
        go->transform().SetPosition(pos);
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = Mesh::Box(size);
        auto m = std::make_shared<Material>(kind);
        m->color = color;
        r->SetMaterial(m);
        return go;
    }
    // Hands the renderer a UI draw list that shows model (a 3D mesh under the canvas).
    void ShowInUi(GameObject* model) {
        UiDrawList l;
        l.canvasScale = kW / 1080.f;
        l.canvasSize = {1080.f, 1080.f * kH / kW};
        UiDrawCommand cmd;
        cmd.kind = UiDrawCommand::Mesh3D;
        cmd.meshRoot = &model->transform();
        l.commands.push_back(cmd);
        renderer->SubmitUi(l);
    }
    static glm::ivec3 Px(const std::vector<uint8_t>& px, int w, int x, int y) {
        size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    static void ExpectColour(glm::ivec3 got, glm::ivec3 want, const char* what) {
        EXPECT_LE(glm::abs(got - want).x + glm::abs(got - want).y + glm::abs(got - want).z, 6)
            << what << ": got " << got.x << "," << got.y << "," << got.z;
    }

    std::unique_ptr<Window> window;
    Renderer* renderer = nullptr;
    std::shared_ptr<Material> sky;
};

TEST_F(GlRenderTest, EveryProgramBuilds) {
    // The renderer builds most programs on first use: a broken one would only show when drawn.
    for (int k = 0; k < static_cast<int>(GlProgramKind::Count); ++k) {
        std::string error;
        GLuint p = BuildProgram(static_cast<GlProgramKind>(k), window->isGLES(), error);
        EXPECT_NE(p, 0u) << "program " << k << ": " << error;
        glDeleteProgram(p);
    }
}

TEST_F(GlRenderTest, WhatTheCameraCannotSeeIsSkipped) {
    MakeCamera(CameraClear::SolidColor, {0, 0, 0, 1});  // at the origin looking down +Z
    Box({0, 0, 5}, {0, 1, 0, 1});
    Box({0, 0, -5}, {1, 0, 0, 1});   // behind
    Box({40, 0, 5}, {1, 0, 0, 1});   // far to the right
    Box({0.f, 2.3f, 5.f}, {0, 0, 1, 1});  // near the top edge: still drawn
    auto particlesAt = [](glm::vec3 p) {
        GameObject* go = GameObject::Create("Sparks");
        go->transform().SetPosition(p);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0.f;
        ps->startSpeed = 0.f;
        ps->Emit(5);
    };
    particlesAt({0, 0, -5});
    particlesAt({0, -1, 5});
    Frames(1);
    EXPECT_EQ(renderer->stats().culled, 3) << "two boxes and one particle system are out of view";
    EXPECT_EQ(renderer->stats().drawCalls, 3) << "the green and blue boxes and the visible sparks";
    auto px = renderer->ReadScreen();
    ExpectColour(Px(px, kW, kW / 2, kH / 2), {0, 255, 0}, "the box in front");
}

TEST_F(GlRenderTest, ASmallLookingMeshIsDrawnWithItsStandIn) {
    // A sphere with a box as its stand-in below a fifth of the view's height:
    // near it draws as the sphere, far as the box (both shared by two renderers).
    MakeCamera(CameraClear::SolidColor, {0, 0, 0, 1});  // 60 degrees tall, at the origin looking down +Z
    auto sphere = Mesh::Sphere(0.5f, 16, 12);
    sphere->lod = Mesh::Box(glm::vec3(1.f));
    sphere->lodBelow = 0.2f;
    const int sphereTriangles = static_cast<int>(sphere->indices.size() / 3), boxTriangles = 12;
    auto green = std::make_shared<Material>(ShaderKind::Unlit);
    green->color = {0, 1, 0, 1};
    auto place = [&](glm::vec3 at) {
        GameObject* go = Box(at, {0, 1, 0, 1});
        go->GetComponent<MeshRenderer>()->mesh = sphere;
        go->GetComponent<MeshRenderer>()->SetMaterial(green);
        return go;
    };
    struct Case {
        const char* what;
        float depth;
        int triangles, lod;
    } cases[] = {
        {"near: covers a third of the view", 2.5f, 2 * sphereTriangles, 0},  // 0.866 / (2.5 tan 30) = 0.6
        {"far: under a fifth", 12.f, 2 * boxTriangles, 2},                   // 0.866 / (12 tan 30) = 0.125
    };
    for (const Case& c : cases) {
        GameObject* a = place({-0.6f, 0.f, c.depth});
        GameObject* b = place({0.6f, 0.f, c.depth});
        Frames(1);
        EXPECT_EQ(renderer->stats().triangles, c.triangles) << c.what;
        EXPECT_EQ(renderer->stats().lod, c.lod) << c.what;
        EXPECT_EQ(renderer->stats().drawCalls, 1) << c.what << ": the two still share one instanced draw";
        // The right one's centre on screen: it is drawn either way.
        const float halfWidth = c.depth * std::tan(glm::radians(30.f)) * kW / kH;
        auto px = renderer->ReadScreen();
        ExpectColour(Px(px, kW, static_cast<int>(kW / 2 * (1.f + 0.6f / halfWidth)), kH / 2), {0, 255, 0}, c.what);
        a->SetActive(false);
        b->SetActive(false);
    }
}

TEST_F(GlRenderTest, RenderTextureClearsAndDrawsKnownColours) {
    // A render target keeps no pixels on the CPU side: all of it is the GPU's.
    auto rt = Texture::RenderTarget(16, 16, "rt");
    EXPECT_TRUE(rt->pixels().empty());
    rt->SetPixel(3, 3, {1.f, 0.f, 0.f, 1.f});  // nothing to write into, and no crash
    EXPECT_EQ(rt->GetPixel(3, 3), glm::vec4(0.f));
    Camera* cam = MakeCamera(CameraClear::SolidColor, {0.2f, 0.6f, 0.8f, 1.f});
    cam->targetTexture = rt;
    Frames(1);
    std::vector<uint8_t> px = renderer->ReadTexture(rt);
    ASSERT_EQ(px.size(), 16u * 16u * 4u);
    for (int y = 0; y < 16; y += 5)
        for (int x = 0; x < 16; x += 5) ExpectColour(Px(px, 16, x, y), {51, 153, 204}, "cleared");
    // An unlit box filling the view in front of the camera.
    Box({0, 0, 3}, {1.f, 0.5f, 0.f, 1.f}, ShaderKind::Unlit, glm::vec3(10.f, 10.f, 1.f));
    Frames(1);
    px = renderer->ReadTexture(rt);
    ExpectColour(Px(px, 16, 8, 8), {255, 128, 0}, "drawn");
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(GlRenderTest, ScreenshotShowsTheSceneWithWorldRightOnScreenRight) {
    MakeCamera(CameraClear::Skybox);
    RenderSettings::skybox = RenderSettings::GradientSky({0, 0, 1, 1}, {1, 1, 1, 1});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, 0, 0});
    sun->AddComponent<Light>();
    Box({2.5f, 0, 10}, {1, 0, 0, 1});   // right of the view
    Box({-2.5f, 0, 10}, {0, 1, 0, 1});  // left
    Box({0, 2.5f, 10}, {0.8f, 0.8f, 0.2f, 1}, ShaderKind::Lit);  // above, lit
    Frames(2);
    auto path = std::filesystem::temp_directory_path() / ("moonvale_shot_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    auto shot = Texture::Load(path.string());
    std::filesystem::remove(path);
    ASSERT_FALSE(shot->isPlaceholder());
    ASSERT_EQ(shot->width(), kW);
    std::set<uint32_t> colours;
    int redX = 0, red = 0, greenX = 0, green = 0, yellowY = 0, yellow = 0;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x) {
            glm::ivec4 p = glm::ivec4(shot->GetPixel(x, y) * 255.f + 0.5f);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
            if (p.r > 240 && p.g < 20 && p.b < 20) { redX += x; ++red; }
            if (p.g > 240 && p.r < 20 && p.b < 20) { greenX += x; ++green; }
            if (p.r > 60 && std::abs(p.r - p.g) < 8 && p.b < p.r / 2) { yellowY += y; ++yellow; }
        }
    EXPECT_GE(colours.size(), 5u) << "sky gradient, two unlit boxes and a lit one";
    ASSERT_GT(red, 0);
    ASSERT_GT(green, 0);
    ASSERT_GT(yellow, 0);
    EXPECT_GT(redX / red, kW / 2) << "world +X shows on the right";
    EXPECT_LT(greenX / green, kW / 2);
    EXPECT_LT(yellowY / yellow, kH / 2) << "world +Y shows at the top (row 0 of the file)";
}

// A gradient sky and a panorama sky are two programs: each must still show its own colours.
TEST_F(GlRenderTest, GradientAndTexturedSkiesShowTheirColours) {
    MakeCamera(CameraClear::Skybox);  // looking along +Z: the middle row sees the horizon
    struct Case {
        const char* what;
        std::shared_ptr<Material> sky;
        glm::ivec3 middle;
    };
    auto panorama = RenderSettings::GradientSky({1, 1, 1, 1}, {0, 0, 0, 1});
    panorama->mainTexture = Texture::Solid({0.f, 0.5f, 1.f, 1.f});
    panorama->color = {1.f, 1.f, 1.f, 1.f};
    const Case cases[] = {
        {"gradient", RenderSettings::GradientSky({0, 0, 1, 1}, {1, 0, 0, 1}), {255, 0, 0}},
        {"panorama", panorama, {0, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderSettings::skybox = c.sky;
        Frames(1);
        auto px = renderer->ReadScreen();
        ExpectColour(Px(px, kW, kW / 2, kH / 2), c.middle, "at the horizon");
        if (std::string(c.what) == "gradient") {
            const glm::ivec3 top = Px(px, kW, kW / 2, 0);
            EXPECT_GT(top.z, 40) << "above the horizon the top colour comes in";
        }
    }
}

// A material given an all-white texture is drawn by the untextured program: the
// same colour as no texture; a texture that is not (or no longer) white still samples.
TEST_F(GlRenderTest, WhiteTextureDrawsLikeNoTextureAndOthersStillSample) {
    MakeCamera(CameraClear::SolidColor, {0, 0, 0, 1});
    GameObject* box = Box({0, 0, 3}, {0.2f, 0.6f, 0.8f, 1.f}, ShaderKind::Unlit, glm::vec3(10.f, 10.f, 1.f));
    auto& material = *box->GetComponent<MeshRenderer>()->materials[0];
    auto white = Texture::Solid({1.f, 1.f, 1.f, 1.f});
    auto grey = Texture::Solid({0.5f, 0.5f, 0.5f, 1.f});
    struct Case {
        const char* what;
        std::shared_ptr<Texture> texture;
        glm::ivec3 want;
    };
    const Case cases[] = {
        {"no texture", nullptr, {51, 153, 204}},
        {"white texture", white, {51, 153, 204}},
        {"grey texture", grey, {26, 77, 102}},
    };
    for (const Case& c : cases) {
        material.mainTexture = c.texture;
        Frames(1);
        ExpectColour(Px(renderer->ReadScreen(), kW, kW / 2, kH / 2), c.want, c.what);
    }
    // The white texture painted grey: drawn with its new pixels, not as white.
    material.mainTexture = white;
    Frames(1);
    white->Fill({0.5f, 0.5f, 0.5f, 1.f});
    white->MarkDirty();
    Frames(1);
    ExpectColour(Px(renderer->ReadScreen(), kW, kW / 2, kH / 2), {26, 77, 102}, "white repainted grey");
}

UiDrawList FullScreenQuads(int quads, std::shared_ptr<Texture> tex) {
    UiDrawList l;
    l.canvasScale = kW / 1080.f;
    l.canvasSize = {1080.f, 1080.f * kH / kW};
    for (int i = 0; i < quads; ++i) {
        uint32_t b = static_cast<uint32_t>(l.vertices.size());
        glm::vec4 c(1.f);
        l.vertices.push_back({{0, 0}, {0, 0}, c});
        l.vertices.push_back({{1080, 0}, {1, 0}, c});
        l.vertices.push_back({{1080, l.canvasSize.y}, {1, 1}, c});
        l.vertices.push_back({{0, l.canvasSize.y}, {0, 1}, c});
        l.indices.insert(l.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        UiDrawCommand cmd;
        cmd.texture = tex;
        cmd.firstIndex = i * 6;
        cmd.indexCount = 6;
        l.commands.push_back(cmd);
    }
    return l;
}

TEST_F(GlRenderTest, UiSharesOneDrawCallPerAtlasAndClipsToItsRect) {
    MakeCamera(CameraClear::SolidColor, {0, 0, 0, 1});
    auto atlas = Texture::Solid({1.f, 0.f, 1.f, 1.f});
    UiDrawList l = FullScreenQuads(3, atlas);
    for (auto& c : l.commands) {
        c.clip.rect = true;
        c.clip.rectArea = {0, 0, 540, l.canvasSize.y};  // left half
    }
    renderer->SubmitUi(l);
    Frames(1);
    EXPECT_EQ(renderer->stats().uiDrawCalls, 1);
    glm::ivec2 size(0);
    auto px = renderer->ReadScreen(&size);
    ASSERT_EQ(size, glm::ivec2(kW, kH));
    ExpectColour(Px(px, kW, 10, 50), {255, 0, 255}, "inside the clip");
    ExpectColour(Px(px, kW, 54, 50), {0, 0, 0}, "outside the clip");
}

TEST_F(GlRenderTest, UiImageShowsARenderTextureUpright) {
    // The render-texture camera sees a red box in the upper half of its view.
    auto rt = std::make_shared<Texture>(32, 32, "xray");
    rt->renderTarget = true;
    Camera* xray = MakeCamera(CameraClear::SolidColor, {0, 0, 1, 1});
    xray->gameObject()->SetTag("Untagged");
    xray->targetTexture = rt;
    Box({0, 3, 5}, {1, 0, 0, 1}, ShaderKind::Unlit, {20, 6, 1});
    GameObject* ui = GameObject::Create("UiCam");
    ui->transform().SetPosition({0, 0, -1000});
    ui->AddComponent<Camera>()->clearFlags = CameraClear::SolidColor;
    renderer->SubmitUi(FullScreenQuads(1, rt));
    Frames(1);
    auto px = renderer->ReadScreen();
    ExpectColour(Px(px, kW, kW / 2, 5), {255, 0, 0}, "top of the screen");
    ExpectColour(Px(px, kW, kW / 2, kH - 5), {0, 0, 255}, "bottom of the screen");
}

TEST_F(GlRenderTest, Mesh3DCommandDrawsItsModelInCanvasSpaceOnly) {
    MakeCamera(CameraClear::SolidColor, {0, 0, 0, 1});
    // A suspect model at scale 200 standing at the canvas centre.
    GameObject* model = Box({540.f, 1080.f * kH / kW / 2.f, 0.f}, {0, 1, 0, 1});
    model->transform().SetLocalScale(glm::vec3(200.f));
    ShowInUi(model);
    Frames(1);
    auto px = renderer->ReadScreen();
    ExpectColour(Px(px, kW, kW / 2, kH / 2), {0, 255, 0}, "model at the canvas centre");
    ExpectColour(Px(px, kW, 2, 2), {0, 0, 0}, "nothing else");
    EXPECT_EQ(renderer->stats().drawCalls, 1) << "the world camera skips the UI model";
}

TEST_F(GlRenderTest, AModelsOwnLightInTheUiLightsItAlone) {
    const glm::vec3 ambient = Light::ambient;
    Light::ambient = {0.2f, 0.2f, 0.2f};
    MakeCamera(CameraClear::SolidColor, {0, 0, 0, 1});
    // A lit wall filling the world camera's view, and a lit box shown by the UI at the canvas
    // centre with a light of its own shining into the screen, onto its face.
    Box({0, 0, 5}, {1, 1, 1, 1}, ShaderKind::Lit, {20, 20, 1});
    GameObject* model = Box({540.f, 1080.f * kH / kW / 2.f, 0.f}, {1, 1, 1, 1}, ShaderKind::Lit);
    model->transform().SetLocalScale(glm::vec3(200.f));
    GameObject* key = GameObject::Create("Key");
    key->transform().SetParent(&model->transform(), false);
    key->AddComponent<Light>();
    ShowInUi(model);
    Frames(1);
    auto px = renderer->ReadScreen();
    Light::ambient = ambient;
    ExpectColour(Px(px, kW, kW / 2, kH / 2), {255, 255, 255}, "the UI model under its own light");
    ExpectColour(Px(px, kW, 2, 2), {51, 51, 51}, "the world under the ambient alone");
}

TEST_F(GlRenderTest, FigureUnderACanvasShowsWhereItsRectIs) {
    MakeCamera(CameraClear::SolidColor, {0, 0, 0, 1});
    renderer->SetUiProvider([this] { return &engine->Module<UiSystem>().BuildDrawList(); });
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    // A red backdrop drawn before the figure: the figure must stand in front of it.
    auto* back = RectTransform::Create("Backdrop", &canvasGo->transform());
    back->Stretch();
    back->gameObject()->AddComponent<Image>()->color = {1, 0, 0, 1};
    // The figure's rect: 360 x 300 units at the left edge, its bottom centre (the feet) at
    // x 180 on the canvas's middle line.
    auto* slot = RectTransform::Create("Suspect", &canvasGo->transform());
    slot->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    slot->pivot = {0.5f, 0.f};
    slot->anchoredPosition = {180.f, 0.f};
    slot->sizeDelta = {360.f, 300.f};
    slot->transform().SetLocalScale(glm::vec3(200.f));
    slot->gameObject()->AddComponent<UiModel>();
    GameObject* body = Box({0, 0, 0}, {0, 1, 0, 1});
    body->transform().SetParent(&slot->transform(), false);
    body->transform().SetLocalPosition({0.f, 0.5f, 0.f});
    Frames(1);
    auto px = renderer->ReadScreen();
    // Canvas: 1080 units over 64 pixels; the box spans x 80..280 and 200 units up from the middle line.
    const float s = kW / 1080.f;
    ExpectColour(Px(px, kW, static_cast<int>(180 * s), kH / 2 - static_cast<int>(100 * s)), {0, 255, 0},
                 "figure inside its rect");
    ExpectColour(Px(px, kW, static_cast<int>(900 * s), kH / 2 - static_cast<int>(100 * s)), {255, 0, 0},
                 "backdrop right of the figure");
    ExpectColour(Px(px, kW, static_cast<int>(180 * s), kH / 2 + static_cast<int>(60 * s)), {255, 0, 0},
                 "backdrop under the figure's feet");
    EXPECT_EQ(renderer->stats().uiDrawCalls, 1);
}

}  // namespace
