/*
 * Builds a glTF model in memory, one call after another, and writes it out as a single binary
 * file. Numbers go through AddAccessor into one shared buffer, and the model's parts refer to them
 * and to one another by index. AddNode notes the index of each path in nodes_, where skins and
 * clips look up their targets, so parents, bones and animated nodes must be added before what
 * names them. The change to right-handed space is a mirroring of x, applied alike to vertices,
 * nodes, bind poses and tracks.
 */
#include "GltfWriter.h"

#include <algorithm>
#include <sstream>
#include <type_traits>
#include <utility>

#include <tiny_gltf.h>

namespace orvane::sample {
namespace {

using namespace engine;

/// The numbers of the vectors that `pick` makes of some items, one after another.
template <class Number = float, class Item, class Pick>
std::vector<Number> Gather(const std::vector<Item>& items, Pick pick) {
    std::vector<Number> numbers;
    for (const Item& item : items) {
        const auto value = pick(item);
        // The vector's own length sets the count, so two items of three numbers give six in a row.
        // The cast turns bone numbers, which BonesOf returns as a vector's components, into the
        // file's integers.
        for (int i = 0; i < value.length(); ++i) numbers.push_back(static_cast<Number>(value[i]));
    }
    return numbers;
}

Matrix4 ToRightHanded() {
    // Mirrors x and leaves the rest. The matrix is its own inverse, which AddSkin relies on.
    return Compose({}, {}, {-1, 1, 1});
}

/// A sub-mesh with its own vertices alone, in the file's right-handed space.
struct Primitive {
    Primitive(const Geometry& whole, const Skin& skin, int subMesh) {
        Geometry part;
        // Leads from a vertex's number in the whole mesh to its number in this part.
        std::map<std::uint32_t, std::uint32_t> places;
        for (std::uint32_t i = whole.SubMeshStart(subMesh); i < whole.SubMeshStart(subMesh + 1); ++i) {
            const std::uint32_t vertex = whole.indices[i];
            // The size is read before the vertex is added, so it is the place that a new vertex
            // will take; a known one keeps its old place. The indices 7, 9, 7 become 0, 1, 0 with
            // two vertices.
            const auto [place, isNew] = places.try_emplace(vertex, part.vertices.size());
            part.indices.push_back(place->second);
            if (!isNew) continue;
            part.vertices.push_back(whole.vertices[vertex]);
            // Added in step with the vertices, so that both lists share their numbering. A skin
            // with influences needs one entry for each vertex of the whole mesh.
            if (!skin.influences.empty()) influences.push_back(skin.influences[vertex]);
        }
        // The shape is still empty, so the part's indices hold for it as they are.
        shape.Append(part, ToRightHanded());
    }

