/*
 * Parses a glTF model from memory and hands out the numbers of its accessors as flat lists.
 * Numbers does the checking and decoding for both Floats and Integers, using double because it
 * holds each 32-bit integer and float exactly. Problems found here end in Fail, which throws, so
 * callers get either a complete list or an exception.
 */
#include "engine/graphics/model/GltfFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include <tiny_gltf.h>

#include "engine/core/values/Text.h"

namespace engine {
namespace {

/// A model must not make the client read the files that it names.
tinygltf::FsCallbacks NoFiles() {
    // With these answers, a buffer kept in a separate file cannot be loaded; data has to be
    // embedded in the model.
    tinygltf::FsCallbacks callbacks{};
    callbacks.FileExists = [](const std::string&, void*) { return false; };
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) {
        return false;
    };
    return callbacks;
}

// Copies the bytes out because they may not be aligned for T. Normalized integers are divided by
// the largest value of their type: an unsigned byte of 51 becomes 51 / 255 = 0.2. A signed byte of
// -128 would give about -1.008, so the result is held at -1.
template <class T>
double ReadAs(const unsigned char* bytes, bool normalized) {
    T value{};
    std::memcpy(&value, bytes, sizeof value);
    if (!normalized || std::is_floating_point_v<T>) return value;
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

double ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, accessor.normalized);
        default: GltfFile::Fail("an unknown kind of number");
    }
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes) : contents_(std::make_unique<tinygltf::Model>()) {
    // Keeps the size within what the cast to unsigned below can carry.
    if (bytes.size() > INT_MAX) Fail("too large");
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(NoFiles());
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    // Pictures come from materials, so those of a model are passed over.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);

    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The binary form begins with the letters "glTF"; anything else is parsed as JSON text.
    const bool parsed = bytes.starts_with("glTF")
                            ? parser.LoadBinaryFromMemory(contents_.get(), &error, &warning, data, size)
                            : parser.LoadASCIIFromString(contents_.get(), &error, &warning, bytes.data(), size, "");
    if (!parsed) Fail(error);
}

GltfFile::~GltfFile() = default;

void GltfFile::Fail(std::string_view problem) {
    // Parser errors can span several lines; trimming first keeps a final newline from becoming a
    // trailing space.
    throw std::runtime_error("damaged model: " + ReplaceAll(Trim(problem), "\n", " "));
}

int GltfFile::WidthOf(int accessor) const {
    return tinygltf::GetNumComponentsInType(ItemOf(contents_->accessors, accessor).type);
}

// Integers above 2^24 may be rounded as floats, so indices belong in Integers.
std::vector<float> GltfFile::Floats(int accessor, int width) const {
    const std::vector<double> numbers = Numbers(accessor, width);
    return {numbers.begin(), numbers.end()};
}

std::vector<std::uint32_t> GltfFile::Integers(int accessor, int width) const {
    std::vector<std::uint32_t> integers;
    for (const double number : Numbers(accessor, width)) {
        // Checked before the cast, since converting a double outside the target's range is
        // undefined. A fraction is cut off, so 2.7 becomes 2.
        if (number < 0 || number > UINT32_MAX) Fail("an index is out of range");
        integers.push_back(static_cast<std::uint32_t>(number));
    }
    return integers;
}

std::vector<double> GltfFile::Numbers(int accessorIndex, int width) const {
    const tinygltf::Accessor& accessor = ItemOf(contents_->accessors, accessorIndex);
    const tinygltf::BufferView& view = ItemOf(contents_->bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = ItemOf(contents_->buffers, view.buffer).data;
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The size is not positive for an unknown component type; it must be ruled out before the
    // conversion to size_t, where a negative number would turn huge.
    if (WidthOf(accessorIndex) != width || numberSize <= 0 || accessor.sparse.isSparse)
        Fail("data of an unexpected kind");
    // Must come before the range check, where count - 1 would wrap around for 0.
    if (accessor.count == 0) return {};

    // Worked out by subtracting and dividing, which cannot overflow.
    const std::size_t elementSize = static_cast<std::size_t>(numberSize) * width;
    // A byteStride of 0 means that the elements are tightly packed, so the element's own size is
    // used.
    const std::size_t stride = std::max(view.byteStride, elementSize);
    const bool viewFits = view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset;
    // The first comparison guards the subtraction in the second.
    const bool firstFits = elementSize <= view.byteLength && accessor.byteOffset <= view.byteLength - elementSize;
    // The last element must fit too. With 12-byte elements, a stride of 16 and a view of 60 bytes,
    // (60 - 12) / 16 = 3 steps are possible, so at most 4 elements pass, the last filling bytes 48
    // to 59.
    if (!viewFits || !firstFits ||
        accessor.count - 1 > (view.byteLength - elementSize - accessor.byteOffset) / stride) {
        Fail("data reaches beyond its buffer");
    }

    std::vector<double> numbers;
    // Reserved only after the checks, so the count is already bounded by the size of the buffer.
    numbers.reserve(accessor.count * width);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* bytes = &buffer[view.byteOffset + accessor.byteOffset + element * stride];
        for (int i = 0; i < width; ++i, bytes += numberSize) numbers.push_back(ReadNumber(bytes, accessor));
    }
    // Float data can hold NaN or infinity, and NaN would slip through the comparisons in Integers.
    if (!std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); }))
        Fail("a number is not finite");
    return numbers;
}

}  // namespace engine
