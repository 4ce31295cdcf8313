#pragma once

#include "engine/core/objects/SceneObject.h"

namespace engine {
class Camera;
class WidgetRoot;
}  // namespace engine

namespace orvane {

/// Frames the camera on its object, or else the main one, with black bars when the screen's shape lies outside a range.
/// It does so when it is created, and again whenever the screen changes size. The first one made is the live one, and
/// outlives level loads. Main thread only.
class AspectUtility : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("maxAspectRatio", &AspectUtility::maxAspectRatio);
        field("minAspectRatio", &AspectUtility::minAspectRatio);
        field("landscapeModeOnly", &AspectUtility::landscapeModeOnly);
    }

    static AspectUtility* instance();
    static engine::WidgetRoot* uiRoot();

    /// Chooses the camera and the wanted aspect, and frames it.
    void UpdateLayout();
    /// Frames the chosen camera to the wanted aspect. Aspects that agree to two decimals need no bars.
    static void SetCamera();
    /// Makes the camera that paints the bars, unless there is one.
    static void setBackgroundCam();
    /// Frames any camera, or else the main one, to the design size of the interface.
    void setCameraRect(engine::Camera* cam) const;

    // The framed picture in pixels. These throw until a camera has been chosen.
    static int screenWidth();
    static int screenHeight();
    static int xOffset();
    static int yOffset();
    static engine::Rect screenRect();
    /// The pointer, from the picture's bottom left corner.
    static engine::Vector2 mousePosition();
    /// The pointer of the developer panels, kept inside the picture.
    static engine::Vector2 guiMousePosition();

    engine::Vector2 maxAspectRatio{16, 9};
    engine::Vector2 minAspectRatio{3, 2};
    /// A screen that is taller than wide counts as one that has not been turned yet.
    bool landscapeModeOnly = true;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Vector2 framedScreen_;
};

}  // namespace orvane
