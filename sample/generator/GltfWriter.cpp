#include "GltfWriter.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <type_traits>

#include <tiny_gltf.h>

namespace orvane::sample {
namespace {

using namespace engine;

/// One attribute's numbers for a run of vertices.
template <class Pick>
std::vector<float> Gather(const std::vector<Vertex>& vertices, Pick pick) {
    std::vector<float> numbers;
    for (const Vertex& vertex : vertices) {
        const auto value = pick(vertex);
        for (int i = 0; i < value.length(); ++i) numbers.push_back(value[i]);
    }
    return numbers;
}

/// A sub-mesh with its own vertices alone, in the file's right-handed space.
Geometry PrimitiveOf(const Geometry& shape, int subMesh) {
    Geometry part;
    std::map<std::uint32_t, std::uint32_t> places;
    for (std::uint32_t i = shape.SubMeshStart(subMesh); i < shape.SubMeshStart(subMesh + 1); ++i) {
        const auto [place, isNew] = places.try_emplace(shape.indices[i], part.vertices.size());
        if (isNew) part.vertices.push_back(shape.vertices[shape.indices[i]]);
        part.indices.push_back(place->second);
    }
    Geometry rightHanded;
    rightHanded.Append(part, Compose({}, {}, {-1, 1, 1}));
    return rightHanded;
}

}  // namespace

GltfWriter::GltfWriter() : model_(std::make_unique<tinygltf::Model>()) {
    model_->asset.version = "2.0";
    model_->buffers.resize(1);
    model_->scenes.resize(1);
    model_->defaultScene = 0;
}

GltfWriter::~GltfWriter() = default;

template <class Number>
int GltfWriter::AddAccessor(const std::vector<Number>& numbers, int width) {
    std::vector<unsigned char>& buffer = model_->buffers.front().data;
    tinygltf::BufferView& view = model_->bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = numbers.size() * sizeof(Number);
    const auto* bytes = reinterpret_cast<const unsigned char*>(numbers.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = model_->accessors.emplace_back();
    accessor.bufferView = static_cast<int>(model_->bufferViews.size()) - 1;
    accessor.componentType =
        std::is_same_v<Number, float> ? TINYGLTF_COMPONENT_TYPE_FLOAT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    accessor.type = width == 1 ? TINYGLTF_TYPE_SCALAR : width;  // the vector types are numbered by their widths
    accessor.count = numbers.size() / width;
    accessor.minValues.assign(width, INFINITY);
    accessor.maxValues.assign(width, -INFINITY);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        accessor.minValues[i % width] = std::min<double>(accessor.minValues[i % width], numbers[i]);
        accessor.maxValues[i % width] = std::max<double>(accessor.maxValues[i % width], numbers[i]);
    }
    return static_cast<int>(model_->accessors.size()) - 1;
}

GltfWriter& GltfWriter::AddMesh(const std::string& name, const Geometry& shape) {
    tinygltf::Mesh& mesh = model_->meshes.emplace_back();
    mesh.name = name;
    for (int subMesh = 0; subMesh < shape.SubMeshCount(); ++subMesh) {
        const Geometry part = PrimitiveOf(shape, subMesh);
        tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
        const auto add = [&](const char* attribute, auto pick) {
            primitive.attributes[attribute] = AddAccessor(Gather(part.vertices, pick), pick(Vertex()).length());
        };
        add("POSITION", [](const Vertex& vertex) { return vertex.position; });
        add("NORMAL", [](const Vertex& vertex) { return vertex.normal; });
        add("TEXCOORD_0", [](const Vertex& vertex) { return Vector2(vertex.uv.x, 1 - vertex.uv.y); });
        add("COLOR_0", [](const Vertex& vertex) { return vertex.color.AsColor().AsVector(); });
        primitive.indices = AddAccessor(part.indices, 1);
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
    }

    model_->scenes.front().nodes.push_back(static_cast<int>(model_->nodes.size()));
    tinygltf::Node& node = model_->nodes.emplace_back();
    node.name = name;
    node.mesh = static_cast<int>(model_->meshes.size()) - 1;
    return *this;
}

std::string GltfWriter::Glb() const {
    std::ostringstream file;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(model_.get(), file, false, true);
    return file.str();
}

}  // namespace orvane::sample
