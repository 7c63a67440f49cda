// The role sets of the role-action scene: the Wolf's (the wolf, its victim and
// canvas WolfUI) and the Witch's (the witch, her victim, the jar, thunder,
// sparkles and water, canvas WitchUI).
#include <functional>
#include <string>

#include "content/rig/ShapeBuilder.h"
#include "content/rig/StoryFigures.h"
#include "content/scenes/RoleActionParts.h"
#include "content/ui/HudArt.h"
#include "content/ui/HudKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/roles/ActionManager.h"
#include "game/roles/WitchAttack.h"
#include "game/roles/WolfAttack.h"

namespace moonvale::roleaction {
namespace {
using namespace hud;
using mv::GameObject;
using mv::RectTransform;

constexpr glm::vec2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.f};

// Calls a function each time its object is shown (the tutorial hands start pulsing).
class OnShown : public mv::Component {
public:
    // May be empty. Adding the component to an active object can run OnEnable before the caller
    // has assigned this, and the test below turns that first run into nothing.
    std::function<void()> call;
    void OnEnable() override {
        if (call) call();
    }
};

// The canvas is a child of the set, so it appears and disappears with it. Sort order 20 puts it
// over the main HUD, which uses 10.
RectTransform* SetCanvas(const char* name, GameObject* set) {
    GameObject* go = Child(name, &set->transform());
    auto* rt = go->AddComponent<RectTransform>();
    go->AddComponent<mv::Canvas>()->sortOrder = 20;
    return rt;
}

// A full-screen tutorial panel: a tap anywhere on it ends the tutorial.
RectTransform* TutorialPanel(const char* name, mv::Transform* root, mv::Ref<GameObject>& hand) {
    // Builds only the look and passes the hand back through the reference. The callers add the tap
    // handler and the OnShown call, because each has its own controller to tell.
    RectTransform* panel = Fill(name, root);
    Plain(panel, colour::Shade);
    RectTransform* h = Anchor("Hand", &panel->transform(), kCentre, {40.f, -120.f}, {260.f, 260.f});
    Picture(h, HudArt::Get("Hand"));
    hand = h->gameObject();
    return panel;
}

// Returns the text, not the card. A caller that wants to hide the whole hint goes up one parent,
// as WitchUi does.
mv::Text* Hint(RectTransform* panel, const char* name, const std::string& text) {
    RectTransform* card = Anchor(name, &panel->transform(), kCentre, {0.f, 260.f}, {920.f, 220.f});
    Panel(card, colour::Panel, 56.f, 6.f);
    mv::Text* t = Label(Anchor("Text", &card->transform(), kCentre, {0.f, 0.f}, {840.f, 200.f}), text, 56.f);
    t->settings.wrap = true;
    return t;
}

// Makes a single burst that waits to be played: no looping, no start on awake and no steady rate,
// just 36 particles at once. The position is in world space, whatever the parent's place.
mv::ParticleSystem* Effect(const char* name, mv::Transform* parent, glm::vec3 at, glm::vec4 colour, bool downwards) {
    GameObject* go = Child(name, parent);
    go->transform().SetPosition(at);
    // Half a turn about x points the effect's own up axis at the ground.
    if (downwards) go->transform().SetEulerAngles({180.f, 0.f, 0.f});
    auto* p = go->AddComponent<mv::ParticleSystem>();
    p->looping = false;
    p->playOnAwake = false;
    p->duration = 0.4f;
    p->rateOverTime = 0.f;
    p->burstCount = 36;
    p->startColor = colour;
    // Same colour with alpha 0, so particles fade out without changing tint on the way.
    p->endColor = {colour.r, colour.g, colour.b, 0.f};
    p->startSize = downwards ? 0.32f : 0.22f;
    p->startSizeRange = 0.1f;
    p->startSpeed = downwards ? 6.f : 2.5f;
    p->startSpeedRange = 1.5f;
    p->startLifetime = 0.6f;
    p->coneAngle = downwards ? 12.f : 60.f;
    // The falling effects are pulled down as usual, while the small negative value lets the
    // sparkles drift upwards.
    p->gravityModifier = downwards ? 0.4f : -0.05f;
    return p;
}

// Builds the canvas and hands its parts to the controller. Things are created active, wired, and
// hidden at the end, so each pointer is set before anything can be shown.
void WolfUi(WolfAttack& wolf, GameObject* set) {
    mv::Transform* root = &SetCanvas("WolfUI", set)->transform();
    const glm::vec2 spots[3] = {{-250.f, 300.f}, {260.f, 60.f}, {-120.f, -260.f}};
    for (int i = 0; i < 3; ++i) {
        RectTransform* splash = Anchor(("Blood" + std::to_string(i)).c_str(), root, kCentre, spots[i], {420.f, 420.f});
        Picture(splash, HudArt::Get("Splash" + std::to_string(i)), {1.f, 1.f, 1.f, 0.85f});
        // The splashes start hidden and are stored in the order 0 to 2, so an index into
        // wolf.blood matches the Splash picture and the spot.
        splash->gameObject()->SetActive(false);
        wolf.blood.push_back(splash->gameObject()->GetComponent<mv::Image>());
    }
    RectTransform* card = Anchor("CloseBtn", root, kBottom, {0.f, 520.f}, {860.f, 470.f});
    // The card carries the button, so its panel has to catch the taps over its whole area.
    Panel(card, colour::Panel, 60.f, 8.f)->raycastTarget = true;
    Picture(Anchor("Icon", &card->transform(), {0.5f, 1.f}, {0.f, -20.f}, {150.f, 150.f}), Art("Wolf"));
    Label(Anchor("Text", &card->transform(), kCentre, {0.f, 10.f}, {780.f, 130.f}), "Bite the victim before time runs out!",
          54.f)
        ->settings.wrap = true;
    // The whole card is the button; START only marks it.
    RectTransform* start = Anchor("Start", &card->transform(), kBottom, {0.f, 95.f}, {420.f, 130.f});
    Panel(start, colour::Green, 65.f, 6.f, colour::Ink);
    Caption(&start->transform(), "START", 64.f);
    wolf.CloseBtn = card->gameObject()->AddComponent<mv::Button>();
    wolf.CloseBtn->transition = mv::Button::Transition::Scale;

    RectTransform* tut = TutorialPanel("Tutorial", root, wolf.Hand);
    Hint(tut, "TutText", "Tap anywhere to bite!");
    // The handler keeps a Ref and tests it at each tap, rather than holding a plain pointer to the
    // controller.
    Tappable(tut)->onClick.AddListener([w = mv::Ref<WolfAttack>(&wolf)] {
        if (w) w->EndTut();
    });
    // Set after the component has been added, so building the panel does not start the tutorial.
    // Each later showing of the panel calls InitTut.
    tut->gameObject()->AddComponent<OnShown>()->call = [w = mv::Ref<WolfAttack>(&wolf)] {
        if (w) w->InitTut();
    };
    wolf.Tutorial = tut->gameObject();
    // Hidden until the game's start shows one of them (no flash as the set switches on).
    card->gameObject()->SetActive(false);
    // Needed for more than looks: OnShown reacts to the change from hidden to shown, so a panel
    // left active would not report its first showing.
    tut->gameObject()->SetActive(false);
}

void WitchUi(WitchAttack& witch, GameObject* set) {
    mv::Transform* root = &SetCanvas("WitchUI", set)->transform();
    RectTransform* hint = Anchor("tutorial", root, kBottom, {0.f, 560.f}, {860.f, 170.f});
    Panel(hint, colour::Panel, 56.f, 6.f);
    Label(Fill("Text", &hint->transform()), "Kill or revive the victim?", 60.f);
    witch.tutorial = hint->gameObject();
    // The two buttons are 400 wide and centred 230 to either side, so the inner edges are at -30
    // and 30 with a gap of 60 between them.
    witch.KillBtn = PillButton(Anchor("KillBtn", root, kBottom, {-230.f, 330.f}, {400.f, 150.f}), "KILL", colour::Red, 72.f);
    witch.RevivalBtn =
        PillButton(Anchor("RevivalBtn", root, kBottom, {230.f, 330.f}, {400.f, 150.f}), "REVIVE", colour::Green, 72.f);

    RectTransform* tut = TutorialPanel("Tut", root, witch.Hand);
    // Hint returns the text, and its parent is the card. Both cards have the same place on the
    // panel, so they are handed over separately and can be switched one by one.
    witch.KillTut = Hint(tut, "KillTut", "Tap to strike the victim with thunder!")->transform().parent()->gameObject();
    witch.ReviveTut = Hint(tut, "ReviveTut", "Tap to pour water on the victim!")->transform().parent()->gameObject();
    Tappable(tut)->onClick.AddListener([w = mv::Ref<WitchAttack>(&witch)] {
        if (w) w->EndTut();
    });
    tut->gameObject()->AddComponent<OnShown>()->call = [w = mv::Ref<WitchAttack>(&witch)] {
        if (w) w->InitTut();
    };
    witch.Tut = tut->gameObject();
    // Hidden once everything is wired. The two hint cards stay active themselves and are hidden
    // through their panel.
    for (GameObject* go : {hint->gameObject(), witch.KillBtn->gameObject(), witch.RevivalBtn->gameObject(), tut->gameObject()})
        go->SetActive(false);
}

ShapeBuilder JarShape() {
    ShapeBuilder s;
    // The origin is the middle of the body, not its foot. The body ends at 0.25, the neck runs
    // from 0.23 to 0.45 and the rim starts at 0.435, so the parts overlap slightly and show no
    // gaps.
    s.Add(mv::Mesh::Cylinder(0.28f, 0.5f, 14), Place({0, 0, 0}), {0.3f, 0.55f, 0.85f, 1.f});
    s.Add(mv::Mesh::Cylinder(0.13f, 0.22f, 12), Place({0, 0.34f, 0}), {0.3f, 0.55f, 0.85f, 1.f});
    s.Add(mv::Mesh::Cylinder(0.16f, 0.05f, 12), Place({0, 0.46f, 0}), {0.85f, 0.85f, 0.95f, 1.f});
    return s;
}
}  // namespace

