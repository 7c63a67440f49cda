#pragma once
// A villager walking about the lobby between fixed points; on every arrival it
// heads for a new point wearing a new random look.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/shop/RigRenderers.h"

namespace moonvale {

class ModelLobby_mini : public mv::Component {
public:
    using SpriteList = std::vector<std::shared_ptr<mv::Sprite>>;

    RigRenderers rig;
    ObjectList Hat, Hair, Glass;
    SpriteList ItemMouth, ItemSkin, ItemEye;  // the looks to draw from
    ObjectList ListPoint;                     // destination points
    glm::vec3 pos{0.f};                       // the current destination
    mv::Ref<mv::NavMeshAgent> agent;
    bool go = false;     // a destination has been set
    bool start = false;  // carried, not read
    int arrivals = 0;    // how many times it arrived
    mv::Ref<mv::Animator> animator;  // optional: walks while the agent moves

    void SetSkinModel(const std::shared_ptr<mv::Texture>& texture) { rig.SetSkin(texture); }
    void SetEyeModel(const std::shared_ptr<mv::Texture>& texture) { rig.SetEye(texture); }
    void SetMouthModel(const std::shared_ptr<mv::Texture>& texture) { rig.SetMouth(texture); }
    // In each list exactly the entry with that index shows.
    void SetActive(int hat, int hair, int glass);
    void Move();

    void Start() override;
    void Update() override;

private:
    void RandomLook();
    bool Arrived() const;
    float stalled_ = 0.f;  // seconds the agent has stood still on its path
    glm::vec3 stallOrigin_{0.f};
};

}  // namespace moonvale
