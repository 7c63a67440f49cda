/*
 * Drives the UI from scripted commands: it taps elements, waits for them, checks them, and dumps
 * what is shown as JSON. A command looks its element up by name or path, collects the UI system's
 * nodes and asks for the reason the element can't be seen, where an empty reason means it is
 * visible. Taps go in as a press and a release on Input, with one frame run after each. Node
 * pointers refer to the vector a command has just collected, so they are used before any frame
 * runs. Register hooks the commands and the dump section into the automation driver.
 */
#include "engine/ui/UiAutomation.h"

#include <algorithm>
#include <cmath>

#include "engine/automation/AutomationDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/platform/AppEvents.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace mv {
namespace {
constexpr float kMinAlpha = 0.001f;

std::string Quote(const std::string& s) { return "'" + s + "'"; }
// Stores the message and returns false, so a command can report and leave in one return statement.
bool Fail(CommandContext& c, const std::string& why) {
    c.error = why;
    return false;
}

// Visits live objects scene by scene. It can't be stopped early, so a callback that wants one
// match must ignore the later calls itself.
template <class Fn>
void ForEachObject(Fn fn) {
    for (auto& scene : Engine::Get().scenes())
        for (auto& obj : scene->objects())
            if (!obj->destroyed()) fn(obj.get());
}

// Matches whole path segments: "Panel/Ok" fits "Root/Panel/Ok" but not "Root/BigPanel/Ok", because
// the character before the suffix must be a slash. The strict size test keeps that index from
// going below zero.
bool PathEndsWith(const std::string& path, const std::string& suffix) {
    if (path == suffix) return true;
    return path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           path[path.size() - suffix.size() - 1] == '/';
}

// Empty when every name of the key has been some object's in this run; else why the key
// names nothing, so that a typo or a renamed element fails rather than reads as hidden.
std::string NeverNamed(const std::string& key) {
    size_t start = 0;
    for (;;) {
        size_t slash = key.find('/', start);
        std::string part = key.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts, as from a leading or doubled slash, are passed over. Names are checked one
        // by one, so a key whose names all existed but never in this order still returns empty.
        if (!part.empty() && !GameObject::NameWasGiven(part))
            return "no element of the loaded scenes has had the name " + Quote(part) + " in this run";
        if (slash == std::string::npos) return "";
        start = slash + 1;
    }
}

// The error for a key that finds no element now.
std::string NotFound(const std::string& key) {
    std::string never = NeverNamed(key);
    return never.empty() ? Quote(key) + " not found" : never;
}

// The part of the bounds inside both the canvas and the clip rectangle, if there is one. On a
// canvas 1080 wide, an element at x 1000 with width 200 gives x 1000 and width 80.
glm::vec4 Visible(const UiNode& n) {
    glm::vec4 b = n.bounds, area{0.f, 0.f, n.placement.canvasSize.x, n.placement.canvasSize.y};
    if (n.clip.rect) area = n.clip.rectArea;
    float x0 = std::max(b.x, std::max(area.x, 0.f)), y0 = std::max(b.y, std::max(area.y, 0.f));
    float x1 = std::min({b.x + b.z, area.x + area.z, n.placement.canvasSize.x});
    float y1 = std::min({b.y + b.w, area.y + area.w, n.placement.canvasSize.y});
    // Bounds that miss the area altogether give a negative difference; clamping turns it into the
    // zero size that Hidden tests for.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Null when the object has no node. The result points into nodes and must not outlive it.
const UiNode* NodeOf(const std::vector<UiNode>& nodes, GameObject* go) {
    for (auto& n : nodes)
        if (n.go == go) return &n;
    return nullptr;
}

// The reason begins with "is" so that callers can put the quoted name before it. n may be null, go
// may not.
std::string Hidden(const UiNode* n, GameObject* go) {
    if (!go->activeInHierarchy()) {
        GameObject* off = go;
        // The walk doesn't stop at the first inactive object, so the outermost one is named: with
        // Menu off, Panel on and Ok off, the message for Ok names Menu.
        for (Transform* t = &go->transform(); t; t = t->parent())
            if (!t->gameObject()->activeSelf()) off = t->gameObject();
        return off == go ? "is hidden (inactive)" : "is hidden (inactive parent " + Quote(off->name()) + ")";
    }
    if (!n) return "is hidden (not under an active canvas)";
    if (n->alpha < kMinAlpha) return "is hidden (alpha 0)";
    glm::vec4 v = Visible(*n);
    if (v.z <= 0.f || v.w <= 0.f) return "is hidden (zero size, clipped or off screen)";
    return "";
}

bool IsAncestor(GameObject* a, GameObject* b) { return b->transform().IsChildOf(&a->transform()); }

// The handler interfaces are not derived from Component, hence the casts across. Disabled
// components don't count.
bool HasPointerHandler(GameObject* go) {
    for (auto& c : go->components()) {
        Component* p = c.get();
        if (!p->isActiveAndEnabled()) continue;
        if (dynamic_cast<IPointerClickHandler*>(p) || dynamic_cast<IPointerDownHandler*>(p) ||
            dynamic_cast<IDragHandler*>(p))
            return true;
    }
    return false;
}

// Looks only at the element itself, whereas the tap commands also accept a button above it. A
// plain label inside a button is therefore reported as not interactable, though tapping it by name
// can work.
bool Interactable(const UiNode& n) {
    if (!n.interactable) return false;
    if (auto* b = n.go->GetComponent<Button>()) return b->IsInteractable();
    return HasPointerHandler(n.go);
}

// The nearest button at or above the element that would take its tap.
Button* ButtonFor(GameObject* go) { return go->GetComponentInParent<Button>(); }

// Press and release each get a frame, so the event system, which runs at frame start, meets a down
// and then an up. Both use the same pixel, so the tap itself adds no movement towards a drag. The
// frames may change the UI, so nodes collected earlier are stale afterwards.
void TapAt(CommandContext& c, glm::vec2 canvasPoint) {
    glm::vec2 screen = CanvasScaler::CanvasToScreen(canvasPoint);
    Input::FeedPress(screen);
    c.driver.RunFrames(1);
    Input::FeedRelease(screen);
    c.driver.RunFrames(1);
}

// The fallback for names that match no UI element. True means the tap was sent, not that the
// object took it.
bool TapSceneObject(CommandContext& c, const std::string& name) {
    GameObject* go = GameObject::Find(name);
    if (!go) return Fail(c, "tap: " + NotFound(name));
    Camera* cam = Camera::main();
    if (!cam) return Fail(c, "tap: " + Quote(name) + " is not UI and there is no main camera");
    // Aim at the collider's centre when it has one: that is what a finger taps.
    glm::vec3 aim = go->transform().position();
    if (auto* col = go->GetComponent<Collider>(); col && !col->isCharacterController())
        aim = go->transform().TransformPoint(col->center);
    glm::vec3 s = cam->WorldToScreenPoint(aim);
    glm::ivec2 screen = Input::screenSize();
    // A point behind the camera can still project to x and y within the screen, so depth is tested
    // as well.
    if (s.z <= 0.f || s.x < 0 || s.y < 0 || s.x > screen.x || s.y > screen.y)
        return Fail(c, "tap: " + Quote(name) + " is not in the main camera's view");
    Input::FeedPress({s.x, s.y});
    c.driver.RunFrames(1);
    Input::FeedRelease({s.x, s.y});
    c.driver.RunFrames(1);
    return true;
}

bool CmdTap(CommandContext& c) {
    if (c.args.size() != 2) return Fail(c, "usage: tap NAME|PATH");
    const std::string& name = c.args[1];
    GameObject* el = UiAutomation::FindElement(name);
    if (!el) return TapSceneObject(c, name);
    auto& ui = Engine::Get().Module<UiSystem>();
    std::vector<UiNode> nodes = ui.Collect();
    const UiNode* n = NodeOf(nodes, el);
    // Hidden gives a reason for a null node, so once this line is passed n can be dereferenced.
    if (std::string why = Hidden(n, el); !why.empty()) return Fail(c, "tap: " + Quote(name) + " " + why);
    Button* b = ButtonFor(el);
    if (!n->interactable || (b && !b->IsInteractable())) return Fail(c, "tap: " + Quote(name) + " is not interactable");
    glm::vec4 v = Visible(*n);
    // The centre of the visible part, not of the full bounds: an element spanning x 1000 to 1200
    // on a 1080 wide canvas is tapped at 1040, not at 1100, which is off the canvas.
    glm::vec2 centre(v.x + v.z * 0.5f, v.y + v.w * 0.5f);
    const UiNode* hit = UiSystem::Raycast(nodes, centre);
    // A hit above or below the element in the tree counts as the element, so a label and its
    // button don't cover each other. No hit at all is not treated as covered.
    if (hit && hit->go != el && !IsAncestor(el, hit->go) && !IsAncestor(hit->go, el))
        return Fail(c, "tap: " + Quote(name) + " is covered by " + Quote(hit->go->name()));
    TapAt(c, centre);
    return true;
}

// tap-if: taps NAME when it is shown, interactable and uncovered; otherwise
// does nothing (a prize popup that may or may not have opened).
bool CmdTapIf(CommandContext& c) {
    if (c.args.size() != 2) return Fail(c, "usage: tap-if NAME|PATH");
    GameObject* el = UiAutomation::FindElement(c.args[1]);
    if (!el) {
        if (std::string never = NeverNamed(c.args[1]); !never.empty()) return Fail(c, "tap-if: " + never);
        return true;
    }
    auto& ui = Engine::Get().Module<UiSystem>();
    std::vector<UiNode> nodes = ui.Collect();
    const UiNode* n = NodeOf(nodes, el);
    // The same tests in the same order as CmdTap, except that a failed one ends the command with
    // success.
    if (!Hidden(n, el).empty()) return true;
    Button* b = ButtonFor(el);
    if (!n->interactable || (b && !b->IsInteractable())) return true;
    glm::vec4 v = Visible(*n);
    glm::vec2 centre(v.x + v.z * 0.5f, v.y + v.w * 0.5f);
    const UiNode* hit = UiSystem::Raycast(nodes, centre);
    if (hit && hit->go != el && !IsAncestor(el, hit->go) && !IsAncestor(hit->go, el)) return true;
    TapAt(c, centre);
    return true;
}

bool CmdUntil(CommandContext& c) {
    const char* usage = "usage: until NAME visible|hidden [SECONDS]";
    if (c.args.size() < 3 || c.args.size() > 4) return Fail(c, usage);
    const std::string& name = c.args[1];
    bool wantVisible = c.args[2] == "visible";
    if (!wantVisible && c.args[2] != "hidden") return Fail(c, usage);
    float seconds = 10.f;
    if (c.args.size() == 4 && !AutomationDriver::ParseSeconds(c.args[3], seconds))
        return Fail(c, "until: SECONDS must be a number from 0 to 86400");
    std::string why;
    // Looks the element up again at each poll, since it may appear or go while frames run. A
    // missing element counts as hidden, and why keeps the last reason for the error text.
    auto state = [&] {
        GameObject* el = UiAutomation::FindElement(name);
        why = el ? UiAutomation::WhyHidden(el) : "not found";
        return why.empty() == wantVisible;
    };
    // The name is checked after the wait, not before, because an object may first receive it
    // during the wait.
    const bool settled = c.driver.RunUntil(state, seconds);
    // A name nothing has had reads as hidden at once: that is a wrong name, not an answer.
    if (std::string never = NeverNamed(name); !never.empty()) return Fail(c, "until: " + never);
    if (settled) return true;
    char secs[32];
    std::snprintf(secs, sizeof secs, "%g", seconds);
    if (wantVisible) return Fail(c, "until: " + Quote(name) + " not visible after " + secs + " s (" + why + ")");
    return Fail(c, "until: " + Quote(name) + " still visible after " + std::string(secs) + " s");
}

// expect NAME interactable true|false: visible and usable (whether something covers it aside).
bool ExpectInteractable(CommandContext& c) {
    const std::string& name = c.args[1];
    if (c.args[3] != "true" && c.args[3] != "false") return Fail(c, "usage: expect NAME interactable true|false");
    GameObject* el = UiAutomation::FindElement(name);
    if (!el) return Fail(c, "expect: " + NotFound(name));
    std::vector<UiNode> nodes = Engine::Get().Module<UiSystem>().Collect();
    const UiNode* n = NodeOf(nodes, el);
    std::string why = Hidden(n, el);
    Button* b = ButtonFor(el);
    // The reason is tested first, which also keeps a null n from being read.
    if (why.empty() && (!n->interactable || (b && !b->IsInteractable()))) why = "is not interactable";
    const bool usable = why.empty(), wanted = c.args[3] == "true";
    // A hidden element satisfies "false"; one that isn't found has already failed, whichever value
    // was wanted.
    if (usable == wanted) return true;
    return Fail(c, "expect: " + Quote(name) + (usable ? " is interactable" : " " + why));
}

// back: the platform's back key (Esc, Android back), then one frame.
bool CmdBack(CommandContext& c) {
    if (c.args.size() != 1) return Fail(c, "usage: back");
    AppEvents::Raise(AppEvent::BackPressed);
    c.driver.RunFrames(1);
    return true;
}

bool CmdExpect(CommandContext& c) {
    if (c.args.size() == 4 && c.args[2] == "interactable") return ExpectInteractable(c);
    if (c.args.size() != 4 || c.args[2] != "text")
        return Fail(c, "usage: expect NAME text \"...\" | expect NAME interactable true|false");
    const std::string& name = c.args[1];
    GameObject* el = UiAutomation::FindElement(name);
    if (!el) return Fail(c, "expect: " + NotFound(name));
    Text* t = el->GetComponent<Text>();
    // A Text on the element itself wins; otherwise one below it is used, so a button can be named
    // to check its label. Visibility plays no part, and the comparison is exact.
    if (!t) t = el->GetComponentInChildren<Text>(true);
    if (!t) return Fail(c, "expect: " + Quote(name) + " has no Text");
    if (t->text() == c.args[3]) return true;
    return Fail(c, "expect: " + Quote(name) + " text is \"" + t->text() + "\", expected \"" + c.args[3] + "\"");
}
}  // namespace

// The first active match wins even when an inactive one comes earlier; the first inactive match is
// the fallback, so that callers can say why it is hidden. Only objects with a RectTransform
// qualify.
GameObject* UiAutomation::FindElement(const std::string& key) {
    GameObject* inactive = nullptr;
    GameObject* found = nullptr;
    bool isPath = key.find('/') != std::string::npos;
    ForEachObject([&](GameObject* go) {
        if (found || !go->GetComponent<RectTransform>()) return;
        bool match = isPath ? PathEndsWith(PathOf(go), key) : go->name() == key;
        if (!match) return;
        if (go->activeInHierarchy()) found = go;
        else if (!inactive) inactive = go;
    });
    return found ? found : inactive;
}

std::string UiAutomation::PathOf(GameObject* go) {
    std::string path = go->name();
    // Climbs to the root, putting each parent in front: Ok becomes Panel/Ok, then Root/Panel/Ok.
    for (Transform* t = go->transform().parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

// Empty when the element is visible. Each call collects the nodes afresh, so the answer holds for
// the present state only.
std::string UiAutomation::WhyHidden(GameObject* el) {
    if (!Engine::Get().FindModule<UiSystem>()) return "is hidden (no canvas)";
    std::vector<UiNode> nodes = Engine::Get().Module<UiSystem>().Collect();
    return Hidden(NodeOf(nodes, el), el);
}

nlohmann::json UiAutomation::DumpUi() {
    nlohmann::json out = nlohmann::json::array();
    auto* ui = Engine::Get().FindModule<UiSystem>();
    if (!ui) return out;
    for (const UiNode& n : ui->Collect()) {
        if (!Hidden(&n, n.go).empty()) continue;
        Text* t = n.go->GetComponent<Text>();
        glm::vec4 r = n.bounds;
        // The rect is the full bounds, including any clipped part. A null text means the element
        // itself has no Text, which differs from an empty string.
        out.push_back({{"name", n.go->name()},
                       {"path", PathOf(n.go)},
                       {"text", t ? nlohmann::json(t->text()) : nlohmann::json(nullptr)},
                       {"rect", {r.x, r.y, r.z, r.w}},
                       {"interactable", Interactable(n)}});
    }
    return out;
}

void UiAutomation::Register() {
    // Makes repeated calls harmless: only the first one registers anything.
    static bool done = false;
    if (done) return;
    done = true;
    AutomationDriver::RegisterCommand("tap", CmdTap);
    AutomationDriver::RegisterCommand("tap-if", CmdTapIf);
    AutomationDriver::RegisterCommand("until", CmdUntil);
    AutomationDriver::RegisterCommand("expect", CmdExpect);
    AutomationDriver::RegisterCommand("back", CmdBack);
    AutomationDriver::RegisterDumpSection("ui", [] { return DumpUi(); });
}

}  // namespace mv
