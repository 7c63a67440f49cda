/*
 * Turns a VillageLayout, which is plain lists of positions, into a night scene. Build makes the
 * sky and ground as separate objects, then lets each prop function add coloured shapes to three
 * shared builders, and Merge turns those into three objects at the end. Anything that should stop
 * a walker also creates its own invisible Blocker at once, since the merged meshes carry no
 * collision of their own. The two layout functions at the bottom supply the data, and their list
 * order matters because it picks each cottage's and tree's variant.
 */
#include "content/scenes/NightVillage.h"

#include <cmath>

#include "content/art/ArtLibrary.h"
#include "content/art/Palette.h"
#include "content/rig/ShapeBuilder.h"
#include "content/scenes/NightSky.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace moonvale {
namespace {
using palette::Rgb;

constexpr glm::vec4 kGrass = Rgb(52, 84, 70);
constexpr glm::vec4 kDirt = Rgb(120, 98, 86);
constexpr glm::vec4 kWall = Rgb(214, 196, 170);
constexpr glm::vec4 kWallAlt = Rgb(190, 168, 150);
constexpr glm::vec4 kRoof = Rgb(150, 70, 78);
constexpr glm::vec4 kRoofAlt = Rgb(92, 80, 130);
constexpr glm::vec4 kWood = Rgb(112, 76, 58);
constexpr glm::vec4 kStone = Rgb(136, 134, 150);
constexpr glm::vec4 kLeaf = Rgb(40, 92, 76);
constexpr glm::vec4 kLeafDark = Rgb(30, 70, 64);
constexpr glm::vec4 kWindow = Rgb(255, 206, 110);
constexpr glm::vec4 kLampGlow = Rgb(255, 196, 96);

// The three merged meshes of the scenery: lit solids, self-lit glows, and the
// soft light pools and halos drawn transparent.
struct Builders {
    // The choice of builder decides how a shape is lit, because Merge sets one shader for
    // everything in glow and another for everything in pools.
    ShapeBuilder solid, glow, pools;
};

// The yaw is in degrees. At 0 a shape's front looks along +z, at 90 along +x and at 180 along -z.
glm::mat4 At(glm::vec3 p, float yaw) { return Place(p, {0.f, yaw, 0.f}); }

// Something in the way: it collides and is cut out of the navigation mesh.
void Blocker(const glm::vec3& centre, const glm::vec3& size, float yaw) {
    // The object has no renderer, so it is never seen. Its size is given before rotation, which is
    // why the same yaw as the visible shape must be passed in.
    mv::GameObject* go = mv::GameObject::Create("Blocker");
    go->transform().SetPosition(centre);
    go->transform().SetEulerAngles({0.f, yaw, 0.f});
    go->AddComponent<mv::BoxCollider>()->size = size;
    go->AddComponent<mv::NavMeshSource>()->area = mv::NavMeshArea::NotWalkable;
}

// The vector is not a point: x and z are the position and y is the yaw in degrees. {-5, 90, 20}
// stands at x -5, z 20 and faces +x.
void Cottage(Builders& b, glm::vec3 at, int variant) {
    glm::mat4 m = At({at.x, 0.f, at.z}, at.y);
    // Walls alternate by twos and roofs by threes, so the pairs repeat only after six cottages.
    // Variant 0 gets kWall with kRoofAlt, 1 gets kWallAlt with kRoof, and 3 gets kWallAlt with
    // kRoofAlt.
    glm::vec4 wall = variant % 2 ? kWallAlt : kWall, roof = variant % 3 ? kRoof : kRoofAlt;
    b.solid.Add(mv::Mesh::Box({4.f, 3.f, 3.6f}), m * Place({0, 1.5f, 0}), wall);
    b.solid.Add(Extrude({{-2.5f, 0.f}, {2.5f, 0.f}, {0.f, 2.f}}, 4.2f), m * Place({0, 3.f, 0}), roof);
    b.solid.Add(mv::Mesh::Box({0.6f, 1.4f, 0.6f}), m * Place({1.2f, 4.2f, 0.4f}), kStone);
    // The front wall ends at z 1.8, so the door at 1.82 and the windows at 1.83 stand slightly
    // proud of it and are not buried in the wall.
    b.solid.Add(mv::Mesh::Box({0.9f, 1.7f, 0.1f}), m * Place({0, 0.85f, 1.82f}), kWood);
    for (float x : {-1.3f, 1.3f}) {
        b.glow.Add(mv::Mesh::Box({0.8f, 0.8f, 0.08f}), m * Place({x, 1.8f, 1.83f}), kWindow);
        b.solid.Add(mv::Mesh::Box({1.f, 0.12f, 0.14f}), m * Place({x, 1.34f, 1.86f}), kWood);
    }
    b.glow.Add(mv::Mesh::Box({0.08f, 0.7f, 0.7f}), m * Place({2.01f, 1.8f, 0.f}), kWindow);
    b.pools.Add(mv::Mesh::Cylinder(1.1f, 0.02f, 20), m * Place({0, 0.02f, 2.6f}), {kWindow.r, kWindow.g, kWindow.b, 0.18f});
    // The blocker is 0.4 wider and deeper than the walls, which keeps walkers 0.2 clear on each
    // side.
    Blocker({at.x, 1.5f, at.z}, {4.4f, 3.f, 4.f}, at.y);
}

void Tree(Builders& b, glm::vec2 at, int variant) {
    // Three sizes in turn: 1, 1.15 and 1.3. The yaw of 37 degrees per variant keeps neighbours
    // from looking alike.
    float s = 1.f + 0.15f * static_cast<float>(variant % 3);
    glm::mat4 m = Place({at.x, 0.f, at.y}, {0, 37.f * variant, 0}, glm::vec3(s));
    b.solid.Add(mv::Mesh::Cylinder(0.25f, 1.6f, 8), m * Place({0, 0.8f, 0}), kWood);
    b.solid.Add(Cone(1.5f, 2.4f, 9), m * Place({0, 2.4f, 0}), variant % 2 ? kLeaf : kLeafDark);
    b.solid.Add(Cone(1.1f, 2.f, 9), m * Place({0, 3.6f, 0}), variant % 2 ? kLeafDark : kLeaf);
    // Only the area round the trunk is blocked, 0.8 wide against a crown 3 wide, so walkers can
    // pass under the branches. The size is multiplied by s by hand because the blocker does not
    // use the matrix m.
    Blocker({at.x, 1.f, at.y}, {0.8f * s, 2.f, 0.8f * s}, 0.f);
}

void Lamp(Builders& b, glm::vec2 at) {
    glm::mat4 m = Place({at.x, 0.f, at.y});
    b.solid.Add(mv::Mesh::Cylinder(0.08f, 3.f, 8), m * Place({0, 1.5f, 0}), palette::Charcoal);
    b.solid.Add(mv::Mesh::Box({0.5f, 0.08f, 0.5f}), m * Place({0, 3.42f, 0}), palette::Charcoal);
    b.glow.Add(mv::Mesh::Box({0.34f, 0.4f, 0.34f}), m * Place({0, 3.18f, 0}), kLampGlow);
    b.pools.Add(mv::Mesh::Sphere(0.55f, 12, 8), m * Place({0, 3.18f, 0}), {kLampGlow.r, kLampGlow.g, kLampGlow.b, 0.22f});
    // Two discs overlap to make the light fall off: the outer ring has alpha 0.2, while in the
    // middle 0.2 and 0.18 blend to about 0.34. They lie at heights 0.03 and 0.04 so that they do
    // not flicker against each other or the square at 0.01.
    b.pools.Add(mv::Mesh::Cylinder(2.6f, 0.02f, 28), m * Place({0, 0.03f, 0}), {kLampGlow.r, kLampGlow.g, 0.5f, 0.2f});
    b.pools.Add(mv::Mesh::Cylinder(1.4f, 0.02f, 24), m * Place({0, 0.04f, 0}), {kLampGlow.r, kLampGlow.g, 0.55f, 0.18f});
    Blocker({at.x, 1.5f, at.y}, {0.3f, 3.f, 0.3f}, 0.f);
}

// A segment holds x and z of the start, then x and z of the end. Box length runs along z, so rails
// and blocker are built in that direction and turned by the yaw.
void Fence(Builders& b, glm::vec4 seg) {
    glm::vec2 a(seg.x, seg.y), e(seg.z, seg.w), d = e - a;
    float len = glm::length(d);
    // A segment with no length has no direction and would only give stacked posts, so it is
    // skipped.
    if (len < 0.01f) return;
    float yaw = glm::degrees(std::atan2(d.x, d.y));
    glm::vec2 mid = (a + e) * 0.5f;
    // This counts the gaps, and the loop below sets one post more. A fence 9 long gives int(7.5) +
    // 1 = 8 gaps and nine posts 1.125 apart. The + 1 keeps the gap at about 1.2 or less and the
    // divisor above zero.
    int posts = static_cast<int>(len / 1.2f) + 1;
    for (int i = 0; i <= posts; ++i) {
        glm::vec2 p = a + d * (static_cast<float>(i) / posts);
        b.solid.Add(mv::Mesh::Box({0.14f, 1.f, 0.14f}), Place({p.x, 0.5f, p.y}, {0, yaw, 0}), kWood);
    }
    for (float y : {0.4f, 0.8f})
        b.solid.Add(mv::Mesh::Box({0.06f, 0.1f, len}), Place({mid.x, y, mid.y}, {0, yaw, 0}), kWood);
    Blocker({mid.x, 0.5f, mid.y}, {0.3f, 1.f, len}, yaw);
}

void Well(Builders& b, glm::vec2 at) {
    glm::mat4 m = Place({at.x, 0.f, at.y});
    b.solid.Add(mv::Mesh::Cylinder(1.f, 0.9f, 18), m * Place({0, 0.45f, 0}), kStone);
    // The dark disc lies at 0.91, just above the stone top at 0.9, so the solid cylinder looks
    // like an open, filled well.
    b.solid.Add(mv::Mesh::Cylinder(0.8f, 0.02f, 18), m * Place({0, 0.91f, 0}), Rgb(30, 44, 80));
    for (float x : {-0.9f, 0.9f}) b.solid.Add(mv::Mesh::Box({0.14f, 2.f, 0.14f}), m * Place({x, 1.f, 0}), kWood);
    b.solid.Add(Extrude({{-1.3f, 0.f}, {1.3f, 0.f}, {0.f, 0.8f}}, 1.6f), m * Place({0, 2.f, 0}, {0, 90, 0}), kRoof);
    // A cylinder stands upright by default; the 90 degrees about z lay it across, between the two
    // posts.
    b.solid.Add(mv::Mesh::Cylinder(0.1f, 1.6f, 8), m * Place({0, 1.6f, 0}, {0, 0, 90}), kWood);
    Blocker({at.x, 0.6f, at.y}, {2.2f, 1.2f, 2.2f}, 0.f);
}

std::shared_ptr<mv::Texture> Cobbles() {
    constexpr int kSize = 128;
    auto tex = std::make_shared<mv::Texture>(kSize, kSize, "Cobbles");
    tex->wrap = mv::WrapMode::Repeat;
    const glm::vec4 mortar = Rgb(64, 62, 80), stone = Rgb(128, 126, 146);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Rows of rounded stones, every other row offset by half a stone.
            int row = y / 16, sx = (x + (row % 2) * 16) % 32, sy = y % 16;
            // Each stone is 32 by 16 pixels. dx and dy run from about -1 to 1 across it, so r is
            // the squared distance from its centre in an oval.
            float dx = (sx - 15.5f) / 15.f, dy = (sy - 7.5f) / 7.f;
            float r = dx * dx + dy * dy;
            // One of four brightness steps from 0.9 to 1 per stone. In odd rows a stone is split
            // by the texture's edge, and column 4 gets the same step as column 0 because 4 * 3 is
            // a multiple of 4, so the halves match when the texture repeats. At row 1, x 120 and x
            // 0 both give step 3.
            float shade = 0.9f + 0.1f * static_cast<float>((row * 7 + (x + (row % 2) * 16) / 32 * 3) % 4) / 3.f;
            // Past r 0.8 lies mortar. Inside, the factor drops from 1.05 at the centre to 0.93 at
            // the rim, which makes the stone look domed.
            tex->SetPixel(x, y, r < 0.8f ? palette::Shade(stone, shade * (1.05f - 0.15f * r)) : mortar);
        }
    tex->MarkDirty();
    return tex;
}

