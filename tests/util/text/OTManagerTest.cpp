/*
 * Follows display texts from file to label: OTManager reads entries and fills in arguments, and
 * HLocalize puts the text of its key on a label and lays it out by language. Both work on one
 * shared OTManager instance, so a text added there reaches the label at the next Refresh.
 */
#include "app/config/GameConfig.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/text/Label.h"
#include "support/WidgetTest.h"
#include "util/text/HLocalize.h"
#include "util/text/OTManager.h"

namespace orvane::test {
namespace {

using namespace engine;

using OTManagerTest = ScriptTest;
using HLocalizeTest = WidgetTest;

TEST_F(OTManagerTest, ReadsEntriesBetweenComments) {
    // The later greeting replaces the earlier one, and the comment ends it. The value of long runs
    // on over the line break, which is dropped with the tab, while the written \n becomes a real
    // break. x_1= starts a new entry in mid-line and leaves the blank before it to the previous
    // value.
    AddResource("CONFIG/OT.txt",
                "\xEF\xBB\xBFignored\ngreeting=Hi\ngreeting=Hello  // a=b\r\n stray\nlong=one "
                "\r\n\ttwo\\nthree\n问候=好 x_1=\n");
    Run("OTManager.instance:LoadDefaultOT() OTManager.instance:LoadOT('CONFIG', 'Missing')");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("config/missing")));

    const std::pair<const char*, const char*> entries[] = {
        {"greeting", "Hello"}, {"long", "one two\nthree"}, {"问候", "好 "}, {"x_1", ""}};
    for (const auto& [key, text] : entries) {
        EXPECT_TRUE(OTManager::instance().ContainsOT(key)) << key;
        EXPECT_EQ(OTManager::Get(key), text);
    }
    EXPECT_FALSE(OTManager::instance().ContainsOT("a"));
}

TEST_F(OTManagerTest, FillsOnlyThePlaceholdersThatHaveArguments) {
    // Filling is a single pass, so an argument of #1 isn't filled in again. A placeholder has one
    // digit: #12 is #1 followed by 2, giving 32. #0 and #3 have no argument and stay.
    Run(R"(
        local texts = OTManager.instance
        texts:AddOT("page", "#1 of #2, #12 #0 #3")
        texts:AddOT("page", "another")
        assert(texts:GetOT("page", {3, "#1"}) == "3 of #1, 32 #0 #3" and OTManager.Get("page", 3, 5) == "3 of 5, 32 #0 #3")
        assert(OTManager.Get("page", nil) == "#1 of #2, #12 #0 #3" and OTManager.Get("other", {1}) == "")
        texts:Clear()
        assert(not texts:ContainsOT("page"))
    )");
    EXPECT_THAT(TakeErrors(), ElementsAre("AddOT - Error: Duplicate page in OT files"));
    EXPECT_THAT(ErrorOf("OTManager()"), HasSubstr("Error: Please use instance to get OTManager."));
}

TEST_F(HLocalizeTest, ShowsItsTextInTheLayoutOfTheEditionsLanguage) {
    const Ref<GameConfig> config = SceneObject::Create("Config")->Add<GameConfig>();
    const Ref<Sprite> background = AddBox("Button", {}, {40, 30});
    const Ref<Label> label = AddObject("Caption", {}, &background->Owner())->Add<Label>();
    label->SetOverflow(Overflow::Grow);
    label->SetText("as made");
    const Ref<HLocalize> caption = label->Owner().Add<HLocalize>();
    caption->key = "ok";
    caption->needSprite = true;
    caption->normal = {.maxWidth = 500, .localPosition = {1, 0, 0}};
    caption->special = {{Language::EN, 60, 5, JZAlignment::right, {2, 0, 0}, true}};
    RunFrames();
    // No text is known for ok yet, so the label keeps its own.
    EXPECT_EQ(label->Text(), "as made");

    OTManager::instance().AddOT("ok=A rather long caption");
    HLocalize::Refresh();
    EXPECT_EQ(label->Text(), "A rather long caption");
    EXPECT_EQ(label->Owner().LocalPosition().x, 1);
    EXPECT_EQ(background->Width(), 40);

    config->platformData()->language = Language::EN;
    // Switching the component off and on makes it lay itself out for the new language.
    caption->SetEnabled(false);
    caption->SetEnabled(true);
    EXPECT_EQ(label->Owner().LocalPosition().x, 2);
    EXPECT_EQ(label->Width(), 60);
    EXPECT_EQ(label->LineAlignment(), Alignment::Right);
    // The sprite takes the label's 60 plus 5 on both sides.
    EXPECT_EQ(background->Width(), 70);

    const Ref<TextInput> input = background->Owner().Add<TextInput>();
    HLocalize::Refresh();
    EXPECT_EQ(input->DefaultText(), "A rather long caption");
}

}  // namespace
}  // namespace orvane::test
