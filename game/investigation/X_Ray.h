#pragma once
// The X-ray search: the player drags a magnifying glass over the accused
// (shown under an x-ray view) to reveal three hidden spots. The middle spot
// gives the verdict: the role's item when the accused is the culprit, a decoy
// otherwise. Two seconds after the third reveal the level ends, won exactly
// when the accusation was right.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "engine/tween/Sequence.h"
#include "game/investigation/X_RayItems.h"
#include "game/ui/UICanvas.h"

namespace mv {
class GameObject;
class Image;
class RectTransform;
}  // namespace mv

namespace moonvale {

class X_RayIcon;

class X_Ray : public UICanvas {
public:
    static constexpr glm::vec2 kGlassStart{540.f, 380.f};
    static constexpr float kMarkerStep = 260.f;

    mv::Ref<mv::GameObject> X_RayUI;
    mv::Ref<mv::RectTransform> ShowXRay;      // the glass
    mv::Ref<mv::RectTransform> CameraRender;  // the x-ray picture inside the glass
    mv::Ref<mv::GameObject> ShowResult;
    mv::Ref<mv::RectTransform> Result;        // the marker on the result bar
    mv::Ref<mv::GameObject> CorrectText, WrongText, TickTrue;
    bool isMove = false;
    std::vector<mv::Ref<X_RayIcon>> icons;
    std::vector<mv::Ref<mv::RectTransform>> PosIcons;
    std::vector<mv::Ref<mv::Image>> sprites;     // the result row
    std::vector<mv::Ref<mv::Image>> background;  // [1] turns red on the role item
    X_RayItems itemData;
    mv::Ref<mv::RectTransform> Hand;
    mv::Ref<mv::GameObject> Tutorial;
    mv::Sequence sequenceTut;
    std::vector<std::string> ListItem;
    std::vector<std::string> FinishFill;
    bool isRole = false;
    glm::vec2 deltaPos{0.f}, previousOffset{0.f}, velocity{0.f};
    glm::vec2 MinPos{380.f, 300.f}, MaxPos{700.f, 760.f};
    bool start = false;

    void Awake() override;
    void Update() override;

    void Show(bool _isShown, bool isHideMain) override;
    void Init();
    void Clear();
    void X_Ray_DoneEVt(int ID);
    void InitTut();
    void StartTut();
    void EndTut();

    // Where the picture inside the glass sits for a glass local position.
    static glm::vec2 PictureOffset(glm::vec2 glassLocal);
    // Spots revealed so far (the driver's count).
    int Revealed() const { return static_cast<int>(FinishFill.size()); }

private:
    mv::Routine Wait();
    void Drag();
    void PlaceSpots();
    std::shared_ptr<mv::Sprite> TakeDecoy();
    void RevealDecoy(X_RayIcon& icon, const std::shared_ptr<mv::Sprite>& decoy);
    void RevealVerdict(X_RayIcon& icon);
    bool waiting_ = false;
};

}  // namespace moonvale
