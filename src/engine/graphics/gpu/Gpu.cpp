/*
 * Wraps OpenGL ES 3 in objects that own their device names and in a few calls that set its global
 * state. GpuName makes and deletes one name, and textures, targets, meshes and programs are built
 * from such names. SetOpen(true) must come before any of them, as a name cannot be made while the
 * device is closed. Costly steps are put off until needed: a texture makes its smaller copies on
 * binding, and a multisampled target is resolved when its result is asked for. Most calls act on
 * whatever is bound at the time, so the order of the bindings matters throughout.
 */
#include "engine/graphics/gpu/Gpu.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/Statistics.h"

namespace engine {
namespace {

/// Textures are made and filled on a unit that no shader reads, so that this can happen between two bindings.
constexpr int kWorkUnit = 31;

bool deviceOpen = false;
long liveNames = 0;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    switch (blend) {
        case Blend::Off: break;
        case Blend::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

// Less-or-equal lets a surface drawn twice pass on its own depth, and lets geometry pinned to the
// far plane pass where the depth is still at its cleared value of 1.
GLenum DepthFunction(DepthTest test) {
    if (test == DepthTest::Always) return GL_ALWAYS;
    return test == DepthTest::Greater ? GL_GREATER : GL_LEQUAL;
}

// Leaves the unit active, so the texture calls that follow act on this texture.
void BindTexture(int unit, const GpuName& name) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name.Value());
}

GLenum StorageOf(GpuTexture::Kind kind) {
    if (kind == GpuTexture::Kind::DepthTarget) return GL_DEPTH_COMPONENT24;
    return kind == GpuTexture::Kind::Rgba4Target ? GL_RGBA4 : GL_RGBA8;
}

// Zero stands for no multisampling and is the answer for a wish of 1 or less. A wish of 8 on a
// device that allows 4 gives 4.
int SamplesUpToTheLimit(int wanted) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &limit);
    return wanted > 1 ? std::min(wanted, limit) : 0;
}

// Copies between the frames the caller has bound for reading and drawing. A blit obeys the
// scissor, which is therefore switched off; GpuTarget::Bind sets it anew.
void Blit(PixelRect from, int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// Offsets into a bound buffer travel as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Bytes are normalised, so a colour value of 255 reaches the shader as 1.0, while floats pass
// unchanged. The pointer is recorded in the bound vertex array together with the bound vertex
// buffer.
void DescribeAttribute(GLuint place, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(place);
    glVertexAttribPointer(place, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void Fill(GLenum target, const GpuName& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Value());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

// Shaders and programs share this, since their log readers have the same signature. A log beyond
// the array is cut off, and its lines are joined into one: "a" and "b" become "a; b".
std::string Complaint(GLuint name, PFNGLGETSHADERINFOLOGPROC readLog) {
    std::array<char, 1024> log{};
    readLog(name, log.size(), nullptr, log.data());
    return ReplaceAll(Trim(log.data()), "\n", "; ");
}

// The stage is attached before it is deleted, so deletion only marks it and its status and log can
// still be read below. If compiling fails, the program's GpuName is destroyed as the exception
// leaves the constructor, and the stage goes with it.
void AddStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);  // it now lasts as long as the program

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) throw std::runtime_error(Complaint(stage, glGetShaderInfoLog));
}

}  // namespace

bool Gpu::IsOpen() {
    return deviceOpen;
}

// Opening needs a current context, as it makes a GL call at once. Dithering is on by default in
// GL.
void Gpu::SetOpen(bool open) {
    deviceOpen = open;
    if (open) glDisable(GL_DITHER);
}

void Gpu::Apply(const PassState& state, bool mirrored) {
    ApplyBlend(state.blend);
    // GL writes no depth while the depth test is disabled, so a pass that writes with
    // DepthTest::Always still needs it enabled.
    Switch(GL_DEPTH_TEST, state.depthWrite || state.depthTest != DepthTest::Always);
    glDepthFunc(DepthFunction(state.depthTest));
    glDepthMask(state.depthWrite);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Front faces run clockwise. A mirroring transform reverses the winding on screen, so the rule
    // is reversed with it, or culling would remove the wrong side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
    glPolygonOffset(state.depthOffset, state.depthOffset);
}

// A depth range from 1 to 1 gives every fragment the depth 1, whatever its position. It stays in
// force until called with false.
void Gpu::PinToFarPlane(bool pinned) {
    glDepthRangef(pinned ? 1 : 0, 1);
}

