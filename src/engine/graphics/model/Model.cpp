/*
 * Turns a parsed glTF file into engine assets. `Model::Read` reads the clips first and then builds
 * a mesh for each glTF mesh: `ReadMesh` joins the geometry of its primitives, mirrored into
 * left-handed space, and `ReadSkin` adds bind poses and influences. Influences are gathered
 * primitive by primitive in the order in which the vertices were appended, since the two lists are
 * matched by position.
 */
#include "engine/graphics/model/Model.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/animation/GltfClips.h"
#include "engine/content/AssetKind.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/model/GltfFile.h"

namespace engine {
namespace {

/// Calls `take` with each vertex and the numbers that an attribute has for it, unless the primitive lacks it.
template <class Take>
void ReadAttribute(const GltfFile& file, const tinygltf::Primitive& primitive, const std::string& name,
                   std::vector<Vertex>& vertices, Take take) {
    const auto attribute = primitive.attributes.find(name);
    if (attribute == primitive.attributes.end()) return;
    // The clamp keeps the divisor below from being zero and the writes to `value` within its four
    // components.
    const int width = std::clamp(file.WidthOf(attribute->second), 1, 4);
    const std::vector<float> numbers = file.Floats(attribute->second, width);
    // Positions alone set the vertex count. With 36 numbers of width 3 there are 12 vertices, and
    // a TEXCOORD_0 of width 2 must then bring exactly 24 numbers.
    if (name == "POSITION") vertices.resize(numbers.size() / width);
    if (numbers.size() != vertices.size() * width) GltfFile::Fail(name + " is not for every vertex");

    auto number = numbers.begin();
    for (Vertex& vertex : vertices) {
        // Components that the file leaves out keep these defaults, so a colour of three numbers
        // gets an alpha of 1.
        Vector4 value(0, 0, 0, 1);
        for (int i = 0; i < width; ++i) value[i] = *number++;
        take(vertex, value);
    }
}

Geometry ReadPrimitive(const GltfFile& file, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("a model can only be made of triangles");
    Geometry geometry;
    const auto read = [&](const std::string& name, auto take) {
        ReadAttribute(file, primitive, name, geometry.vertices, take);
    };
    // This must come first: it sizes the vertex list that the other attributes are checked against
    // and written into.
    read("POSITION", [](Vertex& vertex, Vector4 value) { vertex.position = value; });
    read("NORMAL", [](Vertex& vertex, Vector4 value) { vertex.normal = value; });
    // glTF counts v from the top of the image, so it is turned over here: 0.25 becomes 0.75.
    read("TEXCOORD_0", [](Vertex& vertex, Vector4 value) { vertex.uv = {value.x, 1 - value.y}; });
    read("COLOR_0", [](Vertex& vertex, Vector4 value) { vertex.color = Pixel::From(Color::FromVector(value)); });

    // Without indices the vertices form triangles in the order they are stored, which the list 0,
    // 1, 2 and so on spells out.
    if (primitive.indices >= 0) {
        geometry.indices = file.Integers(primitive.indices, 1);
    } else {
        geometry.indices.resize(geometry.vertices.size());
        std::iota(geometry.indices.begin(), geometry.indices.end(), 0);
    }
    geometry.Check();
    return geometry;
}

// This mirror is its own inverse, so the same matrix leads into the engine's space and back out of
// it.
Matrix4 ToLeftHanded() {
    return Compose({}, {}, {-1, 1, 1});
}

std::vector<Matrix4> ReadBindPoses(const GltfFile& file, const tinygltf::Skin& skin) {
    std::vector<Matrix4> poses(skin.joints.size());
    // glTF lets a skin leave its matrices out; each joint then keeps a default-constructed one.
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<float> numbers = file.Floats(skin.inverseBindMatrices, 16);
    // Spare matrices are allowed, missing ones are not: 3 joints need at least 48 numbers.
    if (numbers.size() < poses.size() * 16) GltfFile::Fail("a bone has no bind pose");
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // The right-hand mirror takes an engine-space point back to the file's space, and the
        // left-hand one mirrors the result again. A translation of (2, 0, 0) thus becomes (-2, 0,
        // 0).
        poses[i] = ToLeftHanded() * glm::make_mat4(&numbers[i * 16]) * ToLeftHanded();
    }
    return poses;
}

void ReadInfluences(const GltfFile& file, const tinygltf::Primitive& primitive, Skin& skin) {
    const auto accessorOf = [&](const std::string& name) {
        const auto attribute = primitive.attributes.find(name);
        // Once a mesh has a skin, each of its primitives needs both attributes, or the influences
        // after it would slip onto the wrong vertices.
        if (attribute == primitive.attributes.end()) GltfFile::Fail("a skinned mesh has no " + name);
        return attribute->second;
    };
    const std::vector<std::uint32_t> bones = file.Integers(accessorOf("JOINTS_0"), 4);
    const std::vector<float> weights = file.Floats(accessorOf("WEIGHTS_0"), 4);
    if (bones.size() != weights.size()) GltfFile::Fail("its bones and weights do not match");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Both lists are flat, with four entries to a vertex: entries 0 to 3 fill the first
        // influence, and entry 4 starts the second.
        if (i % 4 == 0) skin.influences.emplace_back();
        skin.influences.back()[i % 4] = {bones[i], weights[i]};
    }
}

