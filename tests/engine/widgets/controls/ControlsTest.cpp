/*
 * Drives toggles, sliders, text inputs, text lists and tweens with simulated taps, drags and keys,
 * and compares what they report with what they show. Most are set up from a script, whose function
 * Tell() collects the values that the callbacks receive in one string. Told() reads and empties
 * that string, so each check sees only what came since the last one. The final test throws extreme
 * numbers at the fields of many kinds of components.
 */
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/TextList.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class ControlsTest : public WidgetTest {
protected:
    ControlsTest() { Run("told = ''  function Tell(value) told = told .. tostring(value) .. ' ' end"); }

    /// A box that the scripts know by its name.
    SceneObject& AddScripted(const std::string& name, Vector2 position, glm::ivec2 size) const {
        SceneObject& object = AddBox(name, position, size)->Owner();
        SetGlobal(name, &object);
        return object;
    }

    static std::string Told() {
        std::string told = Eval<std::string>("told");
        Run("told = ''");
        return told;
    }

    // Press and release are posted together, so a key stroke must be noticed even when it is over
    // within one frame.
    static void Type(Key key) {
        Input::Post(KeyEvent{key, true});
        Input::Post(KeyEvent{key, false});
        RunFrames(2);
    }
};

// Group 0 means no group, so the lone toggle turns over with each tap. In group 1, tapping b first
// turns a off and then b on, and tapping b again reports nothing, since one toggle has to stay on.
TEST_F(ControlsTest, OneToggleOfAGroupIsOnAndALoneOneTurnsOver) {
    for (const auto& [name, x] : {std::pair{"a", -50}, {"b", 0}, {"lone", 50}}) AddScripted(name, {x, 0}, {20, 20});
    Run(R"(for object, group in pairs{[a] = 1, [b] = 1, [lone] = 0} do
               local toggle = object:AddComponent('Toggle')
               toggle.group = group
               toggle.mark = SceneObject('Mark', object)
               toggle:OnChange(function(on) Tell(object.name .. (on and '+' or '-')) end)
           end)");
    for (const float x : {-50, 0, 0, 50, 50}) Tap(At(x, 0));
    EXPECT_EQ(Told(), "a+ a- b+ lone+ lone- ");
    EXPECT_TRUE(Eval<bool>("b:FindChild('Mark').active and not a:FindChild('Mark').active"));
}

// Five steps allow 0, 0.25, 0.5, 0.75 and 1. The track runs from -40 to 60, so a tap at -12 gives
// 28 / 100 = 0.28, which snaps to 0.25 and puts the thumb at -40 + 25 = -15.
TEST_F(ControlsTest, ASliderFollowsTheFingerInSteps) {
    const Ref<Slider> slider = AddScripted("track", {10, 0}, {100, 10}).Add<Slider>();
    slider->steps = 5;
    slider->fill = AddBox("Fill", {10, 40}, {100, 10});
    slider->thumb = AddObject("Thumb")->Add<Widget>();
    Run("track:GetComponent('Slider'):OnChange(Tell)");
    Tap(At(-12, 0));
    EXPECT_EQ(slider->thumb->Owner().LocalPosition().x, -15);
    EXPECT_EQ(slider->fill->FillAmount(), 0.25F);
    // The drag starts at 50 / 100 = 0.5 and ends beyond the track, where the value stays at 1.
    // Leaving the track in height does not end it, and a value is told only when it changes.
    Drag(At(10, 0), At(95, 50), 2);
    EXPECT_EQ(Told(), "0.25 0.5 1 ");
}

TEST_F(ControlsTest, AnInputEditsCharactersWhileSelectedAndShowsNoMarkup) {
    SceneObject& field = AddScripted("field", {}, {150, 30});
    const Ref<Label> label = AddObject("Text", {}, &field)->Add<Label>();
    Run(R"(input = field:AddComponent('TextInput')
           input.defaultText = 'Name'
           input.characterLimit = 10
           input:OnSubmit(Tell))");
    // Text that arrives before the field is selected is lost.
    Input::Post(TextEvent{"ignored"});
    Tap(field);
    // The caret alone: once the field is selected, the default text gives way.
    EXPECT_EQ(label->Text(), "|");

    Input::Post(TextEvent{"[ff0000]勇者王"});
    RunFrames();
    // The text has 8 + 3 = 11 characters, counted as characters and not as bytes. The limit of 10
    // drops the last one, and the caret makes 11 positions. The brackets count too, because the
    // label shows the markup as plain text.
    EXPECT_EQ(label->CharacterPositions().size(), 11U);
    // The caret moves between the last two characters, the backspace removes the one before it,
    // and the new one goes in there.
    Type(Key::Left);
    Type(Key::Backspace);
    Input::Post(TextEvent{"智"});
    Type(Key::Return);
    EXPECT_EQ(Told(), "[ff0000]智者 ");

    // A tap outside the field takes the selection away, so no caret is mixed into the texts below.
    Tap(At(0, 80));
    Run("input.secret = true  input.value = 'abc'");
    EXPECT_EQ(label->Text(), "***");
    // An empty value brings the default text back in the clear, although the field is secret.
    Run("input.value = ''");
    EXPECT_EQ(label->Text(), "Name");
}

