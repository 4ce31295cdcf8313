/*
 * Builds a jointed character from code: a skeleton template, four skinned parts and two looping
 * clips, all written through Content. Bones() is the one table behind them. PathOf turns its
 * entries into the paths by which nodes, skins and tracks refer to a bone, and OffsetOf into
 * positions relative to the parent. Part binds solids, modelled in the character's space, to one
 * or two bones for each vertex, while Cycle samples functions of a phase into keys. A bone that is
 * renamed or moved in the table therefore changes meshes, templates and clips together, and they
 * must be generated together.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "GltfWriter.h"
#include "Group.h"
#include "MeshBuilder.h"
#include "Sketch.h"
#include "engine/core/values/Format.h"

namespace orvane::sample {
namespace {

using engine::AnimationClip;
using engine::Format;
using engine::Track;

constexpr Color kSkin = Rgb(0xF6C9A0);
constexpr Color kHair = Rgb(0x7A4524);
constexpr Color kCloth = Rgb(0x3C7FC4);
constexpr Color kLinen = Rgb(0xF3EAD3);
constexpr Color kScarlet = Rgb(0xD9483B);
constexpr Color kLeather = Rgb(0x8A5A33);
constexpr Color kDarkLeather = Rgb(0x5C3B22);
constexpr Color kGold = Rgb(0xF2C14E);
constexpr Color kSteel = Rgb(0xC3CCD6);

struct Bone {
    std::string name;
    std::string parent;
    Vector3 joint;  ///< in the character's space; no bone is turned at rest
};

/// Parents come first.
const std::vector<Bone>& Bones() {
    // Left lies at negative x, in step with the -1 that OnBothSides passes for it.
    static const std::vector<Bone> bones{
        {"Hips", "", {0, 0.62F, 0}},
        {"Chest", "Hips", {0, 0.78F, 0}},
        {"Head", "Chest", {0, 1.1F, 0}},
        {"LeftArm", "Chest", {-0.25F, 1.02F, 0}},
        {"LeftForearm", "LeftArm", {-0.25F, 0.82F, 0}},
        {"RightArm", "Chest", {0.25F, 1.02F, 0}},
        {"RightForearm", "RightArm", {0.25F, 0.82F, 0}},
        {"LeftThigh", "Hips", {-0.1F, 0.6F, 0}},
        {"LeftShin", "LeftThigh", {-0.1F, 0.33F, 0}},
        {"RightThigh", "Hips", {0.1F, 0.6F, 0}},
        {"RightShin", "RightThigh", {0.1F, 0.33F, 0}},
    };
    return bones;
}

// The name must be in the table, since the result of the search is dereferenced directly. The
// table is static, so the reference stays valid.
const Bone& BoneNamed(const std::string& name) {
    return *std::ranges::find(Bones(), name, &Bone::name);
}

// Climbs to the root, so LeftForearm gives "Hips/Chest/LeftArm/LeftForearm".
std::string PathOf(const Bone& bone) {
    return bone.parent.empty() ? bone.name : PathOf(BoneNamed(bone.parent)) + "/" + bone.name;
}

// A subtraction is enough because no bone is turned at rest: LeftForearm gives (0, -0.2, 0), up to
// rounding.
Vector3 OffsetOf(const Bone& bone) {
    return bone.parent.empty() ? bone.joint : bone.joint - BoneNamed(bone.parent).joint;
}

// Holds all bones, even for a part that uses one, so that the paths in a skin or a track have
// their nodes in the same file.
GltfWriter SkeletonModel() {
    GltfWriter model;
    for (const Bone& bone : Bones()) model.AddNode(PathOf(bone), OffsetOf(bone));
    return model;
}

/// The bones below one, as the children of an object in a template.
std::string ChildrenJson(const std::string& parent) {
    // The function calls itself for each child, and a bone without children ends this with an
    // empty list. An empty parent selects Hips, the root.
    std::vector<std::string> children;
    for (const Bone& bone : Bones()) {
        if (bone.parent != parent) continue;
        const Vector3 offset = OffsetOf(bone);
        // Doubled braces are written as single ones. The three at the end close placeholder 4 and
        // then the object.
        children.push_back(Format(R"({{"name": "{0}", "position": [{1}, {2}, {3}], "children": {4}}})", bone.name,
                                  offset.x, offset.y, offset.z, ChildrenJson(bone.name)));
    }
    return fmt::format("[{0}]", fmt::join(children, ",\n"));
}

// The component is an argument and not part of the format string, so its own braces are written as
// they are.
std::string TemplateJson(const std::string& name, const std::string& component) {
    return Format(R"({{"name": "{0}", "components": [{1}], "children": {2}}})", name, component, ChildrenJson(""));
}

/// A skinned mesh that is put together from solids in the character's space. It names only the bones that it uses.
class Part {
public:
    // With the same bone twice, the first influence gets the weight 1 and the second 0.
    Part& Rigid(const std::string& bone, const MeshBuilder& solid) { return Add(solid, bone, bone); }
    /// A solid that hangs on both a bone and its parent, and bends softly at the joint between them.
    Part& Bending(const std::string& bone, const MeshBuilder& solid) {
        return Add(solid, BoneNamed(bone).parent, bone);
    }

    // To be called once the last solid is added, as both files show the part as it is now. The
    // template lists the bones in the order of their slots, because the influences in the mesh
    // refer to them by slot.
    void Write(const Content& content, const std::string& name) const {
        content.Write("Roles/Wanderer/Meshes/" + name + ".glb",
                      SkeletonModel().AddMesh(name, shape_, skin_, bonePaths_).Glb());
        const std::string renderer = fmt::format(
            R"({{"type": "SkinnedMeshRenderer", "sharedMesh": {{"asset": "Roles/Wanderer/Meshes/{0}"}},
 "sharedMaterials": [{{"asset": "Roles/Wanderer/Paint"}}], "bones": ["{1}"]}})",
            name, fmt::join(bonePaths_, R"(", ")"));
        content.Write("Roles/Wanderer/" + name + ".template", TemplateJson(name, renderer));
    }

private:
    Part& Add(const MeshBuilder& solid, const std::string& innerName, const std::string& outerName) {
        constexpr float kBend = 0.14F;
        const Bone& inner = BoneNamed(innerName);
        const Bone& outer = BoneNamed(outerName);
        // Tells on which side of the joint the outer bone lies: above for Chest over Hips, below
        // for a forearm or a shin. Only heights are compared, so a bending bone needs a joint
        // higher or lower than its parent's.
        const float outwards = outer.joint.y > inner.joint.y ? 1 : -1;
        engine::Geometry shape = solid.Shape();
        for (engine::Vertex& vertex : shape.vertices) {
            if (vertex.normal.y < 0) vertex.normal.y *= 0.1F;  // a chin in full shade would look like a beard
            const float beyond = (vertex.position.y - outer.joint.y) * outwards;
            // The weight passes from the inner to the outer bone over 0.14, half of it at the
            // joint. LeftShin has its joint at 0.33, so a vertex at height 0.3 is 0.03 beyond it
            // and belongs to the shin by about 0.71. From 0.07 beyond, the shin has it all.
            const float share = innerName == outerName ? 0 : engine::Clamp01(0.5F + beyond / kBend);
            // One entry for each vertex, in the order in which the vertices are appended, or
            // weights would fall on the wrong ones. Braces are evaluated from left to right, so a
            // new inner bone gets its slot before the outer one.
            skin_.influences.push_back({{{SlotOf(inner), 1 - share}, {SlotOf(outer), share}}});
        }
        shape_.Append(shape);
        // The solids count as one mesh without divisions, to go with the single material in the
        // renderer.
        shape_.subMeshStarts.clear();
        return *this;
    }

    // Gives the index of a bone in `bonePaths_`, adding the bone at its first use. Paths and bind
    // poses grow together, so one slot is good for both.
    std::uint32_t SlotOf(const Bone& bone) {
        const auto slot = static_cast<std::uint32_t>(std::ranges::find(bonePaths_, PathOf(bone)) - bonePaths_.begin());
        if (slot < bonePaths_.size()) return slot;
        bonePaths_.push_back(PathOf(bone));
        // The inverse of the bone's rest pose, which is a mere shift: it brings the joint to the
        // origin.
        skin_.bindPoses.push_back(engine::Compose(-bone.joint, {}, Vector3(1)));
        return slot;
    }

    engine::Geometry shape_;
    engine::Skin skin_;
    std::vector<std::string> bonePaths_;
};

/// Calls `make` with "Left" and -1, and with "Right" and 1.
void OnBothSides(const std::function<void(const std::string& side, float x)>& make) {
    make("Left", -1);
    make("Right", 1);
}

// Looks along positive z. The pairs of a profile are a radius and a height over the base, and a
// radius of 0 closes the solid. The nose is turned by 90 degrees about x to point forwards.
MeshBuilder Face() {
    MeshBuilder face;
    face.Lathe({0, 1.08F, 0}, {{0, 0}, {0.15F, 0.02F}, {0.24F, 0.12F}, {0.26F, 0.26F}, {0.23F, 0.38F}}, 10, kSkin)
        .Lathe({0, 1.26F, 0.22F}, {{0.035F, 0}, {0, 0.07F}}, 4, Rgb(0xEDB188), {90, 0, 0})
        .Box({0, 1.185F, 0.222F}, {0.07F, 0.014F, 0.02F}, Rgb(0xA5503F));
    OnBothSides([&](const std::string& /*side*/, float x) {
        face.Box({x * 0.1F, 1.31F, 0.226F}, {0.045F, 0.08F, 0.03F}, Rgb(0x2B2230), {0, x * 20, 0})
            .Box({x * 0.108F, 1.33F, 0.24F}, {0.016F, 0.022F, 0.01F}, engine::kWhite, {0, x * 20, 0})
            .Box({x * 0.155F, 1.235F, 0.186F}, {0.06F, 0.03F, 0.02F}, Rgb(0xF09A88), {0, x * 42, 0});
    });
    return face;
}

