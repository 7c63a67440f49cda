/*
 * Lets the player choose to kill or revive, then turns taps into changes of the health shared
 * through ActionManager. Start hides the controls, DelayStart offers the two buttons after two
 * seconds, and Choose either begins play or, on the tutorial level, shows a tutorial that EndTut
 * must close first. From then on Update runs KillStep or ReviveStep according to Kill, and play
 * follows the controller's countdown. Stop marks that the goal was reached, so the finishing
 * effects run once.
 */
#include "game/roles/WitchAttack.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/roles/ActionManager.h"
#include "game/roles/RoleFeedback.h"
#include "game/util/UIUlti.h"

namespace moonvale {

WitchAttack* WitchAttack::instance = nullptr;

namespace {
constexpr int kTutorialLevel = 4;
void Show(const mv::Ref<mv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
void ShowButton(const mv::Ref<mv::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}
void PlayFx(const mv::Ref<mv::ParticleSystem>& p) {
    if (p) p->Play();
}
bool TutorialLevel() { return GameManager::Instance && GameManager::Instance->CurrentLevel() == kTutorialLevel; }
}  // namespace

void WitchAttack::Awake() { instance = this; }

void WitchAttack::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void WitchAttack::Start() {
    ShowButton(RevivalBtn, false);
    ShowButton(KillBtn, false);
    Show(tutorial, false);
    Show(Tut, false);
    Show(Jar, false);
    if (ActionManager* am = ActionManager::manager) {
        Show(am->BloodGO, false);
        Show(am->TimerGO, false);
    }
    if (KillBtn) KillBtn->onClick.AddListener([this] { ClickKillBtn(); });
    if (RevivalBtn) RevivalBtn->onClick.AddListener([this] { ClickRevivalBtn(); });
    StartCoroutine(DelayStart());
    Stop = false;
}

mv::Routine WitchAttack::DelayStart() {
    co_await mv::Wait(2.f);
    // The countdown stays off until a choice is made: deciding takes no time.
    ShowButton(RevivalBtn, true);
    ShowButton(KillBtn, true);
    Show(tutorial, true);
}

void WitchAttack::Choose(bool kill) {
    if (GameManager::Instance) GameManager::Instance->WitchAction = kill;
    ShowButton(KillBtn, false);
    ShowButton(RevivalBtn, false);
    Show(tutorial, false);
    ActionManager* am = ActionManager::manager;
    if (am) {
        Show(am->Title, true);
        if (am->TitleText) am->TitleText->SetText(kill ? "Kill the victim" : "Revive the victim");
    }
    if (TutorialLevel()) {
        StartTut();
        Show(KillTut, kill);
        Show(ReviveTut, !kill);
    } else {
        BeginPlay();
    }
}

void WitchAttack::BeginPlay() {
    if (ActionManager* am = ActionManager::manager) {
        // Both flags are needed: Update clears play at the end of a frame in which countdown is
        // still false.
        am->countdown = true;
        Show(am->BloodGO, true);
        Show(am->TimerGO, true);
        Show(am->GetHelpObj, true);
    }
    play = true;
}

void WitchAttack::ClickKillBtn() {
    // Choose may already start play here, yet Kill and the health are set before the handler
    // returns, so the next Update sees all of them together.
    Choose(true);
    Kill = true;
    if (ActionManager* am = ActionManager::manager) am->health = am->maxhealth;
    if (animatorVictim) animatorVictim->SetBool("Die", false);
    RoleFeedback::Button();
}

void WitchAttack::ClickRevivalBtn() {
    Choose(false);
    Kill = false;
    if (ActionManager* am = ActionManager::manager) am->health = 0.f;
    Show(Jar, true);
    if (animatorVictim) animatorVictim->SetBool("Die", true);
    RoleFeedback::Button();
    if (Victim) Victim->transform().SetPosition(victimRevivePosition);
}

void WitchAttack::StartTut() { Show(Tut, true); }

void WitchAttack::EndTut() {
    Show(Tut, false);
    // Tut was just hidden, so the button decides: while RevivalBtn is still visible no choice has
    // been made and play must not begin.
    if ((Tut && Tut->activeSelf()) || (RevivalBtn && RevivalBtn->gameObject()->activeSelf())) return;
    BeginPlay();
}

void WitchAttack::InitTut() {
    if (!Hand) return;
    mv::Transform* hand = &Hand->transform();
    sequenceTut = mv::Tweens::Sequence();
    sequenceTut.Append(mv::Tweens::Scale(hand, 0.8f, 0.7f).SetEase(mv::Ease::OutQuad))
        .Join(mv::Tweens::Scale(hand, 1.f, 0.5f).SetEase(mv::Ease::OutQuad))
        .Append(mv::Tweens::Scale(hand, 1.f, 0.5f).SetEase(mv::Ease::OutQuad))
        .AppendInterval(0.1f)
        .SetLoops(-1, mv::LoopType::Yoyo);
    sequenceTut.Rewind();
}

void WitchAttack::KillStep() {
    // Update has already checked that the manager exists, so neither step tests it again; a new
    // caller would have to.
    ActionManager* am = ActionManager::manager;
    if (mv::Input::GetMouseButtonDown()) {
        PlayFx(ThunderVictim);
        am->health -= kStrike;
        RoleFeedback::Play(GameSound::WitchAttack);
        RoleFeedback::Play(GameSound::VictimWitch);
        if (animatorVictim) animatorVictim->SetTrigger("Witch");
        if (animator) animator->SetTrigger("isAttack");
    }
    // Added per frame, not per second: at 60 frames a second this is 0.06, slightly more than one
    // 0.05 strike, so one tap a second does not wear the bar down. The lower bound matters too,
    // since a strike that takes 0.04 to -0.01 is not healed back before the check below.
    if (am->health > 0.f && am->health < 1.f) am->health += kRecovery;
    if (am->health <= 0.f && !Stop) {
        RoleFeedback::Vibrate(50);
        if (animatorVictim) animatorVictim->SetBool("Die", true);
        Stop = true;
    }
}

void WitchAttack::ReviveStep() {
    ActionManager* am = ActionManager::manager;
    if (mv::Input::GetMouseButtonDown()) {
        // With no drain between taps, filling an empty bar of 1 takes about 20 pours of 0.05.
        am->health += kPour;
        RoleFeedback::Play(GameSound::WitchRevive);
        if (Jar) {
            Jar->transform().SetEulerAngles({0.f, 0.f, -90.f});
            Jar->transform().SetPosition(jarPourPosition);
        }
        if (animator) animator->SetTrigger("isRevival");
        PlayFx(Revive);
        PlayFx(Water);
    }
    if (mv::Input::GetMouseButtonUp() && Jar) {
        Jar->transform().SetEulerAngles({0.f, 0.f, 0.f});
        Jar->transform().SetPosition(jarRestPosition);
    }
    // A pour is not clamped, so health may pass maxhealth; hence the test for at least that much.
    if (am->health >= am->maxhealth && !Stop) {
        Stop = true;
        if (animatorVictim) animatorVictim->SetBool("Die", false);
        Show(Jar, false);
        RoleFeedback::Vibrate(50);
    }
}

void WitchAttack::Update() {
    ActionManager* am = ActionManager::manager;
    // A paused game (settings, connectivity guard) takes no taps and no recovery.
    if (!am || mv::Time::timeScale() == 0.f) return;
    // A touch on a UI element (and a pointer resting on one) skips the whole step.
    if (play && !UIUlti::IsPointerOverUIObject()) {
        if (Kill) KillStep();
        else ReviveStep();
    }
    // Taps count exactly while the countdown runs, one frame behind it.
    if (am->countdown) {
        play = true;
    } else {
        // Runs in every unpaused frame without a countdown, including the wait before the choice,
        // and cuts the strike and pour sounds when the game ends.
        RoleFeedback::Stop(GameSound::WitchAttack);
        RoleFeedback::Stop(GameSound::VictimWitch);
        RoleFeedback::Stop(GameSound::WitchRevive);
        play = false;
    }
}

}  // namespace moonvale
