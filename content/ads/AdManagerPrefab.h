#pragma once
// The ad manager's object as the resource "AdManager": the manager, its
// mediation adapter on the first child, and the cards the house ads show in
// (the full-screen canvas AdOverlay and the banner AdBanner).
#include "engine/core/Prefab.h"

namespace moonvale {
mv::PrefabRef AdManagerPrefab();
}