// The chain ends in a reference to a temporary Part, which is copied into the result before the
// temporary ends. The turns of -12 degrees lean the hat back and lift the front of its brim off
// the face.
Part Cap() {
    return Part().Rigid(
        "Head", Face()
                    .Lathe({0, 1.17F, -0.07F}, {{0, 0}, {0.22F, 0}, {0.27F, 0.14F}, {0.25F, 0.3F}}, 10, kHair)
                    .Lathe({0, 1.38F, 0}, {{0.2F, 0}, {0.272F, 0}, {0.25F, 0.08F}}, 10, kHair, {-8, 0, 0})
                    .Lathe({0, 1.43F, -0.02F}, {{0, 0}, {0.37F, 0}, {0.25F, 0.06F}}, 10, kScarlet, {-12, 0, 0})
                    .Lathe({0, 1.47F, -0.03F}, {{0.255F, 0}, {0.235F, 0.06F}}, 10, kGold, {-12, 0, 0})
                    .Lathe({0, 1.52F, -0.04F}, {{0.235F, 0}, {0.15F, 0.15F}, {0, 0.23F}}, 10, kScarlet, {-12, 0, 0})
                    .Lathe({0.2F, 1.5F, 0}, {{0, 0}, {0.05F, 0.2F}, {0, 0.38F}}, 4, kLinen, {-35, 0, -22}));
}

