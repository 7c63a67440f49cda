#pragma once
// The lighter base of the in-level panels: open and close only switch the
// object; the two events are for the panels' owners to raise.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace moonvale {

class BaseUIElement : public mv::Component {
public:
    mv::Event<> OnElementOpentEvt, OnElementCloseEvt;

    virtual void Initialize() {}
    virtual void Open();
    virtual void Close();
};

}  // namespace moonvale
