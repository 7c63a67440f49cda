/*
 * Looks a showcase up by name and registers its scene builder under the showcase build index. The
 * table is built on the first lookup and kept.
 */
#include "content/Showcase.h"

#include <functional>
#include <map>

#include "content/demo/DemoScene.h"
#include "content/rig/FigureRowScene.h"
#include "content/roles/GuardianShowcase.h"
#include "content/shop/AccusedFaces.h"
#include "content/ui/PanelsShowcase.h"
#include "content/ui/Screens.h"
#include "engine/core/SceneManager.h"

namespace moonvale {
namespace {
const std::map<std::string, mv::SceneBuilder>& Showcases() {
    // The lambdas adapt builders that take no scene to the common signature by ignoring the
    // argument.
    static const std::map<std::string, mv::SceneBuilder> table = {
        {"demo", BuildDemoScene},
        {"figures", [](mv::Scene&) { FigureRowScene::Build(); }},
        {"faces", [](mv::Scene&) { AccusedFaces::Build(); }},
        {"popups", [](mv::Scene&) { screens::BuildPopupShowcase(); }},
        {"guardian", BuildGuardianShowcase},
        {"panels", BuildPanelsShowcase},
        {"rate", BuildRateShowcase},
    };
    return table;
}
}  // namespace

bool RegisterShowcase(const std::string& name) {
    auto it = Showcases().find(name);
    if (it == Showcases().end()) return false;
    mv::SceneManager::RegisterScene(kShowcaseSceneIndex, "Showcase-" + name, it->second);
    return true;
}

// This list is written by hand and not derived from the table, so a new entry above must be added
// here too.
const char* ShowcaseNames() { return "demo, figures, faces, popups, panels, rate, guardian"; }

}  // namespace moonvale
