/*
 * Each late frame copies the scroll view's state into the bar and sizes the thumb; moving the
 * thumb sends the value back.
 */
#include "engine/widgets/controls/ScrollBar.h"

#include <cmath>

namespace engine {

void ScrollBar::OnLateFrame() {
    if (scrollView) {
        barSize = scrollView->ShownShare()[Axis()];
        // `SetValue` does not call `OnMoved`, so following the view does not scroll it in return.
        SetValue(scrollView->Progress()[Axis()]);
    }
    const Widget* track = Owner().Get<Widget>();
    if (thumb && track && thumb.Get() != track) {
        glm::ivec2 size = thumb->Size();
        size[Axis()] = SaturateToInt(std::round(static_cast<float>(track->Size()[Axis()]) * ThumbShare()));
        thumb->SetSize(size.x, size.y);
    }
    Show();
}

void ScrollBar::OnMoved() {
    if (scrollView) scrollView->BeginMotion();
    if (!scrollView) return;
    Vector2 progress = scrollView->Progress();
    // Replaces one axis only and keeps the other's progress.
    progress[Axis()] = Value();
    scrollView->SetProgress(progress);
}

}  // namespace engine
