#pragma once
// A fresh engine with one canvas on the 1080x1920 reference screen, and
// helpers to build UI elements and tap them.
#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace mvtest {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mv::Input::Reset();
        mv::Input::SetScreenSize({1080, 1920});
        mv::CanvasScaler::SetSafeArea(glm::vec4(0.f));
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        mv::Input::Reset();
        mv::Input::SetScreenSize({1080, 1920});
        mv::CanvasScaler::SetSafeArea(glm::vec4(0.f));
        EngineTest::TearDown();
    }
    mv::Transform* MakeCanvas(const std::string& name, int sortOrder = 0) {
        auto* go = mv::GameObject::Create(name);
        go->AddComponent<mv::RectTransform>();
        go->AddComponent<mv::Canvas>()->sortOrder = sortOrder;
        return &go->transform();
    }
    // An image at a top-left canvas rectangle (x, y, w, h) under parent.
    mv::Image* Box(const std::string& name, mv::Transform* parent, glm::vec4 r) {
        auto* rt = mv::RectTransform::Create(name, parent);
        rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rt->pivot = {0.f, 1.f};
        // Parent-relative: the parent's top left is the origin.
        rt->anchoredPosition = {r.x, -r.y};
        rt->sizeDelta = {r.z, r.w};
        return rt->gameObject()->AddComponent<mv::Image>();
    }
    mv::Button* ButtonBox(const std::string& name, mv::Transform* parent, glm::vec4 r, int* clicks) {
        auto* img = Box(name, parent, r);
        auto* b = img->gameObject()->AddComponent<mv::Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    void Tap(glm::vec2 canvasPoint) {
        glm::vec2 s = mv::CanvasScaler::CanvasToScreen(canvasPoint);
        mv::Input::FeedPress(s);
        Frames(1);
        mv::Input::FeedRelease(s);
        Frames(1);
    }
    mv::GameObject* HitAt(glm::vec2 p) { return engine->Module<mv::UiSystem>().RaycastObject(p); }
    // Runs a driver command; returns the error ("" when it passed).
    std::string Run(const std::string& line) {
        mv::UiAutomation::Register();
        mv::AutomationDriver driver([this] { Frames(1); });
        std::string error;
        bool quit = false;
        driver.Execute(line, 1, error, quit);
        return error;
    }
    mv::Transform* canvas = nullptr;
};

}  // namespace mvtest
