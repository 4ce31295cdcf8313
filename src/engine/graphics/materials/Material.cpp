/*
 * Keeps the values, tilings and draw queue that a material lays over its shader, and builds such a
 * material from JSON. Reading goes in a fixed order: the shader first, since its properties decide
 * how each value is parsed, then the values, then the sampling, which needs the textures just set.
 * Lookups go through the shader's property when it has one and fall back to the stored values
 * otherwise.
 */
#include "engine/graphics/materials/Material.h"

#include <utility>

#include "engine/content/AssetKind.h"

namespace engine {
namespace {

constexpr Vector4 kPlainTiling{1, 1, 0, 0};

Ref<Shader> ReadShader(const Data& value) {
    // Text names a built-in shader; anything else is read as a reference to a shader asset.
    Ref<Shader> shader = value.IsText() ? Shader::BuiltIn(value.As<std::string>()) : value.As<Ref<Shader>>();
    if (!shader) value.Fail("no such shader");
    return shader;
}

void ReadProperty(Material& material, const std::string& name, const Data& value) {
    const Shader::Property* property = material.shader->FindProperty(name);
    if (!property) value.Fail("the shader has no such property");
    // The kind of the shader's default decides how the JSON is read, so a stored value has the
    // same kind and passes the check in ValueOf.
    if (std::holds_alternative<float>(property->fallback)) {
        material.SetFloat(name, value.As<float>());
    } else if (std::holds_alternative<Vector4>(property->fallback)) {
        // A colour may be written as text, such as "#3F7FD6", or as an array of numbers.
        material.SetVector(name, value.IsText() ? value.As<Color>().AsVector() : value.As<Vector4>());
    } else if (std::holds_alternative<Ref<Texture>>(property->fallback)) {
        material.SetTexture(name, value.As<Ref<Texture>>().Get());
    } else {
        value.Fail("a matrix can only be set while the game runs");
    }
}

// Scale and offset belong to this material, but wrap and filter are written to the texture itself,
// so other materials that use it see them too.
void ReadSampling(Material& material, const std::string& name, const Data& entry) {
    entry.Allow({"scale", "offset", "wrap", "filter"});
    const Ref<Texture> texture = material.GetTexture(name);
    if (!texture) entry.Fail("the material has no such texture");
    material.SetTextureScale(name, entry.Get("scale", Vector2(1)));
    material.SetTextureOffset(name, entry.Get("offset", Vector2(0)));
    texture->wrap = entry.Get("wrap", texture->wrap);
    texture->filter = entry.Get("filter", texture->filter);
}

}  // namespace

Material::Material(Ref<Shader> shader) : shader(std::move(shader)) {}

Ref<Asset> Material::Read(AssetFile& file) {
    const Data data = file.Json();
    data.Allow({"shader", "queue", "properties", "sampling"});
    const Ref<Material> material = MakeAsset<Material>(ReadShader(data.At("shader")));
    // Without a "queue" the -1 leaves queue_ empty, so RenderQueue keeps following the shader.
    material->SetRenderQueue(data.Get("queue", -1));
    if (const std::optional<Data> properties = data.Find("properties")) {
        for (const auto& [name, value] : properties->Members()) ReadProperty(*material, name, value);
    }
    if (const std::optional<Data> sampling = data.Find("sampling")) {
        for (const auto& [name, entry] : sampling->Members()) ReadSampling(*material, name, entry);
    }
    return material;
}

Ref<Material> Material::Copy() const {
    Ref<Material> copy = MakeAsset<Material>(shader);
    copy->SetName(Name());
    // Texture values are references, so both materials point at the same textures.
    copy->values_ = values_;
    copy->tilings_ = tilings_;
    copy->queue_ = queue_;
    return copy;
}

int Material::RenderQueue() const {
    return queue_.value_or(shader ? shader->Queue() : kOpaqueQueue);
}

void Material::SetRenderQueue(int queue) {
    queue_ = queue == -1 ? std::nullopt : std::optional(queue);
}

bool Material::HasProperty(std::string_view name) const {
    return shader && shader->FindProperty(name) != nullptr;
}

template <class T>
T Material::Get(std::string_view name) const {
    // Stays null when neither the shader nor values_ knows the name; get_if then answers null and
    // the result is T(). If "_Color" is a vector in the shader but a float was stored, GetVector
    // answers the shader's default and GetFloat answers 0.
    const ShaderValue* value = nullptr;
    if (const Shader::Property* property = shader ? shader->FindProperty(name) : nullptr) {
        value = &ValueOf(*property);
    } else if (const auto kept = values_.find(name); kept != values_.end()) {
        value = &kept->second;
    }
    const T* found = std::get_if<T>(value);
    return found ? *found : T();
}

float Material::GetFloat(std::string_view name) const {
    return Get<float>(name);
}

Vector4 Material::GetVector(std::string_view name) const {
    return Get<Vector4>(name);
}

Matrix4 Material::GetMatrix(std::string_view name) const {
    return Get<Matrix4>(name);
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    return Get<Ref<Texture>>(name);
}

Vector2 Material::TextureScale(std::string_view name) const {
    return Tiling(name);
}

Vector2 Material::TextureOffset(std::string_view name) const {
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    // Both halves share one entry, so the other half is read back before the entry is replaced.
    // Scale (2, 2) followed by offset (0.5, 0) gives {2, 2, 0.5, 0}.
    tilings_.insert_or_assign(std::string(name), Vector4(scale, TextureOffset(name)));
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    tilings_.insert_or_assign(std::string(name), Vector4(TextureScale(name), offset));
}

const ShaderValue& Material::ValueOf(const Shader::Property& property) const {
    const auto value = values_.find(property.name);
    // A value of another kind, perhaps set for an earlier shader, is ignored but stays stored. The
    // reference returned points into values_ or into the property, so it must not outlive either.
    const bool usable = value != values_.end() && value->second.index() == property.fallback.index();
    return usable ? value->second : property.fallback;
}

Vector4 Material::Tiling(std::string_view name) const {
    const auto tiling = tilings_.find(name);
    return tiling == tilings_.end() ? kPlainTiling : tiling->second;
}

// Tilings and queue stay; without a shader, RenderQueue then answers the queue that was set, or
// kOpaqueQueue.
void Material::OnUnload() {
    values_.clear();
    shader = nullptr;
}

void Material::Set(std::string_view name, ShaderValue value) {
    if (const auto known = values_.find(name); known != values_.end()) {
        known->second = std::move(value);
    } else {
        values_.emplace(name, std::move(value));
    }
}

}  // namespace engine