// The history counts paragraphs, so the sixth is one entry though it fills two lines. Of seven,
// the first is dropped. The label has room for three lines.
TEST_F(ControlsTest, ATextListShowsItsLatestParagraphsAndScrollsBack) {
    SceneObject& chat = AddScripted("chat", {}, {100, 100});
    const Ref<Label> label = AddObject("Text", {}, &chat)->Add<Label>();
    Run(R"(list = chat:AddComponent('TextList')
           list.history = 6
           for line = 1, 7 do list:Add(line == 6 and 'six\nsix' or line) end)");
    EXPECT_EQ(label->Text(), "six\nsix\n7");
    // Dragging down scrolls back by one line, which may split a paragraph.
    Drag(At(0, 20), At(0, -10));
    EXPECT_EQ(label->Text(), "5\nsix\nsix");
    Run("list:Add('8')");
    // While scrolled back, the view keeps its lines when a new paragraph arrives, even though the
    // oldest one is dropped.
    EXPECT_EQ(label->Text(), "5\nsix\nsix");
    Run("list.scrolledBack = 100");
    // A value beyond the start stops at the oldest lines. After the eighth paragraph those begin
    // with 3.
    EXPECT_EQ(label->Text(), "3\n4\n5");
}

TEST_F(ControlsTest, ATriggerPlaysItsTweensThereAndBack) {
    const SceneObject& button = AddScripted("button", {}, {40, 40});
    Run(R"(tween = button:AddComponent('ScaleTween')
           tween.playing, tween.duration, tween.to = false, 0.25, Vector3(3, 3, 3)
           tween:WhenFinished(function() Tell('finished') end)
           button:AddComponent('TweenTrigger').event = EventKind.Press)");
    // The tween must hold still until it is triggered, or it would be ahead of the half way mark
    // of 2 checked below.
    RunFrames(3);
    FingerAt(At(0, 0));
    RunFrames(3);
    EXPECT_EQ(button.LocalScale().x, 2);
    RunFrames(10);
    EXPECT_EQ(button.LocalScale().x, 3);
    // Lifting the finger plays the same tween backwards. The callback is told only once, although
    // there were two runs.
    LiftFinger(At(0, 0));
    RunFrames(10);
    EXPECT_EQ(button.LocalScale().x, 1);
    EXPECT_EQ(Told(), "finished ");

    Run("tween.repeatKind = Repeat.PingPong  tween:Play(true)");
    RunFrames(14);
    // A quarter of the way from 1 to 3.
    EXPECT_EQ(button.LocalScale().x, 1.5F);
}

TEST_F(ControlsTest, EveryKindSurvivesWildValuesInItsFieldsAndCloning) {
    SetGlobal("root", &Root());
    Run(R"(objects = {}
        local fields = 'width height depth alpha pivot fontSize maxLines alignment overflow fillAmount fillDirection ' ..
            'value steps barSize history characterLimit maxPerLine columns duration friction springStrength point ' ..
            'stretch clipping sortingOrder fixedRenderQueue designWidth designHeight movement contentPivot direction ' ..
            'spacing cellSize offset margin clipSoftness clipOffset progress from to scrolledBack'
        function Assault(value)
            for _, component in ipairs(objects) do
                for field in fields:gmatch('%S+') do
                    for _, form in ipairs{value, Vector2(value, value), Vector3(value, value, value)} do
                        pcall(function() component[field] = form end)
                    end
                end
            end
        end
        for kind in ('Panel Sprite TextureWidget Label PlainText PlainImage PlainButton Toggle Slider ScrollBar ' ..
                     'TextInput TextList ScrollView ScrollForwarder CenterOnChild GridLayout TableLayout Anchor ' ..
                     'DragItem ScaleTween WidthTween HeightTween TweenTrigger WidgetRoot'):gmatch('%S+') do
            local object = SceneObject(kind, root)
            objects[#objects + 1] = object:AddComponent(kind)
            object:AddComponent('BoxCollider')
            object:AddComponent('Label').text = 'Some text'
            SceneObject('Child', object):AddComponent('Widget')
            object:Clone(root)
        end)");
    // Zero, a negative number, not a number, both ends of the 32-bit integers, a huge float and
    // infinity. The flick after each makes the controls work with the value.
    for (const char* value : {"0", "-7", "0/0", "2^31 - 1", "-2^31", "1e38", "1/0"}) {
        Run(std::string("Assault(") + value + ")");
        Flick(At(0, 0), At(30, 30), 1);
    }
    // Errors are allowed here as long as they complain about a number that is not finite.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("finite")));
}

}  // namespace
}  // namespace orvane::test
