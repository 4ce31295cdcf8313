#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/drawing/Sprite.h"
#include "engine/widgets/text/Label.h"

// The engine's built-in text, image and button: the toolkit's own, with the plainest defaults.

namespace engine {

/// A label that shows its text as it stands, from the left and at one size.
class PlainText final : public Label {
public:
    PlainText() {
        SetMarkup(false);
        SetAlignment(Alignment::Left);
        SetOverflow(Overflow::Truncate);
    }
};

/// A sprite that is stretched as a whole.
class PlainImage final : public Sprite {
public:
    PlainImage() { SetSliced(false); }
};

/// A button that takes no notice of a hovering mouse.
class PlainButton final : public Button {
public:
    PlainButton() { hoverTint = kWhite; }
};

}  // namespace engine