void BuildWolfSet(ActionManager& am) {
    GameObject* set = Child("Wolf", nullptr, kWolfTarget);
    // Figure takes world positions, so the target is added again although the set already stands
    // there. The wolf starts at z 26.3 and the victim lies ahead at 30.8; the -0.2 brings the
    // victim down to y 0.
    GameObject* wolfFig = Figure(StoryFigures::WolfPrefab(), "WolfFigure", &set->transform(),
                                 kWolfTarget + glm::vec3(0.f, 0.f, -3.2f), 0.f);
    GameObject* victim = Figure(StoryFigures::VillagerPrefab(1), "Victim", &set->transform(),
                                kWolfTarget + glm::vec3(0.f, -0.2f, 1.3f), 210.f);  // towards the wolf and the view
    // The controller sits on the wolf's figure, whereas the Witch's sits on the set object.
    auto* wolf = wolfFig->AddComponent<WolfAttack>();
    wolf->target = kWolfTarget;
    wolf->Wolf = wolfFig;
    wolf->Victim = victim;
    // Figure has already added the animator, so this lookup finds it.
    wolf->animationVictim = victim->GetComponent<mv::Animator>();
    WolfUi(*wolf, set);
    // Comes last, after the figures and the canvas are in place. Switching on am.Wolf then shows
    // the whole set, apart from the panels WolfUi hid.
    set->SetActive(false);
    am.Wolf = set;
}

