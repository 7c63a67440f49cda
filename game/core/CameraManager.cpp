/*
 * Activates either camera object if it is assigned; neither call switches the other off.
 */
#include "game/core/CameraManager.h"

#include "engine/core/GameObject.h"

namespace moonvale {

void CameraManager::TurnCameraAround() {
    if (CameraAround) CameraAround->SetActive(true);
}
void CameraManager::TurnCameraRun() {
    if (CameraRun) CameraRun->SetActive(true);
}

}  // namespace moonvale
