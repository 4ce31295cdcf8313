#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine {

/// A parsed glTF 2.0 file, binary or text, that holds all its data itself. Nothing in it is trusted: each function
/// throws when what it reads is missing or reaches outside the file.
class GltfFile {
public:
    explicit GltfFile(std::string_view bytes);
    ~GltfFile();

    const tinygltf::Model& Contents() const { return *contents_; }

    [[noreturn]] static void Fail(std::string_view problem);
    /// What an index in the file refers to.
    template <class T>
    static const T& ItemOf(const std::vector<T>& items, int index) {
        if (index < 0 || index >= std::ssize(items)) Fail("it refers to data that it does not hold");
        return items[index];
    }

    /// How many numbers each element of an accessor has.
    int WidthOf(int accessor) const;
    /// The numbers of an accessor whose elements have `width` of them, element by element.
    std::vector<float> Floats(int accessor, int width) const;
    std::vector<std::uint32_t> Integers(int accessor, int width) const;

private:
    std::vector<double> Numbers(int accessor, int width) const;

    std::unique_ptr<tinygltf::Model> contents_;
};

}  // namespace engine
