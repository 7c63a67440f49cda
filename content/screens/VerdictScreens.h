#pragma once
// The two verdict screens, built in code: the X-ray search and the
// interrogation round.
namespace mv {
class Transform;
}

namespace moonvale {

class X_Ray;
class RoundAskUI;

X_Ray* BuildX_RayScreen(mv::Transform* canvas);
RoundAskUI* BuildRoundAskScreen(mv::Transform* canvas);

}  // namespace moonvale
