/*
 * Places the track's pads and obstacles once, from Start. Draw takes a random point out of a
 * working list for both placing methods, and Slide gives a pad its looping motion. Whatever is
 * placed lands in placed_, pads first because Start calls SetPostionBonus before
 * SetPostionObtascle.
 */
#include "game/movement/RandomPosition.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace moonvale {

void RandomPosition::Start() {
    // Draw erases the points it hands out, so it works on copies and the authored lists stay
    // whole.
    PointObstacle = ListPointObstacle;
    PointBonus = ListPointBonus;
    SetPostionBonus();
    SetPostionObtascle();
}

bool RandomPosition::Draw(std::vector<glm::vec3>& points, glm::vec3& out, const char* what) {
    if (points.empty()) {
        // Short of points: what fits is placed, the rest is left out.
        mv::Debug::LogWarning(std::string("RandomPosition: no free point left for ") + what);
        return false;
    }
    int i = mv::Random::Range(0, static_cast<int>(points.size()));
    out = points[i];
    points.erase(points.begin() + i);
    return true;
}

void RandomPosition::Slide(mv::GameObject& pad, glm::vec3 at) {
    pad.transform().SetLocalPosition({at.x, 0.f, at.z});
    pad.transform().SetLocalEulerAngles({-90.f, 180.f, 0.f});
    // A pad at z 10 slides to 13 in 0.7 s, jumps back and repeats without end.
    mv::Tweens::LocalMove(&pad.transform(), {at.x, 0.f, at.z + 3.f}, 0.7f).SetLoops(-1, mv::LoopType::Restart);
    placed_.push_back({&pad, 0});
}

void RandomPosition::SetPostionBonus() {
    if (!jump || !Draw(PointBonus, posJump, "the first pad")) return;
    Slide(*jump, posJump);
    mv::Transform* parent = jump->transform().parent();
    for (int i = 0; i < numberBonus; ++i) {
        if (!Draw(PointBonus, posJump, "a pad")) break;
        if (mv::GameObject* copy = mv::Instantiate(jump.get(), parent)) Slide(*copy, posJump);
    }
}

void RandomPosition::SetPostionObtascle() {
    struct Kind { const mv::PrefabRef& prefab; int count; glm::vec3& pos; int kind; const char* what; };
    // The + 1 makes the defaults 4 crates and 3 spikes, so 7 obstacle points are needed to place
    // them all.
    const Kind kinds[] = {{Box, numberBox + 1, posBox, 1, "a crate"}, {chong_nhon, numberChong + 1, posChong, 2, "spikes"}};
    mv::Transform* parent = transform().parent();
    for (const Kind& k : kinds) {
        if (!k.prefab) continue;
        for (int i = 0; i < k.count; ++i) {
            // Both kinds draw from one list, so once it is empty nothing further can be placed.
            if (!Draw(PointObstacle, k.pos, k.what)) return;
            mv::GameObject* go = mv::Instantiate(k.prefab, parent);
            if (!go) continue;
            go->transform().SetLocalPosition({k.pos.x, 0.f, k.pos.z});
            placed_.push_back({go, k.kind});
        }
    }
}

}  // namespace moonvale
