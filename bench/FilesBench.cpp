/*
 * Measures three steps that files go through, each against the least that does the same job:
 * masking against memcpy, bundle decoding against plain LZ4, and extraction against bare libzip.
 * The inputs come from fixed seeds or constants, so each run has the same bytes. The results are
 * checked after or within the turns, since a fast side that did nothing would otherwise pass.
 */
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include <lz4.h>
#include <zip.h>

#include "Benchmark.h"
#include "assets/AssetConst.h"
#include "assets/BundleCreater.h"
#include "engine/core/values/Format.h"
#include "io/archives/RarCompress.h"
#include "io/archives/ZipWriter.h"
#include "io/ciphers/XXTea.h"
#include "io/codecs/LZ4Helper.h"

namespace orvane::bench {
namespace {

constexpr std::size_t kMebibyte = std::size_t{1} << 20U;

/// Bytes that compress to about half, as a game's assets do: runs of noise, and repeats of what came before.
std::string AssetLikeBytes(std::size_t size) {
    constexpr std::size_t kRun = 32;
    std::minstd_rand random;
    std::string bytes;
    while (bytes.size() < size) {
        for (std::size_t i = 0; i < kRun; ++i) bytes += static_cast<char>(random() >> 8U);
        // The distance is at least a run, so that 32 whole bytes can be copied, and at most the
        // bytes so far. With 32 bytes it can only be 32; with 96 it is 32 to 96. It stays below
        // 30,032, which is within the reach of LZ4 and deflate.
        const std::size_t back = kRun + random() % std::min<std::size_t>(bytes.size() - kRun + 1, 30'000);
        bytes += bytes.substr(bytes.size() - back, kRun);
    }
    bytes.resize(size);
    return bytes;
}

// Entries go straight into the folder by name, without making subfolders, so the pack must be
// flat.
void ExtractWithBareLibrary(const std::filesystem::path& pack, const std::filesystem::path& folder) {
    zip_t* zip = zip_open(pack.c_str(), ZIP_RDONLY, nullptr);
    Require(zip != nullptr, "the pack opens");
    std::string piece(64 * 1024, '\0');
    for (zip_uint64_t i = 0, count = static_cast<zip_uint64_t>(zip_get_num_entries(zip, 0)); i < count; ++i) {
        zip_file_t* entry = zip_fopen_index(zip, i, 0);
        std::FILE* file = std::fopen((folder / zip_get_name(zip, i, 0)).c_str(), "wb");
        Require(entry && file, "an entry and its file open");
        // zip_fread returns 0 at the end of the entry.
        for (zip_int64_t size = 0; (size = zip_fread(entry, piece.data(), piece.size())) > 0;) {
            std::fwrite(piece.data(), 1, static_cast<std::size_t>(size), file);
        }
        std::fclose(file);
        zip_fclose(entry);
    }
    // Closes the archive without writing anything back.
    zip_discard(zip);
}

const Benchmark kXorMask("xor-mask", 2, [] {
    std::string bytes(64 * kMebibyte, 'b');
    // Filled with another letter than the source, so that the check below can tell that memcpy
    // ran.
    std::string copy(bytes.size(), 'c');
    const double ratio = RatioInTurns([&] { XXTea::EncryptXor(bytes, "8 bytes!"); },
                                      [&] { std::memcpy(copy.data(), bytes.data(), bytes.size()); });
    Require(copy[0] != 'c', "the copy is made");
    return ratio;
});

const Benchmark kBundleDecode("bundle-decode", 1.5, [] {
    const std::string plain = AssetLikeBytes(16 * kMebibyte);
    const auto size = static_cast<int>(plain.size());
    const std::string block = LZ4Helper::Compress(plain);
    std::string masked = block;
    XXTea::EncryptXor(masked, AssetConst::XXTeaKeyStr());
    // The masked block begins at byte 503, after three digits and 500 bytes of filler.
    const std::string obfuscated = "500" + std::string(500, 'f') + masked;
    AssetConst::IOS_Assets_ChangeSize = AssetConst::IOS_Assets_UseXXtea = true;
    BundleCreater::SetXXTeaKeyBytes();

    // Both sides begin with bytes that were just read from a file, and end with newly allocated ones.
    std::string file;
    std::string decoded;
    std::unique_ptr<char[]> bare;
    const Side ours{[&] { decoded = BundleCreater::Decryption(std::move(file), size); },
                    [&] {
                        // Gives the memory back, where clear() would keep it and spare the next
                        // turn its allocation.
                        std::string().swap(decoded);
                        // Decryption takes the string by move, so each turn needs a new copy.
                        file = obfuscated;
                    }};
    const Side baseline{[&] {
                            // Plain new[] leaves the bytes unset; make_unique would spend time on
                            // zeroing 16 MiB.
                            bare.reset(new char[plain.size()]);
                            const int length = static_cast<int>(file.size());
                            // The result is the decoded length, or negative for a bad block, so
                            // one comparison covers both.
                            Require(LZ4_decompress_safe(file.data(), bare.get(), length, size) == size, "it decodes");
                        },
                        [&] {
                            bare.reset();
                            file = block;
                        }};
    const double ratio = RatioInTurns(ours, baseline);
    // This is the output of the last turn, as only the preparation of a turn empties it.
    Require(decoded == plain, "the bundle is restored");
    return ratio;
});

const Benchmark kExtract("extract", 1.25, [] {
    const std::filesystem::path scratch = ScratchFolder();
    const std::filesystem::path pack = scratch / "pack";
    const std::filesystem::path folder = scratch / "files";
    const std::string bytes = AssetLikeBytes(64 * 1024);
    ZipWriter zip(1);
    for (int i = 0; i < 1000; ++i) zip.Add(engine::Format("{0}.bundle", i), bytes);
    zip.Save(pack);

    // Both sides must create their 1000 files anew, rather than overwrite those of the turn
    // before.
    const Work empty = [&] {
        remove_all(folder);
        create_directory(folder);
    };
    return RatioInTurns(Side{[&] { RarCompress().DeCompress(pack, folder, nullptr, 0, true); }, empty},
                        Side{[&] { ExtractWithBareLibrary(pack, folder); }, empty}, 9);
});

}  // namespace
}  // namespace orvane::bench
