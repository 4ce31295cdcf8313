#include "app/config/UserConfig.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/logging/Logger.h"
#include "engine/core/values/Text.h"
#include "io/FileTool.h"
#include "io/IOStream.h"

namespace orvane {
namespace {

std::string ReadRecord() {
    std::optional<IOStream> file = IOStream::OpenStream(UserConfig::dbPath, FileMode::OpenOrCreate);
    if (!file) return {};
    const std::int64_t size = FileTool::GetFileSize(file->GetPath());
    if (size > 0 && std::cmp_less(size, sizeof(std::int32_t))) throw std::runtime_error("its length is cut short");
    return file->ReadString();
}

void WriteRecord(std::string_view record) {
    std::optional<IOStream> file = IOStream::OpenStream(UserConfig::dbPath, FileMode::Replace);
    if (!file) throw std::runtime_error("it cannot be opened");
    file->WriteString(record, true);
    file->Close();
}

UserConfig::Values Parse(std::string_view record) {
    UserConfig::Values values;
    for (const std::string_view setting : engine::Split(record, ',')) {
        const std::size_t colon = setting.find(':');
        if (colon != std::string_view::npos) values.emplace(setting.substr(0, colon), setting.substr(colon + 1));
    }
    return values;
}

std::string Join(const UserConfig::Values& values) {
    std::string record;
    for (const auto& [key, value] : values) {
        if (key.find_first_of(",:") != std::string::npos || value.find(',') != std::string::npos) {
            Logger::LogError("UserConfig: \"{0}\" is not saved: no setting may hold a \",\", and no key a \":\"", key);
            continue;
        }
        record += engine::Format("{0}{1}:{2}", record.empty() ? "" : ",", key, value);
    }
    return record;
}

}  // namespace

UserConfig& UserConfig::GetInstance() {
    // Read only once the instance stands, since an error line reaches listeners that may ask for it.
    static UserConfig config;
    static bool read = false;
    if (!std::exchange(read, true)) config.Read();
    return config;
}

void UserConfig::Read() {
    try {
        configDic_ = Parse(ReadRecord());
    } catch (const std::exception& error) {
        Logger::LogError("UserConfig: {0} is damaged: {1}", dbPath, error.what());
    }
}

std::string UserConfig::GetValue(std::string_view key) const {
    const auto found = configDic_.find(key);
    return found == configDic_.end() ? "" : found->second;
}

void UserConfig::Save() const {
    try {
        WriteRecord(Join(configDic_));
    } catch (const std::exception& error) {
        Logger::LogError("UserConfig: {0} is not saved: {1}", dbPath, error.what());
    }
}

}  // namespace orvane