    Geometry shape;
    std::vector<Skin::Influences> influences;
};

Vector4 BonesOf(const Skin::Influences& four) {
    return {four[0].bone, four[1].bone, four[2].bone, four[3].bone};
}

Vector4 WeightsOf(const Skin::Influences& four) {
    return {four[0].weight, four[1].weight, four[2].weight, four[3].weight};
}

/// What the file calls a track's property, and the factors that take its values to right-handed space.
std::pair<const char*, Vector4> FileFormOf(Track::Property property) {
    // Mirroring x turns the direction of rotations about y and z but not about x, hence the signs
    // for a quaternion: (0, 0.6, 0, 0.8) becomes (0, -0.6, 0, 0.8). Scales do not change. The
    // fourth factor of the other two goes unused, as AddClip takes three numbers for them.
    if (property == Track::Property::Position) return {"translation", {-1, 1, 1, 0}};
    if (property == Track::Property::Rotation) return {"rotation", {1, -1, -1, 1}};
    return {"scale", {1, 1, 1, 0}};
}

tinygltf::Value ExtrasOf(const AnimationClip& clip) {
    using tinygltf::Value;
    Value::Array events;
    for (const ClipEvent& event : clip.Events()) {
        events.emplace_back(Value::Object{
            {"time", Value(double{event.time})}, {"method", Value(event.method)}, {"argument", Value(event.argument)}});
    }
    Value::Object extras{{"loop", Value(clip.Loops())}};
    // The list is left out when there are no events, while "loop" is always written.
    if (!events.empty()) extras.emplace("events", events);
    return Value(extras);
}

}  // namespace

GltfWriter::GltfWriter() : model_(std::make_unique<tinygltf::Model>()) {
    model_->asset.version = "2.0";
    // The one buffer, number 0, that each view of AddAccessor points into.
    model_->buffers.resize(1);
    model_->scenes.resize(1);
    model_->defaultScene = 0;
}

// Defaulted here, where the model's type is complete, as a unique_ptr needs to destroy what it
// owns.
GltfWriter::GltfWriter(GltfWriter&& other) noexcept = default;
GltfWriter::~GltfWriter() = default;

template <class Number>
int GltfWriter::AddAccessor(const std::vector<Number>& numbers, int width) {
    std::vector<unsigned char>& buffer = model_->buffers.front().data;
    tinygltf::BufferView& view = model_->bufferViews.emplace_back();
    view.buffer = 0;
    // Taken before the bytes are added, so it is where they begin. Nothing is padded, because each
    // array so far fills a multiple of 4 bytes: floats and indices take 4 each, and the 16-bit
    // joints 4 * 2 = 8 a vertex. An array that broke this could leave the floats after it
    // misaligned.
    view.byteOffset = buffer.size();
    view.byteLength = numbers.size() * sizeof(Number);
    const auto* bytes = reinterpret_cast<const unsigned char*>(numbers.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = model_->accessors.emplace_back();
    accessor.bufferView = static_cast<int>(model_->bufferViews.size()) - 1;
    accessor.componentType = std::is_same_v<Number, float> ? TINYGLTF_COMPONENT_TYPE_FLOAT
                             : sizeof(Number) == 2         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                                           : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    // The vector types are numbered by their widths.
    accessor.type = width == 1 ? TINYGLTF_TYPE_SCALAR : width == 16 ? TINYGLTF_TYPE_MAT4 : width;
    // Counts whole elements, not numbers: 12 numbers of width 3 are 4 vectors.
    accessor.count = numbers.size() / width;
    accessor.minValues.assign(width, INFINITY);
    accessor.maxValues.assign(width, -INFINITY);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The remainder picks the component: with width 3, number 7 is the y of the third vector,
        // since 7 % 3 = 1.
        accessor.minValues[i % width] = std::min<double>(accessor.minValues[i % width], numbers[i]);
        accessor.maxValues[i % width] = std::max<double>(accessor.maxValues[i % width], numbers[i]);
    }
    return static_cast<int>(model_->accessors.size()) - 1;
}

GltfWriter& GltfWriter::AddNode(const std::string& path, Vector3 localPosition) {
    // The place that the node takes when it is added below. The parent's list gets it first,
    // because adding a node may move all the others in memory.
    const int index = static_cast<int>(model_->nodes.size());
    // For "Hull/Mast/Sail" the parent is "Hull/Mast" and the name "Sail". A parent that has not
    // been added makes the lookup throw std::out_of_range.
    const std::size_t slash = path.rfind('/');
    const bool isRoot = slash == std::string::npos;
    (isRoot ? model_->scenes.front().nodes : model_->nodes[nodes_.at(path.substr(0, slash))].children).push_back(index);
    // A path that is added twice leaves both nodes in the model, and later lookups find the newer
    // one.
    nodes_[path] = index;

    tinygltf::Node& node = model_->nodes.emplace_back();
    node.name = isRoot ? path : path.substr(slash + 1);
    node.translation = {-localPosition.x, localPosition.y, localPosition.z};
    return *this;
}

GltfWriter& GltfWriter::AddMesh(const std::string& name, const Geometry& shape, const Skin& skin,
                                const std::vector<std::string>& bones) {
    tinygltf::Mesh& mesh = model_->meshes.emplace_back();
    mesh.name = name;
    for (int subMesh = 0; subMesh < shape.SubMeshCount(); ++subMesh) {
        const Primitive part(shape, skin, subMesh);
        tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
        const auto add = [&](const char* attribute, auto pick) {
            // Picking from a blank vertex tells the width of the attribute, such as 3 for a
            // position and 2 for a texture coordinate.
            primitive.attributes[attribute] = AddAccessor(Gather(part.shape.vertices, pick), pick(Vertex()).length());
        };
        add("POSITION", [](const Vertex& vertex) { return vertex.position; });
        add("NORMAL", [](const Vertex& vertex) { return vertex.normal; });
        // Texture rows count from the top in glTF, so v is turned over: 0.25 becomes 0.75.
        add("TEXCOORD_0", [](const Vertex& vertex) { return Vector2(vertex.uv.x, 1 - vertex.uv.y); });
        add("COLOR_0", [](const Vertex& vertex) { return vertex.color.AsColor().AsVector(); });
        primitive.indices = AddAccessor(part.shape.indices, 1);
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        // Without bones the mesh is rigid and gets neither joints nor weights, whatever the skin
        // holds.
        if (bones.empty()) continue;
        primitive.attributes["JOINTS_0"] = AddAccessor(Gather<std::uint16_t>(part.influences, BonesOf), 4);
        primitive.attributes["WEIGHTS_0"] = AddAccessor(Gather(part.influences, WeightsOf), 4);
    }

    AddNode(name);
    model_->nodes.back().mesh = static_cast<int>(model_->meshes.size()) - 1;
    // The last node is still the mesh's own, since AddSkin looks nodes up but adds none.
    if (!bones.empty()) model_->nodes.back().skin = AddSkin(skin, bones);
    return *this;
}

GltfWriter& GltfWriter::AddClip(const std::string& name, const AnimationClip& clip) {
    tinygltf::Animation& animation = model_->animations.emplace_back();
    animation.name = name;
    animation.extras = ExtrasOf(clip);
    for (const Track& track : clip.Tracks()) {
        const auto [property, factors] = FileFormOf(track.property);
        const int width = track.property == Track::Property::Rotation ? 4 : 3;
        std::vector<float> times;
        std::vector<float> values;
        for (const Track::Key& key : track.keys) {
            times.push_back(key.time);
            // A position of (2, 1, 0) is written as (-2, 1, 0).
            for (int i = 0; i < width; ++i) values.push_back(key.value[i] * factors[i]);
        }
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        // The sampler is added only further down, so the present count is its index, and channel
        // and sampler share their number.
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = nodes_.at(track.path);
        channel.target_path = property;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = AddAccessor(times, 1);
        sampler.output = AddAccessor(values, width);
        sampler.interpolation = track.stepped ? "STEP" : "LINEAR";
    }
    return *this;
}

int GltfWriter::AddSkin(const Skin& skin, const std::vector<std::string>& bones) {
    std::vector<float> poses;
    for (const Matrix4& pose : skin.bindPoses) {
        // Mirrors a point back, applies the pose and mirrors the result again, so a shift of 2
        // along x becomes -2 while shifts along y and z stay.
        const Matrix4 rightHanded = ToRightHanded() * pose * ToRightHanded();
        // The file wants matrices column by column, and the first index is the column: number 13
        // is [3][1], the shift along y.
        for (int i = 0; i < 16; ++i) poses.push_back(rightHanded[i / 4][i % 4]);
    }
    tinygltf::Skin& written = model_->skins.emplace_back();
    written.inverseBindMatrices = AddAccessor(poses, 16);
    // The order matters: a vertex names its bones by their place in this list, and the pose at the
    // same place belongs to that bone.
    for (const std::string& bone : bones) written.joints.push_back(nodes_.at(bone));
    return static_cast<int>(model_->skins.size()) - 1;
}

std::string GltfWriter::Glb() const {
    std::ostringstream file;
    // The last two arguments ask for no indentation and for the binary form.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(model_.get(), file, false, true);
    return file.str();
}

}  // namespace orvane::sample
