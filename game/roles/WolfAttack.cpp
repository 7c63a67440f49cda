/*
 * Walks the wolf to its target and turns taps into bites on the victim's health, which lives in
 * ActionManager and creeps back between bites. Start stops the countdown and fills the bar; two
 * seconds later DelayStart shows the tutorial on level 1 or the close button otherwise. Closing
 * either one leads to BeginPlay, which starts the countdown and sets Startgame. Update does the
 * rest each frame: movement, bites, recovery and the single vibration for an empty bar.
 */
#include "game/roles/WolfAttack.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/roles/ActionManager.h"
#include "game/roles/RoleFeedback.h"

namespace moonvale {
namespace {
constexpr int kTutorialLevel = 1;
constexpr float kArrived = 0.00001f;
void Show(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void WolfAttack::Start() {
    animationWolf = GetComponent<mv::Animator>();
    if (animationWolf) {
        animationWolf->SetBool("Run", true);
        animationWolf->SetBool("Attack", false);
    }
    ActionManager* am = ActionManager::manager;
    if (am) {
        am->countdown = false;
        Show(am->BloodGO, false);
        Show(am->TimerGO, false);
        am->health = am->maxhealth;
    }
    StartCoroutine(DelayStart());
    if (CloseBtn) CloseBtn->onClick.AddListener([this] { ClickClose(); });
    Show(Tutorial, false);
    if (CloseBtn) CloseBtn->gameObject()->SetActive(false);
    stop = false;
}

mv::Routine WolfAttack::DelayStart() {
    co_await mv::Wait(2.f);
    if (GameManager::Instance && GameManager::Instance->CurrentLevel() == kTutorialLevel) {
        StartTut();
        if (ActionManager* am = ActionManager::manager) {
            Show(am->BloodGO, true);
            Show(am->TimerGO, true);
        }
    } else if (CloseBtn) {
        CloseBtn->gameObject()->SetActive(true);
    }
}

void WolfAttack::StartTut() { Show(Tutorial, true); }

void WolfAttack::ClickClose() {
    if (CloseBtn) CloseBtn->gameObject()->SetActive(false);
    BeginPlay();
}

void WolfAttack::EndTut() {
    Show(Tutorial, false);
    // On the tutorial level Start hid the button and DelayStart left it hidden, so this passes; a
    // visible button means play has to begin from ClickClose instead.
    if ((Tutorial && Tutorial->activeSelf()) || (CloseBtn && CloseBtn->gameObject()->activeSelf())) return;
    if (animationWolf) animationWolf->SetBool("Run", false);
    BeginPlay();
}

void WolfAttack::BeginPlay() {
    if (ActionManager* am = ActionManager::manager) {
        am->countdown = true;
        Show(am->BloodGO, true);
        Show(am->TimerGO, true);
        Show(am->GetHelpObj, true);
    }
    Play = true;
    Startgame = true;
}

void WolfAttack::InitTut() {
    if (!Hand) return;
    mv::Transform* hand = &Hand->transform();
    sequenceTut = mv::Tweens::Sequence();
    sequenceTut.Append(mv::Tweens::Scale(hand, 0.8f, 0.7f).SetEase(mv::Ease::OutQuad))
        .Join(mv::Tweens::Scale(hand, 1.f, 0.5f).SetEase(mv::Ease::OutQuad))
        .Append(mv::Tweens::Scale(hand, 0.8f, 0.5f).SetEase(mv::Ease::OutQuad))
        .AppendInterval(0.1f)
        .SetLoops(-1, mv::LoopType::Yoyo);
    sequenceTut.Rewind();
}

// A repeat moves on to the next variant and wraps: drawn 2 after 2 gives 0. With LastIndex
// starting at 0, a first draw of 0 becomes 1.
int WolfAttack::NextVariant(int drawn, int last) { return drawn == last ? (drawn + 1) % 3 : drawn; }

void WolfAttack::HideSplashes() {
    for (auto& b : blood)
        if (b) b->gameObject()->SetActive(false);
}

void WolfAttack::Bite() {
    ActionManager* am = ActionManager::manager;
    int variant = NextVariant(mv::Random::Range(0, 3), static_cast<int>(LastIndex));
    LastIndex = static_cast<float>(variant);
    Click = true;
    if (animationWolf) {
        animationWolf->SetTrigger("isAttack");
        animationWolf->SetFloat("Attack", LastIndex);
    }
    if (animationVictim) {
        animationVictim->SetTrigger("Wolf");
        animationVictim->SetFloat("Attack", LastIndex);
    }
    am->health -= kBite;
    if (!blood.empty())
        if (auto& splash = blood[mv::Random::Range(0, static_cast<int>(blood.size()))]) splash->gameObject()->SetActive(true);
    RoleFeedback::Play(GameSound::WolfAttack);
    RoleFeedback::Play(GameSound::VictimWolf);
}

void WolfAttack::Update() {
    ActionManager* am = ActionManager::manager;
    // A paused game (settings, connectivity guard) takes no bites and no recovery.
    if (!am || mv::Time::timeScale() == 0.f) return;
    // An empty bar alone does not end play here; the countdown must also be off, whereas a timer
    // at zero is enough by itself. Before BeginPlay the bar is full, so the wolf can run up with
    // the countdown off.
    bool holds = !(am->timer <= 0.f || (am->health <= 0.f && !am->countdown));
    if (!holds) {
        HideSplashes();
        Play = false;
        if (animationVictim) animationVictim->SetBool("Die", true);
    } else {
        Play = true;
        if (animationVictim) animationVictim->SetBool("Die", false);
        glm::vec3 p = transform().position();
        glm::vec3 to = target - p;
        // Elapsed time serves directly as distance, so the wolf moves one unit a second.
        float step = mv::Time::deltaTime();
        float dist = glm::length(to);
        // Landing exactly on the target when it is within one step prevents overshoot, and it also
        // avoids dividing by a zero distance once the wolf has arrived.
        transform().SetPosition(dist <= step ? target : p + to / dist * step);
        if (glm::length(target - transform().position()) <= kArrived && animationWolf)
            animationWolf->SetBool("Run", false);
        // Play is already true during the run-up, so Startgame is what holds back bites until
        // BeginPlay.
        if (Startgame && mv::Input::GetMouseButtonDown()) Bite();
        if (Startgame && mv::Input::GetMouseButtonUp()) {
            Click = false;
            HideSplashes();
        }
        // At 60 frames a second this returns 0.12 a second, so two bites of 0.05 in that time do
        // not gain on it.
        if (Startgame && am->health > 0.f && am->health < 1.f) am->health += kRecovery;
    }
    if (am->health <= 0.f && !stop) {
        stop = true;
        if (animationVictim) animationVictim->SetBool("Die", true);
        RoleFeedback::Vibrate(100);
    }
}

}  // namespace moonvale
