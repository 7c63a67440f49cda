#pragma once
// One point of the level map: a button showing the level's number and exactly
// one of its Lock, Open and Complete marks.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/ListPointData.h"

namespace mv {
class Button;
class GameObject;
class Text;
}  // namespace mv

namespace moonvale {

class ListPoint : public mv::Component {
public:
    mv::Ref<mv::Button> thisBtn;
    mv::Ref<mv::GameObject> Point, Lock, Open, Complete;
    mv::Ref<mv::Text> level;

    void Start() override;
    void SetData(const ListPointData& data);
    // Hides the other marks, then shows target.
    void SetIcon(mv::GameObject* target);
    const ListPointData& CurrentData() const { return currentData_; }

private:
    ListPointData currentData_;
};

}  // namespace moonvale