Part Helmet() {
    MeshBuilder head = Face();
    head.Lathe({0, 1.17F, -0.09F}, {{0, 0}, {0.245F, 0}, {0.24F, 0.23F}}, 10, Rgb(0x8E99A8))
        .Lathe({0, 1.38F, -0.015F}, {{0, 0}, {0.305F, 0}, {0.3F, 0.06F}, {0, 0.06F}}, 10, kGold)
        .Lathe({0, 1.44F, -0.015F}, {{0.285F, 0}, {0.24F, 0.13F}, {0.12F, 0.22F}, {0, 0.25F}}, 10, kSteel);
    OnBothSides([&](const std::string& /*side*/, float x) {
        // Tilted 65 degrees outwards, the first piece ends near 0.37 aside and 1.57 up, about
        // where the second starts and turns upwards.
        head.Lathe({x * 0.22F, 1.5F, 0}, {{0.07F, 0}, {0.055F, 0.16F}, {0, 0.17F}}, 6, kLinen, {0, 0, x * -65})
            .Lathe({x * 0.35F, 1.55F, 0}, {{0, -0.02F}, {0.055F, 0.02F}, {0, 0.22F}}, 6, kLinen, {0, 0, x * -15});
    });
    return Part().Rigid("Head", head);
}

Part Tunic() {
    Part part;
    // The joint is at 0.78, so the cloth follows Hips below 0.71 and Chest above 0.85.
    part.Bending("Chest",
                 MeshBuilder()
                     .Lathe({}, {{0, 0.53F}, {0.25F, 0.53F}, {0.18F, 0.72F}, {0.2F, 0.95F}, {0.12F, 1.08F}}, 8, kCloth)
                     .Lathe({}, {{0, 0.5F}, {0.262F, 0.5F}, {0.245F, 0.555F}}, 8, kLinen)
                     .Lathe({}, {{0.205F, 0.68F}, {0.195F, 0.76F}, {0, 0.76F}}, 8, kDarkLeather)
                     .Box({0, 0.72F, 0.195F}, {0.09F, 0.09F, 0.03F}, kGold));
    part.Rigid("Chest", MeshBuilder()
                            .Lathe({}, {{0, 1}, {0.19F, 1.02F}, {0.2F, 1.07F}, {0.1F, 1.12F}}, 8, kScarlet)
                            .Box({0.08F, 0.94F, 0.19F}, {0.08F, 0.17F, 0.03F}, kScarlet, {0, 15, 8})
                            .Box({0, 0.86F, -0.25F}, {0.3F, 0.28F, 0.16F}, kLeather)
                            .Box({0, 0.95F, -0.255F}, {0.32F, 0.12F, 0.18F}, kDarkLeather)
                            .Box({0, 0.89F, -0.345F}, {0.05F, 0.06F, 0.02F}, kGold));
    OnBothSides([&](const std::string& side, float x) {
        const Vector3 base(x * 0.25F, 0, 0);
        // The elbow at 0.82 bends the sleeve between 0.89 and 0.75. Cuff and hand end at 0.73 and
        // so move with the forearm alone.
        part.Bending(side + "Forearm",
                     MeshBuilder()
                         .Lathe(base, {{0.062F, 0.72F}, {0.064F, 0.82F}, {0.08F, 0.99F}, {0, 1.06F}}, 6, kCloth)
                         .Lathe(base, {{0, 0.67F}, {0.075F, 0.67F}, {0.072F, 0.73F}, {0, 0.73F}}, 6, kLinen)
                         .Lathe(base, {{0, 0.55F}, {0.055F, 0.58F}, {0.062F, 0.63F}, {0.04F, 0.68F}}, 6, kSkin));
    });
    return part;
}

