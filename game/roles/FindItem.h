#pragma once
// The Seer's search "Find all objects": a picture full of small objects and a
// strip of three drawn from its catalogue. Each object found shrinks out of the
// picture and the strip; the role-action controller wins the action at three.
// Static `intances`: the live search, null once it is gone.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/progress/Level.h"

namespace mv {
class Button;
class Image;
struct Sprite;
}  // namespace mv

namespace moonvale {

class FindItem : public mv::Component {
public:
    static constexpr int kStrip = 3;
    static constexpr float kFindTime = 0.5f;
    static FindItem* intances;

    mv::Ref<mv::GameObject> Find;               // carried, not read
    std::vector<mv::Ref<mv::Image>> PictureFind;  // the strip's three slots
    ItemData items;                             // the picture's catalogue
    std::vector<mv::Ref<mv::Button>> buttons;   // the tappable objects
    std::vector<std::string> ListItem;          // catalogue entries not drawn yet
    int click = 0;
    mv::RoutineHandle last;                     // the last find started

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RandomItem();
    void ClickImage(int id);
    mv::Routine Anim(int id, int slot);

    // The sprite a button or a strip slot shows (null once hidden or empty).
    static std::shared_ptr<mv::Sprite> SpriteOf(const mv::Ref<mv::Image>& image);
    std::shared_ptr<mv::Sprite> ButtonSprite(int id) const;
    bool Finding(int id) const;

private:
    std::vector<char> finding_;  // per button: its find is running
};

}  // namespace moonvale
