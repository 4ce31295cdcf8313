/*
 * Gives scripts small text files in two folders, along with memory clean-up and network state. The
 * public file calls differ only in the folder they pick; the shared Write and Read handle the
 * optional enciphering, with one key for both kinds of file.
 */
#include "util/OSUtil.h"

#include "engine/content/Resources.h"
#include "engine/core/Memory.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Format.h"
#include "engine/device/Device.h"
#include "io/FileTool.h"
#include "io/ciphers/EncryptUtil.h"

namespace orvane {
namespace {

std::string CacheFile(std::string_view name) {
    return engine::Format("{0}/{1}", engine::Platform::TemporaryFolder(), name);
}

std::string DataFile(std::string_view name) {
    return engine::Format("{0}/{1}", engine::Platform::PersistentFolder(), name);
}

bool Write(const std::string& path, std::string_view content, bool encrypt) {
    if (!encrypt) return FileTool::WriteAllText(path, content);
    // The text is enciphered whole before it reaches the file.
    return FileTool::WriteAllText(path, EncryptUtil::Encrypt(content, OSUtil::EncryptKey()));
}

std::optional<std::string> Read(const std::string& path, bool encrypt) {
    std::optional<std::string> text = FileTool::ReadAllText(path);
    // Only text that was really read is deciphered, so a missing file answers none whatever
    // `encrypt` says.
    if (text && encrypt) return EncryptUtil::Decipher(*text, OSUtil::EncryptKey());
    return text;
}

}  // namespace

// Asked for again at each enciphered write or read, so a file opens only while the setting holds
// the key it was written with.
std::string OSUtil::EncryptKey() {
    return engine::Settings::Text("encryptKey", "hWqzRnKvTbLmXcGpYdJsFwNaUeZrMkQo");
}

bool OSUtil::WriteCachFile(std::string_view fileName, std::string_view content, bool encrypt) {
    return Write(CacheFile(fileName), content, encrypt);
}

bool OSUtil::WriteDataFile(std::string_view fileName, std::string_view content, bool encrypt) {
    return Write(DataFile(fileName), content, encrypt);
}

std::optional<std::string> OSUtil::ReadCachFile(std::string_view fileName, bool encrypt) {
    return Read(CacheFile(fileName), encrypt);
}

std::optional<std::string> OSUtil::ReadDataFile(std::string_view fileName, bool encrypt) {
    return Read(DataFile(fileName), encrypt);
}

void OSUtil::DelCachFile(std::string_view fileName) {
    FileTool::DeleteFile(CacheFile(fileName));
}

void OSUtil::DelDataFile(std::string_view fileName) {
    FileTool::DeleteFile(DataFile(fileName));
}

void OSUtil::ClearMemory() {
    // Garbage goes first because dead script objects may still hold assets, which would then count
    // as used.
    engine::CollectGarbage();
    engine::Resources::UnloadUnused();
}

bool OSUtil::NetAvailable() {
    // Passes on what the device reports; no request is made here.
    return engine::Device::IsOnline();
}

bool OSUtil::IsWifi() {
    return engine::Device::IsOnWifi();
}

}  // namespace orvane
