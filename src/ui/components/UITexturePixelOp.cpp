/*
 * Turns the pointer's movement into round stamps on a copy of the widget's texture. The first
 * press starts a delay that switches rubbing on; after that, frames with the left button held
 * extend a stroke along a curve, and each stamp is converted from screen to texture pixels.
 * Releasing the button ends the stroke and counts the transparent pixels, which may finish the
 * card.
 */
#include "ui/components/UITexturePixelOp.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/frame/Input.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/input/InputCamera.h"

namespace orvane {
namespace {

using namespace engine;

constexpr float kSecondsBeforeRubbing = 1;
constexpr float kGoneOpacity = 0.1F;
/// More than a stroke across any screen needs.
constexpr int kMaxSegments = 4096;

// A quadratic curve: t = 0 gives `from`, t = 1 gives `to`, and halfway the weights are 1/4, 1/2
// and 1/4.
Vector2 OnCurve(Vector2 from, Vector2 control, Vector2 to, float t) {
    return (1 - t) * (1 - t) * from + 2 * t * (1 - t) * control + t * t * to;
}

}  // namespace

float UITexturePixelOp::AlphaPercent(Texture* texture, float threshold) {
    if (!texture) {
        Log::Plain(">> Warning > GetAlphaPercent, inTarget is null.");
        return 0;
    }
    const std::vector<Pixel>& pixels = texture->Pixels().Pixels();
    const auto count = std::ranges::count_if(pixels, [&](Pixel pixel) { return pixel.AsColor().a <= threshold; });
    const float share = static_cast<float>(count) / static_cast<float>(pixels.size());
    Log::Plain(">> GetAlphaPercent > , inTarget[width-height] CurCount-totalCount-Percent.{0}-{1}-{2}-{3}-{4}",
               texture->Width(), texture->Height(), count, pixels.size(), share);
    return share;
}

bool UITexturePixelOp::isColliderEnabled() const {
    const auto* collider = Owner().Get<Collider>();
    return collider && collider->IsEnabled();
}

void UITexturePixelOp::OnFirstFrame() {
    uiTexture_ = Owner().Get<TextureWidget>();
    const Ref<Texture> picture = uiTexture_ ? uiTexture_->MainTexture() : nullptr;
    if (!picture) return Log::Error("the scratch card \"{0}\" has no texture widget with a texture", Name());
    copy_ = MakeAsset<Texture>(picture->Pixels());
    uiTexture_->SetTexture(copy_);
}

void UITexturePixelOp::OnPress(bool pressed) {
    // The exchange comes last, so a press while the collider is off does not use up the first
    // press.
    if (!pressed || !isColliderEnabled() || !std::exchange(firstPress_, false)) return;
    CallAfter(kSecondsBeforeRubbing, [this] { SetEnableOp(true); });
}

void UITexturePixelOp::OnFrame() {
    if (!enableOp_) return;
    const Vector2 pointer = Input::MousePosition();
    if (Input::WasPressed(MouseButton::Left)) stroke_ = Stroke{pointer, pointer};
    // A finger that was already down when rubbing was switched on has no stroke, and must lift and
    // press again.
    if (stroke_ && Input::IsHeld(MouseButton::Left) && ExtendStroke(*stroke_, pointer)) {
        if (!std::exchange(beganOp_, true)) _CallDelegate("OnOpBegan", ScriptValue::Of(&Owner()));
    }
    if (!Input::WasReleased(MouseButton::Left)) return;
    stroke_.reset();
    if (AlphaPercent(copy_.Get(), kGoneOpacity) >= EndAlphaPerc) OnOpFinished();
}

bool UITexturePixelOp::ExtendStroke(Stroke& stroke, Vector2 pointer) {
    const float length = glm::distance(stroke.lastPos, pointer);
    // A short move leaves lastPos as it was, so slow steps add up until they pass Distance.
    if (!(length > Distance) || Radius <= 0) return false;
    // A length of 100 with Radius 25 gives 4 segments, stamped at t = 0, 0.25, 0.5 and 0.75; the
    // end gets its own stamp below.
    const int segments = std::clamp(SaturateToInt(length / static_cast<float>(Radius)), 1, kMaxSegments);
    bool written = false;
    Vector2 point;
    for (int step = 0; step < segments; ++step) {
        point =
            OnCurve(stroke.lastPos, stroke.penultPos, pointer, static_cast<float>(step) / static_cast<float>(segments));
        written |= StampAt(point);
    }
    stroke = {.lastPos = pointer, .penultPos = point};
    // The stamp stands first because || would skip it once `written` is true.
    return StampAt(pointer) || written;
}

bool UITexturePixelOp::StampAt(Vector2 screenPosition) {
    const Camera* camera = InputCamera::CurrentCamera();
    if (!camera || !copy_ || !uiTexture_ || uiTexture_->Width() == 0 || uiTexture_->Height() == 0) return false;
    const Vector2 size = uiTexture_->Size();
    const Vector2 local = Owner().PointToLocal(camera->ScreenToWorld(Vector3(screenPosition, 0)));
    // Adding the pivot's share of the size makes the place count from the corner. For a widget 200
    // wide, a texture 100 wide and a pivot share of 0.5, local x 0 becomes (0 + 100) / 2 = pixel
    // 50.
    const Vector2 pixel = (local + glm::floor(size * ShareOf(uiTexture_->PivotPoint()))) / (size / copy_->Size());
    return Stamp(SaturateToInt(pixel.x), SaturateToInt(pixel.y));
}

bool UITexturePixelOp::Stamp(int x, int y) {
    // In 64 bits, since x may be saturated and x + radius would then overflow an int.
    const std::int64_t radius = Radius;
    const auto within = [](std::int64_t place, int side) {
        return static_cast<int>(std::clamp<std::int64_t>(place, 0, side));
    };
    // Both ends are clamped to the texture and `end` is exclusive, so a brush wholly outside
    // leaves the loops empty.
    const glm::ivec2 first(within(x - radius, copy_->Width()), within(y - radius, copy_->Height()));
    const glm::ivec2 end(within(x + radius, copy_->Width()), within(y + radius, copy_->Height()));
    bool written = false;
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const std::int64_t across = std::int64_t{column} - x;
            const std::int64_t up = std::int64_t{row} - y;
            if (across * across + up * up > radius * radius) continue;
            copy_->SetPixel(column, row, Color);
            written = true;
        }
    }
    return written;
}

void UITexturePixelOp::OnOpFinished() {
    // Rubbing is off before the script hears of it, so the script may switch it on again.
    if (std::exchange(enableOp_, false)) _CallDelegate("OnOpFinished", ScriptValue::Of(&Owner()));
}

}  // namespace orvane
