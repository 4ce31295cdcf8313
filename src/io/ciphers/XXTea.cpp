#include "io/ciphers/XXTea.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "io/LittleEndian.h"
#include "io/ciphers/EncryptUtil.h"
#include "io/codecs/Codec.h"

namespace orvane {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr std::size_t kKeyWords = 4;

/// Masks bytes with a pattern that is at least as long.
void MaskWith(std::span<char> bytes, const char* pattern) {
    // Runs of a fixed length, on copies that cannot overlap, are what the compiler turns into vector instructions.
    using Run = std::array<std::uint64_t, 2>;
    std::size_t at = 0;
    for (; at + sizeof(Run) <= bytes.size(); at += sizeof(Run)) {
        Run run;
        Run mask;
        std::memcpy(&run, bytes.data() + at, sizeof run);
        std::memcpy(&mask, pattern + at, sizeof mask);
        run = {run[0] ^ mask[0], run[1] ^ mask[1]};
        std::memcpy(bytes.data() + at, &run, sizeof run);
    }
    for (; at < bytes.size(); ++at) bytes[at] = static_cast<char>(bytes[at] ^ pattern[at]);
}

Words ToWords(std::string_view bytes) {
    Words words;
    for (std::size_t at = 0; at < bytes.size(); at += kInt32Size) {
        words.push_back(static_cast<std::uint32_t>(Int32From(bytes.substr(at))));
    }
    return words;
}

std::string ToBytes(const Words& words) {
    std::string bytes;
    for (const std::uint32_t word : words) bytes += Int32Bytes(static_cast<std::int32_t>(word));
    return bytes;
}

Words KeyWords(std::string_view key) {
    Words words = ToWords(key);
    words.resize(kKeyWords);
    return words;
}

std::uint32_t CycleCount(const Words& block) {
    return block.size() < 2 ? 0 : static_cast<std::uint32_t>(6 + 52 / block.size());
}

/// The round function: what is added to one word, from its two neighbours.
std::uint32_t Mix(const Words& block, std::size_t index, std::uint32_t sum, const Words& key) {
    const std::uint32_t y = block[(index + 1) % block.size()];
    const std::uint32_t z = block[(index + block.size() - 1) % block.size()];
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(index ^ sum >> 2) % kKeyWords] ^ z));
}

}  // namespace

void XXTea::EncryptXor(std::span<char> source, std::string_view keyByte) {
    if (source.empty()) return;
    if (keyByte.empty()) throw CodecError("the mask key is empty");

    // A short key is repeated into a long pattern, so that many bytes are masked at a time.
    std::array<char, 1024> repeated;
    std::size_t filled = 0;
    while (filled < source.size() && filled + keyByte.size() <= repeated.size()) {
        filled += keyByte.copy(repeated.data() + filled, keyByte.size());
    }
    const std::string_view pattern = filled > 0 ? std::string_view(repeated.data(), filled) : keyByte;

    for (std::size_t at = 0; at < source.size(); at += pattern.size()) {
        MaskWith(source.subspan(at, std::min(pattern.size(), source.size() - at)), pattern.data());
    }
}

std::string XXTea::EncryptXorText(std::string sourceStr, std::string_view keyByteStr) {
    if (sourceStr.empty()) throw CodecError("the text to mask is empty");
    EncryptXor(sourceStr, keyByteStr);
    return sourceStr;
}

std::string XXTea::DecryptXorText(std::string sourceStr, std::string_view keyByteStr) {
    return EncryptXorText(std::move(sourceStr), keyByteStr);
}

std::optional<std::string> XXTea::EncryptBytes(std::string_view source, std::string_view key) {
    if (source.empty()) return std::nullopt;
    const Words keyWords = KeyWords(key);
    Words block = ToWords(source);
    block.push_back(static_cast<std::uint32_t>(StoredLength(source.size())));
    for (std::uint32_t cycle = 1; cycle <= CycleCount(block); ++cycle) {
        for (std::size_t i = 0; i < block.size(); ++i) block[i] += Mix(block, i, cycle * kDelta, keyWords);
    }
    return ToBytes(block);
}

std::optional<std::string> XXTea::DecryptBytes(std::string_view source, std::string_view key) {
    if (source.empty()) return std::nullopt;
    const Words keyWords = KeyWords(key);
    Words block = ToWords(source);
    for (std::uint32_t cycle = CycleCount(block); cycle > 0; --cycle) {
        for (std::size_t i = block.size(); i-- > 0;) block[i] -= Mix(block, i, cycle * kDelta, keyWords);
    }
    const std::string bytes = ToBytes(block);
    if (block.back() > bytes.size()) throw CodecError("the XXTEA length word is wrong: a wrong key, or damaged bytes");
    return bytes.substr(0, block.back());
}

std::string XXTea::Encrypt(std::string_view source, std::string_view key) {
    std::string inner;
    try {
        inner = EncryptUtil::Encode(source);
    } catch (const CodecError& error) {
        throw CodecError(std::string("Error in base64Encode") + error.what());
    }
    return EncryptUtil::Encode(EncryptBytes(inner, key).value_or(""));
}

std::string XXTea::Decrypt(std::string_view source, std::string_view key) {
    const std::string inner = DecryptBytes(EncryptUtil::Decode(source), key).value_or("");
    try {
        return EncryptUtil::Decode(inner);
    } catch (const CodecError& error) {
        throw CodecError(std::string("Error in base64Decode") + error.what());
    }
}

}  // namespace orvane
