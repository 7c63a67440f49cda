#pragma once
// One figure of a level's line-up: wanders the square with a navigation agent,
// points at the suspect it suspects, shows a text bubble and an item bubble, and
// wears one outfit. Sprites are named (catalogue names: "Skin3", "HatTop", ...).
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progress/Level.h"

namespace mv {
class Animator;
class Collider;
class Image;
class MeshRenderer;
class NavMeshAgent;
class Text;
}  // namespace mv

namespace moonvale {

class Suspect : public mv::Component {
public:
    // The square a wanderer picks its spots in (integer x, z).
    static constexpr int kMinX = 0, kMaxX = 29, kMinZ = 17, kMaxZ = 36;
    static constexpr float kWalkSpeed = 2.f;

    mv::Ref<mv::GameObject> Arrow, Arrow1, Tut;
    mv::Ref<mv::Text> ThinkText;
    mv::Ref<mv::GameObject> ThinkTextObj, ThinkItems;
    mv::Ref<mv::Image> ThinkItemSprite;
    int ID = 0;
    mv::Ref<mv::Collider> collider;
    mv::Ref<mv::Animator> animator;
    mv::Ref<mv::GameObject> Circle;
    mv::Ref<mv::Image> SkinCircle;
    mv::Ref<mv::MeshRenderer> HandLeft, Body, HandRight, LegLeft, LegRight, Head;
    std::vector<mv::Ref<mv::GameObject>> Hat, Hand, Hair, Glass;
    ItemData SpriteItem;
    mv::Ref<mv::NavMeshAgent> agent;
    glm::vec3 pos{0.f};
    std::vector<std::string> ItemThink;
    int currentThinkText = 0;
    int currentThinkText1 = 0;
    int item = 0;
    bool PlayerTouch = false;
    bool go = false;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void Move();
    void Stop();
    void SetActive(bool active);
    void SetThink();
    void SetItemsActive();
    void SetTextThink(const std::string& text);
    void SetAnimHand(bool point);
    void ChangeSkin(const std::string& sprite);
    void ChangeEye(const std::string& sprite);
    void ChangeMouth(const std::string& sprite);
    void UpdateAnimation();

    // The agent's speed this frame (what "Walk" follows).
    float WalkSpeed() const;
    // The sprite shown in the item bubble, or empty.
    std::string ShownItem() const;
    // The text shown in the text bubble, or empty when it is hidden.
    std::string ShownThought() const;

private:
    void FaceBubbles();
    void Wander();
    int mapId_ = -1;
    int level_ = 0;
};

}  // namespace moonvale
