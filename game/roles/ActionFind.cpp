/*
 * Draws a random slot, spins the rotor to it with one tween and, when that ends, hides the slot's
 * wheel entry and puts a figure in its place. The draw decides only where the figure stands: who
 * it is comes from the current level's record. The rotor's delayed appearance runs on its own
 * coroutine, apart from the tween.
 */
#include "game/roles/ActionFind.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/progress/IGameLevelManager.h"
#include "game/progress/Role.h"
#include "game/roles/RoleFeedback.h"

namespace moonvale {

void ActionFind::OnEnable() {
    if (rotor) rotor->SetActive(false);
    StartCoroutine(ShowRotor());
}

mv::Routine ActionFind::ShowRotor() {
    co_await mv::WaitRealtime(kRotorDelay);
    if (rotor) rotor->SetActive(true);
    RoleFeedback::Play(GameSound::spinning);
}

void ActionFind::Start() {
    selectedRole = mv::Random::Range(0, kSlots);
    Rotate(selectedRole);
}

// Nine slots lie 40 degrees apart, and 2880 is eight turns: slot 3 gives -120 - 2880 = -3000.
glm::vec3 ActionFind::CalculateAngle(int indexPrize) { return {-90.f, -40.f * indexPrize - 2880.f, 0.f}; }

void ActionFind::Rotate(int role) {
    if (!rotor) return;
    // Eased from the rotor's angles to the target the long way: eight whole
    // turns and the slot's step (a rotation tween would take the short way).
    mv::Transform* t = &rotor->transform();
    const glm::vec3 from = t->localEulerAngles(), to = CalculateAngle(role);
    mv::Tweens::Value(rotor.get(), 0.f, 1.f, kSpin,
                      [t, from, to](float k) { t->SetLocalEulerAngles(from + (to - from) * k); })
        .SetEase(mv::Ease::OutCubic)
        .OnComplete([this] { OnCompleteRotate(); });
}

void ActionFind::OnCompleteRotate() {
    const int slot = selectedRole;
    if (slot >= 0 && slot < static_cast<int>(CharacterRole.size()) && CharacterRole[slot])
        CharacterRole[slot]->SetActive(false);
    Level* level = nullptr;
    if (IGameLevelManager::Instance && GameManager::Instance)
        IGameLevelManager::Instance->TryGetLevelData(GameManager::Instance->CurrentLevel(), level);
    // Without a level record or a marker for this slot no figure appears, although the wheel entry
    // is already hidden.
    if (!level || slot < 0 || slot >= static_cast<int>(PosCharacter.size()) || !PosCharacter[slot]) return;
    const mv::Transform& at = PosCharacter[slot]->transform();
    for (auto& figure : CharacterDone) {
        // Figures are matched by object name, which must equal the RoleName text exactly.
        if (!figure || figure->name() != RoleName(level->Role)) continue;
        figure->transform().SetPosition(at.position());
        figure->transform().SetRotation(at.rotation());
        figure->SetActive(true);
        shown_ = figure;
        RoleFeedback::Play(GameSound::Role_Appear);
    }
}

}  // namespace moonvale
