#include "game/ui/ListPoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace moonvale {

void ListPoint::Start() { thisBtn = GetComponent<mv::Button>(); }

void ListPoint::SetData(const ListPointData& data) {
    currentData_ = data;
    if (level) level->SetText(std::to_string(data.LevelID));
    switch (data.Status) {
        case Status::Complete: SetIcon(Complete.get()); break;
        case Status::Open: SetIcon(Open.get()); break;
        case Status::Lock: SetIcon(Lock.get()); break;
    }
}

// Every mark but the target is hidden, the lock too: an opened level shows no lock.
void ListPoint::SetIcon(mv::GameObject* target) {
    for (mv::GameObject* mark : {Lock.get(), Open.get(), Complete.get()})
        if (mark && mark != target && mark->activeSelf()) mark->SetActive(false);
    if (target) target->SetActive(true);
}

}  // namespace moonvale
