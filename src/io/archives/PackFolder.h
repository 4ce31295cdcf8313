#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace orvane {

/// Writes and reads the folder pack: a whole tree in one file, each entry passed through a codec of the caller's
/// choice. Failures are thrown; a file is written in one step or not at all, and those before it stay. Any thread.
class PackFolder {
public:
    /// Extensions to leave out, each with its dot.
    using Excludes = std::optional<std::vector<std::string>>;
    using Encoder = std::function<std::string(std::string_view bytes)>;
    /// Fills the first `sourceLength` bytes of the buffer, as `LZ4Helper::DeCompressInto` does.
    using Decoder = std::function<void(std::string_view stored, int sourceLength, std::span<char> buffer)>;
    using FileWriter = std::function<void(std::string_view stored, const std::filesystem::path& target)>;
    /// Hears the stored bytes before each entry against the pack's length, and last that length twice.
    using Progress = std::function<void(int done, int total)>;

    /// Packs the files below a folder, and answers the pack's length; 0, with no pack, when there are none. An entry's
    /// path is the file's less the text `folderpath`. The encoder may be empty.
    static int Pack(const std::string& folderpath, const std::filesystem::path& upkfilepath, const Excludes& excludes,
                    const Encoder& compressFunc);
    /// The same, but the pack's folder must exist.
    static int Pack2(const std::string& folderpath, const std::filesystem::path& upkfilepath, const Excludes& excludes,
                     const Encoder& compressFunc);
    /// The same, with the pack wrapped in a ZIP file.
    static int Pack3(const std::string& folderpath, const std::filesystem::path& upkfilepath, const Excludes& excludes,
                     const Encoder& compressFunc);

    /// Writes the entries below `outputpath`; a path that would leave it fails. The receiver, the decoder and
    /// `filepaths`, which takes each entry's path, may be absent. A file that exists is kept unless `isOver`. `sleep`
    /// pauses a millisecond after each entry. `Threader::Clear` ends it without a failure or a last report.
    static void Unpack(const std::filesystem::path& upkfilepath, const std::filesystem::path& outputpath,
                       const Progress& progress, const Decoder& deCompressFunc, std::vector<std::string>* filepaths,
                       bool isOver, bool sleep);
    /// The same, but the callback writes each file itself.
    static void Unpack2(const std::filesystem::path& upkfilepath, const std::filesystem::path& outputpath,
                        const Progress& progress, const FileWriter& deCompressFunc, std::vector<std::string>* filepaths,
                        bool isOver);
    /// `Unpack` for what `Pack3` wrote.
    static void Unpack3(const std::filesystem::path& upkfilepath, const std::filesystem::path& outputpath,
                        const Progress& progress, const Decoder& deCompressFunc, std::vector<std::string>* filepaths,
                        bool isOver, bool sleep);

    /// Writes a line whatever the log level.
    template <class... Arguments>
    static void Print(engine::LogText format, const Arguments&... args) {
        engine::Log::Plain(format, args...);
    }
};

}  // namespace orvane
