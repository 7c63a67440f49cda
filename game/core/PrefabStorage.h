/*
 * Holds a prefab reference behind one static instance, which Awake sets and a later Awake
 * replaces.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace moonvale {

class PrefabStorage : public mv::Component {
public:
    static PrefabStorage* Instance();
    mv::Ref<mv::GameObject> fxWinPrefab;
    void Awake() override { instance = this; }

private:
    static inline mv::Ref<PrefabStorage> instance;
};

}  // namespace moonvale
