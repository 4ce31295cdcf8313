#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// The digest of each file of one published version. Only the packaging side uses it.
class VersionFileInfo {
public:
    using Digests = std::map<std::string, std::string, std::less<>>;

    /// A path that is already there is refused with an error line.
    void AddItem(std::string path, std::string md5);
    /// The digest of a path, despite the name.
    std::optional<std::string> GetVersionSize(std::string_view path) const;

    VersionFileInfo Clone() const { return *this; }
    const Digests& ToDic() const { return digests_; }

private:
    Digests digests_;
};

}  // namespace orvane
