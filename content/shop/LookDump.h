#pragma once
namespace moonvale {
// dump member "look": the art names of what the controller shows for the player,
// by kind ({"Circle": "Circle0", "Skin": "Skin0", ..., "Hat": null, ...}).
void RegisterLookDump();
}  // namespace moonvale
