#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

/// The player's text settings, in one file below the persistent data folder. Main thread only.
class UserConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static constexpr char dbPath[] = "/User/user_config.bytes";

    /// Reads the file at first use. A damaged one reads as empty, with an error line.
    static UserConfig& GetInstance();

    UserConfig(const UserConfig&) = delete;
    UserConfig& operator=(const UserConfig&) = delete;

    /// Empty for a key that is not there.
    std::string GetValue(std::string_view key) const;
    /// In memory, until `Save`.
    void SetConfig(std::string key, std::string value) {
        configDic_.insert_or_assign(std::move(key), std::move(value));
    }
    const Values& configDic() const { return configDic_; }

    /// Replaces the file in one step; after a failure the old one stays. The file cannot hold a "," anywhere, nor a ":"
    /// in a key, so such a setting is left out. Both give an error line.
    void Save() const;

private:
    UserConfig() = default;
    void Read();

    Values configDic_;
};

}  // namespace orvane
