#pragma once
// One hidden spot of the X-ray search. While the glass rests on it a ring
// fills; a full ring reveals the spot once and reports it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mv {
class GameObject;
class Image;
class RectTransform;
}  // namespace mv

namespace moonvale {

class X_RayIcon : public mv::Component {
public:
    // The glass counts as on the spot within this many canvas units per axis.
    static constexpr float kOnSpot = 50.f;
    static constexpr float kFillStep = 0.016f;  // per frame: a ring fills in 63 frames

    int ID = 0;
    mv::Ref<mv::RectTransform> fillX_Ray;  // the spot (this object)
    mv::Ref<mv::Image> Group, fillImage, ShowItem, TrueItem, WrongItem, Point;
    mv::Ref<mv::RectTransform> X_Ray;  // the glass's centre
    mv::Ref<mv::GameObject> TextTut;
    float fill = 0.f;
    bool Done = true;
    bool Run = false;
    glm::vec2 rawImage{0.f};
    mv::Event<int> DoneEVt;

    // Back to hidden and empty, as each opening of the search needs.
    void ResetSpot();
    // One frame of the spot; pickRight: the accused is the culprit; level: the current level.
    void Fill(bool pickRight, int level);
    bool GlassOnSpot() const;
};

}  // namespace moonvale
