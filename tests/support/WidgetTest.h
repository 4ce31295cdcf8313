#pragma once

#include <string>

#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/drawing/Sprite.h"
#include "engine/widgets/input/InputCamera.h"
#include "engine/widgets/scrolling/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "support/Gestures.h"
#include "support/PixelTest.h"

namespace orvane::test {

/// An engine with a Lua host, a small display, the default font, and the interface "UIRootPrefab" with its "Camera".
/// A UI unit is a pixel, the origin is the middle of the screen, and the background is black.
class WidgetTest : public PixelTest {
protected:
    explicit WidgetTest(int width = 200, int height = 200,
                        engine::PlatformKind platform = engine::PlatformKind::Android);

    engine::SceneObject& Root() const { return root_->Owner(); }

    /// The screen position of a point of the interface, for the gestures.
    engine::Vector2 At(float x, float y) const;
    /// The colour of the pixel to the upper right of a point of the interface.
    engine::Color ColorAt(float x, float y) const;

    /// A new object; under the root unless a parent is given.
    engine::Ref<engine::SceneObject> AddObject(std::string name, engine::Vector2 position = {},
                                               engine::SceneObject* parent = nullptr) const;
    /// A new object with a plain sprite of `atlas_` and a box collider.
    engine::Ref<engine::Sprite> AddBox(std::string name, engine::Vector2 position, glm::ivec2 size,
                                       engine::Color color = engine::kWhite,
                                       engine::SceneObject* parent = nullptr) const;
    /// A new object with a panel that clips hard around its position.
    engine::Ref<engine::Panel> AddClippingPanel(std::string name, engine::Vector2 size,
                                                engine::SceneObject* parent = nullptr) const;
    /// Such a panel in the middle of the screen with an empty scroll view, over a backdrop through which it is dragged.
    engine::Ref<engine::ScrollView> AddScrollView(engine::Vector2 size, engine::Movement movement) const;

    engine::Ref<engine::WidgetRoot> root_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::InputCamera> input_;
    /// Has the sprite "white".
    engine::Ref<engine::Atlas> atlas_;
};

}  // namespace orvane::test
