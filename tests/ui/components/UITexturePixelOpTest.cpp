/*
 * Tests a scratch card: rubbing a finger across a cover makes its pixels transparent until the
 * prize behind shows. The fixture stacks the two, and registered delegates collect what the card
 * reports in the global "heard". Gestures do the rubbing, and counted or sampled pixels show the
 * result.
 */
#include "engine/physics/BoxCollider.h"
#include "support/Gestures.h"
#include "support/WidgetTest.h"
#include "ui/components/UITexturePixelOp.h"

namespace orvane::test {
namespace {

using namespace engine;

/// A green cover of 100 x 60, with pixels of twice that size, over a red prize.
class UITexturePixelOpTest : public WidgetTest {
protected:
    // The greater depth puts the cover in front of the prize. The texture is a member with an
    // initializer, so it exists before this body uses it.
    UITexturePixelOpTest() {
        AddBox("Prize", {}, {100, 60}, kRed);
        const Ref<TextureWidget> widget = AddObject("Card")->Add<TextureWidget>();
        widget->SetSize(100, 60);
        widget->SetDepth(1);
        widget->SetTexture(cover_);
        widget->Owner().Add<BoxCollider>();
        SetGlobal("card", widget->Owner().Add<UITexturePixelOp>());
        Run(R"(
            heard, card.Radius = "", 8
            card:RegisterDelegate("OnOpBegan", function(object) heard = heard .. "began " .. object.name end)
            card:RegisterDelegate("OnOpFinished", function() heard = heard .. ", finished" end)
        )");
        RunFrames();
    }

    // Crosses the full width of the card at one height.
    void Rub(float y) { Drag(At(-50, y), At(50, y), 2); }

    Ref<Texture> cover_ = MakeAsset<Texture>(Image(50, 30, Pixel::From(kGreen)));
};

TEST_F(UITexturePixelOpTest, ACardIsRubbedToItsEndFromASecondAfterTheFirstPress) {
    FingerAt(At(0, 0));
    // The press that starts the wait rubs nothing itself, even when it moves 34 frames later; the
    // next press does.
    RunFrames(34);
    FingerAt(At(30, 0));
    LiftFinger(At(30, 0));
    EXPECT_EQ(CountPixels(IsColor(kRed)), 0);

    Rub(15);
    EXPECT_EQ(Eval<std::string>("heard"), "began Card");
    EXPECT_THAT(ColorAt(-20, 15), IsColor(kRed));
    EXPECT_THAT(ColorAt(-20, -15), IsColor(kGreen));

    Rub(-15);
    Rub(0);
    // The start is reported once, although three strokes were made.
    EXPECT_EQ(Eval<std::string>("heard"), "began Card, finished");
    EXPECT_THAT(TakeLines(), Contains(HasSubstr("CurCount-totalCount-Percent.50-30-")));
    // The card works on a copy, so the middle pixel of the given texture is still green.
    EXPECT_EQ(cover_->PixelAt(25, 15), kGreen);
}

TEST_F(UITexturePixelOpTest, SurvivesAnyRadiusAndAScriptThatDestroysTheCard) {
    // Enabling by hand replaces the wait after a first press. A radius of 0 is legal and clears
    // nothing.
    Run("card:SetEnableOp(true) card.Radius = 0");
    Rub(0);
    EXPECT_EQ(CountPixels(IsColor(kRed)), 0);

    // Adding this radius to a coordinate would overflow an int. The new callback destroys the card
    // in the middle of the stroke that called it.
    Run(R"(card.Radius = 2^31 - 1
           card:RemoveDelegate("OnOpBegan")
           card:RegisterDelegate("OnOpBegan", function(object) object:DestroyNow() end))");
    Rub(0);
    // The cover went with its card, so the whole prize is visible.
    EXPECT_EQ(CountPixels(IsColor(kRed)), 100 * 60);
}

}  // namespace
}  // namespace orvane::test
