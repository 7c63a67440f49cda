/*
 * Sets the ambient colour that all lights share, a slightly bluish grey.
 */
#include "engine/render/Light.h"

namespace mv {
glm::vec3 Light::ambient{0.45f, 0.45f, 0.5f};
}