/// A mesh hangs on the skin of the first node that shows it with one.
void ReadSkin(const GltfFile& file, int meshIndex, Mesh& mesh) {
    const tinygltf::Model& contents = file.Contents();
    const auto node = std::ranges::find_if(
        contents.nodes, [&](const tinygltf::Node& each) { return each.mesh == meshIndex && each.skin >= 0; });
    if (node == contents.nodes.end()) return;
    Skin skin{.bindPoses = ReadBindPoses(file, GltfFile::ItemOf(contents.skins, node->skin))};
    for (const auto& primitive : contents.meshes[meshIndex].primitives) ReadInfluences(file, primitive, skin);
    mesh.SetSkin(std::move(skin));
}

Ref<Mesh> ReadMesh(const GltfFile& file, int index) {
    const tinygltf::Mesh& source = file.Contents().meshes[index];
    Geometry geometry;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        geometry.Append(ReadPrimitive(file, primitive), ToLeftHanded());
    }
    Ref<Mesh> mesh = MakeAsset<Mesh>(std::move(geometry));
    mesh->SetName(source.name);
    ReadSkin(file, index, *mesh);
    return mesh;
}

}  // namespace

Ref<Asset> Model::Read(AssetFile& file) {
    const GltfFile gltf(file.bytes);
    const std::vector<Ref<AnimationClip>> clips = ReadClips(gltf);
    // Two clips without a mesh still make a model; only a single one stands for the whole file.
    if (clips.size() == 1 && gltf.Contents().meshes.empty()) return clips.front();

    const Ref<Model> model = MakeAsset<Model>();
    // Meshes go in before clips, so `Subject` leads to a mesh whenever the file has one.
    for (int i = 0; i < std::ssize(gltf.Contents().meshes); ++i) model->parts_.emplace_back(ReadMesh(gltf, i));
    model->parts_.insert(model->parts_.end(), clips.begin(), clips.end());
    if (model->parts_.empty()) throw std::runtime_error("the model is empty");
    return model;
}

Ref<Asset> Model::Part(std::string_view name) {
    // Names may repeat, and the first match wins, so a mesh hides a clip of the same name.
    const auto part =
        std::ranges::find_if(parts_, [&](const Ref<Asset>& each) { return each && each->Name() == name; });
    return part == parts_.end() ? nullptr : *part;
}

Ref<Object> Model::Subject() {
    return parts_.front();
}

}  // namespace engine
