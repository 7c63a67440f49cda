#pragma once
// The waiting overlay: a spinner and a text while something is pending. It
// never stays longer than its time-out, after which it hides itself and runs
// the caller's time-out action. One instance, kept across scene loads.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

namespace mv {
class Text;
}

namespace moonvale {

class WaitingCanvas : public Singleton<WaitingCanvas> {
public:
    static SingletonAttribute Marker() { return {"Popup/WaitingCanvas", true}; }

    bool isShow = false;
    mv::Ref<mv::Text> text;

    void OnAwake() override;
    void Show(const std::string& txt, std::function<void()> timeoutAction, float timeout);
    void Hide();

private:
    mv::Routine TimeOut(float seconds);
    std::function<void()> timeoutAction_;
    mv::RoutineHandle pending_;
};

}  // namespace moonvale