Part Boots() {
    Part part;
    OnBothSides([&](const std::string& side, float x) {
        const Vector3 base(x * 0.1F, 0, 0);
        // The knee at 0.33 bends the trousers between 0.4 and 0.26. The boot reaches up to 0.26
        // and stays stiff.
        part.Bending(
            side + "Shin",
            MeshBuilder()
                .Lathe(base, {{0.065F, 0.22F}, {0.075F, 0.33F}, {0.085F, 0.42F}, {0.09F, 0.62F}}, 6, Rgb(0x4A4660))
                .Lathe(base, {{0.075F, 0.03F}, {0.072F, 0.2F}}, 6, kLeather)
                .Lathe(base, {{0, 0.19F}, {0.088F, 0.19F}, {0.095F, 0.26F}, {0, 0.26F}}, 6, kDarkLeather)
                .Box(base + Vector3(0, 0.065F, 0.05F), {0.135F, 0.08F, 0.23F}, kLeather)
                .Box(base + Vector3(0, 0.015F, 0.045F), {0.15F, 0.03F, 0.255F}, kDarkLeather));
    });
    return part;
}

/// A looping movement, made from functions of an angle that goes round once.
class Cycle {
public:
    using Wave = std::function<Vector3(float phase)>;

    explicit Cycle(float seconds) : seconds_(seconds) {}

    // The angles become the bone's whole local rotation, which needs no rest value added because
    // no bone is turned at rest.
    void Turn(const std::string& bone, const Wave& degrees) {
        Sample(bone, Track::Property::Rotation, [&](float phase) {
            const engine::Quaternion turn = engine::FromEuler(degrees(phase));
            return engine::Vector4(turn.x, turn.y, turn.z, turn.w);
        });
    }
    // A key holds the full position relative to the parent, so the rest offset is added. Without
    // it the bone would sit on its parent's joint.
    void Shift(const std::string& bone, const Wave& offset) {
        Sample(bone, Track::Property::Position,
               [&](float phase) { return engine::Vector4(OffsetOf(BoneNamed(bone)) + offset(phase), 0); });
    }

