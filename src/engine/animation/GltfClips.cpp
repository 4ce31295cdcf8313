/*
 * Turns each animation of a glTF file into an `AnimationClip`. `ReadClips` builds one `NodeTree`
 * for the whole file, and `ReadClip` uses it to name the object that each channel moves by its
 * path. `ReadKeys` pairs the sampler's times with its values, which `ToLeftHanded` mirrors on the
 * way.
 */
#include "engine/animation/GltfClips.h"

#include <optional>
#include <string>
#include <utility>

#include <tiny_gltf.h>

#include "engine/core/objects/Data.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/model/GltfFile.h"

namespace engine {
namespace {

using Property = Track::Property;

/// The nodes of a file, which know only their children.
class NodeTree {
public:
    // Keeps a reference to `nodes`, which must outlive the tree.
    explicit NodeTree(const std::vector<tinygltf::Node>& nodes) : nodes_(nodes), parents_(nodes.size(), kNone) {
        for (std::size_t node = 0; node < nodes.size(); ++node) {
            for (const int child : nodes[node].children) {
                // Called only for its check of the index, which the next line uses unchecked.
                GltfFile::ItemOf(nodes, child);
                parents_[child] = static_cast<int>(node);
            }
        }
    }

    std::string PathOf(int node) const {
        std::string path = GltfFile::ItemOf(nodes_, node).name;
        // Climbs to the root and puts each parent in front: "Foot" below "Leg" below "Hip" gives
        // "Hip/Leg/Foot". Without the limit on the depth, nodes that contain each other would keep
        // it climbing for ever.
        for (int depth = 0; (node = parents_[node]) != kNone; ++depth) {
            if (depth == SceneObject::kMaxDepth) GltfFile::Fail("its nodes lie too deep, or in a circle");
            path.insert(0, nodes_[node].name + "/");
        }
        return path;
    }

private:
    static constexpr int kNone = -1;

    const std::vector<tinygltf::Node>& nodes_;
    std::vector<int> parents_;
};

std::optional<Property> PropertyNamed(std::string_view name) {
    if (name == "translation") return Property::Position;
    if (name == "rotation") return Property::Rotation;
    if (name == "scale") return Property::Scale;
    return std::nullopt;
}

// Mirrors along x, so the position (1, 2, 3) becomes (-1, 2, 3). A turn about x looks the same in
// that mirror, while turns about y and z reverse, hence the two signs. The file stores a rotation
// as x, y, z, w, but the constructor takes w first.
Vector4 ToLeftHanded(Property property, const float* numbers) {
    if (property == Property::Position) return {-numbers[0], numbers[1], numbers[2], 0};
    if (property == Property::Scale) return {numbers[0], numbers[1], numbers[2], 0};
    const Quaternion turn = glm::normalize(Quaternion(numbers[3], numbers[0], -numbers[1], -numbers[2]));
    return {turn.x, turn.y, turn.z, turn.w};
}

std::vector<Track::Key> ReadKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler, Property property) {
    const int width = property == Property::Rotation ? 4 : 3;
    const std::vector<float> times = file.Floats(sampler.input, 1);
    const std::vector<float> numbers = file.Floats(sampler.output, width);
    // A spline's key has its value between two tangents, which are passed over.
    const std::size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    // The indexing below relies on this. Two rotation keys of a spline need 2 * 3 * 4 = 24
    // numbers.
    if (numbers.size() != times.size() * valuesPerKey * width) GltfFile::Fail("a clip's times and values do not match");

    std::vector<Track::Key> keys;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Halving `valuesPerKey` gives 1 for a spline, the middle value, and 0 otherwise. Key 1 of
        // a rotation spline thus starts at (1 * 3 + 1) * 4 = 16.
        keys.push_back({times[i], ToLeftHanded(property, &numbers[(i * valuesPerKey + valuesPerKey / 2) * width])});
    }
    return keys;
}

Ref<AnimationClip> ReadClip(const GltfFile& file, const tinygltf::Animation& source, const NodeTree& nodes) {
    std::vector<Track> tracks;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        const std::optional<Property> property = PropertyNamed(channel.target_path);
        // A channel for something else, such as morph weights, is left out, and the rest of the
        // clip is still read.
        if (!property) continue;
        const tinygltf::AnimationSampler& sampler = GltfFile::ItemOf(source.samplers, channel.sampler);
        tracks.push_back({nodes.PathOf(channel.target_node), *property, ReadKeys(file, sampler, *property),
                          sampler.interpolation == "STEP"});
    }
    // Without an object in the extras an empty one is parsed, so the defaults hold: no loop and no
    // events.
    const Data extras = Data::Parse(source.extras.IsObject() ? source.extras_json_string : "{}", source.name);
    Ref<AnimationClip> clip = MakeAsset<AnimationClip>(std::move(tracks), extras.Get("loop", false),
                                                       extras.Get<std::vector<ClipEvent>>("events", {}));
    clip->SetName(source.name);
    return clip;
}

}  // namespace

std::vector<Ref<AnimationClip>> ReadClips(const GltfFile& file) {
    const NodeTree nodes(file.Contents().nodes);
    std::vector<Ref<AnimationClip>> clips;
    for (const tinygltf::Animation& source : file.Contents().animations) clips.push_back(ReadClip(file, source, nodes));
    return clips;
}

}  // namespace engine
