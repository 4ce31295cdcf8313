/*
 * Draws small scenes of widgets under panels and checks the result by the colour of single pixels
 * or by counting pixels. Positions are measured from the middle of the screen with y upwards, and
 * a change shows only after another frame has run. Besides the picture, some tests look at the
 * draw calls behind it: which render queue they get, how many there are and when they are rebuilt.
 * Later tests load atlases and templates from resources that they add themselves.
 */
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/graphics/Statistics.h"
#include "engine/widgets/AddChild.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/drawing/DrawCall.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class PanelTest : public WidgetTest {
protected:
    Ref<TextureWidget> AddPicture(Ref<Texture> texture, glm::ivec2 size, int depth = 0) const {
        Ref<TextureWidget> picture = AddObject("Picture")->Add<TextureWidget>();
        picture->SetTexture(std::move(texture));
        picture->SetSize(size.x, size.y);
        picture->SetDepth(depth);
        return picture;
    }

    /// Red on the left, green on the right.
    static Ref<Texture> TwoColors() {
        Image image(2, 1, Pixel::From(kRed));
        image.At(1, 0) = Pixel::From(kGreen);
        Ref<Texture> texture = MakeAsset<Texture>(image);
        // With nearest filtering no mixed colour appears at the seam, so pixels of pure red and
        // green can be counted.
        texture->filter = TextureFilter::Nearest;
        return texture;
    }

    /// The colour in the middle after one more frame.
    Color Middle() const {
        RunFrames();
        return ColorAt(0, 0);
    }
};

// Each step sets a stronger criterion against the weaker ones. At equal depth the later widget
// wins, and a panel depth of 1 beats a widget depth of 100. A fixed render queue of 3500 lifts the
// panel in spite of its depth of -1, and a sorting order of -1 sinks it in spite of that queue.
TEST_F(PanelTest, DrawsBySortingOrderThenPanelDepthThenWidgetDepth) {
    const Ref<Sprite> red = AddBox("Red", {}, {20, 20}, kRed);
    AddBox("Green", {}, {20, 20}, kGreen);
    EXPECT_THAT(Middle(), IsColor(kGreen));
    red->SetDepth(100);
    EXPECT_THAT(Middle(), IsColor(kRed));

    const Ref<Panel> upper = AddObject("Upper")->Add<Panel>();
    upper->depth = 1;
    AddBox("Blue", {}, {20, 20}, kBlue, &upper->Owner());
    EXPECT_THAT(Middle(), IsColor(kBlue));
    upper->depth = -1;
    EXPECT_THAT(Middle(), IsColor(kRed));
    upper->fixedRenderQueue = 3500;
    EXPECT_THAT(Middle(), IsColor(kBlue));
    upper->sortingOrder = -1;
    EXPECT_THAT(Middle(), IsColor(kRed));
}

// The two widgets use different textures, so they get a draw call each, with neighbouring queues.
// Moving the front one to a panel with a queue of its own frees the place after the back one, and
// the blue quad takes it.
TEST_F(PanelTest, AnEffectFitsBetweenDrawCallsByItsRenderQueue) {
    const Ref<Sprite> back = AddBox("Back", {}, {60, 60}, kRed);
    const Ref<TextureWidget> front = AddPicture(Texture::White(), {10, 10}, 1);
    RunFrames();
    ASSERT_EQ(back->Batch()->RenderQueue(), Panel::kFirstRenderQueue);
    ASSERT_EQ(front->Batch()->RenderQueue(), Panel::kFirstRenderQueue + 1);

    const Ref<Panel> upper = AddObject("Upper")->Add<Panel>();
    upper->fixedRenderQueue = 3010;
    front->Owner().SetParent(&upper->Owner());
    const Ref<Material> paint = Paint(kBlue, "Transparent");
    paint->SetRenderQueue(back->Batch()->RenderQueue() + 1);
    // The quad needs the layer of the widgets, or the camera that draws them would leave it out.
    AddShape(Mesh::Quad(), {}, Vector3(0.3F), paint)->Owner().SetLayer(Root().Layer());
    // The white picture reaches 5 from the middle and the red box 30, so the three points show
    // front, quad and back in turn.
    EXPECT_THAT(Middle(), IsColor(kWhite));
    EXPECT_THAT(ColorAt(10, 0), IsColor(kBlue));
    EXPECT_THAT(ColorAt(25, 0), IsColor(kRed));
}

// The outer region spans x from -30 to 30, the inner one from 15 to 35 after its offset, which
// leaves 15 columns. In height the outer one decides with 40 rows.
TEST_F(PanelTest, ClipsHardAtTheOffsetRegionAndWithinTheRegionsAbove) {
    const Ref<Panel> outer = AddClippingPanel("Outer", {60, 40});
    const Ref<Panel> inner = AddClippingPanel("Inner", {20, 100}, &outer->Owner());
    inner->SetClipOffset({25, 0});
    AddBox("Box", {}, {200, 200}, kRed, &inner->Owner());
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kRed)), 15 * 40);
    // The two opposite corners of the visible area: the lower bounds belong to it, the upper
    // bounds 30 and 20 do not.
    EXPECT_THAT(ColorAt(15, -20), IsColor(kRed));
    EXPECT_THAT(ColorAt(29, 19), IsColor(kRed));
}

