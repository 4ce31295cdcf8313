#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/materials/PassState.h"
#include "engine/graphics/materials/RenderTexture.h"

// All that speaks OpenGL ES. An object here can only be made and used while the device is open, but may outlive it.

namespace engine {

/// The state of the device.
class Gpu {
public:
    static bool IsOpen();
    /// The display says when its context is current.
    static void SetOpen(bool open);

    /// `mirrored` swaps front and back.
    static void Apply(const PassState& state, bool mirrored);
    /// While this is on, all that is drawn lies at the far plane.
    static void PinToFarPlane(bool pinned);
    /// Wipes the scissor rectangle of the bound target.
    static void Clear(const Color* color, bool depth);
    /// Has the device start on what it has been given.
    static void Flush();
};

/// Owns the name of one object on the device.
class GpuName {
public:
    enum class Kind { Texture, Renderbuffer, Framebuffer, Buffer, VertexArray, Program };

    explicit GpuName(Kind kind);
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName();

    unsigned Value() const { return value_; }

    /// How many there are, of all kinds.
    static long LiveCount();

private:
    Kind kind_;
    unsigned value_ = 0;
};

class GpuTexture {
public:
    enum class Kind { Uploaded, Rgba8Target, Rgba4Target, DepthTarget };

    GpuTexture(int width, int height, Kind kind);

    void Upload(const Image& image, int firstRow, int endOfRows);
    void Bind(int unit, TextureFilter filter, TextureWrap wrap);

private:
    friend class GpuTarget;

    GpuName name_{GpuName::Kind::Texture};
    Kind kind_;
    bool smallerCopiesStale_ = true;
};

/// Something to draw into. The constructors throw when the device cannot make it.
class GpuTarget {
public:
    explicit GpuTarget(const TargetFormat& format);
    /// A square of depths alone, to be read as a shadow map.
    explicit GpuTarget(int side);

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Makes it the one that is drawn into.
    void Bind(PixelRect viewport, PixelRect scissor);
    /// Changes with each `Bind`; never 0.
    std::uint64_t Version() const { return version_; }

    // Each of these leaves no target bound.
    GpuTexture& Result();
    Image Read();
    /// Fills `destination`, which has one sample a pixel, with a part of this one.
    void CopyTo(GpuTarget& destination, PixelRect part);
    void CopyToWindow(int width, int height);

private:
    void Attach(const GpuName& buffer, unsigned format, unsigned attachment, int samples) const;
    void CheckAndClear();
    void BindResultForReading();

    int width_;
    int height_;
    GpuTexture result_;
    GpuName resultFrame_{GpuName::Kind::Framebuffer};
    GpuName sampledFrame_{GpuName::Kind::Framebuffer};  ///< drawn into when there are several samples a pixel
    GpuName sampledColor_{GpuName::Kind::Renderbuffer};
    GpuName depth_{GpuName::Kind::Renderbuffer};
    bool multisampled_ = false;
    std::uint64_t version_ = 1;
    std::uint64_t resolvedVersion_ = 0;
};

class GpuMesh {
public:
    GpuMesh();

    void Upload(const Geometry& geometry);
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;

private:
    GpuName layout_{GpuName::Kind::VertexArray};
    GpuName vertices_{GpuName::Kind::Buffer};
    GpuName indices_{GpuName::Kind::Buffer};
};

/// A linked pair of stages, whose uniforms are known by their places in a list of names.
class GpuProgram {
public:
    /// Throws the compiler's complaint, on one line.
    GpuProgram(const std::string& vertex, const std::string& fragment, const std::vector<std::string>& uniforms);

    void Use() const;
    /// False for a uniform that the code does not read; setting such a one does nothing.
    bool Reads(int uniform) const { return locations_[uniform] >= 0; }

    void Set(int uniform, float value) const;
    void Set(int uniform, Vector4 value) const;
    void Set(int uniform, std::span<const Matrix4> values) const;
    void Set(int uniform, const Matrix4& value) const { Set(uniform, std::span(&value, 1)); }
    void SetTextureUnit(int uniform, int unit) const;

private:
    GpuName name_{GpuName::Kind::Program};
    std::vector<int> locations_;
};

}  // namespace engine