    void Write(const Content& content, const std::string& name, std::vector<engine::ClipEvent> events = {}) const {
        const auto clip = engine::MakeAsset<AnimationClip>(tracks_, true, std::move(events));
        content.Write("Animations/Wanderer/Animation/" + name + ".glb", SkeletonModel().AddClip(name, *clip).Glb());
    }

private:
    // Takes 25 keys for 24 steps. The last falls on a full turn and repeats the first pose, so the
    // loop closes without a jump as long as the function uses whole multiples of the phase. A
    // cycle of 0.7 seconds has a key about every 0.029 seconds.
    void Sample(const std::string& bone, Track::Property property, const std::function<engine::Vector4(float)>& at) {
        constexpr int kKeys = 24;
        Track& track = tracks_.emplace_back(Track{PathOf(BoneNamed(bone)), property});
        for (int key = 0; key <= kKeys; ++key) {
            const float share = static_cast<float>(key) / kKeys;
            track.keys.push_back({share * seconds_, at(share * 2 * std::numbers::pi_v<float>)});
        }
    }

    float seconds_;
    std::vector<Track> tracks_;
};

// A positive turn about x swings a hanging limb backwards.

Cycle Stand() {
    Cycle cycle(3);
    cycle.Shift("Chest", [](float phase) { return Vector3(0, 0.01F * std::sin(phase), 0); });
    cycle.Turn("Head", [](float phase) { return Vector3(-2 * std::sin(phase), 5 * std::cos(phase), 0); });
    // Turns about y and z change their sign with x to mirror the sides, while those about x are
    // the same for both.
    OnBothSides([&](const std::string& side, float x) {
        cycle.Turn(side + "Arm", [&](float phase) { return Vector3(3, 0, x * (13 + 2 * std::sin(phase))); });
        cycle.Turn(side + "Forearm", [](float phase) { return Vector3(-16 - 3 * std::sin(phase), 0, 0); });
        cycle.Turn(side + "Thigh", [&](float /*phase*/) { return Vector3(0, x * 10, x * 2); });
    });
    return cycle;
}

constexpr float kStride = 0.7F;  ///< the seconds of two steps

Cycle Walk() {
    Cycle cycle(kStride);
    // The doubled phase lowers the body once for each step, by 0.06 at a quarter and at three
    // quarters of the cycle, when the legs are furthest apart.
    cycle.Shift("Hips", [](float phase) { return Vector3(0, 0.03F * (std::cos(2 * phase) - 1), 0); });
    cycle.Turn("Chest", [](float phase) { return Vector3(5, 8 * std::sin(phase), 0); });
    // Takes back most of the chest's turn, which the head inherits: of 8 degrees to a side, 2
    // remain.
    cycle.Turn("Head", [](float phase) { return Vector3(-3, -6 * std::sin(phase), 0); });
    OnBothSides([&](const std::string& side, float x) {
        // At a quarter of the cycle the right thigh is at -37 degrees, furthest forwards, and the
        // left at 27, furthest back.
        cycle.Turn(side + "Thigh", [&](float phase) { return Vector3(-5 - x * 32 * std::sin(phase), 0, 0); });
        // The knee bends while its thigh swings forwards. The shift of 0.4 straightens it to 6
        // degrees before the leg is furthest forwards.
        cycle.Turn(side + "Shin",
                   [&](float phase) { return Vector3(6 + 50 * std::max(0.0F, x * std::cos(phase + 0.4F)), 0, 0); });
        // The sign is opposite to the thigh's, so each arm swings against the leg on its side.
        cycle.Turn(side + "Arm", [&](float phase) { return Vector3(x * 34 * std::sin(phase), 0, x * 13); });
        cycle.Turn(side + "Forearm", [&](float phase) { return Vector3(-32 + x * 14 * std::sin(phase), 0, 0); });
    });
    return cycle;
}

const Group kGroup([](const Content& content) {
    content.Write("Roles/Wanderer/Skeleton.template", TemplateJson("Wanderer", R"({"type": "Animator"})"));
    Cap().Write(content, "Cap");
    Helmet().Write(content, "Helmet");
    Tunic().Write(content, "Tunic");
    Boots().Write(content, "Boots");
    Stand().Write(content, "stand");
    // The events come at 0.175 and 0.525 seconds, when the right and then the left leg is furthest
    // forwards. A change to the phase of the thighs has to move them too.
    Walk().Write(content, "walk", {{kStride * 0.25F, "PlaySound", "0"}, {kStride * 0.75F, "PlaySound", "0"}});
});

}  // namespace
}  // namespace orvane::sample
