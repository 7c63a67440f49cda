#pragma once
// Lays the active children of a row side by side, centred, with a gap: the
// shop's action buttons stay balanced whichever of them are shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace moonvale {

class CenterRow : public mv::Component {
public:
    float gap = 36.f;

    void LateUpdate() override {
        float total = -gap;
        for (int i = 0; i < transform().childCount(); ++i)
            if (auto* rt = Shown(i)) total += rt->sizeDelta.x + gap;
        float x = -total * 0.5f;
        for (int i = 0; i < transform().childCount(); ++i)
            if (auto* rt = Shown(i)) {
                rt->anchoredPosition.x = x + rt->sizeDelta.x * 0.5f;
                x += rt->sizeDelta.x + gap;
            }
    }

private:
    mv::RectTransform* Shown(int i) const {
        mv::GameObject* go = transform().GetChild(i)->gameObject();
        return go->activeSelf() ? go->GetComponent<mv::RectTransform>() : nullptr;
    }
};

}  // namespace moonvale
