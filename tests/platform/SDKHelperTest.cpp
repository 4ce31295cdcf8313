/*
 * Drives SDKHelper mostly from scripts and follows each request to the simulated phone and back to
 * the callback registered for it. Callbacks leave a named note, so the list of notes shows which
 * one ran, in what order and with what text. Answers come on a later frame, and tests therefore
 * run frames between a request and its check. Other tests cover restarts of the scripts, the back
 * key, saved pictures and the values that the iOS side supplies.
 */
#include "app/Engine.h"
#include "app/scripting/LuaClientOVN.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Application.h"
#include "engine/widgets/input/EventListener.h"
#include "net/tcp/TcpGameClientForLua.h"
#include "platform/sdk/SDKHelper.h"
#include "support/LoopbackServer.h"
#include "support/PhoneTest.h"
#include "update/VersionMgr.h"

namespace orvane::test {
namespace {

using engine::Application;
using engine::Format;
using engine::SceneObject;
using engine::Settings;

// Where a call takes two handlers, the first is for success and the second for failure, or for a
// role bound before. A text passed to a callback follows its name in the note, as in "photo a:1".
constexpr std::string_view kSetHandlers = R"(
    Sdk:SetLoginHandler(Note'in', Note'not in')
    Sdk:SetBindRoleHandler(Note'bound', Note'bound before')
    Sdk:SetCheckBindRoleHandler(Note'valid', Note'invalid')
    Sdk:SetMoblieHandler(Note'battery', Note'wifi')
    Sdk:SetUpdateLocationHandler(Note'located')
    Sdk:SetPhotoResult(Note'photo'))";

class SDKHelperTest : public PhoneTest {
protected:
    // Restarts only the scripts; answers that the phone still owes stay under way and arrive
    // afterwards.
    static void RestartScripts() {
        Engine::instance()->ClearGame(Engine::RestartStep::Tick);
        Engine::instance()->InitGame();
    }
    static bool ScriptsRestart() {
        // A global marks the present script state. If it is gone after four frames, a new state
        // has taken its place.
        Run("survivor = true");
        RunFrames(4);
        return !Eval<bool>("survivor == true");
    }
};

TEST_F(SDKHelperTest, EachRequestIsAnsweredOnALaterFrameAsThePhoneIsSet) {
    StartGame();
    Run(kSetHandlers);
    const std::string pay = "Sdk:Pay('order', Note'paid', Note'unpaid')";
    // Settings are not put back between rows, so for each operation the row with the phone's
    // initial setting comes before the one that changes it.
    const struct {
        std::string request, answer, setting, value;
    } cases[] = {
        {"Sdk:AutoLogin(false); assert(Sdk:GetUserId() == '10001')", "in"},
        {"Sdk:AutoLogin(true); assert(Sdk:GetSDKToken() == '')", "not in", "phoneLogsIn", "false"},
        {pay, "paid"},
        {pay, "unpaid", "phonePays", "false"},
        {"Sdk:bingRole('a', 1, 2, '')", "bound"},
        {"Sdk:bingRole('a', 1, 2, '')", "bound before", "phoneRoleBound", "true"},
        {"Sdk:CheckBingRole('a', 1, 2, '')", "valid"},
        {"Sdk:CheckBingRole('a', 1, 2, '')", "invalid", "phoneBindingValid", "false"},
        {"assert(Sdk:StartLocation())", "located"},
        {"Sdk:TakePhoto()", "photo " + (DataFolder() / "photo.png").string()},
        {"Sdk:SwitchLogin(Note'switched')", "switched"},
    };
    for (const auto& [request, answer, setting, value] : cases) {
        if (!setting.empty()) Settings::Set(setting, value);
        Run(request);
        // Nothing may be noted within the request itself; a script can thus finish its own work
        // before the callback runs.
        EXPECT_THAT(TakeNotes(), IsEmpty());
        RunFrames();
        EXPECT_THAT(TakeNotes(), ElementsAre(answer));
    }
    // Only one of the two AutoLogin rows succeeds, and neither the refused login nor the switch
    // may add another success event.
    EXPECT_THAT(TakeLines(), Contains("Phone: analytics event DataType_SDKLoginSuccess {}").Times(1));

    // Uses the picture that the TakePhoto row left in the data folder, so it has to follow the
    // loop.
    engine::ReplaceFile(App() / "streaming/code.png", engine::ReadFile(DataFolder() / "photo.png"));
    Run("assert(Sdk:GetTextureByStr('code.png').width == 1 and Sdk:GetTextureByStr('missing') == nil)");
    EXPECT_THAT(TakeNotes(), IsEmpty()) << "a picture calls none of the role-binding callbacks";
}

TEST_F(SDKHelperTest, MessagesAreSplitAtDoubleColonsAndMatchedExactly) {
    StartGame();
    Run(kSetHandlers);
    // The first message splits into photoResult, a:1 and b: a single colon does not separate, and
    // the third piece is ignored. A photoResult without a path notes nothing, and LoginSuccess
    // differs in case, so it runs no handler and only appears in the log.
    Run(R"(for _, message in ipairs{'photoResult::a:1::b', 'photoResult', 'loginSuccess::x', 'LoginSuccess', 'loginOut',
                                    '', '::', '{0}', SDKHelper.MSG_Change_wifiStrength, 'electricityChangeStrength'} do
               Sdk:OnMessage(message)
           end
           Sdk:OnMessage(nil))");
    EXPECT_THAT(TakeNotes(), ElementsAre("photo a:1", "in", "wifi", "battery"));
    EXPECT_THAT(TakeLines(), AllOf(Contains("LoginSuccess"), Not(Contains("loginOut"))));
}

