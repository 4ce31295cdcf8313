/*
 * Feeds simulated fingers, mouse moves and keys to two boxes and checks, in order, what their
 * script listeners hear. The fixture's script wraps each delegate in a closure that appends one
 * line to the global table `calls`. Calls() returns that table and empties it, so an expectation
 * covers what happened since the previous read, and a bare Calls() throws away the events of the
 * set-up. Later tests raise the same delegates from script, or destroy or restart things beneath
 * them.
 */
#include "app/scripting/LuaPanel.h"
#include "engine/physics/BoxCollider.h"
#include "support/WidgetTest.h"

namespace orvane::test {
namespace {

using namespace engine;

/// "Bag/Ok" at the middle and "Slot" to its right, whose listeners note every call.
class LuaBehaviourTest : public WidgetTest {
protected:
    LuaBehaviourTest() {
        SetGlobal("ok", ok_);
        SetGlobal("slot", &AddBox("Slot", {60, 0}, {40, 40})->Owner());
        // Note turns each argument into one word: a live object gives its name, other userdata its
        // x, and the rest their plain text. A drag by 10 to the right therefore reads "OnDrag Ok
        // 10". select('#', ...) counts nil arguments too, which a table length might miss.
        Run(R"(calls = {}
            function Note(name)
                return function(...)
                    local words = {name}
                    for index = 1, select('#', ...) do
                        local value = select(index, ...)
                        local shown = Object.IsAlive(value) and value.name or type(value) == 'userdata' and value.x
                        words[#words + 1] = tostring(shown or value)
                    end
                    calls[#calls + 1] = table.concat(words, ' ')
                end
            end
            NoviceGuideManager = {AfterClickButton = function(path) Note('Guide')(path) end}
            TriggerManager = {AfterClickButton = function(object) Note('Trigger')(object) end}
            function Listen(object)
                local listener = object:AddComponent('LuaUIEventListener')
                for event in pairs(EventKind) do listener:RegisterDelegate('On' .. event, Note('On' .. event)) end
                return listener
            end
            listener = Listen(ok)
            Listen(slot))");
        RunFrames();
    }

    static std::vector<std::string> Calls() {
        auto calls = Eval<std::vector<std::string>>("calls");
        Run("calls = {}");
        return calls;
    }

    // Built before the constructor's body runs, which needs the box for the script global `ok`.
    // Its parent is what makes the path "Bag/Ok".
    Ref<SceneObject> ok_ = AddBox("Ok", {}, {40, 40}, kWhite, AddObject("Bag").Get())->Owner();
};

TEST_F(LuaBehaviourTest, TapsReachTheTutorialScriptsFirst) {
    Tap(*ok_);
    EXPECT_THAT(Calls(), ElementsAre("OnSelect Ok true", "Trigger Ok", "OnPress Ok true", "OnPress Ok false",
                                     "Guide Bag/Ok", "OnClick Ok"));
    // A tap straight after the first ends as a double click. The twenty idle frames below let that
    // window pass, so the third tap is a plain click again.
    Tap(*ok_);
    EXPECT_EQ(Calls().back(), "OnDoubleClick Ok");
    RunFrames(20);
    Tap(*ok_);
    EXPECT_EQ(Calls().back(), "OnClick Ok");
}

TEST_F(LuaBehaviourTest, ADragTellsBothItsSourceAndWhatItIsDroppedOn) {
    FingerAt(At(0, 0));
    Calls();
    // Drags are reported as steps, not positions: 10 here, then 60 - 10 = 50. Lifting over Slot
    // drops Ok there, ends the drag and releases the press, and no click follows.
    FingerAt(At(10, 0));
    FingerAt(At(60, 0));
    LiftFinger(At(60, 0));
    EXPECT_THAT(Calls(),
                ElementsAre("OnDragStart Ok", "OnDragOver Ok", "OnDrag Ok 10", "OnDragOut Ok", "OnDragOver Slot",
                            "OnDrag Ok 50", "OnDragOut Slot", "OnDrop Slot Ok", "OnDragEnd Ok", "OnPress Ok false"));
}

TEST_F(LuaBehaviourTest, TheMouseAndTheKeysAreReported) {
    Input::Post(MouseMoveEvent{At(0, 0)});
    Input::Post(WheelEvent{-2});
    // The tooltip appears after the pointer has rested, hence the many frames. Moving off the box
    // takes back the hover first and the tooltip after it.
    RunFrames(40);
    Input::Post(MouseMoveEvent{At(0, 80)});
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("OnHover Ok true", "OnScroll Ok -2", "OnTooltip Ok true", "OnHover Ok false",
                                     "OnTooltip Ok false"));

    Run("InputCamera.selected = ok");
    Input::Post(KeyEvent{Key::Up, true});
    // Return is heard twice, as a key and then as a submit.
    Input::Post(KeyEvent{Key::Return, true});
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("OnSelect Ok true", "OnKey Ok 256", "OnKey Ok 13", "OnSubmit Ok"));
}

TEST_F(LuaBehaviourTest, WithoutItsColliderOnlyDragsGetThrough) {
    // A click raised from script takes the same road as a tap, tutorial script first, and a name
    // without a delegate is ignored.
    Run("listener:MonitorClick()  listener:MonitorOperator('OnSubmit')  listener:MonitorOperator('Unknown')");
    EXPECT_THAT(Calls(), ElementsAre("Guide Bag/Ok", "OnClick Ok", "OnSubmit Ok"));

    FingerAt(At(0, 0));
    Calls();
    // Switched off in the middle of a touch: raised clicks and submits, the drag-over and the
    // release go silent, while the drag still starts, moves and ends.
    ok_->Get<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Eval<bool>("listener.isColliderEnabled"));
    Run("listener:MonitorClick()  listener:MonitorOperator('OnSubmit')");
    FingerAt(At(10, 0));
    LiftFinger(At(10, 0));
    EXPECT_THAT(Calls(), ElementsAre("OnDragStart Ok", "OnDrag Ok 10", "OnDragEnd Ok"));
}

TEST_F(LuaBehaviourTest, ANameKeepsItsFirstFunctionUntilItIsRemovedEvenFromInside) {
    // The running function removes itself and forces a collection before its last call, so it has
    // to stay alive until it returns. The second registration comes while the name is taken and is
    // refused with a log line, and the second raise finds nothing left to call.
    Run(R"(listener:RegisterDelegate('Once', function() listener:RemoveDelegate('Once')  collectgarbage()  Note('first')() end)
           listener:RegisterDelegate('Once', Note('second'))
           listener:MonitorOperator('Once')
           listener:MonitorOperator('Once'))");
    EXPECT_THAT(Calls(), ElementsAre("first"));
    EXPECT_THAT(TakeLines(), Contains("LuaBehaviour:RegisterDelegate - Don't add the same delegate twice."));
}

TEST_F(LuaBehaviourTest, TheTutorialScriptMayDestroyTheButton) {
    // The tutorial script runs between the release and OnClick, so the destroyed button is not
    // told of its click.
    Run("NoviceGuideManager.AfterClickButton = function() ok:DestroyNow() end");
    Tap(*ok_);
    EXPECT_EQ(Calls().back(), "OnPress Ok false");
}

TEST_F(LuaBehaviourTest, RestartedScriptsRegisterAnewOnAnObjectThatStayed) {
    StopScripts();
    StartScripts();
    // The new scripts know none of the old globals, but the component is still on the object. Its
    // earlier OnClick must not block the new one under the rule that the first function stays.
    SetGlobal("ok", ok_);
    Run("ok:GetComponent('LuaUIEventListener'):RegisterDelegate('OnClick', function() clicked = true end)");
    Tap(*ok_);
    EXPECT_TRUE(Eval<bool>("clicked"));
}

TEST_F(LuaBehaviourTest, APanelTellsOfItsLife) {
    Run(R"(panel = ok.parent:AddComponent('LuaPanel')
           for name in ('Start OnEnable OnDisable OnDestroy OnRecycle'):gmatch('%S+') do
               panel:RegisterDelegate(name, Note(name))
           end)");
    RunFrames();
    // Raised by hand with an extra argument, which does not reach the delegate: the second entry
    // is a bare "Start".
    ok_->GetInParents<LuaPanel>()->_CallDelegate("Start", nullptr, "dropped");
    Run("panel:OnRecycle()  panel.owner:SetActive(false)  panel.owner:SetActive(true)  panel.owner:Destroy()");
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("Start", "Start", "OnRecycle", "OnDisable", "OnEnable", "OnDisable", "OnDestroy"));
}

}  // namespace
}  // namespace orvane::test
