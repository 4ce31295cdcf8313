#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// Saves pictures where the device's gallery finds them. Main thread only.
class PhotoUtil {
public:
    /// On Android the file is "/mnt/sdcard/DCIM", `parent` (which begins with "/"), "/" and `name`; elsewhere it is
    /// `name`. Answers that path, followed after a failure by "失败: " and the reason.
    static std::string SaveToPictures(std::string_view parent, std::string_view name, std::string_view bytes);

    /// Tells the gallery of a new picture. Like the next, it answers true or throws.
    static bool NotifyAndroidPicture(const std::string& path);
    /// Calls any method of the current activity that takes one text.
    static bool CallActivityMethod(std::string_view method, const std::string& args);
};

}  // namespace orvane
