#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// Keeps the keys of the scripts' mask, and the list of the script digests that the version host accepts. Main thread
/// only.
class BundleCryptosystem {
public:
    /// Derives both mask keys from the key texts of `AssetConst` as they stand. Throws when one is not Base64.
    static void SetXXTeaKeyBytes();
    /// Masks a plain script, or unmasks a masked one, with the short key.
    static std::string ConfuseLuaFile(std::string luaBytes);
    /// The same with the bundle key.
    static std::string ConfuseLuaFileEx(std::string luaBytes);

    /// Stores a digest list: "true" or "false", then the digests, all separated by ";". Any other text leaves the
    /// stored list as it is, shows an alert whose button quits, and answers false.
    static bool SaveAppLuaMd5s(std::string_view md5Content);
    /// Whether a list with the head "true" is stored.
    static bool IsCheckOn();
    /// Whether the stored list accepts the MD5 of a plain script, in lower-case hexadecimal. One with the head "false"
    /// accepts all; without a list the answer is false.
    static bool CheckContainThisMD5(std::string_view md5Value);

    static std::string XORReverse(std::string fileBytes);
    /// DES in CBC mode, with the setting `luaFileKey` as both key and initialisation vector. Failures are thrown.
    static std::string EncryptLuaFile(std::string_view luaBytes);
    static std::string DecodeLuaFile(std::string_view luaBytes);
};

}  // namespace orvane
