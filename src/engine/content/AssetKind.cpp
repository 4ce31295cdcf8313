/*
 * Maps file extensions to reader functions and runs the fitting one for a file. Read marks the
 * file as being read, calls its reader and names the asset. A reader that loads what its file
 * refers to can come back into Read, so the marks form a chain in which a circle shows. Failures
 * of a reader leave as a ContentError with the file's name in it.
 */
#include "engine/content/AssetKind.h"

#include <algorithm>

#include "engine/content/Level.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace engine {
namespace {

Ref<Asset> ReadText(AssetFile& file) {
    return MakeAsset<TextAsset>(std::move(file.bytes));
}

TextMap<AssetKind>& Kinds() {
    using enum AssetKind::Form;
    static TextMap<AssetKind> kinds = {
        {".txt", {Opaque, ReadText}},          {".bytes", {Opaque, ReadText}},  {".lua", {Opaque, ReadText}},
        {".template", {Json, Template::Read}}, {".level", {Json, Level::Read}},
    };
    return kinds;
}

/// Marks a file as being read, to catch references that lead in a circle or without end.
class Reading {
public:
    explicit Reading(const std::string& name) {
        constexpr std::size_t kLongestChain = 16;
        // When a file refers to a second one that refers back to it, the chain holds both names as
        // the first comes up again, and the read stops here.
        if (std::ranges::count(chain_, name) > 0) throw ContentError(name + ": refers to itself");
        // Sixteen files may be open inside one another; the seventeenth is refused.
        if (chain_.size() == kLongestChain) throw ContentError(name + ": ends too long a chain of references");
        // Pushed last, because a constructor that throws runs no destructor: a refused name must
        // leave the chain as it was.
        chain_.push_back(name);
    }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading() { chain_.pop_back(); }

private:
    static inline std::vector<std::string> chain_;
};

}  // namespace

void AssetKind::Register(std::initializer_list<std::string_view> extensions, Form form, Reader reader) {
    // Registering an extension again replaces its earlier kind.
    for (const std::string_view extension : extensions)
        Kinds().insert_or_assign(std::string(extension), AssetKind{form, reader});
}

const AssetKind* AssetKind::Of(std::string_view fileName) {
    // What follows the asset path is the extension with its dot: "Icons.TXT" leaves ".TXT", which
    // is looked up as ".txt".
    const auto kind = Kinds().find(ToLower(fileName.substr(AssetPathOf(fileName).size())));
    return kind == Kinds().end() ? nullptr : &kind->second;
}

Ref<Asset> AssetKind::Read(AssetFile file) {
    const AssetKind* kind = Of(file.name);
    if (!kind) throw ContentError(file.name + ": not a known kind of asset");
    const Reading reading(file.name);
    try {
        Ref<Asset> asset = kind->reader(file);
        asset->SetName(std::string(AfterLast(AssetPathOf(file.name), '/')));
        return asset;
    } catch (const std::exception& error) {
        const std::string_view message = error.what();
        // An error from a nested file names that file but not this one, so each level puts its own
        // name in front and the message shows the way to the fault.
        const bool named = message.find(file.name) != std::string_view::npos;
        throw ContentError(named ? std::string(message) : Format("{0}: {1}", file.name, message));
    }
}

std::string_view AssetPathOf(std::string_view fileName) {
    // A dot counts only after the last slash: "a.b/notes" stays whole, while "a/b.c.txt" becomes
    // "a/b.c".
    const std::size_t mark = fileName.find_last_of("./");
    return mark != std::string_view::npos && fileName[mark] == '.' ? fileName.substr(0, mark) : fileName;
}

}  // namespace engine
