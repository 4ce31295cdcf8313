#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// Base64, MD5 and AES for texts. Failures are thrown, and nothing is logged. Any thread.
class EncryptUtil {
public:
    /// Base64, with padding and without line breaks.
    static std::string Encode(std::string_view message);
    /// White space is skipped; anything else that is not Base64 throws.
    static std::string Decode(std::string_view message);

    /// Whether the text is not empty and has only number characters, in Unicode's sense.
    static bool IsNumeric(std::string_view str);

    /// 32 lower-case hexadecimal digits.
    static std::string md5(std::string_view source);
    static std::string HashToMD5Hex(std::string_view sourceStr) { return md5(sourceStr); }
    static std::string md5file(const std::string& file);

    /// The Base64 text of AES under a key of 16, 24 or 32 bytes. The mode is ECB, which stored files rely on.
    static std::string Encrypt(std::string_view content, std::string_view k);
    static std::string Decipher(std::string_view content, std::string_view k);
};

}  // namespace orvane
