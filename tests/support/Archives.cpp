/*
 * Builds small ZIP, RAR and TAR archives in memory from a map of names to bytes, and writes such
 * maps to a folder or reads them back. The RAR and TAR bytes are laid out by hand: each entry is a
 * header with a checksum over its own fields, followed by the stored bytes, and an end marker
 * closes the archive. Entries follow the map's order, which is sorted by name, so equal maps give
 * equal RAR and TAR bytes.
 */
#include "support/Archives.h"

#include <cstdlib>
#include <numeric>
#include <random>

#include <zlib.h>

#include "engine/core/Files.h"
#include "engine/core/values/Format.h"
#include "io/LittleEndian.h"
#include "io/archives/ZipWriter.h"

namespace orvane::test {
namespace {

using engine::Format;
using namespace std::string_literals;

constexpr std::size_t kTarBlock = 512;

// Keeps the first `size` bytes, at most 4, of the little-endian form, which are the low ones:
// 0x8000 in 2 bytes is 00 80.
std::string Number(std::size_t value, std::size_t size) {
    return Int32Bytes(static_cast<std::int32_t>(value)).substr(0, size);
}

std::size_t Crc(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// The size counts the checksum (2), type (1), flags (2) and size (2) besides the fields, hence 7.
// The checksum covers all but itself and keeps only the low half of the CRC-32.
std::string RarBlock(char type, std::size_t flags, const std::string& fields) {
    const std::string block = type + Number(flags, 2) + Number(7 + fields.size(), 2) + fields;
    return Number(Crc(block), 2) + block;
}

}  // namespace

void WriteFiles(const std::filesystem::path& folder, const FileMap& files) {
    for (const auto& [name, bytes] : files) engine::ReplaceFile(folder / name, bytes);
}

FileMap ReadFiles(const std::filesystem::path& folder) {
    FileMap files;
    for (const std::string& name : engine::ListFiles(folder)) files[name] = engine::ReadFile(folder / name);
    return files;
}

std::string Noise(std::size_t size, unsigned seed) {
    std::minstd_rand random(seed);
    std::string bytes(size, '\0');
    // The standard fixes this generator's sequence, so a seed gives the same bytes with every
    // library. Seeds 0 and 1 give the same sequence.
    for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
    return bytes;
}

std::string ZipOf(const FileMap& files, int level) {
    ZipWriter zip(level);
    for (const auto& [name, bytes] : files) zip.Add(name, bytes);
    return zip.Bytes();
}

std::string RarOf(const FileMap& files) {
    // The `s` suffix keeps the zero that ends the 7-byte marker; a plain literal would lose it.
    std::string rar = "Rar!\x1A\x07\0"s + RarBlock('\x73', 0, std::string(6, '\0'));
    for (const auto& [name, bytes] : files) {
        // The two sizes, the system (Unix), the checksum, the time, the version, the method (stored), the name's
        // length and the mode.
        const std::string fields = Number(bytes.size(), 4) + Number(bytes.size(), 4) + '\3' + Number(Crc(bytes), 4) +
                                   Number(0x210000, 4) + "\x14\x30" + Number(name.size(), 2) + Number(0100644, 4);
        // The header holds 25 bytes of fields and the name, so "a.txt" makes it 7 + 25 + 5 = 37
        // bytes long. The entry's bytes follow outside that size and outside the header's
        // checksum.
        rar += RarBlock('\x74', 0x8000, fields + name);
        rar += bytes;
    }
    return rar + RarBlock('\x7B', 0x4000, "");
}

std::string TarEntry(std::string_view name, std::string_view bytes, char type, std::string_view linkTarget) {
    std::string entry(kTarBlock, '\0');
    // Overwrites in place, so the zeros around a field remain and end it. A name has 100 bytes of
    // room before the mode begins.
    const auto put = [&](std::size_t offset, std::string_view field) { entry.replace(offset, field.size(), field); };
    put(0, name);
    put(100, "0000644");
    put(124, Format("{0:011o}", bytes.size()));
    // The checksum is defined with its own 8 bytes read as spaces, so they must be in place before
    // the sum. The type lands at 156 and the link target at 157.
    put(148, "        "s + type + std::string(linkTarget));
    put(257, "ustar\00000"s);
    const auto addByte = [](unsigned sum, unsigned char byte) { return sum + byte; };
    // Six octal digits suffice, as 512 * 255 = 130560 is below 8^6 = 262144. The last of the eight
    // spaces stays.
    put(148, Format("{0:06o}", std::accumulate(entry.begin(), entry.end(), 0U, addByte)) + '\0');
    entry += bytes;
    // Pads to whole blocks: 512 + 5 bytes become 1024, while an empty entry stays at 512.
    entry.resize((entry.size() + kTarBlock - 1) / kTarBlock * kTarBlock);
    return entry;
}

std::string TarOf(const FileMap& files) {
    std::string tar;
    for (const auto& [name, bytes] : files) tar += TarEntry(name, bytes);
    return tar + std::string(2 * kTarBlock, '\0');
}

bool RunShell(const std::filesystem::path& folder, std::string_view command) {
    // `&&` keeps the command from running in the wrong folder when `cd` fails.
    return std::system(Format("cd '{0}' && {1}", folder, command).c_str()) == 0;
}

}  // namespace orvane::test
