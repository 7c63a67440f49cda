/*
 * Swaps the shared ambient light on Awake and restores the saved value on destruction, provided
 * Awake had run.
 */
#include "content/scenes/NightSky.h"

#include "engine/navigation/NavMesh.h"
#include "engine/render/Light.h"

namespace moonvale {

void NightSky::Awake() {
    previous_ = mv::Light::ambient;
    mv::Light::ambient = ambient;
    applied_ = true;
}

void NightSky::Start() { mv::NavMesh::Build(); }

void NightSky::OnDestroy() {
    if (applied_) mv::Light::ambient = previous_;
}

}  // namespace moonvale