void BuildWitchSet(ActionManager& am) {
    GameObject* set = Child("Witch", nullptr, kWitchPlace);
    GameObject* witchFig = Figure(StoryFigures::WitchPrefab(), "WitchFigure", &set->transform(), kWitchPlace, 215.f);
    // The victim is 2.8 in front of the witch, at (21, 0, -10.8). The jar, the effects and the
    // revive position are measured from here, so moving the victim moves them along.
    glm::vec3 victimAt = kWitchPlace + glm::vec3(0.f, 0.f, -2.8f);
    GameObject* victim = Figure(StoryFigures::VillagerPrefab(2), "Victim", &set->transform(), victimAt, 325.f);
    auto* witch = set->AddComponent<WitchAttack>();
    witch->animator = witchFig->GetComponent<mv::Animator>();
    witch->animatorVictim = victim->GetComponent<mv::Animator>();
    witch->Victim = victim;
    witch->victimRevivePosition = victimAt;
    witch->jarRestPosition = kWitchPlace + glm::vec3(1.1f, 1.5f, -0.8f);
    // Works out to (21.9, 1.6, -10.5), beside and above the victim, against a rest place of (22.1,
    // 1.5, -8.8) near the witch.
    witch->jarPourPosition = victimAt + glm::vec3(0.9f, 1.6f, 0.3f);
    GameObject* jar = Child("Jar", &set->transform());
    // A world position. Giving the same value to Child would add the set's own place a second
    // time.
    jar->transform().SetPosition(witch->jarRestPosition);
    JarShape().ApplyTo(*jar);
    witch->Jar = jar;
    witch->ThunderVictim = Effect("Thunder", &set->transform(), victimAt + glm::vec3(0.f, 3.2f, 0.f),
                                  {1.f, 0.95f, 0.5f, 1.f}, true);
    witch->Revive = Effect("Sparkles", &set->transform(), victimAt + glm::vec3(0.f, 0.4f, 0.f), {0.6f, 1.f, 0.7f, 1.f}, false);
    // Hangs from the set and not from the jar, so it stays put while the jar moves. It starts at
    // (21.5, 1.5, -10.5), between the pouring jar and the victim.
    witch->Water = Effect("Water", &set->transform(), witch->jarPourPosition + glm::vec3(-0.4f, -0.1f, 0.f),
                          {0.45f, 0.75f, 1.f, 1.f}, true);
    WitchUi(*witch, set);
    set->SetActive(false);
    am.Witch = set;
}

}  // namespace moonvale::roleaction