// Every call makes its own material, so a caller can change the texture of one surface, as Ground
// does for the square, without touching the others.
mv::MeshRenderer* Flat(const char* name, glm::vec3 centre, glm::vec2 size, const glm::vec4& colour) {
    mv::GameObject* go = mv::GameObject::Create(name);
    go->transform().SetPosition(centre);
    auto* r = go->AddComponent<mv::MeshRenderer>();
    r->mesh = mv::Mesh::Plane(size);
    auto m = std::make_shared<mv::Material>(mv::ShaderKind::Lit);
    m->mainTexture = ArtLibrary::White();
    m->color = colour;
    r->materials.push_back(m);
    return r;
}

void Ground(const VillageLayout& l) {
    // The rectangles for ground, square and paths hold minimum x and z, then maximum x and z.
    const glm::vec4 g = l.ground;
    const glm::vec2 size(g.z - g.x, g.w - g.y);
    mv::MeshRenderer* ground = Flat("Ground", {(g.x + g.z) * 0.5f, 0.f, (g.y + g.w) * 0.5f}, size, kGrass);
    auto* box = ground->gameObject()->AddComponent<mv::BoxCollider>();
    box->size = {size.x, 0.2f, size.y};
    // With a thickness of 0.2 and the centre at -0.1, the collider's top lies exactly at y 0,
    // where the plane is drawn.
    box->center = {0.f, -0.1f, 0.f};
    glm::vec4 sq = l.square;
    // Walkers keep to the square and the village round it: the navigation mesh
    // covers that much of the ground, not the whole plain drawn to the horizon
    // (which would make it many times slower to build).
    auto* walk = mv::GameObject::Create("WalkableGround")->AddComponent<mv::NavMeshSource>();
    walk->boxCenter = {(sq.x + sq.z) * 0.5f, -0.1f, (sq.y + sq.w) * 0.5f};
    walk->boxSize = {sq.z - sq.x + 2.f * l.walkMargin, 0.2f, sq.w - sq.y + 2.f * l.walkMargin};
    mv::MeshRenderer* square =
        Flat("Square", {(sq.x + sq.z) * 0.5f, 0.01f, (sq.y + sq.w) * 0.5f}, {sq.z - sq.x + 2.f, sq.w - sq.y + 2.f},
             palette::White);
    square->materials[0]->mainTexture = Cobbles();
    // One texture repeat covers 2 units, so a stone stays 0.5 by 0.25 whatever the size of the
    // square. The + 2 has to match the size passed to Flat above.
    square->materials[0]->mainTextureScale = {(sq.z - sq.x + 2.f) / 2.f, (sq.w - sq.y + 2.f) / 2.f};
    // Paths lie at 0.005, above the grass at 0 and below the square at 0.01, so the cobbles win
    // where they overlap. std::abs allows the corners in either order.
    for (const glm::vec4& p : l.paths)
        Flat("Path", {(p.x + p.z) * 0.5f, 0.005f, (p.y + p.w) * 0.5f}, {std::abs(p.z - p.x), std::abs(p.w - p.y)},
             kDirt);
}

