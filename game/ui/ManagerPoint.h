#pragma once
// The map's points, one per level of the catalogue, fed with their statuses.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/ListPointData.h"

namespace moonvale {

class ListPoint;

class ManagerPoint : public mv::Component {
public:
    static ManagerPoint* intansce;

    std::vector<mv::Ref<ListPoint>> listBtns;
    int CurrentContentSelected = 0, CurrentSubContentSelected = 0;

    void Awake() override;
    void OnDestroy() override;
    // Entry i goes to point i; entries past the last point are ignored.
    void SetLevelData(const std::vector<ListPointData>& data);
    // The same record to every point.
    void SetStatusTargetBtn(const ListPointData& status);
};

}  // namespace moonvale
