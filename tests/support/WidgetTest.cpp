/*
 * Builds a small interface scene for pixel tests: a root object, an orthographic camera that draws
 * the root's layer, and a widget root whose design size equals the display. The helpers hang new
 * objects under that root unless told otherwise, and boxes share the one white atlas made in the
 * constructor.
 */
#include "support/WidgetTest.h"

#include <utility>

#include "engine/graphics/Gui.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/scrolling/ScrollForwarder.h"

namespace orvane::test {

using namespace engine;

WidgetTest::WidgetTest(int width, int height, PlatformKind platform) : PixelTest(width, height, platform) {
    // The folder has to exist first, since copy_file does not create it.
    std::filesystem::create_directories(App() / "resources/Font");
    std::filesystem::copy_file(SystemFont::kDefaultFile, App() / "resources/Font/Font.ttf");
    atlas_ = MakeAsset<Atlas>(Texture::White(), std::vector<AtlasSprite>{{"white", {0, 0, 1, 1}}});

    const Ref<SceneObject> root = SceneObject::Create("UIRootPrefab");
    root->SetLayer(*LayerNamed("UI"));
    camera_ = SceneObject::Create("Camera", root.Get())->Add<Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 1;
    // The near plane lies behind the camera, which keeps widgets at the camera's own depth in
    // view.
    camera_->nearClip = -10;
    camera_->farClip = 10;
    camera_->backgroundColor = kBlack;
    camera_->cullingMask = MaskOf(root->Layer());
    input_ = camera_->Owner().Add<InputCamera>();

    root_ = root->Add<WidgetRoot>();
    // The root is off while its design size is set, so it gets enabled with the final values.
    root_->SetEnabled(false);
    root_->designWidth = width;
    root_->designHeight = height;
    root_->SetEnabled(true);
}

Vector2 WidgetTest::At(float x, float y) const {
    // On a picture of 200 x 200 with density 1, the point (10, -20) becomes (110, 80).
    return root_->PictureSize() * 0.5F + Vector2(x, y) * root_->PixelDensity();
}

Color WidgetTest::ColorAt(float x, float y) const {
    const glm::ivec2 pixel = At(x, y);
    return PixelAt(pixel.x, pixel.y);
}

Ref<SceneObject> WidgetTest::AddObject(std::string name, Vector2 position, SceneObject* parent) const {
    Ref<SceneObject> object = SceneObject::Create(std::move(name), parent ? parent : &Root());
    object->SetLocalPosition(Vector3(position, 0));
    return object;
}

Ref<Sprite> WidgetTest::AddBox(std::string name, Vector2 position, glm::ivec2 size, Color color,
                               SceneObject* parent) const {
    Ref<Sprite> sprite = AddObject(std::move(name), position, parent)->Add<Sprite>();
    sprite->SetAtlas(atlas_);
    sprite->SetSpriteName("white");
    sprite->SetSize(size.x, size.y);
    sprite->SetColor(color);
    sprite->Owner().Add<BoxCollider>();
    return sprite;
}

Ref<Panel> WidgetTest::AddClippingPanel(std::string name, Vector2 size, SceneObject* parent) const {
    Ref<Panel> panel = AddObject(std::move(name), {}, parent)->Add<Panel>();
    panel->clipping = Clipping::Hard;
    panel->SetBaseClipRegion({Vector2(), size});
    return panel;
}

Ref<ScrollView> WidgetTest::AddScrollView(Vector2 size, Movement movement) const {
    // The backdrop is a sibling of the panel, not its child, so it stays put while the content
    // scrolls. It is invisible, but its collider can still be hit.
    const Ref<Sprite> backdrop = AddBox("Backdrop", {}, size, kTransparent);
    Ref<ScrollView> view = AddClippingPanel("ScrollView", size)->Owner().Add<ScrollView>();
    view->movement = movement;
    backdrop->Owner().Add<ScrollForwarder>()->scrollView = view;
    return view;
}

}  // namespace orvane::test