void Sky(const VillageLayout& l) {
    // This component builds the navigation mesh in Start and not in Awake; the ground and the
    // blockers it needs are created after it in Build.
    mv::GameObject::Create("NightSky")->AddComponent<NightSky>();
    mv::GameObject* moon = mv::GameObject::Create("Moon");
    ShapeBuilder m;
    m.Add(mv::Mesh::Sphere(9.f, 24, 16), Place(l.moon), Rgb(255, 244, 214));
    // The two spots are small spheres centred close to the moon's surface, on its -z side, so only
    // a part of each shows.
    m.Add(mv::Mesh::Sphere(1.6f, 10, 8), Place(l.moon + glm::vec3(-3.f, 2.f, -8.2f)), Rgb(232, 222, 196));
    m.Add(mv::Mesh::Sphere(1.1f, 10, 8), Place(l.moon + glm::vec3(2.5f, -2.5f, -8.5f)), Rgb(232, 222, 196));
    m.ApplyTo(*moon);
    // The materials are there only after ApplyTo, so the shader is changed afterwards. Unlit keeps
    // the moon evenly bright whatever the scene's light.
    for (auto& mat : moon->GetComponent<mv::MeshRenderer>()->materials) mat->shader = mv::ShaderKind::Unlit;
    mv::GameObject* halo = mv::GameObject::Create("MoonHalo");
    ShapeBuilder h;
    h.Add(mv::Mesh::Sphere(16.f, 24, 16), Place(l.moon + glm::vec3(0, 0, 6.f)), {0.8f, 0.85f, 1.f, 0.12f});
    h.ApplyTo(*halo);
    for (auto& mat : halo->GetComponent<mv::MeshRenderer>()->materials) mat->shader = mv::ShaderKind::UnlitTransparent;
    mv::GameObject* light = mv::GameObject::Create("Moonlight");
    auto* moonlight = light->AddComponent<mv::Light>();
    moonlight->color = {0.66f, 0.76f, 1.f};
    moonlight->intensity = 0.85f;
    light->transform().SetEulerAngles({48.f, -28.f, 0.f});
}

