/*
 * Tests how SymbolLabel turns codes such as #12# in a label into sprites that lie over invisible
 * placeholder text. Say builds a line, runs UpdateLabel through Lua and keeps its answer; the
 * tests then compare the rewritten text, the child sprites or the pixels on screen. Sprites pass
 * through the shared ObjectPool, so one taken by an earlier line can turn up in a later one.
 */
#include "support/WidgetTest.h"
#include "ui/components/SymbolLabel.h"
#include "util/ObjectPool.h"

namespace orvane::test {
namespace {

using namespace engine;

class SymbolLabelTest : public WidgetTest {
protected:
    SymbolLabelTest() : WidgetTest(400, 100) {
        const Ref<Texture> red = MakeAsset<Texture>(Image(1, 1, Pixel::From(kRed)));
        // The atlas knows a single name, so any other code has no sprite.
        symbols_ = MakeAsset<Atlas>(red, std::vector<AtlasSprite>{{"12", {0, 0, 1, 1}}});
    }

    // The text is set before the component is added and updated, and the global "line" always
    // points to the latest line.
    Ref<SymbolLabel> Say(const std::string& text) {
        const Ref<Label> label = AddObject("Line")->Add<Label>();
        label->SetOverflow(Overflow::Grow);
        label->SetText(text);
        Ref<SymbolLabel> line = label->Owner().Add<SymbolLabel>();
        line->atlas = symbols_;
        SetGlobal("line", line);
        answer_ = Eval<bool>("line:UpdateLabel()");
        return line;
    }

    Ref<Atlas> symbols_;
    bool answer_ = false;
};

TEST_F(SymbolLabelTest, OnlyCodesOfSpritesAreReplaced) {
    // A code has exactly two digits between its marks, so #1# and #123# do not count and the
    // answer is false. The answer is true once a code is found, even one without a sprite, whose
    // text stays. The placeholder is drawn in a colour with no alpha, so it holds the space
    // unseen.
    const std::tuple<const char*, const char*, bool, std::size_t> cases[] = {
        {"#1# and #123#", "#1# and #123#", false, 0},
        {"#99#", "#99#", true, 0},
        {"#12##12#", "[00000000]#00#[-][00000000]#00#[-]", true, 2},
        {"#99#12# #12#", "#99#12# [00000000]#00#[-]", true, 1},
    };
    for (const auto& [text, shown, answer, sprites] : cases) {
        const Ref<SymbolLabel> line = Say(text);
        EXPECT_EQ(line->label->Text(), shown);
        EXPECT_EQ(answer_, answer) << text;
        EXPECT_EQ(line->Owner().Children().size(), sprites) << text;
    }
}

TEST_F(SymbolLabelTest, ASymbolLiesOverItsInvisiblePlaceholder) {
    // Wide characters, a tag and a typed placeholder come first, and none of them may shift the symbol.
    const Ref<SymbolLabel> line = Say("[00FF00]你好#00#[-]    #12#");
    RunFrames();

    const std::vector<CharacterPosition> characters = line->label->CharacterPositions();
    // The placeholder comes last, so counting from the end finds its middle whatever stands before
    // it.
    const Vector2 place = characters.at(characters.size() - 3).position;
    // The symbol is 48 wide, 24 to each side: 22 is still inside it and 26 is outside.
    for (const float side : {-1.0F, 1.0F}) {
        EXPECT_THAT(ColorAt(place.x + side * 22, place.y), IsColor(kRed));
        EXPECT_THAT(ColorAt(place.x + side * 26, place.y), IsColor(kBlack));
    }
    EXPECT_EQ(CountPixels(IsColor(kRed)), 48 * 48);
    // The typed text is tagged green, so white could only come from a placeholder that shows.
    EXPECT_EQ(CountPixels(IsColor(kWhite, 0.5F)), 0);
}

TEST_F(SymbolLabelTest, SpritesOutliveTheirLabelsButNotThePool) {
    const Ref<SymbolLabel> first = Say("#12#");
    const Ref<SceneObject> sprite = first->Owner().Children().at(0);
    first->Owner().DestroyNow();
    // The sprite has left its label for the pool: alive, but inactive.
    ASSERT_TRUE(sprite && !sprite->IsActive());
    EXPECT_EQ(Say("#12#")->Owner().Children().at(0), sprite.Get());

    // Clear gives the sprite back and drops the atlas, so the next code has nothing to look in.
    // With the sprite back in the pool, emptying the pool destroys it.
    Run("line:Clear()");
    EXPECT_THAT(ErrorOf("line.owner:GetComponent('Label').text = '#12#' line:UpdateLabel()"), HasSubstr("no atlas"));
    ObjectPool::Clear();
    RunFrames();
    EXPECT_FALSE(sprite);

    // The holder goes first, and the label after it.
    Say("#12#");
    Root().DestroyNow();
}

}  // namespace
}  // namespace orvane::test
