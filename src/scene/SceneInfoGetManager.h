#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// Small pieces of text, most of them Lua source, that the scripts ask for. Main thread only.
class SceneInfoGetManager {
public:
    /// Source that returns the characters of a text as a sequence. The text may come from another player.
    static std::string StringToArray(std::string_view in_str);
    /// Each character on a line of its own.
    static std::string StringTonString(std::string_view in_str);
    /// Source that returns the place and the fields of each `MonutLangInfo` below "MounLans", or nil without that
    /// object. Throws when a child is no such marker.
    static std::string GetMountLangInfos();
};

}  // namespace orvane
