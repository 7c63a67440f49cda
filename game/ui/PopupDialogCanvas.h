#pragma once
// The message popup shown over any screen ("No Video!", "No Internet!", ...):
// a text and an OK button. One instance, made from its resource on first use
// and kept across scene loads.
#include <string>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace mv {
class Button;
class Text;
}  // namespace mv

namespace moonvale {

class PopupDialogCanvas : public Singleton<PopupDialogCanvas> {
public:
    static SingletonAttribute Marker() { return {"Popup/PopupDialogCanvas", true}; }

    bool isShow = false;
    mv::Ref<mv::Text> text;
    mv::Ref<mv::Button> btnClose;

    void OnAwake() override;
    void Show(const std::string& txt);
    void Hide();
};

}  // namespace moonvale
