#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/objects/Asset.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/materials/PassState.h"
#include "engine/graphics/materials/Texture.h"

namespace engine {

class GpuProgram;

// Render queues: a lower one draws first. Those above `kLastOpaqueQueue` draw after all others, from far to near.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

/// What a shader's property holds. A colour is a vector; an empty texture reads as white.
using ShaderValue = std::variant<float, Vector4, Matrix4, Ref<Texture>>;

/// How closely a lit pass works out its light.
enum class Shading { PerVertex, PerPixel, Shadowed };

/// How surfaces are drawn: a JSON head that describes properties and passes, a line "---", and GLSL ES 3.00.
///
///     {"name": "Tinted", "queue": 3000, "properties": {"_MainTex": "texture", "_Color": [1, 1, 1, 1]},
///      "passes": [{"fragment": "Shade", "blend": "Alpha", "depthWrite": false, "cull": "None"}]}
///     ---
///     vec4 Shade() { return texture(_MainTex, uv) * color * _Color; }
///
/// `docs/formats.md` tells the rest. A pass is compiled when it is first drawn; a failure gives one error line that
/// names the file, and the shader then draws nothing. Main thread only.
class Shader final : public Asset {
public:
    struct Property {
        std::string name;
        ShaderValue fallback;
    };

    struct Pass {
        std::string vertex;    ///< a function that runs after the standard vertex stage; may be empty
        std::string fragment;  ///< the function that answers the colour
        PassState state;
        int detail = 0;
        bool lit = false;  ///< whether it calls `Lighting()`, and so has a program for each `Shading`
        std::array<std::unique_ptr<GpuProgram>, 3> programs;
    };

    /// Throws a `ContentError` that names `fileName` when the head is unusable.
    Shader(std::string_view source, std::string fileName);
    ~Shader() override;

    /// Reads a ".shader" file.
    static Ref<Asset> Read(AssetFile& file);
    /// Makes a shader from source that stands in the code.
    static Ref<Shader> FromSource(std::string_view source);

    /// One of the engine's own, or empty. All but "Sky" have "_MainTex" and "_Color", and take the vertex colour:
    /// "Unlit" and "Lit" are opaque and in the fog, "Transparent" and "Additive" blend, "Copy" overwrites whatever the
    /// depth. "Sky" has "_TopColor", "_HorizonColor" and "_BottomColor".
    static Ref<Shader> BuiltIn(std::string_view name);

    /// Of a shader's passes only those are used whose "detail" is the highest that does not exceed this.
    static int MaximumDetail();
    static void SetMaximumDetail(int detail);

    /// The name in the head, which may differ from the file's.
    const std::string& FullName() const { return fullName_; }
    int Queue() const { return queue_; }
    /// Empty when the shader has no such tag.
    std::string_view Tag(std::string_view name) const;
    const std::vector<Property>& Properties() const { return properties_; }
    const Property* FindProperty(std::string_view name) const;
    /// Whether any pass is lit.
    bool IsLit() const;

    /// Whether every pass compiles, which it tries at once. Without a display none is known to fail.
    bool IsSupported();

    /// The passes in use, in order.
    std::vector<Pass*> ActivePasses();
    /// A pass's program, or null when it does not compile. The display must be open.
    GpuProgram* ProgramOf(Pass& pass, Shading shading);

private:
    void OnUnload() override;
    void ReadHead(const Data& head);

    std::string fileName_;
    std::string fullName_;
    std::string code_;
    int firstCodeLine_ = 1;
    int queue_ = kOpaqueQueue;
    TextMap<std::string> tags_;
    std::vector<Property> properties_;
    std::vector<Pass> passes_;
    bool failed_ = false;
};

}  // namespace engine