// A small fixed scatter (the game's random sequence is left alone).
float Hash01(int i, int salt) {
    // Unsigned arithmetic wraps on overflow, which the mixing relies on. The same i and salt give
    // the same value on each run, and a different salt gives a separate value for the same item.
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // Only the low 16 bits are used, so the result runs from 0 to 1 with both ends included.
    return static_cast<float>(h & 0xffffu) / 65535.f;
}

// Stars on a far dome round the square, from just under the horizon (seen past
// a far edge of the ground) to high overhead.
void Stars(Builders& b, const VillageLayout& l) {
    constexpr int kStars = 600;
    constexpr float kRadius = 240.f;  // beyond the moon
    const glm::vec3 centre((l.square.x + l.square.z) * 0.5f, 0.f, (l.square.y + l.square.w) * 0.5f);
    for (int i = 0; i < kStars; ++i) {
        float azimuth = glm::radians(360.f * Hash01(i, 1));
        // Multiplying two values favours small results, so stars crowd towards the horizon. The
        // range is -12 to 72 degrees; with all three values at 0.5 it comes to -12 + 20 + 2 = 10.
        float elevation = glm::radians(-12.f + 80.f * Hash01(i, 2) * Hash01(i, 3) + 4.f * Hash01(i, 4));
        glm::vec3 dir(std::cos(elevation) * std::sin(azimuth), std::sin(elevation), std::cos(elevation) * std::cos(azimuth));
        float size = 0.5f + 0.8f * Hash01(i, 5) * Hash01(i, 6);
        float warm = Hash01(i, 7);
        // About a fifth of the stars are warm, two fifths near white and the rest bluish.
        glm::vec4 colour = warm > 0.8f ? Rgb(255, 236, 200) : warm > 0.4f ? Rgb(236, 240, 255) : Rgb(200, 214, 255);
        // The stars join the glow mesh, so 600 of them add no objects of their own, and they must
        // be added before Merge.
        b.glow.Add(mv::Mesh::Box(glm::vec3(size)), Place(centre + dir * kRadius, {45.f, 45.f * Hash01(i, 8), 0.f}),
                   colour);
    }
}

