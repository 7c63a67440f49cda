#pragma once
// `moonvale --showcase guardian`: the Guardian's shield game on the orchard's
// lawn under the role-action HUD, playable on its own.
namespace mv {
class Scene;
}

namespace moonvale {
void BuildGuardianShowcase(mv::Scene& scene);
}
