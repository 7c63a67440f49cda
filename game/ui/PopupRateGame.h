#pragma once
// The rating popup: five stars; confirming five stars asks the store for its
// in-app review (under the waiting overlay), fewer just close. The win screen
// offers it at most once per installation.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/core/Singleton.h"

namespace mv {
class Button;
class Image;
}  // namespace mv

namespace moonvale {

struct ReviewInfo;

class PopupRateGame : public Singleton<PopupRateGame> {
public:
    static SingletonAttribute Marker() { return {"Popup/PopupRateGame", true}; }

    bool isShow = false;
    mv::Ref<mv::Button> btnConfirm, btnNoThanks;
    std::vector<mv::Ref<mv::Button>> listBtnStar;
    std::vector<std::shared_ptr<mv::Sprite>> listSprStar;  // 0 empty, 1 full
    std::vector<mv::Ref<mv::Image>> listImgStar;
    int32_t star = 0;

    void OnAwake() override;
    void Show();
    void Hide();
    void Confirm();
    void OnClickStar(int index);
    mv::Routine RequestForReview();
    bool Reviewing() const { return reviewing_; }

private:
    void PaintStars(int full);
    std::shared_ptr<ReviewInfo> _playReviewInfo;
    bool reviewing_ = false;
};

}  // namespace moonvale