// Dark trees standing along a far edge of the ground, against the sky.
void Skyline(Builders& b, const VillageLayout& l) {
    int i = 0;
    for (const glm::vec2& at : l.skyline) {
        float s = 1.1f + 0.5f * Hash01(i, 11);
        glm::mat4 m = Place({at.x, 0.f, at.y}, {0, 360.f * Hash01(i, 12), 0}, glm::vec3(s));
        // Darkened to 0.55 so the trees read as outlines. They get no trunk and no blocker, as
        // they are only a backdrop.
        glm::vec4 leaf = palette::Shade(i % 2 ? kLeafDark : kLeaf, 0.55f);
        b.solid.Add(Cone(1.7f, 2.8f, 8), m * Place({0, 1.2f, 0}), leaf);
        b.solid.Add(Cone(1.2f, 2.4f, 8), m * Place({0, 2.6f, 0}), leaf);
        ++i;
    }
}

void Fireflies(const VillageLayout& l) {
    mv::GameObject* go = mv::GameObject::Create("Fireflies");
    go->transform().SetPosition(l.firefliesAt);
    auto* ps = go->AddComponent<mv::ParticleSystem>();
    ps->coneAngle = 180.f;
    ps->shapeRadius = 14.f;
    ps->startSpeed = 0.25f;
    ps->startSpeedRange = 0.15f;
    ps->startLifetime = 4.f;
    ps->startLifetimeRange = 1.5f;
    ps->startSize = 0.13f;
    ps->rateOverTime = 14.f;
    // About 14 * 4 = 56 particles are alive at once, and 77 if each lasted 5.5 seconds, so the cap
    // of 80 does not cut into the rate.
    ps->maxParticles = 80;
    ps->startColor = {1.f, 0.95f, 0.45f, 1.f};
    ps->endColor = {0.7f, 1.f, 0.4f, 0.f};
    auto mat = std::make_shared<mv::Material>(mv::ShaderKind::Particle);
    mat->mainTexture = ArtLibrary::White();
    ps->material = mat;
    ps->Simulate(3.f);  // already glowing when the level opens
}

