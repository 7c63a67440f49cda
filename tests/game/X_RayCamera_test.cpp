// The x-ray view behind the glass: its camera frames the twin exactly as the UI
// shows the subject under the picture, wherever the picture moves, and the twin
// takes the subject's pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModel.h"
#include "engine/ui/UiSystem.h"
#include "game/investigation/X_RayCamera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GlContext.h"

using moonvale::X_RayCamera;

namespace {

// The window's size in pixels. It is so small that one pixel covers some 17 canvas units, so
// points to be sampled should keep well clear of a box's or picture's edge.
constexpr int kW = 64, kH = 96;

// Unlit, so the colour read back from the screen is exactly the one given here. The parent is set
// without keeping the world pose, so the box takes on the parent's scale and rotation.
mv::GameObject* UnlitBox(const std::string& name, mv::Transform* parent, glm::vec4 colour) {
    auto* go = mv::GameObject::Create(name);
    if (parent) go->transform().SetParent(parent, false);
    auto* r = go->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Box();
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Unlit);
    m->color = colour;
    r->SetMaterial(m);
    return go;
}

class XRayCameraTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        // Has to come before the window is opened below.
        mvtest::UseOffscreenVideo();
        EngineTest::SetUp();
        mvtest::OpenGlRenderer(*engine, kW, kH, window, renderer);
        // A skip or fatal failure inside the helper only leaves the helper, so SetUp must check
        // for it and stop before it uses a renderer that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        renderer->SetUiProvider([this] { return &engine->Module<mv::UiSystem>().BuildDrawList(); });
        auto* main = mv::GameObject::Create("Main Camera")->AddComponent<mv::Camera>();
        main->gameObject()->SetTag("MainCamera");
        main->clearFlags = mv::CameraClear::SolidColor;
        main->backgroundColor = {0, 0, 0, 1};
        // The main camera leaves out the x-ray layer and the x-ray camera draws nothing else, so
        // the twin can reach the screen only through the picture's texture.
        main->cullingMask = ~(1 << X_RayCamera::kLayer);
        auto* canvas = mv::GameObject::Create("Canvas");
        canvas->AddComponent<mv::Canvas>();
        // The subject: a 200-unit box (1 m at scale 200) shown by the UI, its feet at
        // canvas (540, 510) y up; turned round, so the box, half a metre to its own
        // right, shows over canvas x 340..540 and y 510..710.
        auto* subject = mv::RectTransform::Create("Subject", &canvas->transform());
        // Both anchors sit in the canvas's lower left corner, which makes anchoredPosition a plain
        // canvas coordinate.
        subject->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        subject->pivot = {0.5f, 0.f};
        subject->anchoredPosition = {540.f, 510.f};
        subject->sizeDelta = {200.f, 400.f};
        subject->transform().SetLocalScale(glm::vec3(200.f));
        // The half turn sends the part's local x of +0.5 to the left: 540 - 0.5 * 200 = 440 is the
        // box's centre. A twin that missed the rotation would show on the other side, over
        // 540..740.
        subject->transform().SetLocalRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));
        subject->gameObject()->AddComponent<mv::UiModel>();
        UnlitBox("Part", &subject->transform(), {0, 1, 0, 1})->transform().SetLocalPosition({0.5f, 0.5f, 0.f});
        // The twin, far away on the x-ray layer; its part starts elsewhere and must take the pose.
        twin = mv::GameObject::Create("Twin");
        twin->transform().SetPosition({0.f, -500.f, 0.f});
        mv::GameObject* part = UnlitBox("Part", &twin->transform(), {1, 0, 0, 1});
        part->transform().SetLocalPosition({3.f, 0.f, 0.f});
        twin->SetLayer(X_RayCamera::kLayer);
        part->SetLayer(X_RayCamera::kLayer);
        auto* camObj = mv::GameObject::Create("XRayCam");
        camObj->SetActive(false);
        auto* cam = camObj->AddComponent<mv::Camera>();
        cam->clearFlags = mv::CameraClear::SolidColor;
        cam->backgroundColor = {0, 0, 1, 1};
        cam->cullingMask = 1 << X_RayCamera::kLayer;
        cam->nearClipPlane = 0.1f;
        cam->farClipPlane = 30.f;
        auto texture = std::make_shared<mv::Texture>(64, 64, "xray");
        texture->renderTarget = true;
        // The picture: 400 units square, drawn over the subject.
        picture = mv::RectTransform::Create("Picture", &canvas->transform());
        picture->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        picture->sizeDelta = {400.f, 400.f};
        // Off while the component is added and its fields are filled in; each test switches the
        // picture on once everything is connected.
        picture->gameObject()->SetActive(false);
        auto* image = picture->gameObject()->AddComponent<mv::Image>();
        xray = picture->gameObject()->AddComponent<X_RayCamera>();
        xray->picture = image;
        xray->camera = cam;
        xray->twin = twin;
        xray->subject = subject->gameObject();
        xray->texture = texture;
    }
    // The engine goes first, while the window and its GL context still exist. The screen size is
    // global, so it is put back for the tests that follow.
    void TearDown() override {
        EngineTest::TearDown();
        window.reset();
        mv::Input::SetScreenSize({1080, 1920});
    }
    // The screen's colour at a canvas point (y up).
    glm::ivec3 At(glm::vec2 canvas) {
        auto px = renderer->ReadScreen();
        const mv::CanvasScaling s = mv::CanvasScaler::Current();
        int x = static_cast<int>(s.offset.x + canvas.x * s.scale);
        // Canvas y counts up from the bottom and the pixel rows count down from the top, hence the
        // flip.
        int y = static_cast<int>(s.offset.y + (s.canvasSize.y - canvas.y) * s.scale);
        EXPECT_TRUE(x >= 0 && x < kW && y >= 0 && y < kH) << "off the screen";
        // The check above cannot end the test from here, so the clamp keeps a point off the screen
        // from reading outside the buffer. Each pixel takes four bytes, of which the first three
        // are returned.
        size_t i = (static_cast<size_t>(std::clamp(y, 0, kH - 1)) * kW + std::clamp(x, 0, kW - 1)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    // Only the window is owned here. The others are plain pointers and must not be used once
    // EngineTest::TearDown has run.
    std::unique_ptr<mv::Window> window;
    mv::Renderer* renderer = nullptr;
    mv::GameObject* twin = nullptr;
    mv::RectTransform* picture = nullptr;
    X_RayCamera* xray = nullptr;
};

// The subject itself is green and the main camera's background black, so a wrong reading also
// tells what was drawn instead.
const glm::ivec3 kTwin{255, 0, 0}, kBackdrop{0, 0, 255};

TEST_F(XRayCameraTest, PictureShowsTheTwinInRegisterWithTheSubjectWhereverItMoves) {
    struct Case {
        glm::vec2 pictureCentre;
        glm::vec2 onBox, offBox;  // canvas points inside the picture
    };
    // The picture reaches 200 units to each side of its centre: the first spans x 240..640 and y
    // 410..810. The box stays over 340..540 by 510..710, so (440, 610) must show the twin and
    // (290, 610) the backdrop. The later cases move the picture but not the box, which a camera
    // that only centred on the twin would fail.
    const Case cases[] = {
        {{440.f, 610.f}, {440.f, 610.f}, {290.f, 610.f}},
        {{500.f, 650.f}, {370.f, 690.f}, {600.f, 610.f}},
        {{340.f, 510.f}, {420.f, 560.f}, {300.f, 460.f}},
    };
    picture->gameObject()->SetActive(true);
    for (const Case& c : cases) {
        picture->anchoredPosition = c.pictureCentre;
        Frames(2);
        EXPECT_EQ(At(c.onBox), kTwin) << "picture at " << c.pictureCentre.x << "," << c.pictureCentre.y;
        EXPECT_EQ(At(c.offBox), kBackdrop) << "picture at " << c.pictureCentre.x << "," << c.pictureCentre.y;
    }
    EXPECT_EQ(At({800.f, 610.f}), glm::ivec3(0, 0, 0)) << "the twin shows nowhere but in the picture";
}

// One frame with the view on comes first, so that finding the twin asleep afterwards means it was
// put to sleep. Only the component is switched off: the picture stays active, but without its
// sprite it cannot go on showing the last x-ray image.
TEST_F(XRayCameraTest, OffItLeavesAPlainWashAndTheTwinAndCameraAsleep) {
    picture->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(twin->activeSelf());
    xray->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(twin->activeSelf());
    EXPECT_FALSE(xray->camera->gameObject()->activeSelf());
    EXPECT_EQ(xray->picture->sprite, nullptr);
    EXPECT_EQ(xray->picture->color, X_RayCamera::kWash);
}

// The side is rounded up to a multiple of 16, then capped, and never falls below 16. So 347 px
// becomes 22 * 16 = 352, 352.5 px goes on to 368, and 520 px would be 528 but stops at 512. With a
// cap of 8 the lower limit wins.
TEST(XRayCameraTexture, SideFollowsThePicturesPixelsUpToTheCap) {
    struct Case {
        float pixels;
        int maxSide, side;
    };
    const Case cases[] = {
        {347.f, 512, 352},  // a 520-unit picture on a 720-wide screen
        {520.f, 512, 512},  // the same on a 1080-wide screen: capped
        {352.f, 512, 352},  // a multiple of 16 stays
        {352.5f, 512, 368},
        {0.f, 512, 16},     // never an empty texture
        {23.7f, 8, 16},     // nor a cap below 16
    };
    for (const Case& c : cases)
        EXPECT_EQ(X_RayCamera::TextureSideFor(c.pixels, c.maxSide), c.side) << c.pixels << " px, cap " << c.maxSide;
}

TEST_F(XRayCameraTest, ItsTextureIsAsLargeAsThePictureOnScreenAndShown) {
    // 400 canvas units on a 64-pixel-wide screen are some 24 pixels; then 1,600 are 95.
    picture->gameObject()->SetActive(true);
    picture->anchoredPosition = {440.f, 610.f};
    Frames(2);
    const float scale = mv::CanvasScaler::Current().scale;
    // At about 23.7 pixels the side rounds up to 32, so the 64-pixel texture from SetUp has given
    // way to a smaller one.
    EXPECT_EQ(xray->texture->width(), X_RayCamera::TextureSideFor(400.f * scale, xray->maxTextureSide));
    EXPECT_EQ(xray->texture->width(), 32);
    EXPECT_EQ(xray->texture->height(), 32);
    // The camera's target and the picture's sprite must both follow a change of size; if either
    // kept the earlier texture, the picture would show a stale or empty image.
    EXPECT_EQ(xray->camera->targetTexture, xray->texture);
    ASSERT_NE(xray->picture->sprite, nullptr);
    EXPECT_EQ(xray->picture->sprite->texture, xray->texture);
    EXPECT_EQ(At({440.f, 610.f}), kTwin) << "the smaller texture still shows the twin";
    // Some 95 pixels would round up to 96, so the cap of 64 decides, and the texture has to grow
    // again after having shrunk.
    picture->sizeDelta = {1600.f, 1600.f};
    xray->maxTextureSide = 64;
    Frames(2);
    EXPECT_EQ(xray->texture->width(), 64) << "held to the cap";
    EXPECT_EQ(xray->picture->sprite->texture, xray->texture);
}

}  // namespace
