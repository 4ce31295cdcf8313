/*
 * Calls the adapters' operations through member pointers held in a table, and compares what the
 * activity recorded, what each operation answered and what the scripts noted with the expected
 * text. One table serves all ten adapters, so a row states both who forwards a call to the device
 * and what the others do in its place. The remaining tests pin the adapter made for each edition,
 * and how one Android adapter reads battery, signal and network. The adapters share one activity
 * and one list of script notes, so both must be emptied between operations.
 */
#include <fmt/ranges.h>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Application.h"
#include "platform/sdk/ChannelAdapters.h"
#include "platform/sdk/SDKFactory.h"
#include "support/PhoneTest.h"

namespace orvane::test {
namespace {

using engine::Format;
using engine::Ref;
using engine::Settings;
using Operation = std::function<std::string(SDKParent&)>;

/// An operation with these arguments, whose answer is turned into text.
template <class Result, class... Parameters, class... Arguments>
Operation Op(Result (SDKParent::*member)(Parameters...), Arguments... arguments) {
    // Captured by value, because the operation runs long after Op has returned. Text arguments are
    // kept as pointers to literals and become the parameter types only at the call, which is why
    // Parameters and Arguments are deduced separately.
    return [=](SDKParent& adapter) -> std::string {
        // A void operation answers with empty text through the comma operator, so it fits the same
        // table as one that returns a value.
        if constexpr (std::is_void_v<Result>) {
            return (adapter.*member)(arguments...), "";
        } else {
            return Format("{0}", (adapter.*member)(arguments...));
        }
    };
}

class ChannelAdaptersTest : public PhoneTest {
protected:
    template <class Adapter>
    static Ref<SDKParent> Make() {
        return engine::SceneObject::Create("Root")->Add<Adapter>();
    }
};

TEST_F(ChannelAdaptersTest, EachOperationCallsItsDeviceMethodOrGivesItsDefault) {
    StartGame();
    // Registers the script callbacks that the table relies on: the fallback of the Pay row is the
    // note paySuccess, which nobody could tell without a handler.
    Run("Sdk:SetLoginHandler(nil, Note'loginFail'); Sdk:Pay('', Note'paySuccess')");
    // The letters are the names by which the rows refer to adapters. Case matters: D and d, P and
    // p, U and u are different adapters.
    const std::pair<char, Ref<SDKParent>> adapters[] = {
        {'A', Make<AndriodSDKParent>()}, {'D', Make<DEZUAndSDKHelper>()}, {'U', Make<UmbelSDKHelper>()},
        {'O', Make<OstraSDKHelper>()},   {'P', Make<PelluSDKHelper>()},   {'d', Make<DorvSDKHelper>()},
        {'i', Make<IOSSDKParent>()},     {'v', Make<VNZWIOSHelper>()},    {'p', Make<PelluIOSHelper>()},
        {'u', Make<UmbelIOSHelper>()},
    };
    using S = SDKParent;
    // Reading a row: GetUserId has callers DUOP and fallback 0, so D, U, O and P must each record
    // GetUserId(), while A, d, i, v, p and u must record nothing and answer 0. AutoLogin(true)
    // takes two rows because D passes the flag on and U, O and P call login() without it.
    const struct {
        Operation operation;
        std::string_view callers;  ///< the adapters that make the call
        std::string call;
        // Empty text is still checked and demands that the adapter answers nothing and notes
        // nothing; only nullopt skips the check.
        std::optional<std::string> otherwise = "";  ///< what the rest answer, or tell the scripts; none leaves them out
    } rows[] = {
        {Op(&S::Init, "Root"), "ADUOP", "initCallBackGameObject(Root, OnMessage)"},
        {Op(&S::AutoLogin, true), "D", "login(True)", std::nullopt},
        {Op(&S::AutoLogin, true), "UOP", "login()", std::nullopt},
        {Op(&S::LoginOut), "DUOP", "logout()"},
        {Op(&S::SwitchAccount), "DUOP", "switchLogin()"},
        {Op(&S::IsSupportSwitchLogin), "DUOP", "IsSupportSwitchLogin()", "1"},
        {Op(&S::GetSDKVersionCode), "DUOP", "GetSDKVersionCode()"},
        {Op(&S::GetSDKToken), "DUOP", "GetSDKToken()"},
        {Op(&S::GetUserId), "DUOP", "GetUserId()", "0"},
        {Op(&S::GetUserName), "DUOP", "GetUserName()"},
        {Op(&S::GetOpenId), "DOP", "GetOpenId()"},
        {Op(&S::GetSdkSign), "DOP", "GetSdkSign()"},
        {Op(&S::GetAreaId), "DP", "GetAreaId()"},
        {Op(&S::GetTpUid), "DP", "GetTpUid()", "0"},
        {Op(&S::GetLoginPos), "ADUOP", "GetLoginPos()", "1"},
        {Op(&S::GetBtnView), "ADUOP", "GetBtnView()", "1"},
        {Op(&S::Pay, "order"), "DUOP", "Pay(order)", "paySuccess"},
        {Op(&S::SubmitExtraData, "data", 3), "UOP", "SubmitExtraData(data, 3)"},
        {Op(&S::bingRole, "a", "b", "c", "d"), "DP", "bingRole(a, b, c, d)"},
        {Op(&S::CheckBingRole, "a", "b", "c", "d"), "DP", "CheckBingRole(a, b, c, d)"},
        {Op(&S::SetCurRoleInfo, "a", "b", "c", "d", "e"), "D", "SetCurRoleInfo(a, b, c, d, e)"},
        {Op(&S::CheckOpenUIQA), "D", "CheckOpenUIQA()", "False"},
        {Op(&S::OpenSDKPanel), "D", "OpenSDKPanel()"},
        {Op(&S::DoExit), "ADUOP", "exit()"},
        {Op(&S::IsGamePopExitPanel), "ADUOP", "IsGamePopExitPanel()", "True"},
        {Op(&S::GetExitPanel), "DUOP", "exit()", std::nullopt},
        {Op(&S::openUrl, "url"), "O", "openUrl(url)"},
        {Op(&S::GetDeviceId), "D", "GetDeviceId()", "simulated-phone-0001"},
        {Op(&S::GetPackageVersion), "D", "GetPackageVersion()", "0"},
        {Op(&S::GetElectricityStrength), "DOP", "GetElectricityStrength()", "100"},
        {Op(&S::PhoneElectricityIsCharged), "O", "PhoneElectricityIsCharged()", "False"},
        {Op(&S::GetWifiStrength), "DOP", "GetWifiStrength()", "4"},
        {Op(&S::GetNetworkState), "O", "GetNetworkState()", "wifi"},
        {Op(&S::hasSystemFeature, "x"), "ADUOP", "hasSystemFeature(x)", "False"},
        {Op(&S::ReqOpenExternalPermissions), "D", "ReqOpenExternalPermissions()"},
        {Op(&S::callStringMethod, "a", "b", "c"), "ADUOP", "callStringMethod(a, b, c)", R"({"exist":"false"})"},
        {Op(&S::GetTextureByStr, "x"), "ADUOP", "GetTextureByStr(x)"},
        {Op(&S::StartLocation), "ADUOP", "startLocation()", "False"},
        {Op(&S::GetLatitude), "ADUOP", "GetLatitude()"},
        {Op(&S::GetLongitude), "ADUOP", "GetLongitude()"},
        {Op(&S::GetLocationTime), "ADUOP", "GetLocationTime()"},
        {Op(&S::TakePhoto), "ADUOP",
         "startActivity(type=Camera;isCutPicture=False;gameObjectName=Root;callBackName=OnMessage;)"},
        {Op(&S::OpenGallery), "ADUOP",
         "startActivity(type=Gallery;isCutPicture=True;gameObjectName=Root;callBackName=OnMessage;)"},
        {Op(&S::TakePhotoAndSave), "ADUOP",
         "startActivity(type=Gallery;isCutPicture=False;gameObjectName=Root;callBackName=OnMessage;)"},
        {Op(&S::ShowLoginView), ""},
        {Op(&S::LogOutCallback), ""},
        {Op(&S::GetSDKChannelID), ""},
        {Op(&S::UpdateApp, "url"), ""},
        {Op(&S::GetBatteryLevel), "", "", "-1"},
        {Op(&S::GetSignalStrength), "", "", "-1"},
    };
    for (const auto& [operation, callers, call, otherwise] : rows) {
        for (const auto& [letter, adapter] : adapters) {
            SCOPED_TRACE(Format("{0} of {1}", call, adapter->Type().Name()));
            const bool calls = callers.find(letter) != callers.npos;
            // Needed for the split rows: U does call the device for AutoLogin(true), so judging it
            // by the login(True) row would fail on its recorded login().
            if (!calls && !otherwise) continue;
            // The record is shared by the adapters, so it is emptied before each operation to hold
            // the calls of that one alone.
            activity_->calls.clear();
            const std::string answer = operation(*adapter);
            // The whole list is compared: a caller must make exactly one call, and a non-caller
            // none.
            EXPECT_EQ(activity_->calls, calls ? std::vector{call} : std::vector<std::string>());
            if (!calls) {
                // A fallback shows up either as the returned text or as a note, so both are
                // joined. For Pay the answer is empty and the note supplies paySuccess.
                EXPECT_EQ(answer + fmt::to_string(fmt::join(TakeNotes(), "")), otherwise);
            }
        }
    }
    // A login with false leaves exactly one note for A, d, i, v and p, and none for the others.
    // The bool from the letter search is compared with the size as 1 or 0.
    for (const auto& [letter, adapter] : adapters) {
        adapter->AutoLogin(false);
        EXPECT_EQ(TakeNotes().size(), std::string_view("Adivp").find(letter) != std::string_view::npos) << letter;
    }
}

TEST_F(ChannelAdaptersTest, TheFactoryChoosesByEditionAndThenByPlatform) {
    std::vector<std::string> chosen;
    for (const auto& edition : engine::MembersOf<PlatformDataEnum>()) {
        chosen.push_back(SDKFactory::CreateSDKHelp(edition.value, *root_)->Type().Name());
    }
    // One name per edition, in the order in which the enumeration lists them, so adding or moving
    // an edition changes this list.
    EXPECT_THAT(chosen, ElementsAre("DEZUAndSDKHelper", "AndriodSDKParent", "DEZUAndSDKHelper", "VNZWIOSHelper",
                                    "DEZUAndSDKHelper"));
}

TEST_F(ChannelAdaptersTest, AndroidReadsTheBatteryTheSignalAndTheNetwork) {
    const Ref<SDKParent> adapter = Make<DEZUAndSDKHelper>();
    const auto capacity = DataFolder() / "sys/class/power_supply/battery/capacity";
    // The line break at the end must not spoil the number, whereas a word in its place gives -1
    // below.
    engine::ReplaceFile(capacity, "57\n");
    EXPECT_EQ(adapter->GetBatteryLevel(), 57);
    engine::ReplaceFile(capacity, "full");
    EXPECT_EQ(adapter->GetBatteryLevel(), -1);

    // Only the first report counts: 17.9 is cut to 17, not rounded to 18. The word, the number too
    // large for an int and the NaN come after it and must leave the 17 standing.
    for (const char* report : {"17.9", "strong", "1e30", "nan"}) adapter->OnSignalStrengthsChanged(report);
    EXPECT_EQ(adapter->GetSignalStrength(), 17);
    Settings::Set("phoneNetwork", "mobile");
    EXPECT_EQ(adapter->GetNetworkState(), "mobile");
    // Without a network the strength is 0 although 17 was the last usable report, so the network
    // state is weighed before the stored value.
    Settings::Set("phoneNetwork", "none");
    EXPECT_EQ(adapter->GetNetworkState(), "unknow");
    EXPECT_EQ(adapter->GetSignalStrength(), 0);

    // An empty answer from the device gives the same identifier as the adapters that never ask for
    // it.
    activity_->answers["GetDeviceId"] = {};
    EXPECT_EQ(adapter->GetDeviceId(), "simulated-phone-0001");
}

}  // namespace
}  // namespace orvane::test
