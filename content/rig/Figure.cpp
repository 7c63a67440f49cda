/*
 * Builds the jointed figure and changes its look by swapping textures and switching attachment
 * objects on and off. Build makes the pivot, the six parts and then every attachment, hidden. The
 * dressing calls find those objects again by name, so names are the link between the two halves.
 * Part meshes are cached and shared by all figures, while materials are created per figure, so
 * dressing one leaves the others alone. The head's sub-mesh order, its material order and the slot
 * numbers in the setters have to agree.
 */
#include "content/rig/Figure.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/ArtLibrary.h"
#include "content/art/SkinLayout.h"
#include "content/rig/Attachments.h"
#include "content/rig/ShapeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace moonvale {

namespace {
namespace L = skin_layout;
using glm::vec3;
using glm::vec4;

// The order of PartDef::faces. It has to follow the order in which RoundedBlock lays out its
// faces, because PartMesh picks a region by vertex position in the list.
enum Face { Front, Back, Right, Left, Top, Bottom };

// A body part: where its origin sits, its box, where the box sits from the
// origin, and the skin regions its six faces show.
struct PartDef {
    // Becomes the child object's name, so it has to match an entry of Figure::kParts.
    const char* name;
    vec3 origin, size, offset;
    // Texture rectangles: x and y are the corner, z and w the size.
    std::array<vec4, 6> faces;
};

// Only px still needs converting; top and bottom must already be texture rectangles, as from L::Uv
// or L::Band.
std::array<vec4, 6> AllFaces(const vec4& px, vec4 top, vec4 bottom) {
    vec4 r = L::Uv(px);
    return {r, r, r, r, top, bottom};
}

const std::array<PartDef, 6>& Parts() {
    static const std::array<PartDef, 6> parts = [] {
        vec4 side = L::Uv(L::BodySide);
        // The back shows the side region too. Top and bottom reuse the strips of it nearest to
        // them, so the colours carry on over the edges.
        std::array<vec4, 6> body = {L::Uv(L::BodyFront), side, side, side, L::Band(L::BodySide, 0, 0.1f),
                                    L::Band(L::BodySide, 0.9f, 1)};
        auto hand = AllFaces(L::Hand, L::Band(L::Hand, 0, 0.2f), L::Band(L::Hand, 0.8f, 1));
        auto leg = AllFaces(L::Leg, L::Band(L::Leg, 0, 0.1f), L::Band(L::Leg, 0.9f, 1));
        auto head = AllFaces(L::Head, L::Uv(L::Head), L::Uv(L::Head));
        // The boxes stack without gaps: legs from 0 to 0.45, body to 1.07, head to 1.91, which is
        // Figure::kHeight. Changing a height means moving the origins above it.
        return std::array<PartDef, 6>{{
            {"HandLeft", {-0.47f, 1.0f, 0}, {0.2f, 0.5f, 0.24f}, {0, -0.22f, 0}, hand},
            {"Body", {0, 0.45f, 0}, {0.72f, 0.62f, 0.44f}, {0, 0.31f, 0}, body},
            {"HandRight", {0.47f, 1.0f, 0}, {0.2f, 0.5f, 0.24f}, {0, -0.22f, 0}, hand},
            {"LegLeft", {-0.17f, 0.45f, 0}, {0.28f, 0.45f, 0.3f}, {0, -0.225f, 0}, leg},
            {"LegRight", {0.17f, 0.45f, 0}, {0.28f, 0.45f, 0.3f}, {0, -0.225f, 0}, leg},
            {"Head", {0, 1.07f, 0}, {0.96f, 0.84f, 0.84f}, {0, 0.42f, 0}, head},
        }};
    }();
    return parts;
}

// The rounding's steps a face's edge band takes; parts that look small (their
// bounds under kFarCover of the view's height, as a line-up's far suspects do)
// are drawn with kFarSegments.
constexpr int kSegments = 2, kFarSegments = 1;
constexpr float kFarCover = 0.06f;

// A rounded box whose six faces each map into their own skin region.
std::shared_ptr<mv::Mesh> PartMesh(const PartDef& p, int segments) {
    // The radius is 22% of the shortest side, 0.044 for the 0.2 wide hand, so opposite roundings
    // cannot meet.
    auto m = mv::Mesh::RoundedBlock(p.size, std::min({p.size.x, p.size.y, p.size.z}) * 0.22f, segments);
    // Relies on the block storing its vertices as six equal runs, one per face.
    size_t perFace = m->vertices.size() / 6;
    for (size_t i = 0; i < m->vertices.size(); ++i) {
        const vec4& r = p.faces[i / perFace];
        auto& v = m->vertices[i];
        // Squeezes the face's 0 to 1 coordinates into its region: with a corner at (0.5, 0) and a
        // size of (0.25, 0.5), (1, 1) lands on (0.75, 0.5).
        v.uv = glm::vec2(r.x, r.y) + v.uv * glm::vec2(r.z, r.w);
        // The offset goes into the vertices, not the object, so the object's origin stays at the
        // joint and turning it swings the limb.
        v.position += p.offset;
    }
    m->name = p.name;
    m->RecalculateBounds();
    if (std::string(p.name) != "Head") return m;
    // The face: eyes and mouth on quads just in front of the head, turned to face +Z.
    float front = p.offset.z + p.size.z * 0.5f;
    // Marks the box as sub-mesh 0 before the quads are added, which makes the eyes 1 and the mouth
    // 2.
    m->subMeshes.push_back({0, static_cast<uint32_t>(m->indices.size())});
    // The quads overlap between y 0.31 and 0.365, so they get different depths, 0.012 and 0.014
    // ahead of the face, to avoid flicker.
    m->AppendSubMesh(*mv::Mesh::Quad({0.76f, 0.38f}), Place({0, 0.5f, front + 0.012f}, {0, 180, 0}));
    m->AppendSubMesh(*mv::Mesh::Quad({0.5f, 0.25f}), Place({0, 0.24f, front + 0.014f}, {0, 180, 0}));
    return m;
}

// Builds the mesh for part i (0 to 5) on first use and hands the same one to every figure. Editing
// it would change them all.
const std::shared_ptr<mv::Mesh>& CachedPartMesh(int i) {
    static std::array<std::shared_ptr<mv::Mesh>, 6> meshes;
    if (!meshes[i]) {
        meshes[i] = PartMesh(Parts()[i], kSegments);
        // Made by the same function, so the simpler head also has three sub-meshes and the same
        // materials fit it.
        meshes[i]->lod = PartMesh(Parts()[i], kFarSegments);
        meshes[i]->lodBelow = kFarCover;
    }
    return meshes[i];
}

// Returns a new material each time, so one figure's eyes or mouth can change alone. Transparent,
// so the skin shows through the clear parts of the texture.
std::shared_ptr<mv::Material> FaceMaterial(const std::shared_ptr<mv::Texture>& t, const char* name) {
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Transparent);
    m->name = name;
    m->mainTexture = t;
    m->renderQueue = 3000;
    return m;
}

