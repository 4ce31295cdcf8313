/*
 * Renders labels on a small screen and compares the painted pixels with the sizes and character
 * positions that the labels report. Most checks go through Ink, which runs a frame, captures the
 * screen and returns the box around one colour, so tests tell runs of text apart by colouring
 * them. Other tests cover the shared glyph sheet, a font that cannot be read, and texts looked up
 * by key in the current language.
 */
#include "engine/content/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Screen.h"
#include "engine/graphics/Statistics.h"
#include "engine/graphics/display/Display.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/text/Label.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class LabelTest : public WidgetTest {
protected:
    LabelTest() : WidgetTest(240, 120) {}

    // The default overflow fits the box to the text, so tests about alignment or shrinking have to
    // pass another one.
    Ref<Label> AddLabel(std::string text, Overflow overflow = Overflow::Grow) const {
        Ref<Label> label = AddObject("Label")->Add<Label>();
        label->SetOverflow(overflow);
        label->SetText(std::move(text));
        return label;
    }

    /// The box around the pixels of a colour after one more frame, from the middle of the screen.
    static Bounds Ink(Color color = kWhite) {
        // The frame must run before the capture, or changes made just before the call would not
        // show.
        RunFrames();
        const Image screen = Display::Capture();
        std::optional<Bounds> ink;
        for (int y = 0; y < Screen::Height(); ++y) {
            for (int x = 0; x < Screen::Width(); ++x) {
                if (screen.At(x, y) == Pixel{0, 0, 0, 255}) continue;
                // The tolerance takes in smoothed edge pixels that are still close to the colour,
                // so the box may vary by a pixel or so and callers compare with a margin.
                if (glm::distance(screen.At(x, y).AsColor().AsVector(), color.AsVector()) > 0.4F) continue;
                // Adding 0.5 gives the middle of the pixel, and half the screen moves the origin
                // to its centre: on 240 by 120, pixel (120, 60) lies at (0.5, 0.5).
                const Bounds pixel{Vector3(Vector2(x, y) + 0.5F - Screen::Size() * 0.5F, 0), {1, 1, 0}};
                ink = ink ? ink->Joined(pixel) : pixel;
            }
        }
        // With no matching pixel the result is a default box, not a failure.
        return ink.value_or(Bounds());
    }
};

TEST_F(LabelTest, LatinVietnameseAndChineseShareABaseline) {
    AddLabel("[ff0000]Hx[00ff00]ếằ[0000ff]国王");
    const float baseline = Ink(kRed).Min().y;
    EXPECT_NEAR(Ink(kGreen).Min().y, baseline, 1);
    EXPECT_GT(Ink(kGreen).size.y, Ink(kRed).size.y);
    // The Chinese glyphs may reach slightly below the baseline, so the accepted range runs from 3
    // below to 1 above it.
    EXPECT_NEAR(Ink(kBlue).Min().y, baseline - 1, 2);
    EXPECT_GT(Ink(kBlue).size.x, 40);
}

TEST_F(LabelTest, StaysAsSharpBetweenPixelsAsOnThem) {
    const Ref<Label> label = AddLabel("Hill 田");
    RunFrames();
    const int solid = CountPixels(IsColor(kWhite));
    EXPECT_GT(solid, 80);
    // Without snapping to whole pixels, this fractional place would blur the strokes and lower the
    // count of fully white pixels.
    label->Owner().SetLocalPosition({0.4F, 0.5F, 0});
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kWhite)), solid);
}

TEST_F(LabelTest, AlignmentAndPivotPlaceTheLines) {
    // A growing label would hug its single letter and leave alignment nothing to move; this one
    // keeps its own box.
    const Ref<Label> label = AddLabel("H", Overflow::Shrink);
    EXPECT_NEAR(Ink().center.x, 0, 1);
    EXPECT_NEAR(Ink().center.y, 0, 2);
    label->SetAlignment(Alignment::Right);
    EXPECT_NEAR(Ink().Max().x, 48, 2);
    // Automatic alignment goes by the pivot. With the top left corner at the origin, the ink
    // starts just right of it and below it.
    label->SetAlignment(Alignment::Automatic);
    label->SetPivot(Pivot::TopLeft);
    EXPECT_NEAR(Ink().Min().x, 2, 2);
    EXPECT_NEAR(Ink().Max().y, -5, 2);
}

TEST_F(LabelTest, AGrowingLabelKnowsItsSizeAtOnceAndKeepsItWhenItStops) {
    const Ref<Label> label = AddLabel("一二三四");
    // Four characters at size 24 make 96, known before any frame has run.
    EXPECT_EQ(label->Width(), 96);
    label->SetOverflow(Overflow::Shrink);
    EXPECT_EQ(label->Width(), 96);
    EXPECT_EQ(label->PrintedFontSize(), 24);
    // 80 / 4 gives 20, the largest size at which all four still stand in one line.
    label->SetWidth(80);
    EXPECT_EQ(label->PrintedFontSize(), 20);

    const int oneLine = label->Height();
    // The size is 24 again, so three characters take 72 of the 80 and the fourth wraps into a
    // second line.
    label->SetOverflow(Overflow::GrowHeight);
    EXPECT_EQ(label->Width(), 80);
    EXPECT_NEAR(label->Height(), 2 * oneLine, 1);
}

