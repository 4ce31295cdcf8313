#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// Small text files for the scripts: cache files, which the system may purge, and data files, which last. A name may
/// hold folders. A failure to write, read or delete answers false or none. Main thread only.
///
/// A file does not tell whether it is enciphered, so it is read with the `encrypt` that it was written with; reading a
/// plain one as enciphered throws.
class OSUtil {
public:
    /// The AES key of enciphered files: the setting `encryptKey`.
    static std::string EncryptKey();

    static bool WriteCachFile(std::string_view fileName, std::string_view content, bool encrypt);
    static bool WriteDataFile(std::string_view fileName, std::string_view content, bool encrypt);
    static std::optional<std::string> ReadCachFile(std::string_view fileName, bool encrypt);
    static std::optional<std::string> ReadDataFile(std::string_view fileName, bool encrypt);
    static void DelCachFile(std::string_view fileName);
    static void DelDataFile(std::string_view fileName);

    /// Collects the scripts' garbage, and then the assets that nobody holds.
    static void ClearMemory();

    static bool NetAvailable();
    static bool IsWifi();
};

}  // namespace orvane
