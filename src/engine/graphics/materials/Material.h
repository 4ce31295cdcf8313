#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/objects/Asset.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/materials/Shader.h"

namespace engine {

/// A shader with values for its properties. A value that was not set is the shader's default; one that the shader
/// lacks is kept, for a shader given later. Main thread only.
class Material final : public Asset {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kMainColor = "_Color";

    /// Without a shader it draws nothing.
    explicit Material(Ref<Shader> shader);

    /// Reads a ".material" file.
    static Ref<Asset> Read(AssetFile& file);

    /// A new material with the same shader, values and queue.
    Ref<Material> Copy() const;

    /// The shader's queue, unless another was set.
    int RenderQueue() const;
    /// -1 goes back to the shader's.
    void SetRenderQueue(int queue);

    /// Whether the shader has the property.
    bool HasProperty(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value.AsVector()); }
    void SetMatrix(std::string_view name, const Matrix4& value) { Set(name, value); }
    void SetTexture(std::string_view name, Texture* value) { Set(name, Ref<Texture>(value)); }

    // These answer zero, the identity or none for a property that is missing or of another kind.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const { return Color::FromVector(GetVector(name)); }
    Matrix4 GetMatrix(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    /// A texture is read at its coordinates × scale + offset.
    Vector2 TextureScale(std::string_view name) const;
    Vector2 TextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    Ref<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }
    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(Color color) { SetColor(kMainColor, color); }

    /// What is drawn with for one of the shader's properties; always of that property's kind.
    const ShaderValue& ValueOf(const Shader::Property& property) const;

    /// A texture's scale, then its offset.
    Vector4 Tiling(std::string_view name) const;

    Ref<Shader> shader;

private:
    void OnUnload() override;
    void Set(std::string_view name, ShaderValue value);
    template <class T>
    T Get(std::string_view name) const;

    TextMap<ShaderValue> values_;
    TextMap<Vector4> tilings_;
    std::optional<int> queue_;
};

}  // namespace engine
