#pragma once

#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/scrolling/ScrollView.h"

namespace engine {

/// A slider whose thumb is as long as the share of the content that is in view. Given a scroll view it follows that,
/// and scrolls it when the player moves the thumb; its direction is then `Right` or `Down`.
class ScrollBar : public Slider {
public:
    template <class Field>
    static void ListFields(Field& field) {
        Slider::ListFields(field);
        field("barSize", &ScrollBar::barSize);
        field("scrollView", &ScrollBar::scrollView);
    }

    /// From 0 to 1.
    float barSize = 1;
    Ref<ScrollView> scrollView;

private:
    void OnLateFrame() override;
    float ThumbShare() const override { return Clamp01(barSize); }
    void OnMoved() override;
};

}  // namespace engine
