#pragma once
// Base of what a canvas draws (images, texts). A graphic emits its mesh in
// its own y-up space; the UI system places it and batches it.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace mv {

class Graphic : public Component {
public:
    glm::vec4 color{1.f};
    // A multiplier the widgets apply on top of color (a button's pressed tint),
    // so the game's own colour changes are not overwritten.
    glm::vec4 tint{1.f};
    bool raycastTarget = true;

    void Awake() override;
    // Fills mesh for the element's rectangle (own space, y up).
    virtual void Populate(UiMesh& mesh, const glm::vec4& rect) = 0;
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    virtual bool alphaIsCoverage() const { return false; }

    glm::vec4 drawColor() const { return color * tint; }
};

}  // namespace mv