// Over the last 20 units before the left and right edges the opacity falls to 0, measured at the
// pixel centre. Pixel 40 has its centre at 40.5, which is 9.5 from the edge, and 9.5 / 20 = 0.475.
// Pixel -46 gives 4.5 / 20 = 0.225.
TEST_F(PanelTest, SoftClippingFadesTowardsTheEdges) {
    const Ref<Panel> panel = AddClippingPanel("Panel", {100, 100});
    panel->clipping = Clipping::Soft;
    panel->clipSoftness = {20, 0};
    AddBox("Box", {}, {200, 200}, kWhite, &panel->Owner());
    RunFrames();
    for (const auto& [x, shown] : {std::pair{0, 1.0F}, {29, 1.0F}, {40, 0.475F}, {-46, 0.225F}, {50, 0.0F}}) {
        EXPECT_NEAR(ColorAt(x, 49).r, shown, 0.02F) << x;
    }
    // A softness of 0 in y leaves a hard edge: row 49 is shown in full and row 50 not at all.
    EXPECT_THAT(ColorAt(0, 50), IsColor(kBlack));
}

TEST_F(PanelTest, OpacitiesOfGroupsAndPanelsMultiply) {
    const Ref<Widget> group = AddObject("Group")->Add<Widget>();
    AddBox("Box", {}, {20, 20}, {1, 1, 1, 0.8F}, &group->Owner());
    EXPECT_NEAR(Middle().r, 0.8F, 0.02F);
    group->SetAlpha(0.5F);
    EXPECT_NEAR(Middle().r, 0.4F, 0.02F);
    Root().Get<Panel>()->alpha = 0.5F;
    EXPECT_NEAR(Middle().r, 0.2F, 0.02F);
}

TEST_F(PanelTest, FollowsWidgetsAndPanelsThatComeAndGo) {
    const Ref<SceneObject> holder = AddObject("Holder");
    const Ref<Sprite> box = AddBox("Box", {}, {20, 20}, kRed, holder.Get());
    const auto shown = [] {
        RunFrames();
        return CountPixels(IsColor(kRed));
    };
    EXPECT_EQ(shown(), 400);
    // A panel added above an existing widget takes it over from the root panel, so the box is now
    // clipped to 10 x 10.
    const Ref<Panel> panel = holder->Add<Panel>();
    panel->clipping = Clipping::Hard;
    panel->SetBaseClipRegion({0, 0, 10, 10});
    EXPECT_EQ(shown(), 100);
    // The layer of the panel decides whether its widgets are seen. Once the panel is destroyed,
    // the box returns to the root panel and shows again, although the holder stays on layer 0.
    holder->SetLayer(0);
    EXPECT_EQ(shown(), 0);
    panel->DestroyNow();
    EXPECT_EQ(shown(), 400);
    holder->SetActive(false);
    EXPECT_EQ(shown(), 0);
    // An inactive widget belongs to no draw call, so Batch() is null and must be checked before
    // use.
    EXPECT_EQ(box->Batch(), nullptr);
    holder->SetActive(true);
    holder->SetLocalScale(Vector3(2));
    EXPECT_EQ(shown(), 1600);
    atlas_->Unload();
    EXPECT_EQ(shown(), 0);
}

TEST_F(PanelTest, ManySpritesAreOneDrawCallThatOnlyAChangeRebuilds) {
    const Ref<Panel> panel = AddClippingPanel("List", {100, 100});
    // The fractional offset, the spacing of 7.1 and the scroll step of 13.37 keep the sprites off
    // whole pixels, so scrolling has to do without a rebuild even then.
    const Ref<SceneObject> items = AddObject("Items", {0.3F, 0.7F}, &panel->Owner());
    Ref<Sprite> last;
    for (int index = 0; index < 500; ++index) last = AddBox("Item", {0, -index * 7.1F}, {50, 5}, kRed, items.Get());
    // Lets the first build settle, so that its uploads are not counted below.
    RunFrames(2);

    DeviceWork before = DeviceWork::Total();
    RunFrames();
    EXPECT_EQ(DeviceWork::Total().drawCalls - before.drawCalls, 1);
    for (int step = 0; step < 5; ++step) {
        panel->ScrollTo(panel->Owner().LocalPosition() + Vector3(0, 13.37F, 0));
        RunFrames();
    }
    EXPECT_EQ(DeviceWork::Total().meshUploads, before.meshUploads);
    EXPECT_EQ(last->Batch()->BuildCount(), 1);

    last->SetColor(kGreen);
    RunFrames(2);
    EXPECT_EQ(last->Batch()->BuildCount(), 2);
    // The list is far taller than the region of 100, yet sprites that are clipped away stay in the
    // draw call.
    EXPECT_EQ(last->Batch()->WidgetCount(), 500U);
}

