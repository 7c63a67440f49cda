#pragma once
// The six skinned parts every figure shares, and the three ways a look changes
// them: the skin on each part's first material, eyes and mouth on the head's
// second and third. Also the attachment rule: within a list, show the objects
// whose name is the chosen item's.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace mv {
class GameObject;
}

namespace moonvale {

struct RigRenderers {
    mv::Ref<mv::MeshRenderer> HandLeft, Body, HandRight, LegLeft, LegRight, Head;

    // Finds the parts by name under root (any depth); missing ones stay null.
    static RigRenderers Find(const mv::GameObject& root);
    void SetSkin(const std::shared_ptr<mv::Texture>& texture) const;
    void SetEye(const std::shared_ptr<mv::Texture>& texture) const { SetHead(1, texture); }
    void SetMouth(const std::shared_ptr<mv::Texture>& texture) const { SetHead(2, texture); }
    void SetHead(size_t material, const std::shared_ptr<mv::Texture>& texture) const;
    bool complete() const { return HandLeft && Body && HandRight && LegLeft && LegRight && Head; }
};

using ObjectList = std::vector<mv::Ref<mv::GameObject>>;

// Shows exactly the objects named `name` (none for an empty name).
void ShowNamed(const ObjectList& list, const std::string& name);
// Shows exactly the object at index (none when out of range).
void ShowIndex(const ObjectList& list, int index);
// The children of a holder object, in order.
ObjectList ChildrenOf(const mv::GameObject& holder);

}  // namespace moonvale
