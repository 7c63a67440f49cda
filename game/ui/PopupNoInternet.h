#pragma once
// The connectivity guard: checks the network every interval seconds (every
// second while offline, on unscaled time) and, while it is missing, shows its
// first child (the "No Internet Connection" panel) and holds a pause. The remote
// flag "config_check_internet" switches the test off.
#include "engine/core/Component.h"

namespace moonvale {

class PopupNoInternet : public mv::Component {
public:
    float interval = 10.f;
    float timeCheckInternet = 0.f;
    float timeToCheckInternet = 0.f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool panelShown() const;

private:
    void Check();
    void SetPanel(bool shown);
};

}  // namespace moonvale
