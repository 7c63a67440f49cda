#pragma once
// The blocky character rig every figure shares, and the operations that dress it.
//
// root
//   Model (pivot the animations bob and turn)
//     LegLeft, LegRight (origin at the hip), Body, HandLeft, HandRight (origin at
//     the shoulder), Head (origin at the neck; sub-meshes 0 skin, 1 eyes, 2 mouth)
//       Head/<hats, hair, glasses>, HandRight/<held items>: every catalogue
//       attachment, inactive until shown.
// The figure stands on y = 0 and faces +Z. The skin texture is materials[0]'s
// main texture on all six parts.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/art/Cosmetics.h"
#include "engine/core/Prefab.h"
#include "engine/render/Texture.h"

namespace mv {
class GameObject;
class MeshRenderer;
}  // namespace mv

namespace moonvale {

struct Look {
    int skin = 0, eye = 0, mouth = 0;
    std::string hat, hair, glass, hand;  // empty: none
};

class Figure {
public:
    static constexpr std::array<const char*, 6> kParts = {"HandLeft", "Body", "HandRight", "LegLeft", "LegRight", "Head"};
    static constexpr const char* kPivot = "Model";
    static constexpr float kHeight = 1.91f;  // feet to the top of the head

    // Builds the rig under root with the default look (Skin0, Eye0, Mouth0, nothing worn).
    static void Build(mv::GameObject& root);
    static mv::PrefabRef Prefab();  // "Figure"

    static mv::GameObject* Part(const mv::GameObject& root, const std::string& part);
    static std::vector<mv::MeshRenderer*> PartRenderers(const mv::GameObject& root);  // kParts order
    // Every attachment object of a kind (hat, hair, glass or hand), in catalogue order.
    static std::vector<mv::GameObject*> AttachmentsOf(const mv::GameObject& root, CosmeticKind kind);

    static void SetSkin(mv::GameObject& root, int skinId);
    static void SetSkin(mv::GameObject& root, const mv::Sprite& skin);
    static void SetSkinTexture(mv::GameObject& root, const std::shared_ptr<mv::Texture>& texture);
    static void SetEye(mv::GameObject& root, int eyeId);
    static void SetEye(mv::GameObject& root, const mv::Sprite& eye);
    static void SetEyeTexture(mv::GameObject& root, const std::shared_ptr<mv::Texture>& texture);
    static void SetMouth(mv::GameObject& root, int mouthId);
    static void SetMouth(mv::GameObject& root, const mv::Sprite& mouth);
    static void SetMouthTexture(mv::GameObject& root, const std::shared_ptr<mv::Texture>& texture);
    // Shows exactly the attachment of that kind whose object name equals name
    // (none for an empty or unknown name).
    static void ShowAttachment(mv::GameObject& root, CosmeticKind kind, const std::string& name);
    static void Dress(mv::GameObject& root, const Look& look);
};

}  // namespace moonvale
