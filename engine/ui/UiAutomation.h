#pragma once
// The automation driver's UI commands and the "ui" dump member:
//   tap NAME|PATH                   taps the centre of a visible element (press, then
//                                   release on the next frame); a scene object that is
//                                   not UI is tapped where the main camera shows it
//                                   (its collider's centre when it has one)
//   until NAME visible|hidden [S]   runs frames until the element is so (default 10 s)
//   expect NAME text "..."          compares the Text on or under the element
//   back                            the platform's back key, then one frame
// NAME is an object's name or the end of its path of names ("UiWin/btnCollectGold").
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace mv {

class GameObject;

class UiAutomation {
public:
    // Registers the commands and the dump member (once; later calls do nothing).
    static void Register();

    // A UI element by name or path, preferring active ones; null when none.
    static GameObject* FindElement(const std::string& nameOrPath);
    // Empty when the element is visible, else why not ("is hidden: ...").
    static std::string WhyHidden(GameObject* element);
    static std::string PathOf(GameObject* go);
    static nlohmann::json DumpUi();
};

}  // namespace mv
