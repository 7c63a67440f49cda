/*
 * Holds one replaceable resolver in a function-local static and passes each non-empty name to it;
 * a later SetResolver replaces the earlier one.
 */
#include "game/util/SpriteNames.h"

namespace moonvale {
namespace {
SpriteNames::Resolver& Current() {
    static SpriteNames::Resolver resolver;
    return resolver;
}
}  // namespace

void SpriteNames::SetResolver(Resolver resolver) { Current() = std::move(resolver); }

std::shared_ptr<mv::Sprite> SpriteNames::Get(const std::string& name) {
    if (name.empty() || !Current()) return nullptr;
    return Current()(name);
}

}  // namespace moonvale