mv::GameObject* Child(mv::GameObject& parent, const std::string& name, vec3 localPos = vec3(0)) {
    auto* go = mv::GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    // Set after parenting, so the position counts from the parent.
    go->transform().SetLocalPosition(localPos);
    return go;
}

// Needs the parts to exist already, since it hangs each object under the mount it finds by name.
void AddAttachments(mv::GameObject& root) {
    for (CosmeticKind kind : kAllCosmeticKinds) {
        if (!Cosmetics::IsAttachment(kind)) continue;
        mv::GameObject* mount = Figure::Part(root, Attachments::MountOf(kind));
        for (auto& e : Cosmetics::List(kind)) {
            auto* go = Child(*mount, e.name);
            // An entry without a shape still gets its object, which can be found and shown but
            // draws nothing.
            if (const ShapeBuilder* shape = Attachments::Shape(e.name)) shape->ApplyTo(*go);
            go->SetActive(false);
        }
    }
}

mv::MeshRenderer* HeadRenderer(const mv::GameObject& root) {
    mv::GameObject* head = Figure::Part(root, "Head");
    return head ? head->GetComponent<mv::MeshRenderer>() : nullptr;
}

void SetHeadSlot(const mv::GameObject& root, size_t slot, const std::shared_ptr<mv::Texture>& t) {
    // Does nothing when the head, its renderer or the slot is missing.
    if (auto* r = HeadRenderer(root); r && r->materials.size() > slot) r->materials[slot]->mainTexture = t;
}
}  // namespace

