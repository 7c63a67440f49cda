/*
 * Finds a figure's part renderers by object name and swaps the textures on their materials;
 * separate helpers switch objects in a list on or off. Find stores the references once, and the
 * setters write through them, skipping a part that is missing or has too few materials.
 */
#include "game/shop/RigRenderers.h"

#include "engine/core/GameObject.h"

namespace moonvale {

namespace {
// Depth-first, parent before children. A matching object without a MeshRenderer yields null and
// its own children are not searched, but the search goes on among its siblings.
mv::MeshRenderer* FindPart(const mv::GameObject& root, const std::string& name) {
    if (root.name() == name) return root.GetComponent<mv::MeshRenderer>();
    for (mv::Transform* c : root.transform().children())
        if (auto* r = FindPart(*c->gameObject(), name)) return r;
    return nullptr;
}
}  // namespace

RigRenderers RigRenderers::Find(const mv::GameObject& root) {
    RigRenderers r;
    r.HandLeft = FindPart(root, "HandLeft");
    r.Body = FindPart(root, "Body");
    r.HandRight = FindPart(root, "HandRight");
    r.LegLeft = FindPart(root, "LegLeft");
    r.LegRight = FindPart(root, "LegRight");
    r.Head = FindPart(root, "Head");
    return r;
}

void RigRenderers::SetSkin(const std::shared_ptr<mv::Texture>& texture) const {
    for (const auto* part : {&HandLeft, &HandRight, &LegLeft, &LegRight, &Body, &Head})
        if (mv::MeshRenderer* r = part->get(); r && !r->materials.empty()) r->materials[0]->mainTexture = texture;
}

void RigRenderers::SetHead(size_t material, const std::shared_ptr<mv::Texture>& texture) const {
    // Material 2, the mouth, needs at least three materials on the head; with fewer, nothing
    // changes.
    if (mv::MeshRenderer* r = Head.get(); r && r->materials.size() > material) r->materials[material]->mainTexture = texture;
}

void ShowNamed(const ObjectList& list, const std::string& name) {
    for (const auto& o : list)
        if (o) o->SetActive(!name.empty() && o->name() == name);
}

void ShowIndex(const ObjectList& list, int index) {
    // The signed comparison lets index -1 match no element, so every object is hidden.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(static_cast<int>(i) == index);
}

ObjectList ChildrenOf(const mv::GameObject& holder) {
    ObjectList out;
    for (mv::Transform* c : holder.transform().children()) out.push_back(c->gameObject());
    return out;
}

}  // namespace moonvale
