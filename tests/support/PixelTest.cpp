/*
 * Opens a headless display, builds simple scenes for it and measures the resulting picture. The
 * scene helpers fit together: `AddFlatCamera` makes a world unit a pixel, so the area given to
 * `AddQuad` names the pixels it covers, and `Paint` makes its material. `PixelAt` and
 * `CountPixels` each capture the display anew.
 */
#include "support/PixelTest.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/frame/Screen.h"
#include "engine/core/objects/World.h"
#include "engine/graphics/Statistics.h"
#include "engine/graphics/display/Display.h"

// Lives in the colour's own namespace, where GoogleTest finds it by argument-dependent lookup.
void engine::PrintTo(const Color& color, std::ostream* stream) {
    *stream << Format("({0:.2f}, {1:.2f}, {2:.2f}, {3:.2f})", color.r, color.g, color.b, color.a);
}

namespace orvane::test {
namespace {

using namespace engine;

// The channel that is furthest off decides, alpha included: red against (0.9, 0, 0, 1) is off by
// 0.1, which a tolerance of 0.02 refuses.
MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    const Vector4 off = glm::abs(arg.AsVector() - expected.AsVector());
    return std::max({off.x, off.y, off.z, off.w}) <= tolerance;
}

}  // namespace

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return IsNear(expected, tolerance);
}

PixelTest::PixelTest(int width, int height, PlatformKind platform) : ScriptTest(platform) {
    // Tests run side by side, and their pictures are too small to gain from a software driver's threads.
    setenv("LP_NUM_THREADS", "0", 0);
    Display::Open({.width = width, .height = height, .headless = true});
}

Color PixelTest::PixelAt(int x, int y) {
    return Display::Capture().At(x, y).AsColor();
}

int PixelTest::CountPixels(const testing::Matcher<Color>& matcher) {
    const Image screen = Display::Capture();
    return static_cast<int>(
        std::ranges::count_if(screen.Pixels(), [&](Pixel pixel) { return matcher.Matches(pixel.AsColor()); }));
}

void PixelTest::ExpectNothingPilesUp(const std::function<void()>& use) {
    // The first use may create things that are meant to stay, so the counts are taken after it.
    // The loop adds 99 more uses.
    use();
    const GraphicsCounts assets = GraphicsCounts::Live();
    const std::size_t objects = World::ObjectCount();
    for (int i = 1; i < 100; ++i) use();
    EXPECT_EQ(GraphicsCounts::Live(), assets);
    EXPECT_EQ(World::ObjectCount(), objects);
}

Ref<Camera> PixelTest::AddFlatCamera() {
    const Ref<SceneObject> object = SceneObject::Create("Camera");
    object->SetPosition({Screen::Size() / 2.0F, -10});
    Ref<Camera> camera = object->Add<Camera>();
    camera->orthographic = true;
    // The size is half the height in view. On a 64 by 64 screen the camera stands at (32, 32) with
    // size 32, and so sees 0 to 64 both ways.
    camera->orthographicSize = Screen::Size().y / 2;
    camera->backgroundColor = kBlack;
    return camera;
}

Ref<Material> PixelTest::Paint(Color color, std::string_view shader) {
    Ref<Material> material = MakeAsset<Material>(Shader::BuiltIn(shader));
    material->SetMainColor(color);
    return material;
}

Ref<MeshRenderer> PixelTest::AddQuad(Rect area, float z, Ref<Material> material) {
    // The mesh is placed by its centre: an area from (10, 20) of size (4, 6) is centred on (12,
    // 23) and scaled by (4, 6, 1).
    return AddShape(Mesh::Quad(), {area.Min() + area.Size() / 2.0F, z}, {area.Size(), 1}, std::move(material));
}

Ref<MeshRenderer> PixelTest::AddShape(Ref<Mesh> mesh, Vector3 position, Vector3 scale, Ref<Material> material) {
    const Ref<SceneObject> object = SceneObject::Create("Shape");
    object->SetPosition(position);
    object->SetLocalScale(scale);
    return MeshRenderer::AddTo(*object, std::move(mesh), std::move(material));
}

}  // namespace orvane::test
