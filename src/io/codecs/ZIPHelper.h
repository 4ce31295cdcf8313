#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "io/codecs/Codec.h"

namespace orvane {

/// ZIP archives of one stream, which is written as the entry "___" at level 9 and read from the first entry; and ZIP
/// archives of whole folders.
class ZIPHelper : public Codec<ZIPHelper> {
public:
    /// Archives the files below `dir` whose names match the pattern, at a deflate level from 0 to 9. An entry's name
    /// is the file's path less the text `dir`.
    static void ZipCompress(const std::string& dir, const std::filesystem::path& toFileName,
                            std::string_view searchPattern, int compressionLevel);
    /// Extracts an archive into a folder, which it makes. A name may begin with a separator. One that would leave the
    /// folder, and an entry that is a link or a device, fail the extraction.
    static void ZipDecompress(const std::filesystem::path& zipFile, const std::filesystem::path& targetPath);

private:
    friend Codec;

    static std::string Encode(std::string_view bytes);
    static void Decode(std::string_view packed, const ByteSink& sink);
};

}  // namespace orvane
