/*
 * Forwards to the owning object and passes changes of the enabled flag on to the engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace mv {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Here only the flag changes; ActivateComponent reads it once the component is attached and
    // its object active.
    if (!attached_ || !gameObject_->activeInHierarchy()) return;
    if (e) Engine::Get().ActivateComponent(this);
    else Engine::Get().DeactivateComponent(this, false);
}

}  // namespace mv
