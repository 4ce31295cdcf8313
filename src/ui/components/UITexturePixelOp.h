#pragma once

#include <optional>

#include "app/scripting/LuaBehaviour.h"
#include "engine/graphics/materials/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/input/WidgetEvent.h"

namespace orvane {

/// A scratch card: lets the player rub away a private copy of the picture of the texture widget on its object, which
/// needs a collider. Rubbing is switched on a second after the first press. Main thread only.
///
/// It calls the script function "OnOpBegan" when the first pixel goes, and "OnOpFinished" when the finger lifts with
/// enough of them gone; both with its object.
class UITexturePixelOp final : public LuaBehaviour, public engine::InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("Radius", &UITexturePixelOp::Radius);
        field("EndAlphaPerc", &UITexturePixelOp::EndAlphaPerc);
        field("Distance", &UITexturePixelOp::Distance);
        field("Color", &UITexturePixelOp::Color);
    }

    /// The share of the pixels whose opacity is at most `threshold`; 0 without a texture.
    static float AlphaPercent(engine::Texture* texture, float threshold);

    /// Switches rubbing on or off. Finishing switches it off.
    void SetEnableOp(bool on) { enableOp_ = on; }
    bool isColliderEnabled() const;

    /// Of the brush, in pixels of the texture; also the spacing of its stamps, in pixels of the screen.
    int Radius = 25;
    /// The transparent share at which the card is done.
    float EndAlphaPerc = 0.9F;
    /// The screen pixels that the finger must pass before the stroke follows it.
    float Distance = 0.5F;
    /// What the brush writes.
    engine::Color Color = engine::kTransparent;

private:
    /// In screen pixels.
    struct Stroke {
        engine::Vector2 lastPos;
        engine::Vector2 penultPos;  ///< the control point of the next curve
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPress(bool pressed) override;

    /// These three answer whether they have written a pixel.
    bool ExtendStroke(Stroke& stroke, engine::Vector2 pointer);
    bool StampAt(engine::Vector2 screenPosition);
    bool Stamp(int x, int y);
    void OnOpFinished();

    engine::Ref<engine::TextureWidget> uiTexture_;
    engine::Ref<engine::Texture> copy_;
    std::optional<Stroke> stroke_;
    bool firstPress_ = true;
    bool enableOp_ = false;
    bool beganOp_ = false;
};

}  // namespace orvane
