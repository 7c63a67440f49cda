#pragma once
// The UI module: keeps the canvases, lays out their trees, answers raycasts
// and builds the frame's UiDrawList when the renderer asks for it (in its
// OnRender, after LateUpdate); headless runs, which draw nothing, never build it.
//
// The renderer draws that list over the 3D view, commands in order; an
// element with a UiModel becomes a Mesh3D command at its place in that order
// (see UiModel.h).
#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace mv {

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class GameObject;
class Mask;
class UiModel;

// One laid-out element of the current UI, in draw order.
struct UiNode {
    GameObject* go = nullptr;
    RectTransform* rt = nullptr;
    Graphic* graphic = nullptr;  // an enabled graphic on the element, if any
    UiPlacement placement;
    glm::vec4 bounds{0.f};  // top-left canvas units
    float alpha = 1.f;      // canvas groups multiplied down
    bool interactable = true;
    bool blocksRaycasts = true;
    bool drawn = true;  // false for a mask whose graphic is hidden
    UiClip clip;        // from the masks above (top-left canvas units)
    UiModel* model = nullptr;  // an enabled UiModel on the element, if any
};

class UiSystem : public EngineModule {
public:
    int order() const override { return 100; }

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    // Root canvases in draw order.
    std::vector<Canvas*> Canvases();

    // Lays out every active element of every root canvas, in draw order.
    std::vector<UiNode> Collect();
    // The topmost raycast target under a point (top-left canvas units), or null.
    static const UiNode* Raycast(const std::vector<UiNode>& nodes, glm::vec2 point);
    GameObject* RaycastObject(glm::vec2 point);
    static bool Contains(const UiNode& n, glm::vec2 point);
    static bool InsideClip(const UiClip& clip, glm::vec2 point);

    // Builds the draw list of the UI as it stands now.
    const UiDrawList& BuildDrawList();
    // Active world-space canvases (they take no part in Collect or Raycast).
    std::vector<Canvas*> WorldCanvases();
    // One list per active world-space canvas, laid out in its own units.
    std::vector<WorldUiList> BuildWorldDrawLists();
    const UiDrawList& drawList() const { return drawList_; }

private:
    // The UI components of an object, each as GetComponent would find it (the
    // first one not being destroyed; the graphic, model, group and mask only
    // when enabled), in one pass over its components.
    struct Parts {
        RectTransform* rt = nullptr;
        Canvas* canvas = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        UiModel* model = nullptr;
    };
    Parts PartsOf(const GameObject& go);
    // Which of those a component's dynamic type is, found once per type: a failed
    // dynamic_cast compares type names, and the UI asks of every element every frame.
    uint8_t KindsOf(const Component& c);

    void Visit(GameObject* go, const UiPlacement& parent, UiNode state, std::vector<UiNode>& out);
    // An element's vertices as last placed, by its position in the draw order:
    // when its own mesh, placement and alpha are the same as then (compared by
    // content, so a different element in that slot is no risk), the placed
    // vertices are copied instead of computed again.
    struct PlacedMemo {
        std::vector<UiVertex> local, placed;
        glm::mat3 toCanvas{0.f};
        glm::vec2 canvasSize{0.f};
        float alpha = -1.f;
    };
    void Append(const UiNode& node, UiDrawList& out, PlacedMemo* memo = nullptr);
    const std::vector<UiVertex>& Placed(const UiNode& node, PlacedMemo& memo) const;
    void AppendModel(const UiNode& node);

    struct Entry {
        Ref<Canvas> canvas;
        long sequence;
    };
    std::vector<Entry> canvases_;
    long nextSequence_ = 0;
    UiDrawList drawList_;
    std::vector<UiDrawList> worldLists_;
    UiMesh scratch_;
    std::vector<PlacedMemo> placed_;  // the screen list's elements, in draw order
    std::unordered_map<const std::type_info*, uint8_t> kinds_;
};

}  // namespace mv
