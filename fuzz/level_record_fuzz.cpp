// The stored "DataLevel" text: parsed, checked against the level constraint,
// and, when it fits, asked for its level and build index and moved on a level,
// as Play does. A record the constraint lacks must be refused, never used.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/progress/MevaltDataLevel.h"

using namespace moonvale;

namespace {
struct World {
    mv::Engine engine;
    std::shared_ptr<LevelConstraint> constraint = std::make_shared<LevelConstraint>();
    World() {
        mv::Debug::SetEcho(false);
        for (int i = 0; i < 12; ++i) mv::SceneManager::RegisterScene(i, "S" + std::to_string(i), [](mv::Scene&) {});
        constraint->startIndexes = {3};
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<MevaltDataLevel> record;
    try {
        record = MevaltDataLevel::FromJson(text);
    } catch (const std::exception&) {
        return 0;
    }
    std::string why;
    if (!record || !record->FitsConstraint(*world.constraint, why)) return 0;
    record->SetLevelConstraint(world.constraint);
    (void)record->GetCurrentLevel();
    (void)record->GetBuildIndex();
    record->SetLevel(record->GetLevelType(), true);
    (void)record->ToJson().dump();
    return 0;
}
