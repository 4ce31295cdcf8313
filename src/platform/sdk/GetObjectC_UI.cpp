/*
 * Asks the app's iOS class for texts, numbers and pictures through one helper, which answers a
 * default value on other platforms. A colour arrives as text and is parsed here; a picture arrives
 * as a file path, is decoded and then kept in a cache by its name.
 */
#include "platform/sdk/GetObjectC_UI.h"

#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/frame/Screen.h"
#include "engine/core/values/Text.h"
#include "engine/device/DeviceBridge.h"

namespace orvane {
namespace {

using engine::DeviceBridge;
using engine::Image;
using engine::Log;
using engine::Ref;
using engine::Texture;

bool IsIos() {
    return engine::Platform::Kind() == engine::PlatformKind::Ios;
}

template <class Result>
Result AskIos(std::string_view accessor, const engine::DeviceArguments& arguments = {}) {
    // `Result()` is an empty text or 0, so the getters built on this need no platform test of
    // their own.
    return IsIos() ? DeviceBridge::Class(DeviceBridge::kIosAppClass)->Call<Result>(accessor, arguments) : Result();
}

/// Null when the iOS side has no such picture.
Ref<Texture> ReadIosPicture(const std::string& imageName) {
    Log::Plain("开始读取IOS中UIImage图片");
    // The device side answers with a path, not with the picture's bytes. A path that names no file
    // ends in null, which `GetTexture2D` replaces by a blank picture.
    const auto file = AskIos<std::string>("_GetImage", {imageName});
    if (engine::IsFile(file)) return engine::MakeAsset<Texture>(Image::Decode(engine::ReadFile(file)));
    Log::Plain("图片文件不存在");
    return nullptr;
}

}  // namespace

std::string GetObjectC_UI::GetDisplayName() {
    return AskIos<std::string>("_GetDisplayName");
}

std::string GetObjectC_UI::GetBundleVersion() {
    return AskIos<std::string>("_GetBundleVersion");
}

int GetObjectC_UI::GetPayBGColorIndex() {
    return AskIos<int>("_GetPayBGColorIndex");
}

std::string GetObjectC_UI::GetAppStorePayItemStr() {
    return AskIos<std::string>("_GetAppStorePayItemStr");
}

engine::Color GetObjectC_UI::GetAdditionColor() {
    const auto text = AskIos<std::string>("_GetAdditionColor_RGBA");
    const std::vector<std::string_view> parts = engine::Split(text, '_');
    // The empty text of another platform fails this count and gives white. "255_51_0_255" gives
    // {1, 0.2, 0, 1}. A part that is no number counts as 0, so four unreadable parts give
    // transparent black, not white.
    if (parts.size() != 4) return {1, 1, 1, 1};
    const auto part = [&](int index) { return engine::ParseFloat(parts[index]).value_or(0) / 255; };
    return {part(0), part(1), part(2), part(3)};
}

Ref<Texture> GetObjectC_UI::GetTexture2D(const std::string& imageName) {
    static engine::TextMap<Ref<Texture>> cache;
    Log::Plain("进入GetObjectC_UI.GetTexture2D()");
    // A reference into the map, so the assignments below fill the cache. The blank picture is
    // stored too: a name that failed once is not asked for again, and its blank keeps the screen
    // size of that first request.
    Ref<Texture>& texture = cache[imageName];
    if (!texture && IsIos()) texture = ReadIosPicture(imageName);
    if (!texture) texture = engine::MakeAsset<Texture>(Image(engine::Screen::Width(), engine::Screen::Height()));
    return texture;
}

}  // namespace orvane
