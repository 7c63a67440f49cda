/*
 * Camera modes with fixed numeric values, which CameraController turns into poses.
 */
#pragma once
#include <cstdint>

namespace moonvale {
enum class CameraType : int32_t { Lobby = 0, Start = 1, Run = 2, Ingame = 3 };
}
