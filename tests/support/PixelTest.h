#pragma once

#include <cmath>
#include <functional>
#include <ostream>
#include <string_view>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/cameras/Camera.h"
#include "support/ScriptTest.h"

namespace engine {

void PrintTo(const Color& color, std::ostream* stream);

}  // namespace engine

namespace orvane::test {

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};

/// Matches a colour whose every channel is this near: `EXPECT_THAT(PixelAt(3, 4), IsColor(kRed))`.
testing::Matcher<engine::Color> IsColor(engine::Color expected, float tolerance = 0.02F);

/// An engine with a Lua host and a small headless display.
class PixelTest : public ScriptTest {
protected:
    explicit PixelTest(int width = 64, int height = 64, engine::PlatformKind platform = engine::PlatformKind::Android);

    /// The colour that the last frame left on the screen, counted from the bottom left corner.
    static engine::Color PixelAt(int x, int y);
    /// How many pixels of the screen match.
    static int CountPixels(const testing::Matcher<engine::Color>& matcher);

    /// Expects a hundred uses to leave as many objects and graphics assets as the first one did.
    static void ExpectNothingPilesUp(const std::function<void()>& use);

    /// An orthographic camera at z = -10 that clears to black, for which a world unit is a pixel and the origin is
    /// the bottom left corner of the screen.
    static engine::Ref<engine::Camera> AddFlatCamera();
    /// A material of a built-in shader.
    static engine::Ref<engine::Material> Paint(engine::Color color, std::string_view shader = "Unlit");
    /// A rectangle that faces such a camera.
    static engine::Ref<engine::MeshRenderer> AddQuad(engine::Rect area, float z,
                                                     engine::Ref<engine::Material> material);
    /// An object that draws a mesh.
    static engine::Ref<engine::MeshRenderer> AddShape(engine::Ref<engine::Mesh> mesh, engine::Vector3 position,
                                                      engine::Vector3 scale, engine::Ref<engine::Material> material);
};

}  // namespace orvane::test
