/*
 * Passes vibration requests to the platform's haptics only while the player data store exists and
 * its vibration setting is on; otherwise a request is dropped.
 */
#include "game/audio/VibrationController.h"

#include "engine/core/Debug.h"
#include "engine/platform/Haptics.h"
#include "game/progress/PlayerDataManager.h"

namespace moonvale {

void VibrationController::Start() { mv::Haptics::Get().Init(); }

void VibrationController::Vibrate(long miliseconds) {
    if (!PlayerDataManager::Instance || !PlayerDataManager::Instance->GetVibraSetting()) return;
    mv::Debug::Log("Vibrated");
    mv::Haptics::Get().Vibrate(miliseconds);
}

}  // namespace moonvale