// A wipe obeys the write masks, which an earlier Apply may have turned off, so they are opened
// first. They stay open until the next Apply. The scissor still limits the wipe, and a null colour
// leaves the colours alone.
void Gpu::Clear(const Color* color, bool depth) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(Clamp01(color->r), Clamp01(color->g), Clamp01(color->b), Clamp01(color->a));
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Gpu::Flush() {
    glFlush();
}

GpuName::GpuName(Kind kind) : kind_(kind) {
    if (!deviceOpen) throw std::logic_error("the display is not open");
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &value_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &value_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &value_); break;
        case Kind::Buffer: glGenBuffers(1, &value_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &value_); break;
        case Kind::Program: value_ = glCreateProgram(); break;
    }
    ++liveNames;
}

long GpuName::LiveCount() {
    return liveNames;
}

// The count falls even after the device has closed, but GL is no longer called then, as the names
// went with the context.
GpuName::~GpuName() {
    --liveNames;
    if (!deviceOpen) return;
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &value_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &value_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &value_); break;
        case Kind::Buffer: glDeleteBuffers(1, &value_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &value_); break;
        case Kind::Program: glDeleteProgram(value_); break;
    }
}

GpuTexture::GpuTexture(int width, int height, Kind kind) : kind_(kind) {
    BindTexture(kWorkUnit, name_);
    if (kind == Kind::Uploaded) {
        // Storage that can grow, since smaller copies are only made when a filter asks for them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(kind), width, height);
    }
    // Lookups through a shadow sampler then return the outcome of a depth comparison instead of
    // the stored depth.
    if (kind == Kind::DepthTarget) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

// Sends the rows from firstRow up to, but not including, endOfRows: 4 and 10 with a width of 256
// start at pixel 1024 and send six rows. The image must be as wide as the texture.
void GpuTexture::Upload(const Image& image, int firstRow, int endOfRows) {
    BindTexture(kWorkUnit, name_);
    const Pixel* rows = &image.Pixels()[static_cast<std::size_t>(firstRow) * image.Width()];
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, image.Width(), endOfRows - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows);
    smallerCopiesStale_ = true;
    ++DeviceWork::Total().textureUploads;
}

// Filter and wrap are set on every binding, because they belong to the texture and the previous
// user may have wanted others. Render targets have a single level, so Trilinear falls back to
// linear for them.
void GpuTexture::Bind(int unit, TextureFilter filter, TextureWrap wrap) {
    BindTexture(unit, name_);
    const bool useSmallerCopies = filter == TextureFilter::Trilinear && kind_ == Kind::Uploaded;
    // The flag is cleared only when the copies are really made, so an upload followed by a Nearest
    // binding leaves them due for a later Trilinear one.
    if (useSmallerCopies && std::exchange(smallerCopiesStale_, false)) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint enlarging = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, useSmallerCopies ? GL_LINEAR_MIPMAP_LINEAR : enlarging);
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

// With multisampling, drawing goes to renderbuffers in sampledFrame_, and result_ receives the
// resolved picture. Without it, resultFrame_ is drawn to directly. Depth is attached to whichever
// of the two is bound last.
GpuTarget::GpuTarget(const TargetFormat& format)
    : width_(format.width),
      height_(format.height),
      result_(width_, height_,
              format.color == ColorFormat::Rgba4 ? GpuTexture::Kind::Rgba4Target : GpuTexture::Kind::Rgba8Target) {
    glBindFramebuffer(GL_FRAMEBUFFER, resultFrame_.Value());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, result_.name_.Value(), 0);

    const int samples = SamplesUpToTheLimit(format.samples);
    multisampled_ = samples > 0;
    if (multisampled_) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame_.Value());
        // A multisampled blit demands equal formats on both sides, hence the storage format of the
        // result. Colour and depth also need the same sample count.
        Attach(sampledColor_, StorageOf(result_.kind_), GL_COLOR_ATTACHMENT0, samples);
    }
    if (format.depthBits > 0) {
        Attach(depth_, format.depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT,
               samples);
    }
    CheckAndClear();
}

// A depth-only target without a colour attachment, whose texture can be read by shaders.
GpuTarget::GpuTarget(int side) : width_(side), height_(side), result_(side, side, GpuTexture::Kind::DepthTarget) {
    glBindFramebuffer(GL_FRAMEBUFFER, resultFrame_.Value());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, result_.name_.Value(), 0);
    CheckAndClear();
}

void GpuTarget::Bind(PixelRect viewport, PixelRect scissor) {
    glBindFramebuffer(GL_FRAMEBUFFER, (multisampled_ ? sampledFrame_ : resultFrame_).Value());
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Without a scissor, a wipe of the whole target is far cheaper on tiled and on software devices.
    Switch(GL_SCISSOR_TEST, scissor != PixelRect{0, 0, width_, height_});
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    // Whoever binds the target is taken to draw into it, so any resolved result now counts as
    // outdated.
    ++version_;
}