TEST_F(LabelTest, CharacterPositionsLieOverTheGlyphsAndAnInvisibleRunKeepsItsRoom) {
    const Ref<Label> label = AddLabel("一\n[00000000]田田[-][ff0000]田");
    const std::vector<CharacterPosition> positions = label->CharacterPositions();
    ASSERT_EQ(positions.size(), 5U);
    // Indexes count characters of the source, tags included, not bytes: one character, the line
    // break and ten for the tag put this one at 12.
    EXPECT_EQ(positions[2].index, 12);
    // The second line is 3 * 24 = 72 wide with its invisible pair counted in, so centred it begins
    // at -36.
    EXPECT_EQ(positions[2].position.x, -36);
    const Bounds ink = Ink(kRed);
    EXPECT_NEAR(ink.center.x, positions[4].position.x + positions[4].width / 2, 1);
    EXPECT_NEAR(ink.center.y, positions[4].position.y, 2);
    // Only the first line may leave white ink; any from the invisible pair would lie below the
    // middle.
    EXPECT_GT(Ink().Min().y, 0);
}

TEST_F(LabelTest, KeepsItsGlyphsWhenOthersOverfillTheSheet) {
    AddLabel("Keep")->SetColor(kRed);
    const Bounds before = Ink(kRed);
    const Ref<Label> hog = AddLabel("");
    // The label stays far outside the picture, so it can claim room on the glyph sheet without
    // painting over the text that is checked.
    hog->Owner().SetLocalPosition({0, 5000, 0});
    hog->SetFontSize(250);
    // Each round asks for 40 characters not used before, at a large size. The sheet has to be
    // rebuilt, and the red text must find its glyphs again each time.
    for (char32_t first = U'一'; first < U'一' + 120; first += 40) {
        std::string text;
        for (char32_t character = first; character < first + 40; ++character) AppendCharacter(text, character);
        hog->SetText(text);
        EXPECT_EQ(Ink(kRed), before);
    }
    EXPECT_GT(Font::Default()->Sheet().Generation(), 3U);

    // Once nothing changes, a further frame must send neither meshes nor textures to the device.
    const DeviceWork work = DeviceWork::Total();
    RunFrames();
    EXPECT_EQ(DeviceWork::Total().meshUploads, work.meshUploads);
    EXPECT_EQ(DeviceWork::Total().textureUploads, work.textureUploads);
}

TEST_F(LabelTest, DrawsItsGlyphsAnewForAnotherScaleOrAfterTheFontIsUnloaded) {
    AddLabel("田");
    const Bounds small = Ink();
    Font::Default()->Unload();
    EXPECT_EQ(Ink(), small);
    // A third of the design size makes each unit three times as large on screen.
    root_->designWidth /= 3;
    root_->designHeight /= 3;
    EXPECT_NEAR(Ink().size.x, small.size.x * 3, 4);
    // Stretched glyphs would have blurred edges throughout.
    EXPECT_GT(CountPixels(IsColor(kWhite)), 2 * CountPixels(IsColor({0.5F, 0.5F, 0.5F}, 0.4F)));
}

TEST_F(LabelTest, ADamagedFontIsOneErrorAndTheFrameGoesOn) {
    AddResource("Font/Broken.ttf", "no font");
    Settings::Set("defaultFont", "Font/Broken");
    AddLabel("One");
    AddLabel("Two");
    AddBox("Box", {}, {10, 10}, kRed);
    RunFrames(3);
    // Two labels over three frames would report the font repeatedly if the failure were not
    // remembered.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Font/Broken.ttf")));
    EXPECT_THAT(ColorAt(0, 0), IsColor(kRed));
}

TEST_F(LabelTest, TextKeysFollowTheLanguage) {
    // The line ends in CR LF, splits at the first equals sign only, and turns the written \n into
    // a real line break.
    AddResource("MAIN/Localization/Chinese.txt", "// a = comment\r\nTips/desc_1 = 提示\\n1 + 1 = 2\r\n");
    AddResource("MAIN/Localization/Oversea.txt", "Tips/desc_1=Notice");
    Run("Localization.language = 'Chinese'");
    const Ref<Label> label = AddLabel("");
    label->SetTextKey("Tips/desc_1");
    EXPECT_EQ(label->Text(), "提示\n1 + 1 = 2");
    EXPECT_FALSE(Localization::Has("// a"));

    Localization::SetLanguage("Oversea");
    EXPECT_EQ(label->Text(), "Notice");
    // A missing key comes back as its own text, and a line naming it is written.
    EXPECT_EQ(Eval<std::string>("Localization.Get('Tips/desc_2')"), "Tips/desc_2");
    EXPECT_THAT(TakeLines(), Contains(HasSubstr("Tips/desc_2")));
}

}  // namespace
}  // namespace orvane::test
