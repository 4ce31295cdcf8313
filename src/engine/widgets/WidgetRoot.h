#pragma once

#include "engine/core/objects/Component.h"
#include "engine/core/values/Math.h"

namespace engine {

class Camera;

/// The top of an interface: scales its object so that the whole design size fits the picture, whatever its size and
/// shape. Main thread only.
///
/// The picture is the viewport of the first camera among the object's children, or else the screen. That camera is
/// orthographic with size 1, since the root makes the picture two world units high. The root brings a `Panel`.
class WidgetRoot : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("designWidth", &WidgetRoot::designWidth);
        field("designHeight", &WidgetRoot::designHeight);
    }

    /// The first running root, or null.
    static WidgetRoot* First();

    /// The size of the picture in UI units: the design size, with one side longer when the shapes differ.
    Vector2 ViewSize() const { return PictureSize() / PixelDensity(); }
    /// The height of the view, to the nearest unit.
    int ActiveHeight() const;
    /// The size of the picture in pixels.
    Vector2 PictureSize() const;
    /// Pixels for each UI unit.
    float PixelDensity() const;
    Camera* FindCamera() const;

    int designWidth = 1280;
    int designHeight = 720;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WidgetSystem;

    void Scale() const;
};

}  // namespace engine
