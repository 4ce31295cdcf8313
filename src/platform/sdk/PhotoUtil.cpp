/*
 * Writes a picture's bytes to a path that depends on the platform, and passes single texts to
 * methods of the Android activity. Saving does not notify the gallery; that is a separate call.
 */
#include "platform/sdk/PhotoUtil.h"

#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/core/values/Format.h"
#include "engine/device/DeviceBridge.h"

namespace orvane {

using engine::Format;
using engine::Platform;

std::string PhotoUtil::SaveToPictures(std::string_view parent, std::string_view name, std::string_view bytes) {
    const bool android = Platform::Kind() == engine::PlatformKind::Android;
    // On Android, "/Camera" and "a.png" give "/mnt/sdcard/DCIM/Camera/a.png"; elsewhere `parent`
    // is ignored.
    std::string path = android ? Format("/mnt/sdcard/DCIM{0}/{1}", parent, name) : std::string(name);
    try {
        // `DevicePath` serves only the write. The caller gets the path as built above.
        engine::ReplaceFile(android ? Platform::DevicePath(path) : path, bytes);
        return path;
    } catch (const std::exception& error) {
        // A failed write does not throw to the caller, who can tell it only by the text that
        // follows the path.
        return Format("{0}失败: {1}", path, error.what());
    }
}

bool PhotoUtil::NotifyAndroidPicture(const std::string& path) {
    return CallActivityMethod("notifyPicturePath", path);
}

bool PhotoUtil::CallActivityMethod(std::string_view method, const std::string& args) {
    engine::DeviceBridge::RequireActivity()->Call(method, {args});
    return true;
}

}  // namespace orvane
