#pragma once
// Dresses the chase's track when it starts: jump pads on points drawn from the
// pad list, crates and spikes on points drawn from the obstacle list, each
// point used once.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace moonvale {

class RandomPosition : public mv::Component {
public:
    mv::Ref<mv::GameObject> jump;  // the pad; itself the first one
    mv::PrefabRef Box, chong_nhon;
    std::vector<glm::vec3> ListPointObstacle, ListPointBonus;
    int numberBox = 3, numberChong = 2, numberBonus = 3;
    std::vector<glm::vec3> PointObstacle, PointBonus;
    glm::vec3 posJump{0.f}, posBox{0.f}, posChong{0.f};

    void Start() override;
    void SetPostionBonus();
    void SetPostionObtascle();

    // What the track holds, in the order placed: the pads, then crates, then spikes.
    struct Placed { mv::Ref<mv::GameObject> object; int kind; };  // kind: 0 pad, 1 crate, 2 spike
    const std::vector<Placed>& placed() const { return placed_; }

private:
    bool Draw(std::vector<glm::vec3>& points, glm::vec3& out, const char* what);
    void Slide(mv::GameObject& pad, glm::vec3 at);
    std::vector<Placed> placed_;
};

}  // namespace moonvale
