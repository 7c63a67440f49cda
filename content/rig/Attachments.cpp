/*
 * Holds one recipe of coloured primitives per attachment name and turns a recipe into a ready mesh
 * the first time it is asked for. Shape looks in its cache, then in Table, runs the recipe into a
 * fresh ShapeBuilder and keeps the result, so later requests for that name get the same object.
 * Recipes work in the frame of the part they hang under: the neck for hats, hair and glasses, the
 * shoulder for held items. Their measurements therefore depend on the head and hand boxes in
 * Figure.cpp and must move with them.
 */
#include "content/rig/Attachments.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"

namespace moonvale {

namespace {
using namespace palette;
using glm::vec3;
using Build = std::function<void(ShapeBuilder&)>;
using mv::Mesh;

// The head's frame (origin at the neck): top at y 0.84, face at z 0.42, eyes at
// y 0.48 and x +-0.2. Held items: the hand's tip is at y -0.47.
constexpr float kTop = 0.84f, kFace = 0.42f, kEyeY = 0.48f;
// Grip point that the Hand recipes add to their offsets: 0.03 below the hand's tip at -0.47 and
// 0.1 forward.
const vec3 kHold(0, -0.5f, 0.1f);

// The last argument keeps the rounding to a single step, as these props are small.
std::shared_ptr<Mesh> RB(vec3 size, float r = 0.05f) { return Mesh::RoundedBlock(size, r, 1); }
std::shared_ptr<Mesh> Cyl(float r, float h) { return Mesh::Cylinder(r, h, 20); }
std::shared_ptr<Mesh> Ball(float r) { return Mesh::Sphere(r, 14, 10); }

// Base layer shared by most hair styles: a top slab, a back slab and a fringe. At 1.02 wide the
// slabs overhang the 0.96 wide head by 0.03 on each side, which keeps their surfaces from
// coinciding with the skin.
void HairCap(ShapeBuilder& b, const glm::vec4& c) {
    b.Add(RB({1.02f, 0.22f, 0.9f}, 0.1f), Place({0, kTop - 0.06f, -0.01f}), c);
    // The back slab spans z -0.47 to -0.25, so it covers the back of the head at -0.42 and stays
    // hidden inside it in front.
    b.Add(RB({1.02f, 0.5f, 0.22f}, 0.08f), Place({0, 0.58f, -0.36f}), c);
    b.Add(RB({0.62f, 0.12f, 0.08f}, 0.04f), Place({0.12f, kTop - 0.14f, kFace + 0.02f}), c);
}

// The side arms of a pair of glasses. At x 0.49 and 0.03 wide they straddle the head's side at
// 0.48, and they run from just in front of the face back to z 0.03.
void Temples(ShapeBuilder& b, const glm::vec4& c) {
    for (float s : {-1.f, 1.f}) b.Add(RB({0.03f, 0.03f, 0.42f}, 0.01f), Place({s * 0.49f, kEyeY + 0.02f, 0.24f}), c);
}

// Takes its own copy of the points, flips and scales them: (0, -1) at scale 0.1 becomes (0, 0.1).
// The flip also reverses the winding, which Extrude copes with by measuring the outline's
// orientation.
std::vector<glm::vec2> Flat(std::vector<glm::vec2> pts, float scale) {
    for (auto& p : pts) p = glm::vec2(p.x, -p.y) * scale;  // the 2D helpers are y-down
    return pts;
}

// The keys must equal the catalogue's entry names, because Figure looks shapes up by entry name.
// Filling the map only stores the recipes; a recipe builds its meshes when Shape calls it.
const std::map<std::string, Build>& Table() {
    static const std::map<std::string, Build> t = {
        {"HatTop", [](ShapeBuilder& b) {
             // The brim is 0.04 thick and centred 0.02 above kTop, so its underside rests exactly
             // on the head.
             b.Add(Cyl(0.44f, 0.04f), Place({0, kTop + 0.02f, 0}), Charcoal);
             b.Add(Cyl(0.29f, 0.44f), Place({0, kTop + 0.24f, 0}), Charcoal);
             // The band's radius is 0.005 larger than the crown's, so it shows as a ring instead
             // of fighting with the same surface.
             b.Add(Cyl(0.295f, 0.08f), Place({0, kTop + 0.09f, 0}), Red);
         }},
        {"HatCowboy", [](ShapeBuilder& b) {
             // Narrowing z to 0.85 makes the round brim an oval, 0.62 to the sides and about 0.53
             // to the front and back.
             b.Add(Cyl(0.62f, 0.04f), Place({0, kTop + 0.02f, 0}, {}, {1, 1, 0.85f}), Brown);
             b.Add(RB({0.52f, 0.3f, 0.46f}, 0.12f), Place({0, kTop + 0.16f, 0}), Tan);
             b.Add(RB({0.54f, 0.07f, 0.48f}, 0.03f), Place({0, kTop + 0.06f, 0}), DarkBrown);
         }},
        {"HatBeret", [](ShapeBuilder& b) {
             // The ball is flattened before it is tilted, since Place scales first; 0.44 * 0.32
             // leaves it about 0.14 high above its centre.
             b.Add(Ball(0.44f), Place({0.06f, kTop + 0.04f, 0}, {0, 0, -10}, {1.1f, 0.32f, 1.05f}), Red);
             b.Add(Cyl(0.03f, 0.08f), Place({0.04f, kTop + 0.19f, 0}), DarkRed);
         }},
        {"HatCrown", [](ShapeBuilder& b) {
             b.Add(Cyl(0.3f, 0.2f), Place({0, kTop + 0.1f, 0}), Gold);
             // Six points, 60 degrees apart. Their centres are 0.19 above the band's centre, half
             // the band (0.1) plus half a cone (0.09), so the cones stand on the band's top edge.
             for (int i = 0; i < 6; ++i) {
                 float a = glm::radians(60.f * i);
                 b.Add(Cone(0.08f, 0.18f), Place({std::sin(a) * 0.26f, kTop + 0.29f, std::cos(a) * 0.26f}), Gold);
             }
             b.Add(Ball(0.06f), Place({0, kTop + 0.1f, 0.3f}), Red);
             // 0.21 on both x and z is 45 degrees round the band, at a distance of about 0.297, so
             // the side jewels sit in its 0.3 surface like the front one.
             b.Add(Ball(0.045f), Place({0.21f, kTop + 0.1f, 0.21f}), Blue);
             b.Add(Ball(0.045f), Place({-0.21f, kTop + 0.1f, 0.21f}), Green);
         }},
        {"HatWizard", [](ShapeBuilder& b) {
             b.Add(Cyl(0.58f, 0.04f), Place({0, kTop + 0.02f, 0}), Navy);
             b.Add(Cone(0.38f, 0.85f), Place({0, kTop + 0.44f, -0.04f}, {-8, 0, 0}), Blue);
             // The star's unit outline is scaled to a radius of 0.1 and leaned back towards the
             // cone's slope.
             b.Add(Extrude(Flat(StarPoints({0, 0}, 1.f, 0.45f, 5), 0.1f), 0.03f), Place({0, kTop + 0.28f, 0.3f}, {-20, 0, 0}), Yellow);
         }},
        {"HatCap", [](ShapeBuilder& b) {
             // Half of the 0.5 radius is 0.25, which puts the dome's top at kTop + 0.19, the
             // height used for the button below.
             b.Add(Ball(0.5f), Place({0, kTop - 0.06f, 0}, {}, {1.02f, 0.5f, 0.95f}), Red);
             b.Add(RB({0.56f, 0.04f, 0.34f}, 0.02f), Place({0, kTop - 0.02f, kFace + 0.12f}, {-6, 0, 0}), DarkRed);
             b.Add(Ball(0.05f), Place({0, kTop + 0.19f, 0}), DarkRed);
         }},
        {"HatStraw", [](ShapeBuilder& b) {
             b.Add(Cyl(0.7f, 0.03f), Place({0, kTop + 0.02f, 0}), Yellow);
             b.Add(Cyl(0.33f, 0.24f), Place({0, kTop + 0.13f, 0}), Gold);
             b.Add(Cyl(0.335f, 0.06f), Place({0, kTop + 0.06f, 0}), Red);
         }},
        {"HatBeanie", [](ShapeBuilder& b) {
             b.Add(Ball(0.52f), Place({0, kTop - 0.04f, 0}, {}, {1.f, 0.6f, 0.9f}), Teal);
             // The cuff has the ball's radius, centre and depth scale, so it wraps the widest part
             // of the dome; change them together.
             b.Add(Cyl(0.52f, 0.14f), Place({0, kTop - 0.04f, 0}, {}, {1.f, 1.f, 0.9f}), Shade(Teal, 0.8f));
             b.Add(Ball(0.12f), Place({0, kTop + 0.3f, 0}), White);
         }},
        {"HairShort", [](ShapeBuilder& b) { HairCap(b, Brown); }},
        {"HairLong", [](ShapeBuilder& b) {
             HairCap(b, Yellow);
             // Falls from y 0.87 to -0.03, just past the neck.
             b.Add(RB({1.06f, 0.9f, 0.2f}, 0.08f), Place({0, 0.42f, -0.38f}), Yellow);
             for (float s : {-1.f, 1.f}) b.Add(RB({0.12f, 0.72f, 0.6f}, 0.05f), Place({s * 0.52f, 0.46f, -0.08f}), Yellow);
         }},
        {"HairBun", [](ShapeBuilder& b) {
             HairCap(b, DarkBrown);
             b.Add(Ball(0.2f), Place({0, kTop + 0.14f, -0.14f}), DarkBrown);
         }},
        {"HairSpiky", [](ShapeBuilder& b) {
             HairCap(b, Orange);
             // Tilt about x and z for each spike, in the order of the loop below. The spikes form
             // three columns and two rows: i = 4 gives column 0 and row 1, so x 0 and z 0.15. The
             // row relies on i / 3 being an integer division.
             const float tilt[6][2] = {{-25, -20}, {-25, 20}, {0, 0}, {20, -15}, {20, 15}, {-10, 0}};
             for (int i = 0; i < 6; ++i)
                 b.Add(Cone(0.13f, 0.34f), Place({(i % 3 - 1) * 0.28f, kTop + 0.12f, (i / 3) * 0.3f - 0.15f}, {tilt[i][0], 0, tilt[i][1]}), Orange);
         }},
        {"HairCurly", [](ShapeBuilder& b) {
             // Twelve curls in an oval ring. Neighbours are at most about 0.24 apart and 0.38
             // across, so they overlap without gaps.
             for (int i = 0; i < 12; ++i) {
                 float a = glm::radians(30.f * i);
                 b.Add(Ball(0.19f), Place({std::sin(a) * 0.46f, kTop - 0.08f, std::cos(a) * 0.4f - 0.04f}), Ink);
             }
             // Two larger balls fill the crown that the ring leaves open.
             for (float x : {-0.2f, 0.2f}) b.Add(Ball(0.26f), Place({x, kTop + 0.02f, -0.04f}), Ink);
         }},
        {"HairPonytail", [](ShapeBuilder& b) {
             HairCap(b, Red);
             b.Add(Mesh::Capsule(0.12f, 0.6f, 12), Place({0, 0.55f, -0.56f}, {-25, 0, 0}), Red);
             // The band shares the tail's tilt so it stays square to it, and its outer radius of
             // 0.135 shows 0.015 beyond the tail.
             b.Add(Torus(0.1f, 0.035f), Place({0, 0.78f, -0.48f}, {-25, 0, 0}), Gold);
         }},
        {"HairBraids", [](ShapeBuilder& b) {
             HairCap(b, Brown);
             for (float s : {-1.f, 1.f}) {
                 // Beads 0.18 across at steps of 0.14 overlap into one strand, from y 0.42 down to
                 // 0.
                 for (int i = 0; i < 4; ++i) b.Add(Ball(0.09f), Place({s * 0.52f, 0.42f - i * 0.14f, -0.1f}), Brown);
                 b.Add(Ball(0.05f), Place({s * 0.52f, -0.16f, -0.1f}), Pink);
             }
         }},
        {"HairMohawk", [](ShapeBuilder& b) {
             // Stands alone, without HairCap; the block starts at y 0.79, so it is rooted 0.05
             // deep in the head.
             b.Add(RB({0.16f, 0.3f, 0.84f}, 0.06f), Place({0, kTop + 0.1f, -0.02f}), Pink);
         }},
        {"GlassRound", [](ShapeBuilder& b) {
             // A torus lies flat around the y axis, so the quarter turn about x stands the rim up
             // to face forward.
             for (float s : {-1.f, 1.f}) b.Add(Torus(0.13f, 0.022f), Place({s * 0.2f, kEyeY, kFace + 0.04f}, {90, 0, 0}), Brown);
             // Turned to lie along x, the bridge reaches 0.07 each way, where the rims begin (0.2
             // - 0.13).
             b.Add(Cyl(0.02f, 0.14f), Place({0, kEyeY + 0.04f, kFace + 0.04f}, {0, 0, 90}), Brown);
             Temples(b, Brown);
         }},
        {"GlassSquare", [](ShapeBuilder& b) {
             for (float s : {-1.f, 1.f}) {
                 b.Add(RB({0.32f, 0.2f, 0.04f}, 0.02f), Place({s * 0.21f, kEyeY, kFace + 0.03f}), Charcoal);
                 // The lens is thicker than its frame and set 0.001 further out, so its front
                 // stands 0.004 ahead and is not hidden by the frame.
                 b.Add(RB({0.26f, 0.14f, 0.046f}, 0.02f), Place({s * 0.21f, kEyeY, kFace + 0.031f}), Sky);
             }
             Temples(b, Charcoal);
         }},
        {"GlassSun", [](ShapeBuilder& b) {
             for (float s : {-1.f, 1.f}) b.Add(RB({0.34f, 0.22f, 0.05f}, 0.06f), Place({s * 0.21f, kEyeY - 0.02f, kFace + 0.03f}), Ink);
             // The bar spans the full 0.96 width of the head, joining the lenses to both arms.
             b.Add(RB({0.96f, 0.05f, 0.05f}, 0.02f), Place({0, kEyeY + 0.08f, kFace + 0.03f}), Ink);
             Temples(b, Ink);
         }},
        {"GlassMonocle", [](ShapeBuilder& b) {
             b.Add(Torus(0.15f, 0.025f), Place({0.2f, kEyeY, kFace + 0.04f}, {90, 0, 0}), Gold);
             b.Add(Cyl(0.008f, 0.4f), Place({0.3f, kEyeY - 0.3f, kFace + 0.04f}, {0, 0, 15}), Gold);
         }},
        {"GlassStar", [](ShapeBuilder& b) {
             auto star = Extrude(Flat(StarPoints({0, 0}, 1.f, 0.5f, 5), 0.17f), 0.04f);
             // One star mesh serves both eyes, since adding a shape copies its vertices into the
             // builder's mesh.
             for (float s : {-1.f, 1.f}) b.Add(star, Place({s * 0.21f, kEyeY, kFace + 0.04f}), Pink);
             Temples(b, Pink);
         }},
        {"GlassHeart", [](ShapeBuilder& b) {
             auto heart = Extrude(Flat(HeartPoints({0, 0}, 1.f), 0.16f), 0.04f);
             for (float s : {-1.f, 1.f}) b.Add(heart, Place({s * 0.21f, kEyeY, kFace + 0.04f}), Red);
             Temples(b, Red);
         }},
        {"HandLantern", [](ShapeBuilder& b) {
             // Base, glass and cap meet without gaps: the glass runs from -0.28 to -0.08 below the
             // grip, and the two discs start at those heights.
             b.Add(Cyl(0.11f, 0.04f), Place(kHold + vec3(0, -0.06f, 0)), Charcoal);
             b.Add(Cyl(0.09f, 0.2f), Place(kHold + vec3(0, -0.18f, 0)), Yellow);
             b.Add(Cyl(0.11f, 0.04f), Place(kHold + vec3(0, -0.3f, 0)), Charcoal);
             b.Add(Torus(0.06f, 0.012f), Place(kHold + vec3(0, -0.01f, 0), {0, 0, 90}), Charcoal);
         }},
        {"HandBook", [](ShapeBuilder& b) {
             b.Add(RB({0.1f, 0.36f, 0.3f}, 0.02f), Place(kHold + vec3(0, -0.04f, 0.06f)), Red);
             // The pages are smaller than the cover but shifted 0.015 in x, so they show 0.005
             // past it on that side only.
             b.Add(RB({0.08f, 0.34f, 0.27f}, 0.01f), Place(kHold + vec3(0.015f, -0.04f, 0.07f)), Cream);
         }},
        {"HandBasket", [](ShapeBuilder& b) {
             b.Add(Cyl(0.2f, 0.18f), Place(kHold + vec3(0, -0.26f, 0.04f)), Tan);
             // Stood upright, the ring's lower half disappears into the basket, whose rim is at
             // -0.17, and the upper half is the handle.
             b.Add(Torus(0.18f, 0.02f), Place(kHold + vec3(0, -0.15f, 0.04f), {0, 0, 90}), Brown);
             b.Add(Ball(0.08f), Place(kHold + vec3(0.07f, -0.16f, 0.06f)), Red);
             b.Add(Ball(0.07f), Place(kHold + vec3(-0.07f, -0.16f, 0.02f)), Lime);
         }},
        {"HandPitchfork", [](ShapeBuilder& b) {
             // The shaft runs from 0.5 below the grip to 1.0 above it; the crossbar lies at that
             // height and the tines start there.
             b.Add(Cyl(0.03f, 1.5f), Place(kHold + vec3(0, 0.25f, 0.05f)), Brown);
             b.Add(Cyl(0.025f, 0.36f), Place(kHold + vec3(0, 1.0f, 0.05f), {0, 0, 90}), Silver);
             for (float x : {-0.17f, 0.f, 0.17f}) b.Add(Cyl(0.022f, 0.3f), Place(kHold + vec3(x, 1.15f, 0.05f)), Silver);
         }},
        {"HandCandle", [](ShapeBuilder& b) {
             b.Add(Cyl(0.12f, 0.03f), Place(kHold + vec3(0, -0.06f, 0.06f)), Gold);
             b.Add(Cyl(0.05f, 0.26f), Place(kHold + vec3(0, 0.08f, 0.06f)), Cream);
             b.Add(Ball(0.045f), Place(kHold + vec3(0, 0.26f, 0.06f), {}, {1, 1.6f, 1}), Orange);
         }},
        {"HandFlower", [](ShapeBuilder& b) {
             b.Add(Cyl(0.015f, 0.45f), Place(kHold + vec3(0, 0.12f, 0.06f)), Green);
             for (int i = 0; i < 6; ++i) {
                 float a = glm::radians(60.f * i);
                 // Sine on x and cosine on y set the petals in an upright ring facing forward; the
                 // yellow centre sits 0.02 in front of them.
                 b.Add(Ball(0.06f), Place(kHold + vec3(std::sin(a) * 0.08f, 0.36f + std::cos(a) * 0.08f, 0.06f)), Pink);
             }
             b.Add(Ball(0.055f), Place(kHold + vec3(0, 0.36f, 0.08f)), Yellow);
         }},
    };
    return t;
}
}  // namespace

const ShapeBuilder* Attachments::Shape(const std::string& name) {
    // Pointers into this map may be kept: a std::map does not move its elements when others are
    // added, and nothing here is erased.
    static std::map<std::string, ShapeBuilder> built;
    if (auto it = built.find(name); it != built.end()) return &it->second;
    auto def = Table().find(name);
    // A miss is not cached, so an unknown name is looked up again on each call.
    if (def == Table().end()) return nullptr;
    ShapeBuilder b;
    def->second(b);
    return &built.emplace(name, std::move(b)).first->second;
}

// Any kind but Hand answers "Head", even one that is not an attachment, so callers check
// Cosmetics::IsAttachment first.
const char* Attachments::MountOf(CosmeticKind kind) { return kind == CosmeticKind::Hand ? "HandRight" : "Head"; }

}  // namespace moonvale
