#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// A block cipher with its key, and PKCS#7 padding. A key of the wrong length, and bytes that do not decrypt, throw
/// `CodecError`; no message shows the key. Any thread.
class BlockCipher {
public:
    /// The key has 16, 24 or 32 bytes.
    static BlockCipher AesEcb(std::string_view key);
    /// The key and the initialisation vector have 8 bytes each.
    static BlockCipher DesCbc(std::string_view key, std::string_view vector);

    std::string Encrypt(std::string_view bytes) const { return Run(bytes, true); }
    std::string Decrypt(std::string_view bytes) const { return Run(bytes, false); }

private:
    std::string Run(std::string_view bytes, bool encrypt) const;

    std::string algorithm_;
    std::string key_;
    std::string vector_;
};

}  // namespace orvane
