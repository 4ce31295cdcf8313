#pragma once

#include <array>

#include "engine/core/objects/Data.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// The way in which a partly filled picture grows.
enum class FillDirection { Right, Left, Up, Down };

constexpr auto Members(FillDirection /*direction*/) {
    return std::to_array<EnumMember<FillDirection>>({{"Right", FillDirection::Right},
                                                     {"Left", FillDirection::Left},
                                                     {"Up", FillDirection::Up},
                                                     {"Down", FillDirection::Down}});
}

/// What sprites and texture widgets share: a picture stretched over the rectangle, of which a part may be shown.
class ImageWidget : public Widget {
public:
    template <class Field>
    static void ListFields(Field& field) {
        Widget::ListFields(field);
        field("fillAmount", &ImageWidget::FillAmount, &ImageWidget::SetFillAmount);
        field("fillDirection", &ImageWidget::Direction, &ImageWidget::SetFillDirection);
    }

    /// The share of the rectangle that is shown, from 0 to 1. The rest is cut off, not squeezed.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
    FillDirection Direction() const { return direction_; }
    void SetFillDirection(FillDirection direction) { Change(direction_, direction); }

protected:
    /// Adds as much of a quad as lies within the filled part.
    void AddFilled(WidgetGeometry& geometry, const Rect& area, const Rect& uv) const;

private:
    float fillAmount_ = 1;
    FillDirection direction_ = FillDirection::Right;
};

}  // namespace engine
