#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvane {

/// The XOR mask of bundles and scripts, and the XXTEA cipher of stored addresses. Failures throw `CodecError`.
/// Any thread.
class XXTea {
public:
    /// Combines each byte with the next byte of the repeating key, in place and without allocating. The mask is its
    /// own inverse. An empty source is left alone; otherwise the key must not be empty.
    static void EncryptXor(std::span<char> source, std::string_view keyByte);
    static void DecryptXor(std::span<char> source, std::string_view keyByte) { EncryptXor(source, keyByte); }
    /// The same on a copy of a text, which must not be empty.
    static std::string EncryptXorText(std::string sourceStr, std::string_view keyByteStr);
    static std::string DecryptXorText(std::string sourceStr, std::string_view keyByteStr);

    /// XXTEA over the bytes and a word that holds their length; none for an empty source. The first 16 bytes of the
    /// key count, and a shorter one is filled with zeros.
    static std::optional<std::string> EncryptBytes(std::string_view source, std::string_view key);
    static std::optional<std::string> DecryptBytes(std::string_view source, std::string_view key);

    /// Base64, then `EncryptBytes`, then Base64 again. The empty text stays empty.
    static std::string Encrypt(std::string_view source, std::string_view key);
    static std::string Decrypt(std::string_view source, std::string_view key);
};

}  // namespace orvane