void Figure::Build(mv::GameObject& root) {
    auto* pivot = Child(root, kPivot);
    auto skin = ArtLibrary::SkinTexture(0);
    for (int i = 0; i < 6; ++i) {
        const PartDef& p = Parts()[i];
        auto* part = Child(*pivot, p.name, p.origin);
        auto* r = part->AddComponent<mv::MeshRenderer>();
        r->mesh = CachedPartMesh(i);
        r->castShadows = true;
        // Each part has its own material, though all six start with the same texture;
        // SetSkinTexture therefore has to visit every part.
        auto mat = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
        mat->name = std::string(p.name) + "Skin";
        mat->mainTexture = skin;
        r->materials.push_back(mat);
        if (std::string(p.name) == "Head") {
            // Pushed in this order to land in slots 1 and 2, matching the head's sub-meshes.
            r->materials.push_back(FaceMaterial(ArtLibrary::EyeTexture(0), "Eyes"));
            r->materials.push_back(FaceMaterial(ArtLibrary::MouthTexture(0), "Mouth"));
        }
    }
    AddAttachments(root);
}

mv::PrefabRef Figure::Prefab() {
    static mv::PrefabRef prefab = mv::MakePrefab("Figure", [](mv::GameObject& root) { Build(root); });
    return prefab;
}

// Looks up a path such as "Model/Head" and returns null if it is not there.
mv::GameObject* Figure::Part(const mv::GameObject& root, const std::string& part) {
    mv::Transform* t = root.transform().Find(std::string(kPivot) + "/" + part);
    return t ? t->gameObject() : nullptr;
}

std::vector<mv::MeshRenderer*> Figure::PartRenderers(const mv::GameObject& root) {
    std::vector<mv::MeshRenderer*> out;
    // Parts without an object or renderer are left out, so the result can be shorter than kParts.
    for (const char* name : kParts)
        if (mv::GameObject* p = Part(root, name))
            if (auto* r = p->GetComponent<mv::MeshRenderer>()) out.push_back(r);
    return out;
}

// Empty for a kind that is not an attachment, or when the mount is missing.
std::vector<mv::GameObject*> Figure::AttachmentsOf(const mv::GameObject& root, CosmeticKind kind) {
    std::vector<mv::GameObject*> out;
    if (!Cosmetics::IsAttachment(kind)) return out;
    mv::GameObject* mount = Part(root, Attachments::MountOf(kind));
    if (!mount) return out;
    for (auto& e : Cosmetics::List(kind))
        if (mv::Transform* t = mount->transform().Find(e.name)) out.push_back(t->gameObject());
    return out;
}

void Figure::SetSkinTexture(mv::GameObject& root, const std::shared_ptr<mv::Texture>& t) {
    for (auto* r : PartRenderers(root))
        if (!r->materials.empty()) r->materials[0]->mainTexture = t;
}
void Figure::SetSkin(mv::GameObject& root, int id) { SetSkinTexture(root, ArtLibrary::SkinTexture(id)); }
void Figure::SetSkin(mv::GameObject& root, const mv::Sprite& s) { SetSkinTexture(root, ArtLibrary::WornTexture(s)); }

void Figure::SetEyeTexture(mv::GameObject& root, const std::shared_ptr<mv::Texture>& t) { SetHeadSlot(root, 1, t); }
void Figure::SetEye(mv::GameObject& root, int id) { SetEyeTexture(root, ArtLibrary::EyeTexture(id)); }
void Figure::SetEye(mv::GameObject& root, const mv::Sprite& s) { SetEyeTexture(root, ArtLibrary::WornTexture(s)); }

void Figure::SetMouthTexture(mv::GameObject& root, const std::shared_ptr<mv::Texture>& t) { SetHeadSlot(root, 2, t); }
void Figure::SetMouth(mv::GameObject& root, int id) { SetMouthTexture(root, ArtLibrary::MouthTexture(id)); }
void Figure::SetMouth(mv::GameObject& root, const mv::Sprite& s) { SetMouthTexture(root, ArtLibrary::WornTexture(s)); }

void Figure::ShowAttachment(mv::GameObject& root, CosmeticKind kind, const std::string& name) {
    // Visits all attachments of the kind, so whatever was worn before is hidden without having to
    // be remembered.
    for (mv::GameObject* a : AttachmentsOf(root, kind)) a->SetActive(!name.empty() && a->name() == name);
}

// Sets every slot, so nothing of an earlier look remains; an empty name takes that kind off.
void Figure::Dress(mv::GameObject& root, const Look& look) {
    SetSkin(root, look.skin);
    SetEye(root, look.eye);
    SetMouth(root, look.mouth);
    ShowAttachment(root, CosmeticKind::Hat, look.hat);
    ShowAttachment(root, CosmeticKind::Hair, look.hair);
    ShowAttachment(root, CosmeticKind::Glass, look.glass);
    ShowAttachment(root, CosmeticKind::Hand, look.hand);
}

}  // namespace moonvale
