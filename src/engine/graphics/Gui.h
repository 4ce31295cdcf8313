#pragma once

#include <string>
#include <string_view>

#include "engine/core/objects/Asset.h"
#include "engine/core/values/Math.h"

namespace engine {

/// One of the operating system's fonts at a size in pixels. Where the system has none of that name, the one of the
/// setting `systemFont` stands in.
class SystemFont final : public Asset {
public:
    static constexpr std::string_view kDefaultFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    SystemFont(std::string name, int size) : size_(size) { SetName(std::move(name)); }

    int Size() const { return size_; }

private:
    int size_;
};

/// Immediate-mode controls for developer panels, drawn over everything. Call them from `Component::OnGui`, which runs
/// once a frame. Rectangles are pixels from the top left corner of the screen, or of the scroll
/// view's content, and a control is known from frame to frame by its rectangle. Clicks and keys come from `Input`, and
/// work without a display too.
class Gui {
public:
    /// Wraps at the rectangle's width.
    static void Label(Rect area, std::string_view text);
    /// A backdrop, with its title at the top.
    static void Box(Rect area, std::string_view title);
    /// Answers whether a click ended on it in this frame.
    static bool Button(Rect area, std::string_view text);
    /// Answers the value, turned over by a click.
    static bool Toggle(Rect area, bool value, std::string_view text);
    /// One line. Answers the text as it is after this frame's typing.
    static std::string TextField(Rect area, std::string text);

    /// The controls up to `EndScrollView` lie in `content`, which is seen through `area`. Takes and answers how far it
    /// is scrolled.
    static Vector2 BeginScrollView(Rect area, Vector2 scroll, Rect content);
    static void EndScrollView();

    /// The pointer, from the top left corner of the screen.
    static Vector2 MousePosition();

    /// While off, controls are greyed out and take no input. It is on again in every frame.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    /// White again in every frame.
    static void SetTextColor(Color color);

    /// The font of all controls from the next frame on; none goes back to the default. It may be set at any time.
    static void SetFont(const SystemFont* font);
};

}  // namespace engine