// The fill amount cuts the picture off and does not squeeze it: 0.75 of 40 columns are 30, of
// which 20 are red and 10 green, each 10 high.
TEST_F(PanelTest, ATextureWidgetShowsItsUvRectangleUpToTheFillAmount) {
    const Ref<TextureWidget> picture = AddPicture(TwoColors(), {40, 10});
    picture->SetFillAmount(0.75F);
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kRed)), 200);
    EXPECT_EQ(CountPixels(IsColor(kGreen)), 100);

    picture->SetFillDirection(FillDirection::Down);
    picture->SetFillAmount(0.2F);
    // The right half of the texture is green throughout. Filling downwards by 0.2 shows the top 2
    // of 10 rows, 2 * 40 = 80 pixels.
    picture->SetUvRect({0.5F, 0, 0.5F, 1});
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kGreen)), 80);
    EXPECT_THAT(ColorAt(-20, 4), IsColor(kGreen));
}

TEST_F(PanelTest, ATextureWidgetShowsWhatACameraRenders) {
    const Ref<Camera> stage = SceneObject::Create("Stage")->Add<Camera>();
    // Draws before the camera of the widgets, so the texture is ready when the picture shows it.
    // With an empty culling mask only the background colour gets in.
    stage->depth = -1;
    stage->cullingMask = 0;
    stage->backgroundColor = kBlue;
    stage->targetTexture = MakeAsset<RenderTexture>(TargetFormat{8, 8});
    AddPicture(stage->targetTexture, {20, 20});
    EXPECT_THAT(Middle(), IsColor(kBlue));
}

TEST_F(PanelTest, ASlicedSpriteFromContentKeepsItsBorderAndItsNeighboursOut) {
    // From the top: a red row above a green one, and then a blue sprite that must not bleed in.
    Image sheet(4, 8, Pixel::From(kBlue));
    // Images count rows from the bottom, so y = 7 is the top row, whereas the area in the atlas
    // below counts from the top.
    for (int x = 0; x < 4; ++x) {
        for (int y = 4; y < 8; ++y) sheet.At(x, y) = Pixel::From(y == 7 ? kRed : kGreen);
    }
    AddResource("GUI/Sheet.png", sheet.EncodePng());
    AddResource("GUI/Skin.atlas", R"({"texture": {"asset": "GUI/Sheet"},
        "sprites": {"frame": {"area": [0, 0, 4, 4], "border": [0, 0, 0, 2]}}})");
    AddResource("GUI/Frame.template", R"({"name": "Frame", "position": [7, 7, 0], "components": [
        {"type": "Sprite", "atlas": {"asset": "GUI/Skin"}, "spriteName": "frame", "width": 30, "height": 50}]})");

    // The position of 7, 7 in the template must not survive: the frame has to lie centred on its
    // new parent for the corner checked below to be red.
    EXPECT_EQ(AddChild(Root(), *Template::RootOf(Resources::Load("GUI/Frame")))->Name(), "Frame");
    RunFrames();
    // The top border of 2 keeps one red and one green row at their size, and the rest of the
    // height of 50 is stretched green. That makes 1 red row and 49 green ones.
    EXPECT_EQ(CountPixels(IsColor(kRed)), 30);
    EXPECT_EQ(CountPixels(IsColor(kGreen)), 30 * 49);
    EXPECT_THAT(ColorAt(-15, 24), IsColor(kRed));
}

// The sprite starts at column 2 and is 3 wide, so it ends at 5 in a picture of 4. One bad sprite
// makes the whole atlas fail, with a single error that names both file and sprite.
TEST_F(PanelTest, AnAtlasWhoseSpriteLiesOutsideItsPictureIsRefused) {
    AddResource("GUI/Sheet.png", Image(4, 4).EncodePng());
    AddResource("GUI/Skin.atlas",
                R"({"texture": {"asset": "GUI/Sheet"}, "sprites": {"wide": {"area": [2, 0, 3, 4]}}})");
    EXPECT_FALSE(Resources::Load("GUI/Skin"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Skin.atlas"), HasSubstr("wide"))));
}

TEST_F(PanelTest, ChangesToAnAtlasMaterialReachItsShader) {
    const auto material = MakeAsset<Material>(Shader::FromSource(R"({"name": "Flat", "properties": {"_Red": 0},
        "passes": [{"fragment": "Shade"}]}
---
vec4 Shade() { return vec4(_Red, 1.0, 0.0, 1.0); })"));
    AddBox("Box", {}, {20, 20})
        ->SetAtlas(MakeAsset<Atlas>(Texture::White(), std::vector{*atlas_->Find("white")}, material));
    // This frame builds the draw call with the old value, so the later change has to reach one
    // that already exists.
    EXPECT_THAT(Middle(), IsColor(kGreen));
    material->SetFloat("_Red", 1);
    EXPECT_THAT(Middle(), IsColor({1, 1, 0}));
}

}  // namespace
}  // namespace orvane::test
