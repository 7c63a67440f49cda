/*
 * Flattens the registered canvases into node lists, then turns those into draw lists and raycast
 * answers. The walk is depth first, so a parent comes before its children and later nodes lie on
 * top: drawing reads the list forwards and Raycast reads it backwards. World-space canvases take
 * the same walk but get draw lists of their own. The draw lists, the scratch mesh and the memo
 * slots are members reused between builds, so a returned list holds its contents only until the
 * next build.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiModel.h"

namespace mv {
namespace {
// Rectangles are x, y, width, height. Disjoint ones give a zero size, not a negative one: spans
// 0..10 and 20..30 give x0 = 20, x1 = 10 and width 0.
glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
// A rectangle narrows the one already in force; a rectangle and a circle can both be set, and
// InsideClip then tests both.
UiClip AddMask(UiClip clip, const Mask& mask, glm::vec4 b) {
    if (mask.shape == Mask::Shape::Circle) {
        // The innermost circle wins; nested circles are rare enough.
        clip.circle = true;
        // Centre and radius, the shorter side setting the radius: a 100 x 60 box at 0, 0 gives 50,
        // 30 and 30.
        clip.circleArea = {b.x + b.z * 0.5f, b.y + b.w * 0.5f, std::min(b.z, b.w) * 0.5f};
    } else {
        clip.rectArea = clip.rect ? Intersect(clip.rectArea, b) : b;
        clip.rect = true;
    }
    return clip;
}
static_assert(sizeof(UiVertex) == 8 * sizeof(float), "placed vertices are compared bytewise: no padding");

// Local vertices to top-left canvas units, with the canvas groups' alpha.
void PlaceVertices(const std::vector<UiVertex>& local, const UiNode& n, UiVertex* dst) {
    // The columns are where the x axis, the y axis and the origin land, so each vertex needs two
    // scalings and a sum instead of a full matrix product.
    const glm::mat3& m = n.placement.toCanvas;
    const glm::vec2 ax(m[0]), ay(m[1]), at(m[2]);
    const glm::vec2 canvasSize = n.placement.canvasSize;
    for (const UiVertex& v : local) {
        *dst = v;
        dst->position = RectTransform::ToTopLeft(ax * v.position.x + ay * v.position.y + at, canvasSize);
        dst->color.a *= n.alpha;
        ++dst;
    }
}

// Separate bits, because one component type may derive from several of these.
enum Kind : uint8_t { kRect = 1, kCanvas = 2, kGraphic = 4, kGroup = 8, kMask = 16, kModel = 32 };
}  // namespace

uint8_t UiSystem::KindsOf(const Component& c) {
    // A result of 0 is stored too, so a type that is no UI part is also cast just once.
    auto [it, added] = kinds_.try_emplace(&typeid(c), 0);
    if (added) {
        Component* p = const_cast<Component*>(&c);
        it->second = (dynamic_cast<RectTransform*>(p) ? kRect : 0) | (dynamic_cast<Canvas*>(p) ? kCanvas : 0) |
                     (dynamic_cast<Graphic*>(p) ? kGraphic : 0) | (dynamic_cast<CanvasGroup*>(p) ? kGroup : 0) |
                     (dynamic_cast<Mask*>(p) ? kMask : 0) | (dynamic_cast<UiModel*>(p) ? kModel : 0);
    }
    return it->second;
}

UiSystem::Parts UiSystem::PartsOf(const GameObject& go) {
    Parts out;
    bool groupSeen = false, maskSeen = false, modelSeen = false;
    for (auto& owned : go.components()) {
        Component* c = owned.get();  // static_cast below: KindsOf found its type derives from each
        if (c->destroyed()) continue;
        const uint8_t k = KindsOf(*c);
        if (!k) continue;
        if ((k & kRect) && !out.rt) out.rt = static_cast<RectTransform*>(c);
        if ((k & kCanvas) && !out.canvas) out.canvas = static_cast<Canvas*>(c);
        // A disabled graphic is passed over and a later enabled one is taken, whereas a disabled
        // first group, mask or model hides later ones of its kind.
        if ((k & kGraphic) && !out.graphic && c->enabled()) out.graphic = static_cast<Graphic*>(c);
        // The first group, mask and model count, enabled or not (as GetComponent finds them).
        if ((k & kGroup) && !groupSeen) {
            groupSeen = true;
            if (c->enabled()) out.group = static_cast<CanvasGroup*>(c);
        }
        if ((k & kMask) && !maskSeen) {
            maskSeen = true;
            if (c->enabled()) out.mask = static_cast<Mask*>(c);
        }
        if ((k & kModel) && !modelSeen) {
            modelSeen = true;
            if (c->enabled()) out.model = static_cast<UiModel*>(c);
        }
    }
    return out;
}

void UiSystem::AddCanvas(Canvas* c) {
    // Adding a canvas again moves it to the end instead of listing it twice, which puts it above
    // others of equal sortOrder.
    RemoveCanvas(c);
    canvases_.push_back({c, nextSequence_++});
}

void UiSystem::RemoveCanvas(Canvas* c) {
    std::erase_if(canvases_, [c](const Entry& e) { return !e.canvas || e.canvas.get() == c; });
}

std::vector<Canvas*> UiSystem::Canvases() {
    // Dead entries must go first, as the sort reads sortOrder through each Ref.
    std::erase_if(canvases_, [](const Entry& e) { return !e.canvas; });
    std::vector<Entry> sorted = canvases_;
    // Stable, so equal orders keep their registration order: 5, 0, 0 draws the two zeros as
    // registered, then the 5.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.canvas->sortOrder < b.canvas->sortOrder;
    });
    std::vector<Canvas*> out;
    for (auto& e : sorted) {
        Canvas* c = e.canvas.get();
        // Stays -1 for canvases left out below; the rest are numbered from 0 without gaps.
        c->renderOrder_ = -1;
        if (!c->isActiveAndEnabled() || !c->isRootCanvas() || c->worldSpace) continue;
        c->renderOrder_ = static_cast<int>(out.size());
        out.push_back(c);
    }
    return out;
}

std::vector<UiNode> UiSystem::Collect() {
    std::vector<UiNode> out;
    for (Canvas* c : Canvases()) {
        UiPlacement root = c->RootPlacement();
        // Visit takes the root's placement as given, so this is for readers of the RectTransform
        // itself.
        c->GetComponent<RectTransform>()->sizeDelta = root.canvasSize;
        Visit(c->gameObject(), root, UiNode{}, out);
    }
    return out;
}

// The state is passed by value: what an element changes reaches its own subtree but not its
// siblings. Returning early leaves out the whole subtree.
void UiSystem::Visit(GameObject* go, const UiPlacement& parent, UiNode state, std::vector<UiNode>& out) {
    if (!go->activeInHierarchy()) return;
    const Parts parts = PartsOf(*go);
    RectTransform* rt = parts.rt;
    if (!rt) return;  // non-UI objects under a canvas are not laid out
    Canvas* canvas = parts.canvas;
    state.go = go;
    state.rt = rt;
    // A root canvas already has its final placement from the caller; a nested canvas is placed
    // like an ordinary element.
    state.placement = canvas && canvas->isRootCanvas() ? parent : rt->PlaceIn(parent);
    state.bounds = RectTransform::Bounds(state.placement);
    state.graphic = parts.graphic;
    state.model = parts.model;
    if (CanvasGroup* g = parts.group) {
        // Alpha multiplies down, so 0.5 inside 0.5 gives 0.25, and a flag once false stays false
        // for everything below.
        state.alpha *= g->alpha;
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    Mask* mask = parts.mask;
    // Set afresh for each element, so a hidden mask graphic does not hide the children.
    state.drawn = !mask || mask->showMaskGraphic;
    out.push_back(state);
    UiNode childState = state;
    // The mask clips its children but not its own graphic, which keeps the clip from above.
    if (mask) childState.clip = AddMask(state.clip, *mask, state.bounds);
    // Children may be reordered by callbacks later; copy the list first.
    std::vector<Transform*> children = go->transform().children();
    for (Transform* child : children) Visit(child->gameObject(), state.placement, childState, out);
}

bool UiSystem::InsideClip(const UiClip& clip, glm::vec2 p) {
    if (clip.rect) {
        const glm::vec4& r = clip.rectArea;
        if (p.x < r.x || p.y < r.y || p.x > r.x + r.z || p.y > r.y + r.w) return false;
    }
    if (clip.circle) {
        glm::vec2 d = p - glm::vec2(clip.circleArea);
        if (glm::dot(d, d) > clip.circleArea.z * clip.circleArea.z) return false;
    }
    return true;
}

bool UiSystem::Contains(const UiNode& n, glm::vec2 point) {
    if (!InsideClip(n.clip, point)) return false;
    // Points come in y down and toCanvas works y up: on a canvas 1080 tall, y 100 becomes 980.
    glm::vec2 up(point.x, n.placement.canvasSize.y - point.y);
    // Testing in the element's own space keeps the hit exact when it is rotated, where its bounds
    // would be too large.
    glm::mat3 inv = glm::inverse(n.placement.toCanvas);
    glm::vec2 local(inv * glm::vec3(up, 1.f));
    const glm::vec4& r = n.placement.localRect;
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.z && local.y <= r.y + r.w;
}

// The result points into nodes, so it is valid only as long as that vector is. Alpha, drawn and
// interactable are not looked at: a faded or non-interactable element can still be hit and cover
// those beneath.
const UiNode* UiSystem::Raycast(const std::vector<UiNode>& nodes, glm::vec2 point) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiNode& n = *it;
        if (!n.graphic || !n.graphic->raycastTarget || !n.blocksRaycasts) continue;
        if (Contains(n, point)) return &n;
    }
    return nullptr;
}

GameObject* UiSystem::RaycastObject(glm::vec2 point) {
    auto nodes = Collect();
    const UiNode* hit = Raycast(nodes, point);
    return hit ? hit->go : nullptr;
}

const UiDrawList& UiSystem::BuildDrawList() {
    drawList_.Clear();
    CanvasScaling s = CanvasScaler::Current();
    drawList_.canvasSize = s.canvasSize;
    drawList_.canvasScale = s.scale;
    drawList_.canvasOffset = s.offset;
    size_t slot = 0;
    for (const UiNode& n : Collect()) {
        // Skips the model as well as the graphic.
        if (n.alpha <= 0.f) continue;
        if (n.graphic && n.drawn) {
            // Slots count drawn graphics, not nodes. When one appears or goes, those after it
            // shift slots, fail the comparison in Placed and are computed again.
            if (slot == placed_.size()) placed_.emplace_back();
            Append(n, drawList_, &placed_[slot++]);
        }
        // Comes after the graphic, so the element's own graphic lies beneath its model.
        if (n.model) AppendModel(n);
    }
    placed_.resize(slot);
    return drawList_;
}

void UiSystem::AppendModel(const UiNode& n) {
    // The pivot (the element's own origin) in y-up canvas units; z stays the model's.
    glm::vec2 pivot(n.placement.toCanvas * glm::vec3(0.f, 0.f, 1.f));
    Transform& t = n.go->transform();
    glm::vec3 target(pivot, t.position().z);
    if (t.position() != target) t.SetPosition(target);
    UiDrawCommand cmd;
    // The different kind also stops Append from merging later triangles with those before the
    // model, which would break the draw order.
    cmd.kind = UiDrawCommand::Mesh3D;
    cmd.meshRoot = &t;
    cmd.clip = n.clip;
    cmd.firstIndex = static_cast<uint32_t>(drawList_.indices.size());
    drawList_.commands.push_back(cmd);
}

std::vector<Canvas*> UiSystem::WorldCanvases() {
    std::erase_if(canvases_, [](const Entry& e) { return !e.canvas; });
    std::vector<Canvas*> out;
    // Unlike Canvases, this keeps registration order and ignores sortOrder.
    for (auto& e : canvases_) {
        Canvas* c = e.canvas.get();
        if (c->worldSpace && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    return out;
}

std::vector<WorldUiList> UiSystem::BuildWorldDrawLists() {
    std::vector<Canvas*> canvases = WorldCanvases();
    // Sized before the loop because the results point into this vector, and growing it later could
    // move the lists.
    worldLists_.resize(canvases.size());
    std::vector<WorldUiList> out;
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        UiDrawList& list = worldLists_[i];
        list.Clear();
        UiPlacement root = c->RootPlacement();
        list.canvasSize = root.canvasSize;
        std::vector<UiNode> nodes;
        Visit(c->gameObject(), root, UiNode{}, nodes);
        for (const UiNode& n : nodes)
            if (n.alpha > 0.f && n.graphic && n.drawn) Append(n, list);
        if (list.commands.empty()) continue;
        // Canvas units to metres, centred on the canvas's transform, y down to y up.
        glm::mat4 m = c->transform().localToWorldMatrix();
        // The last transform written applies first: centre, then scale and flip. With worldScale
        // 0.01 and a 200 x 100 canvas, the top-left corner 0, 0 becomes -100, -50 and then -1,
        // 0.5.
        m = glm::scale(m, glm::vec3(c->worldScale, -c->worldScale, c->worldScale));
        m = glm::translate(m, glm::vec3(-root.canvasSize.x * 0.5f, -root.canvasSize.y * 0.5f, 0.f));
        out.push_back({m, &list});
    }
    return out;
}

const std::vector<UiVertex>& UiSystem::Placed(const UiNode& n, PlacedMemo& m) const {
    const std::vector<UiVertex>& local = scratch_.vertices;
    // Cheap tests come first, and the sizes must match before memcmp may read both arrays. A new
    // memo has alpha -1, which no drawn node has, so it is always filled.
    const bool same = m.alpha == n.alpha && m.canvasSize == n.placement.canvasSize &&
                      m.toCanvas == n.placement.toCanvas && m.local.size() == local.size() &&
                      std::memcmp(m.local.data(), local.data(), local.size() * sizeof(UiVertex)) == 0;
    if (!same) {
        m.local = local;
        m.placed.resize(local.size());
        PlaceVertices(local, n, m.placed.data());
        m.toCanvas = n.placement.toCanvas;
        m.canvasSize = n.placement.canvasSize;
        m.alpha = n.alpha;
    }
    return m.placed;
}

void UiSystem::Append(const UiNode& n, UiDrawList& out, PlacedMemo* memo) {
    scratch_.Clear();
    n.graphic->Populate(scratch_, n.placement.localRect);
    if (scratch_.indices.empty()) return;
    // Read before the vertices go in, since the mesh's indices start at 0: with 4 vertices already
    // listed, 0, 1, 2 become 4, 5, 6.
    const auto base = static_cast<uint32_t>(out.vertices.size());
    if (memo) {
        const std::vector<UiVertex>& placed = Placed(n, *memo);
        out.vertices.insert(out.vertices.end(), placed.begin(), placed.end());
    } else {
        out.vertices.resize(base + scratch_.vertices.size());
        PlaceVertices(scratch_.vertices, n, out.vertices.data() + base);
    }
    const auto first = static_cast<uint32_t>(out.indices.size());
    const auto count = static_cast<uint32_t>(scratch_.indices.size());
    out.indices.resize(first + count);
    uint32_t* idx = out.indices.data() + first;
    for (uint32_t i : scratch_.indices) *idx++ = base + i;
    std::shared_ptr<Texture> tex = n.graphic->mainTexture();
    bool coverage = n.graphic->alphaIsCoverage();
    auto& cmds = out.commands;
    if (!cmds.empty()) {
        UiDrawCommand& last = cmds.back();
        // Only the last command may grow, and only if its indices end where these start, so order
        // is kept. Two neighbouring quads with equal texture, coverage and clip become one command
        // of 12 indices.
        if (last.kind == UiDrawCommand::Triangles && last.texture == tex && last.alphaIsCoverage == coverage &&
            last.clip == n.clip && last.firstIndex + last.indexCount == first) {
            last.indexCount += count;
            return;
        }
    }
    UiDrawCommand cmd;
    cmd.texture = tex;
    cmd.alphaIsCoverage = coverage;
    cmd.firstIndex = first;
    cmd.indexCount = count;
    cmd.clip = n.clip;
    cmds.push_back(cmd);
}

}  // namespace mv
