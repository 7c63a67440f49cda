#pragma once
// One memory card: a button with an image that shows its back until tapped.
// Taps are judged by the card judge on the `gameControl` object.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class Button;
class Image;
struct Sprite;
}  // namespace mv

namespace moonvale {

class CardJudge;

class MainToken : public mv::Component {
public:
    static constexpr float kShrink = 0.3f;

    mv::Ref<mv::Image> image;
    mv::Ref<mv::GameObject> gameControl;
    mv::Ref<mv::Button> Token;
    std::vector<std::shared_ptr<mv::Sprite>> faces;
    std::shared_ptr<mv::Sprite> back;

    int faceIndex = 0;
    bool matched = false;
    int ID = 0;
    bool onClick = false;

    void Start() override;
    void ClickToken();
    // Shrinks the card away, then hides it.
    void TurnOff();

    bool ShowsBack() const;
    void ShowBack();
    CardJudge* Judge() const;

private:
    bool warned_ = false;
};

}  // namespace moonvale
