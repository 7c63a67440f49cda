#pragma once
// Blocky pets built from primitive shapes. Their parts carry the rig's part
// names (front legs as the hands) so the figures' animator runs and tricks them.
#include <string>

namespace mv {
class GameObject;
}

namespace moonvale {

class Animals {
public:
    enum class Kind { Dog, Cat };
    // Builds the animal's parts under root (a "Model" pivot and six parts), facing +Z.
    static void Build(mv::GameObject& root, Kind kind);
};

}  // namespace moonvale
