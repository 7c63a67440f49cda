#pragma once
// The Seer's set: shows the picture chosen by the role-action controller and
// starts the search from its start card.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mv {
class Button;
}

namespace moonvale {

class Seer : public mv::Component {
public:
    mv::Ref<mv::Button> CloseBtn;
    std::vector<mv::Ref<mv::GameObject>> PictureFind;  // one search per picture set

    void Start() override;
    void ClickClose();

private:
    bool started_ = false;
};

}  // namespace moonvale
