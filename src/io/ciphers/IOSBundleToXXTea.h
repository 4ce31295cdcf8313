#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

/// The build-side tool that obfuscates packaged bundles, as three switches of `AssetConst` choose: a random name, a
/// head of filler, and the XOR mask. It takes the files as they are; readers expect each to be an LZ4 block. Failures
/// are thrown. Main thread only.
class IOSBundleToXXTea {
public:
    /// The random characters before a renamed file's own name.
    static constexpr std::size_t nameCount = 8;
    /// The length of the key that `SetXXTeaKeyStr` draws.
    static constexpr std::size_t keyCount = 6;
    /// A head begins with this many decimal digits, which give the filler's length, from `randLow` to `randHigh`.
    static constexpr std::size_t headSizeNum = 3;
    static constexpr int randLow = 100;
    static constexpr int randHigh = 999;
    static constexpr std::string_view randomChar = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    /// What follows the address key inside a stored address.
    static constexpr char markStr[] = "###";

    /// Rewrites every file of a bundle folder in place, then writes the size list and, when files were renamed, the
    /// name map into it. `sizeList` is the pair list of the decoded sizes. A second run would obfuscate twice.
    static void EncryptWithPath(const std::filesystem::path& path, std::string_view sizeList);
    /// The same with the built-in size list.
    static void EncryptWithPath(const std::filesystem::path& path);

    /// A text of random characters of `randomChar`.
    static std::string SaveRandomXXTeaKey(std::size_t count);
    /// Replaces the bundle key by a random one. It is not of Base64 form, so no script key can be derived from it.
    static void SetXXTeaKeyStr();

    /// Undoes another scheme than the one above: deciphers each file below the folder with XXTEA under the first
    /// `nameCount` characters of its name, and renames it to the last `nameCount`.
    static void DecryptWithPath(const std::filesystem::path& path);
};

}  // namespace orvane