TEST_F(SDKHelperTest, AnswersThatOutliveTheScriptsReachOnlyWhatTheNewOnesRegister) {
    StartGame();
    Run(kSetHandlers);
    // Four answers are pending when the scripts restart. The new scripts register a login handler
    // only, so the other three must be swallowed without a note.
    Run("Sdk:AutoLogin(false); Sdk:Pay('order', Note'paid'); Sdk:bingRole('a', 1, 2, ''); Sdk:TakePhoto()");
    RestartScripts();
    Run("Sdk:SetLoginHandler(Note'in again')");
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("in again"));

    // The callback belongs to the scripts that are cleared next, so the answer to the switch finds
    // none and restarts the new scripts.
    Run("Sdk:SwitchLogin(Note'switched')");
    RestartScripts();
    EXPECT_TRUE(ScriptsRestart());
}

using SDKHelperThreads = SDKHelperTest;

TEST_F(SDKHelperThreads, ASwitchUsesTheCallbackOnceThenTellsTheServerOrRestartsTheScripts) {
    StartGame();
    Run("Sdk:SwitchLogin(Note'switched')");
    // The callback takes the place of the restart and is used up by it. The next onSwitchAccount
    // finds no callback and no connection, and restarts the scripts.
    EXPECT_FALSE(ScriptsRestart());
    EXPECT_THAT(TakeNotes(), ElementsAre("switched"));
    Run("Sdk:OnMessage('onSwitchAccount')");
    EXPECT_TRUE(ScriptsRestart());

    LoopbackServer server;
    Run(Format("TcpGameClientForLua.Init(1); TcpGameClientForLua.Connect('127.0.0.1', {0})", server.Port()));
    server.Accept();
    ASSERT_TRUE(RunUntil(TcpGameClientForLua::IsConnected));
    Run("Sdk:SwitchLogin()");
    EXPECT_FALSE(ScriptsRestart());
    // With a connection the server is told and the scripts stay. The length 4 is given because the
    // content ends in a zero byte, which a plain C string would lose.
    EXPECT_EQ(server.ReadFrame(), (GameFrame{263, 2, {"\x81\xa1t\0", 4}}));
}

TEST_F(SDKHelperTest, AStringQueryAnswersOnlyAResultThatExits) {
    StartGame();
    // The result is passed on only if exits is exactly the text "true". Another case, a missing
    // result or the key exist gives empty text, not an error.
    const std::pair<std::string, std::string> cases[] = {{R"({"exits":"true","result":"x"})", "x"},
                                                         {R"({"exits":"True","result":"x"})", ""},
                                                         {R"({"exits":"true"})", ""},
                                                         {R"({"exist":"true","result":"x"})", ""}};
    for (const auto& [reply, result] : cases) {
        activity_->answers["callStringMethod"] = reply;
        EXPECT_EQ(Eval<std::string>("Sdk:GetCallStringMethodResult('a', 'b', '{}')"), result) << reply;
    }
    // Replies that are no JSON object, or whose exits is not text, raise a script error that names
    // the method, here b.
    for (const char* reply : {"", "[]", R"({"exits":true})"}) {
        activity_->answers["callStringMethod"] = reply;
        EXPECT_THAT(ErrorOf("Sdk:GetCallStringMethodResult('a', 'b', '{}')"), HasSubstr("reply to b")) << reply;
    }
}

TEST_F(SDKHelperTest, AnOperationBeforeTheFirstFrameMakesTheAdapter) {
    Settings::Set("phoneTpUid", "7");
    const auto sdk = root_->Add<SDKHelper>();
    EXPECT_TRUE(SDKHelper::IsGovernmentPackage());
    // No adapter exists yet, so the answer is 0 despite the setting. GetPackageVersion makes the
    // adapter, and the same question then gives 7.
    EXPECT_EQ(sdk->GetTpUid(), 0);
    EXPECT_EQ(sdk->GetPackageVersion(), "1.0.0");
    EXPECT_EQ(sdk->GetTpUid(), 7);
    // A second helper does not survive the next frames, and it must not bring a second adapter
    // with it.
    root_->Add<SDKHelper>();
    RunFrames(2);
    EXPECT_EQ(root_->GetAll<SDKParent>().size(), 1);
    EXPECT_THAT(root_->GetAll<SDKHelper>(), ElementsAre(sdk.Get()));
}