// Resolves only if the target was bound since the last time: with 3 resolved and version 5 it
// blits and remembers 5, and the next call finds them equal. Resolving changes the bound frames,
// so call Bind again before drawing on; Bind is also what marks new drawing.
GpuTexture& GpuTarget::Result() {
    if (multisampled_ && std::exchange(resolvedVersion_, version_) != version_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFrame_.Value());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resultFrame_.Value());
        Blit({0, 0, width_, height_}, width_, height_);
    }
    return result_;
}

// Waits for the device to finish drawing, which makes it slow. Row 0 of the target lands in row 0
// of the image.
Image GpuTarget::Read() {
    Image image(width_, height_);
    BindResultForReading();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, &image.At(0, 0));
    return image;
}

// Stretches the part over the whole destination, without smoothing.
void GpuTarget::CopyTo(GpuTarget& destination, PixelRect part) {
    // Has to come before the destination is bound, as resolving would bind another frame for
    // drawing.
    BindResultForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.resultFrame_.Value());
    Blit(part, destination.width_, destination.height_);
    ++destination.version_;
}

void GpuTarget::CopyToWindow(int width, int height) {
    BindResultForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Blit({0, 0, width_, height_}, width, height);
}

// Acts on the framebuffer bound at the time. A count of zero samples gives ordinary storage.
void GpuTarget::Attach(const GpuName& buffer, unsigned format, unsigned attachment, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Value());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Value());
}

// Checks the frame that is bound. Fresh storage holds undefined contents, so all of it is wiped,
// with the scissor off to reach every pixel.
void GpuTarget::CheckAndClear() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(Format("the device cannot draw into {0} x {1} pixels", width_, height_));
    }
    glDisable(GL_SCISSOR_TEST);
    Gpu::Clear(&kTransparent, true);
}

// The frame is bound even after a resolve, because that leaves the multisampled one bound for
// reading, and a blit from it could not scale.
void GpuTarget::BindResultForReading() {
    Result();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resultFrame_.Value());
}

// The vertex array comes first and the buffer second, since each description is stored in the one
// and refers to the other. The places 0 to 3 must agree with the inputs of the vertex shaders.
// Upload refills the same buffer, so the descriptions stay valid.
GpuMesh::GpuMesh() {
    glBindVertexArray(layout_.Value());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Value());
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 3, GL_FLOAT, offsetof(Vertex, normal));
}

// Binding the layout first matters for the indices too: a vertex array remembers its index buffer.
// That link is made here, so a mesh needs an Upload before its first Draw.
void GpuMesh::Upload(const Geometry& geometry) {
    glBindVertexArray(layout_.Value());
    Fill(GL_ARRAY_BUFFER, vertices_, geometry.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, geometry.indices);
    ++DeviceWork::Total().meshUploads;
}

// The offset counts in bytes: index 36 starts at byte 144.
void GpuMesh::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(layout_.Value());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    ++DeviceWork::Total().drawCalls;
}

GpuProgram::GpuProgram(const std::string& vertex, const std::string& fragment,
                       const std::vector<std::string>& uniforms) {
    const GLuint program = name_.Value();
    AddStage(program, GL_VERTEX_SHADER, vertex);
    AddStage(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw std::runtime_error(Complaint(program, glGetProgramInfoLog));

    // Kept in the order of the given names, so a uniform's position there is the number that Set
    // and SetTextureUnit take. A name the linked program does not use gets -1.
    for (const std::string& uniform : uniforms) locations_.push_back(glGetUniformLocation(program, uniform.c_str()));
}

// Uniform calls act on the program in use, so this must come before any Set.
void GpuProgram::Use() const {
    glUseProgram(name_.Value());
}

void GpuProgram::Set(int uniform, float value) const {
    if (Reads(uniform)) glUniform1f(locations_[uniform], value);
}

void GpuProgram::Set(int uniform, Vector4 value) const {
    if (Reads(uniform)) glUniform4f(locations_[uniform], value.x, value.y, value.z, value.w);
}

// The span must not be empty, as its first element is read. The matrices go out column by column,
// without transposing.
void GpuProgram::Set(int uniform, std::span<const Matrix4> values) const {
    if (!Reads(uniform)) return;
    glUniformMatrix4fv(locations_[uniform], static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

// GL ignores a location of -1, so an unused texture does no harm here.
void GpuProgram::SetTextureUnit(int uniform, int unit) const {
    glUniform1i(locations_[uniform], unit);
}

}  // namespace engine
