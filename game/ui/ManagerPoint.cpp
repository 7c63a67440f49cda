/*
 * Hands level records to the map's points by position and keeps a static pointer to the latest
 * manager to awake.
 */
#include "game/ui/ManagerPoint.h"

#include <algorithm>

#include "game/ui/ListPoint.h"

namespace moonvale {

ManagerPoint* ManagerPoint::intansce = nullptr;

void ManagerPoint::Awake() { intansce = this; }

void ManagerPoint::OnDestroy() {
    // Only the current manager clears the pointer, so a newer one that has already awoken stays
    // reachable.
    if (intansce == this) intansce = nullptr;
}

void ManagerPoint::SetLevelData(const std::vector<ListPointData>& data) {
    const size_t n = std::min(data.size(), listBtns.size());
    for (size_t i = 0; i < n; ++i)
        if (listBtns[i]) listBtns[i]->SetData(data[i]);
}

void ManagerPoint::SetStatusTargetBtn(const ListPointData& status) {
    for (auto& point : listBtns)
        if (point) point->SetData(status);
}

}  // namespace moonvale