// Call this once, after the last prop: a shape added to the builders later would not reach these
// objects.
void Merge(Builders& b) {
    mv::GameObject* solid = mv::GameObject::Create("Scenery");
    b.solid.ApplyTo(*solid);
    mv::GameObject* glow = mv::GameObject::Create("SceneryGlow");
    b.glow.ApplyTo(*glow);
    for (auto& m : glow->GetComponent<mv::MeshRenderer>()->materials) m->shader = mv::ShaderKind::Unlit;
    mv::GameObject* pools = mv::GameObject::Create("LightPools");
    b.pools.ApplyTo(*pools);
    for (auto& m : pools->GetComponent<mv::MeshRenderer>()->materials) {
        m->shader = mv::ShaderKind::UnlitTransparent;
        m->renderQueue = 3000;
    }
}
}  // namespace

void NightVillage::Build(const VillageLayout& l) {
    Sky(l);
    Ground(l);
    Builders b;
    int i = 0;
    for (const glm::vec3& c : l.cottages) Cottage(b, c, i++);
    // The count restarts, so adding a cottage leaves the trees' sizes and colours as they were.
    i = 0;
    for (const glm::vec2& t : l.trees) Tree(b, t, i++);
    for (const glm::vec2& p : l.lamps) Lamp(b, p);
    for (const glm::vec4& f : l.fences) Fence(b, f);
    if (l.well) Well(b, l.wellAt);
    // This needs no switch like the well or the stars, since an empty list draws nothing.
    Skyline(b, l);
    if (l.stars) Stars(b, l);
    Merge(b);
    Fireflies(l);
}

