#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/objects/Asset.h"
#include "engine/core/objects/Data.h"

namespace engine {

/// A content file on its way to becoming an asset.
struct AssetFile {
    std::string name;  ///< with its folders and extension: "GUI/Icons.atlas"
    std::string bytes;
    AssetSource& assets;  ///< finds what the file refers to; good only while the file is being read

    /// The file as JSON, able to follow its `{"asset": ...}` references.
    Data Json() const { return Data::Parse(bytes, name, &assets); }
};

/// How the files with one extension become assets. Register every kind before the first load. Main thread only.
struct AssetKind {
    /// The packer looks through JSON files for `{"asset": ...}`, to learn what a bundle must hold.
    enum class Form { Opaque, Json };
    /// Throws when the file is unusable; the file's name is added to a message that lacks it. It must need no device,
    /// since the packer reads every file too.
    using Reader = Ref<Asset> (*)(AssetFile& file);

    /// Extensions are lower-case, with their dot. Texts, templates and levels are there from the start.
    static void Register(std::initializer_list<std::string_view> extensions, Form form, Reader reader);
    /// The kind of a file, by its extension; null when it is no asset.
    static const AssetKind* Of(std::string_view fileName);

    /// Reads a file of any kind into an asset named after it. Throws a `ContentError` that names the file.
    static Ref<Asset> Read(AssetFile file);

    Form form;
    Reader reader;
};

/// An asset's path: its file's name without the extension.
std::string_view AssetPathOf(std::string_view fileName);

}  // namespace engine
