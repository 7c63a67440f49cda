#include "game/shop/ModelLobby_mini.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/shop/DataTextureSkin.h"

namespace moonvale {

namespace {
constexpr float kStallSeconds = 1.5f;
constexpr float kStallRadius = 0.5f;  // metres: less than this in kStallSeconds is standing still

template <class T>
int Draw(const std::vector<T>& list) {
    return mv::Random::Range(0, static_cast<int>(list.size()));
}
std::shared_ptr<mv::Texture> DrawPicture(const ModelLobby_mini::SpriteList& list) {
    return list.empty() ? nullptr : DataTextureSkin::PictureOf(list[static_cast<size_t>(Draw(list))].get());
}
}  // namespace

void ModelLobby_mini::Start() {
    agent = GetComponent<mv::NavMeshAgent>();
    RandomLook();
}

void ModelLobby_mini::RandomLook() {
    if (auto t = DrawPicture(ItemEye)) SetEyeModel(t);
    if (auto t = DrawPicture(ItemMouth)) SetMouthModel(t);
    if (auto t = DrawPicture(ItemSkin)) SetSkinModel(t);
    int hat = Draw(Hat), hair = Draw(Hair), glass = Draw(Glass);
    SetActive(hat, hair, glass);
}

void ModelLobby_mini::SetActive(int hat, int hair, int glass) {
    ShowIndex(Hat, hat);
    ShowIndex(Hair, hair);
    ShowIndex(Glass, glass);
}

void ModelLobby_mini::Move() {
    if (ListPoint.empty()) return;
    if (agent) agent->speed = 3.f;
    const auto& point = ListPoint[static_cast<size_t>(Draw(ListPoint))];
    if (point) pos = point->transform().position();
    if (agent) agent->SetDestination(pos);
}

bool ModelLobby_mini::Arrived() const {
    glm::vec3 p = transform().position();
    // Reaching the destination's line along x or z is enough...
    if (p.x == pos.x || p.z == pos.z) return true;
    // ...and so is the end of the agent's path, or a path it stands still on: one
    // that stops a hair short, finds no way there or is pushed against a wall would
    // otherwise stand still for the rest of the run.
    return agent && agent->isOnNavMesh() && (!agent->hasPath() || stalled_ >= kStallSeconds);
}

void ModelLobby_mini::Update() {
    // Measured by where it got to, not by its velocity: pressed against a wall the
    // crowd keeps it jiggling on the spot at the speed it wants.
    glm::vec3 here = transform().position();
    if (!agent || !agent->hasPath() || glm::distance(here, stallOrigin_) > kStallRadius) {
        stallOrigin_ = here;
        stalled_ = 0.f;
    } else {
        stalled_ += mv::Time::deltaTime();
    }
    if (animator && agent) animator->SetBool("Walk", glm::length(agent->velocity()) > 0.1f);
    if (!go) {
        Move();
        go = true;
    }
    if (!Arrived()) return;
    go = false;
    stalled_ = 0.f;
    stallOrigin_ = transform().position();
    ++arrivals;
    Move();
    RandomLook();
}

}  // namespace moonvale
