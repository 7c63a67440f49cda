/*
 * Advances the texture offset of the chosen materials on the object's MeshRenderer at each Update,
 * skipping empty material slots.
 */
#include "engine/render/TextureScroll.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace mv {

void TextureScroll::Update() {
    auto* r = GetComponent<MeshRenderer>();
    if (!r) return;
    glm::vec2 step = speed * Time::deltaTime();
    for (int i = 0; i < static_cast<int>(r->materials.size()); ++i) {
        if ((materialIndex >= 0 && i != materialIndex) || !r->materials[i]) continue;
        glm::vec2& o = r->materials[i]->mainTextureOffset;
        o += step;
        // Subtracting the floor wraps backward scrolling too: -0.25 becomes 0.75.
        o -= glm::floor(o);
    }
}

}  // namespace mv
