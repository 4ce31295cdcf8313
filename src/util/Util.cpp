#include "util/Util.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/config/AppConst.h"
#include "app/logging/Logger.h"
#include "app/scripting/LuaClientOVN.h"
#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/core/Preferences.h"
#include "engine/core/values/DateTime.h"
#include "engine/core/values/Text.h"
#include "io/FileTool.h"
#include "io/ciphers/EncryptUtil.h"

namespace orvane {
namespace {

using engine::Format;
using engine::Platform;
using engine::PlatformKind;
using engine::Preferences;

std::vector<std::string>& LuaPaths() {
    static std::vector<std::string> paths;
    return paths;
}

}  // namespace

std::int64_t Util::Long(std::string_view digits) {
    const std::string_view trimmed = engine::Trim(digits);
    const char* end = trimmed.data() + trimmed.size();
    std::uint64_t bits = 0;
    const std::from_chars_result read = std::from_chars(trimmed.data(), end, bits, 16);
    if (read.ec == std::errc() && read.ptr == end) return static_cast<std::int64_t>(bits);
    Logger::LogError("Util.Long: \"{0}\" is no hexadecimal number", digits);
    return 0;
}

bool Util::IsNumber(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string Util::Uid(std::string_view uid) {
    return std::string(engine::AfterLast(uid, '_'));
}

std::int64_t Util::GetTime() {
    return engine::DateTime::UtcNow().Milliseconds();
}

std::string Util::GetCurrTime() {
    return engine::DateTime::LocalNow().Text("HH:mm:ss.fff");
}

std::string Util::Encode(std::string_view message) {
    return EncryptUtil::Encode(message);
}

std::optional<std::string> Util::Decode(std::string_view message) {
    try {
        return EncryptUtil::Decode(message);
    } catch (const std::exception& error) {
        Logger::LogError("Util.Decode: {0}", error.what());
        return std::nullopt;
    }
}

std::string Util::md5(std::string_view source) {
    return EncryptUtil::md5(source);
}

std::string Util::Md5Sum(std::string_view input) {
    std::string ascii;
    while (!input.empty()) {
        const char32_t character = engine::TakeCharacter(input);
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    }
    return engine::ToUpper(md5(ascii));
}

std::string Util::md5file(const std::string& file) {
    return EncryptUtil::md5file(file);
}

std::string Util::GetKey(std::string_view key) {
    return Format("{0}_{1}", AppConst::AppPrefix, key);
}

bool Util::HasKey(std::string_view key) {
    return Preferences::Has(GetKey(key));
}

int Util::GetInt(std::string_view key, int fallback) {
    return Preferences::GetInt(GetKey(key), fallback);
}

float Util::GetFloat(std::string_view key, float fallback) {
    return Preferences::GetFloat(GetKey(key), fallback);
}

std::string Util::GetString(std::string_view key) {
    return Preferences::GetString(GetKey(key));
}

void Util::SetInt(std::string_view key, int value) {
    Preferences::SetInt(GetKey(key), value);
    Preferences::Save();
}

void Util::SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(GetKey(key), value);
    Preferences::Save();
}

void Util::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(GetKey(key), value);
    Preferences::Save();
}

void Util::RemoveData(std::string_view key) {
    Preferences::Delete(GetKey(key));
}

std::string Util::DataPath() {
    return Platform::IsMobile() ? Platform::PersistentFolder() + "/ovn/" : Platform::StreamingFolder() + "/";
}

std::string Util::AppContentPath() {
    switch (Platform::Kind()) {
        case PlatformKind::Android: return "jar:file://" + Platform::AppFolder() + "!/assets/";
        case PlatformKind::Ios: return Platform::AppFolder() + "/Raw/";
        default: return Platform::StreamingFolder() + "/";
    }
}

std::optional<std::string> Util::GetFileText(const std::string& path) {
    return FileTool::ReadAllText(path);
}

std::string Util::LuaPath(std::string_view name) {
    constexpr std::string_view kExtension = ".lua";
    if (engine::ToLower(name).ends_with(kExtension)) name.remove_suffix(kExtension.size());
    return Format("{0}/Resources/{1}{2}", Platform::AppFolder(), engine::ReplaceAll(name, ".", "/"), kExtension);
}

void Util::AddLuaPath(std::string path) {
    if (!path.ends_with('/')) path += '/';
    if (std::ranges::count(LuaPaths(), path) == 0) LuaPaths().push_back(std::move(path));
}

void Util::RemoveLuaPath(const std::string& path) {
    std::erase(LuaPaths(), path);
}

std::string Util::SearchLuaPath(const std::string& fileName) {
    std::string candidate = fileName;
    for (const std::string& folder : LuaPaths()) {
        candidate = folder + fileName;
        if (engine::IsFile(candidate)) break;
    }
    return candidate;
}

int Util::CheckRuntimeFile() {
    if (Platform::Kind() != PlatformKind::Editor) return 0;
    if (!engine::IsFile(Platform::StreamingFolder() + "/files.txt")) return -1;
    return engine::ListFiles(AppConst::LuaWrapPath()).empty() ? -2 : 0;
}

bool Util::isApplePlatform() {
    return Platform::Kind() == PlatformKind::Ios;
}

void Util::CallMethod(std::string_view module, std::string_view func, const engine::ScriptValue& args) {
    LuaClientOVN::CallLuaFunction(engine::ReplaceAll(Format("{0}.{1}", module, func), "(Clone)", ""), args);
}

}  // namespace orvane
