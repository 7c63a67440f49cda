#pragma once
// The wearable attachment props (hats, hair, glasses, held items): one small
// mesh of primitive shapes per catalogue name, built once and shared.
#include <string>

#include "content/art/Cosmetics.h"
#include "content/rig/ShapeBuilder.h"

namespace moonvale {

class Attachments {
public:
    // The shapes of a named attachment; null for a name no attachment has.
    static const ShapeBuilder* Shape(const std::string& name);
    // The rig part an attachment kind hangs under: "Head" or "HandRight".
    static const char* MountOf(CosmeticKind kind);
};

}  // namespace moonvale
