#include "engine/graphics/model/Model.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include <tiny_gltf.h>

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
    const int width = std::clamp(file.WidthOf(attribute->second), 1, 4);
    const std::vector<float> numbers = file.Floats(attribute->second, width);
    if (name == "POSITION") vertices.resize(numbers.size() / width);
    if (numbers.size() != vertices.size() * width)
        throw std::runtime_error("damaged model: " + name + " is not for every vertex");

    auto number = numbers.begin();
    for (Vertex& vertex : vertices) {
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
    read("POSITION", [](Vertex& vertex, Vector4 value) { vertex.position = value; });
    read("NORMAL", [](Vertex& vertex, Vector4 value) { vertex.normal = value; });
    read("TEXCOORD_0", [](Vertex& vertex, Vector4 value) { vertex.uv = {value.x, 1 - value.y}; });
    read("COLOR_0", [](Vertex& vertex, Vector4 value) { vertex.color = Pixel::From(Color::FromVector(value)); });

    if (primitive.indices >= 0) {
        geometry.indices = file.Integers(primitive.indices, 1);
    } else {
        geometry.indices.resize(geometry.vertices.size());
        std::iota(geometry.indices.begin(), geometry.indices.end(), 0);
    }
    geometry.Check();
    return geometry;
}

Ref<Mesh> ReadMesh(const GltfFile& file, const tinygltf::Mesh& source) {
    const Matrix4 toLeftHanded = Compose({}, {}, {-1, 1, 1});
    Geometry geometry;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        geometry.Append(ReadPrimitive(file, primitive), toLeftHanded);
    }
    Ref<Mesh> mesh = MakeAsset<Mesh>(std::move(geometry));
    mesh->SetName(source.name);
    return mesh;
}

}  // namespace

Ref<Asset> Model::Read(AssetFile& file) {
    const GltfFile gltf(file.bytes);
    const Ref<Model> model = MakeAsset<Model>();
    for (const tinygltf::Mesh& mesh : gltf.Contents().meshes) model->parts_.emplace_back(ReadMesh(gltf, mesh));
    if (model->parts_.empty()) throw std::runtime_error("the model is empty");
    return model;
}

Ref<Asset> Model::Part(std::string_view name) {
    const auto part =
        std::ranges::find_if(parts_, [&](const Ref<Asset>& each) { return each && each->Name() == name; });
    return part == parts_.end() ? nullptr : *part;
}

Ref<Object> Model::Subject() {
    return parts_.front();
}

}  // namespace engine
