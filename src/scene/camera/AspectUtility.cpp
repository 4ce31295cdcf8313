/*
 * Fits a camera to a clamped aspect ratio and has a second camera paint the rest of the screen
 * black. Creation and any change of screen size lead to UpdateLayout, which leaves the camera and
 * the ratio in one static record, and SetCamera applies them from there. The getters read the
 * viewport back from that camera, so they report whatever it was last given.
 */
#include "scene/camera/AspectUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/logging/Logger.h"
#include "engine/core/frame/Input.h"
#include "engine/core/frame/Screen.h"
#include "engine/graphics/Gui.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/widgets/WidgetRoot.h"

namespace orvane {
namespace {

using engine::Camera;
using engine::Rect;
using engine::Ref;
using engine::SaturateToInt;
using engine::Screen;
using engine::Vector2;

struct Framing {
    Ref<AspectUtility> instance;
    Ref<Camera> cam;
    Ref<Camera> backgroundCam;
    float wantedAspectRatio = 1.5F;
    bool landscapeModeOnly = true;
};

Framing& TheFraming() {
    static Framing framing;
    return framing;
}

Camera& FramedCamera() {
    if (!TheFraming().cam) throw std::logic_error("AspectUtility has no camera to frame");
    return *TheFraming().cam;
}

float AspectOf(Vector2 size) {
    // Written as a negation so that a NaN side fails too; `isnormal` turns away a quotient that
    // overflows or vanishes.
    if (!(size.x > 0 && size.y > 0 && std::isnormal(size.x / size.y))) {
        throw std::invalid_argument("an aspect ratio needs two positive sides");
    }
    return size.x / size.y;
}

/// The largest viewport of the wanted aspect, in the middle of a screen of the current one.
Rect Fit(float wanted, float current) {
    if (current > wanted) {
        // Too wide, so the bars stand left and right: 16:9 on a 2:1 screen gives an inset of
        // 0.111, and the picture starts at 0.056 and is 0.889 wide.
        const float inset = 1 - wanted / current;
        return {inset / 2, 0, 1 - inset, 1};
    }
    // Too tall, so the bars lie below and above: 3:2 on a 4:3 screen gives the same 0.111, now
    // taken from the height.
    const float inset = 1 - current / wanted;
    return {0, inset / 2, 1, 1 - inset};
}

}  // namespace

AspectUtility* AspectUtility::instance() {
    return TheFraming().instance.Get();
}

engine::WidgetRoot* AspectUtility::uiRoot() {
    return engine::WidgetRoot::First();
}

void AspectUtility::OnCreate() {
    if (instance()) return DestroyNow();
    TheFraming().instance = this;
    Owner().KeepAcrossLevels();
    UpdateLayout();
    // A main camera that comes later in the level is there by the first frame.
    if (!TheFraming().cam) framedScreen_ = {};
}

void AspectUtility::OnFrame() {
    if (framedScreen_ != Screen::Size()) UpdateLayout();
}

void AspectUtility::UpdateLayout() {
    Framing& framing = TheFraming();
    // Noted before anything can fail, so that a missing camera is logged once for a size and not
    // on each frame.
    framedScreen_ = Screen::Size();
    // With the default limits a 2:1 screen wants 1.778, a 4:3 screen 1.5, and 1.6 lies between
    // them and is kept.
    const float wanted =
        std::min(std::max(AspectOf(framedScreen_), AspectOf(minAspectRatio)), AspectOf(maxAspectRatio));
    framing.landscapeModeOnly = landscapeModeOnly;
    framing.cam = Owner().Get<Camera>();
    if (!framing.cam) framing.cam = Camera::Main();
    if (!framing.cam) return Logger::Log("No camera available");
    framing.wantedAspectRatio = wanted;
    SetCamera();
}

void AspectUtility::SetCamera() {
    Framing& framing = TheFraming();
    const bool turned = framing.landscapeModeOnly && Screen::Height() > Screen::Width();
    const float current = AspectOf(turned ? Vector2(Screen::Height(), Screen::Width()) : Screen::Size());
    if (SaturateToInt(current * 100) != SaturateToInt(framing.wantedAspectRatio * 100)) {
        FramedCamera().viewport = Fit(framing.wantedAspectRatio, current);
        return setBackgroundCam();
    }
    FramedCamera().viewport = {0, 0, 1, 1};
    if (framing.backgroundCam) framing.backgroundCam->Owner().DestroyNow();
}

void AspectUtility::setBackgroundCam() {
    Ref<Camera>& background = TheFraming().backgroundCam;
    if (background) return;
    background = engine::SceneObject::Create("BackgroundCam")->Add<Camera>();
    background->Owner().KeepAcrossLevels();
    // Lowest of all, so that the framed picture is drawn over its black.
    background->depth = static_cast<float>(std::numeric_limits<int>::min());
    background->clearMode = engine::ClearMode::SolidColor;
    background->backgroundColor = engine::kBlack;
    background->cullingMask = 0;  // or it would draw the scene into the bars
}

void AspectUtility::setCameraRect(Camera* cam) const {
    if (!cam) cam = Camera::Main();
    if (!cam || !uiRoot()) throw std::logic_error("there is no camera, or no interface to fit it to");
    cam->viewport = Fit(AspectOf({uiRoot()->designWidth, uiRoot()->designHeight}), AspectOf(Screen::Size()));
}

Rect AspectUtility::screenRect() {
    const Rect viewport = FramedCamera().viewport;
    const Vector2 screen = Screen::Size();
    // For 16:9 on 2000 by 1000 pixels, x comes to about 111 and the width to about 1778.
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

int AspectUtility::screenWidth() {
    return SaturateToInt(screenRect().width);
}

int AspectUtility::screenHeight() {
    return SaturateToInt(screenRect().height);
}

int AspectUtility::xOffset() {
    return SaturateToInt(screenRect().x);
}

int AspectUtility::yOffset() {
    return SaturateToInt(screenRect().y);
}

Vector2 AspectUtility::mousePosition() {
    // Not clamped: over the left bar x is negative.
    return engine::Input::MousePosition() - Vector2(xOffset(), yOffset());
}

Vector2 AspectUtility::guiMousePosition() {
    const Rect picture = screenRect();
    return glm::min(glm::max(engine::Gui::MousePosition(), picture.Min()), picture.Max());
}

}  // namespace orvane