// A cottage's place in the list sets its colours, so inserting one in the middle recolours those
// after it. The back row takes variants 0 to 4.
VillageLayout NightVillage::MoveAroundLayout() {
    VillageLayout l;
    // Cottages face the square from three sides, two more flank the south path.
    for (float x : {1.f, 8.5f, 16.f, 23.5f, 31.f}) l.cottages.push_back({x, 180.f, 41.5f});
    for (float z : {20.f, 28.f, 36.f}) {
        l.cottages.push_back({-5.f, 90.f, z});
        l.cottages.push_back({34.f, -90.f, z});
    }
    l.cottages.push_back({4.f, 90.f, 8.f});
    l.cottages.push_back({25.f, -90.f, 8.f});
    l.trees = {{-9.f, 44.f}, {38.f, 45.f}, {-10.f, 12.f}, {39.f, 14.f}, {-1.f, 4.f}, {30.f, 3.f}, {6.f, -2.f},
               {23.f, -3.f}, {-11.f, 30.f}, {40.f, 28.f}, {12.f, 47.f}, {20.f, 48.f}};
    l.lamps = {{-1.5f, 15.8f}, {30.5f, 15.8f}, {-1.5f, 37.8f}, {30.5f, 37.8f}, {11.f, 5.f}, {18.f, 5.f}};
    l.fences = {{7.f, 12.f, 7.f, 3.f}, {22.f, 12.f, 22.f, 3.f}, {-3.f, 15.f, 3.f, 15.f}, {26.f, 15.f, 32.f, 15.f}};
    l.paths = {{12.f, -12.f, 17.f, 17.f}, {-8.f, 14.5f, 37.f, 17.f}};
    l.well = true;
    // The well's blocker spans x 17.2 to 19.4 and z 12.1 to 14.3, so it stands just clear of both
    // paths, which end at x 17 and begin at z 14.5.
    l.wellAt = {18.3f, 13.2f};
    l.firefliesAt = {14.5f, 1.2f, 24.f};
    // The village stands on a rise: behind the last trees the ground falls away,
    // so the camera looking down on the square still sees the night sky, the
    // moon low over the trees on the right.
    l.ground.w = 53.f;
    // The sine moves the row between z 49.8 and 52.2, so it looks uneven yet stays inside the
    // ground's edge at 53. The step of 2.6 gives 35 trees.
    for (float x = -30.f; x <= 60.f; x += 2.6f) l.skyline.push_back({x, 51.f + 1.2f * std::sin(x * 1.7f)});
    l.moon = {60.f, 1.f, 210.f};
    l.stars = true;
    return l;
}

// This layout sets no well, skyline, moon or ground edge, so those keep the defaults of
// VillageLayout.
VillageLayout NightVillage::SideStepLayout() {
    VillageLayout l;
    // The square stays open for the wanderers; the cottages stand behind it.
    for (float x : {-1.f, 6.5f, 14.f, 21.5f, 29.f}) l.cottages.push_back({x, 180.f, 41.5f});
    for (float z : {22.f, 31.f}) {
        l.cottages.push_back({-5.f, 90.f, z});
        l.cottages.push_back({34.f, -90.f, z});
    }
    l.trees = {{-7.f, 44.f}, {36.f, 44.f}, {3.f, 47.f}, {11.f, 48.f}, {18.f, 47.f}, {26.f, 48.f}, {-6.f, 9.f},
               {35.f, 9.f}};
    l.lamps = {{-1.5f, 16.2f}, {30.5f, 16.2f}, {-1.5f, 37.8f}, {30.5f, 37.8f}};
    // The player's lane, closed by a fence at either end and one behind it.
    l.fences = {{1.f, 11.5f, 1.f, 16.f}, {28.f, 11.5f, 28.f, 16.f}, {1.f, 11.5f, 28.f, 11.5f}};
    l.paths = {{-8.f, 12.f, 37.f, 16.5f}};
    l.firefliesAt = {14.5f, 1.2f, 24.f};
    l.stars = true;
    return l;
}

}  // namespace moonvale