TEST_F(SDKHelperTest, TheBackKeyLeavesThroughThePhonesQuestion) {
    StartGame();
    PressBackKey();
    // Leaving this way also takes down the script client, not just the application.
    EXPECT_EQ(LuaClientOVN::Instance(), nullptr);
    EXPECT_EQ(Application::QuitStatus(), 0);
}

TEST_F(SDKHelperTest, WithoutAChannelTheBackKeyTogglesTheGamesOwnQuestion) {
    // ExitPanel finds its buttons by the names given in btnOk and btnCancle, which must match the
    // children.
    AddResource("MAIN/UI_ExitPanel.template", R"({"name": "UI_ExitPanel",
        "components": [{"type": "ExitPanel", "btnOk": "Ok", "btnCancle": "Cancel"}],
        "children": [{"name": "Ok", "components": [{"type": "Button"}]},
                     {"name": "Cancel", "components": [{"type": "Button"}]}]})");
    const auto click = [](std::string_view button) {
        SceneObject::Find(button)->Get<engine::EventListener>()->OnInput({engine::EventKind::Click});
        RunFrames();
    };
    const auto isShown = [] {
        // The flag and the panel on screen have to agree at each step; a flag left behind would
        // make the next key press toggle the wrong way.
        EXPECT_EQ(Eval<bool>("SDKHelper.showExitPanel"), static_cast<bool>(SceneObject::Find("Ok")));
        return SDKHelper::showExitPanel;
    };
    StartGame(PlatformDataEnum::dorvOut);
    PressBackKey();
    EXPECT_TRUE(isShown());
    PressBackKey();
    EXPECT_FALSE(isShown());
    PressBackKey();
    click("Cancel");
    EXPECT_FALSE(isShown());

    PressBackKey();
    // The status is optional: none means that nobody has asked to quit, which differs from the
    // status 0 expected after the click on Ok.
    EXPECT_FALSE(Application::QuitStatus());
    click("Ok");
    EXPECT_EQ(Application::QuitStatus(), 0);
}

TEST_F(SDKHelperTest, PicturesAreSavedForTheGallery) {
    StartGame();
    // The path returned is the phone's own; the file itself lies under the test's data folder.
    EXPECT_EQ(Eval<std::string>("PhotoUtil.SaveToPictures('/shots', 'a.png', 'bytes')"),
              "/mnt/sdcard/DCIM/shots/a.png");
    EXPECT_EQ(engine::ReadFile(DataFolder() / "mnt/sdcard/DCIM/shots/a.png"), "bytes");
    // Relies on the save above: a.png is now a file and cannot serve as a folder, so the call
    // returns the text of the failure instead of a path.
    EXPECT_THAT(Eval<std::string>("PhotoUtil.SaveToPictures('/shots/a.png', 'b', '')"), HasSubstr("a.png/b失败: "));
    EXPECT_TRUE(Eval<bool>("PhotoUtil.NotifyAndroidPicture('a.png')"));
    EXPECT_EQ(activity_->calls.back(), "notifyPicturePath(a.png)");
    EXPECT_THAT(ErrorOf("PhotoUtil.CallActivityMethod('fly', '')"), HasSubstr("no method fly(text)"));
    EXPECT_TRUE(Eval<bool>("Sdk:GetAppName() == '' and Sdk:GetAdditionColor().g == 1"));
}

class SDKHelperOnIos : public PhoneTest {
protected:
    SDKHelperOnIos() : PhoneTest(engine::PlatformKind::Ios) {}
};

TEST_F(SDKHelperOnIos, LendsTheValuesOfTheIosSideAndHasNoBackKey) {
    // Each piece is divided by 255: 255 gives 1, 51 gives 0.2, and the x, which is no number,
    // counts as 0.
    Settings::Set("phoneAdditionColor", "255_0_x_51");
    Settings::Set("phoneAnswer.GetHost", "http://review.invalid/");
    // The second piece becomes cameraAngle, hence the 2 below.
    Settings::Set("phoneAnswer.GetGameCameraData", "1_2");
    StartGame();
    Run(R"(local color = Sdk:GetAdditionColor()
           assert(color.r == 1 and color.g == 0 and color.b == 0 and math.abs(color.a - 0.2) < 1e-6)
           assert(Sdk:GetAppName() == 'Orvane' and GetObjectC_UI.GetBundleVersion() == '1.0.0')
           assert(Sdk:GetTexture2D_OCUIImage('a') == GetObjectC_UI.GetTexture2D('a'))
           GameConfig.instance:SetIOSGameCameraData()
           assert(GameConfig.instance.cameraAngle == 2))");
    VersionMgr::instance().isIosCheckBag = true;
    EXPECT_EQ(Eval<std::string>("GameConfig.instance.host"), "http://review.invalid/");
    // On this platform the key must neither quit nor be taken for a request to do so.
    PressBackKey();
    EXPECT_FALSE(Application::QuitStatus());
}

}  // namespace
}  // namespace orvane::test
