#include <zip.h>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Application.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceBridge.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

// Takes OnMessage and refuses other methods by returning false, which the bridge reports as an
// error.
class Inbox : public Component {
public:
    bool Receive(std::string_view method, const std::string& argument) override {
        if (method == "OnMessage") messages.push_back(argument);
        return method == "OnMessage";
    }

    std::vector<std::string> messages;
};

class DeviceBridgeTest : public EngineTest {
protected:
    // The names must match the object made below and the method that Inbox accepts, or no answer
    // arrives.
    void Listen() { activity_->Call("initCallBackGameObject", {"Game", "OnMessage"}); }

    DeviceHandle activity_ = DeviceBridge::CurrentActivity();
    Ref<Inbox> inbox_ = SceneObject::Create("Game")->Add<Inbox>();
};

TEST_F(DeviceBridgeTest, WhatThePhoneLacksIsAnError) {
    EXPECT_THAT([&] { activity_->Call("fly"); }, ThrowsMessage<DeviceError>(HasSubstr("no method fly()")));
    // Methods are found by name and argument types together: login takes a bool elsewhere in these
    // tests, but no int.
    EXPECT_THAT([&] { activity_->Call("login", {7}); }, ThrowsMessage<DeviceError>(HasSubstr("no method login(int)")));
    EXPECT_THROW(activity_->Call<int>("GetPackageVersion"), DeviceError);
    EXPECT_THROW(DeviceBridge::Class("no.Such"), DeviceError);
    EXPECT_THROW(DeviceBridge::Class(DeviceBridge::kPlayerClass)->Field("other"), DeviceError);
}

TEST_F(DeviceBridgeTest, RequestsAreAnsweredOnALaterFrameEvenIfMadeBeforeTheGameListens) {
    // Nobody listens during the first frame, so this answer has to be kept. It arrives after
    // Listen, ahead of the one to the later Pay.
    activity_->Call("login", {true});
    RunFrames();
    Listen();
    Settings::Set("phonePays", "false");
    activity_->Call("Pay", {"order"});
    EXPECT_THAT(inbox_->messages, IsEmpty());
    RunFrames();
    EXPECT_THAT(inbox_->messages, ElementsAre("loginSuccess", "payFail"));
}

TEST_F(DeviceBridgeTest, ExitTellsTheGameAndThenQuits) {
    Listen();
    activity_->Call("exit");
    // The call itself does not quit; the game gets its doExit message on the next frame first.
    EXPECT_FALSE(Application::QuitStatus());
    RunFrames();
    EXPECT_THAT(inbox_->messages, ElementsAre("doExit"));
    EXPECT_EQ(Application::QuitStatus(), 0);
}

TEST_F(DeviceBridgeTest, AMessageThatNothingTakesIsReported) {
    // Two different failures: no object has the first name, while the second object exists but its
    // Inbox refuses the method.
    DeviceBridge::Send("Nobody", "OnMessage", "a");
    DeviceBridge::Send("Game", "OnOther", "b");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nobody"), HasSubstr("OnOther")));
}

TEST_F(DeviceBridgeTest, ThePhoneIsOnWifiUnlessTheSettingsSayOtherwise) {
    EXPECT_EQ(Device::Network(), Reachability::LocalArea);
    // The setting is read at each query, so a change takes effect without a restart.
    Settings::Set("phoneNetwork", "mobile");
    EXPECT_EQ(Device::Network(), Reachability::CarrierData);
    Settings::Set("phoneNetwork", "none");
    EXPECT_EQ(activity_->Call<std::string>("GetNetworkState"), "notConnect");
    Settings::Set("phoneNetwork", "pigeon");
    EXPECT_THROW(Device::Network(), std::runtime_error);
}

class PhoneCopyThreads : public DeviceBridgeTest {
protected:
    // Starts a job and runs frames until its status is no longer empty, which marks the end, good
    // or bad. Starting must clear the previous status, or a second Run in the same test would
    // return the first one's result.
    std::string Run(std::string_view method, const std::string& source) {
        activity_->Call(method, {source, (DataFolder() / "out").string()});
        std::string status;
        EXPECT_TRUE(RunUntil([&] { return !(status = activity_->Call<std::string>("GetCopyStatus")).empty(); }));
        return status;
    }

    // Writes an archive with one folder entry and one file, replacing any earlier archive at the
    // same path.
    std::string Zip(const char* name, std::string_view bytes) const {
        std::string path = DataFolder() / "main.obb";
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        zip_dir_add(zip, "folder", 0);
        // The library does not copy these bytes and reads them in zip_close, so they must live
        // until then.
        zip_file_add(zip, name, zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_close(zip);
        return path;
    }
};

TEST_F(PhoneCopyThreads, CopiesThePackagedFolderOfATag) {
    const std::string large(200'000, 'x');
    ReplaceFile(App() / "streaming/and/gui/bag.bundle", large);
    ReplaceFile(App() / "streaming/and/empty", "");
    // The tag And names the packaged folder and, in lower case. Its contents land directly in out,
    // and the empty file counts too, hence 2.
    EXPECT_EQ(Run("StartCopy", "And"), "ok");
    EXPECT_EQ(activity_->Call<int>("GetCopyNum"), 2);
    EXPECT_EQ(ReadFile(DataFolder() / "out/gui/bag.bundle"), large);
    EXPECT_THAT(Run("StartCopy", "Missing"), HasSubstr("cannot copy"));
}

TEST_F(PhoneCopyThreads, UnzipsButNotOutsideTheFolder) {
    EXPECT_EQ(Run("StartUnzip", Zip("folder/a.txt", "text")), "ok");
    EXPECT_EQ(ReadFile(DataFolder() / "out/folder/a.txt"), "text");
    // From out this name would lead to a file beside it in the data folder, which is where the
    // next line looks.
    EXPECT_NE(Run("StartUnzip", Zip("../escaped", "text")), "ok");
    EXPECT_FALSE(IsFile(DataFolder() / "escaped"));
    EXPECT_THAT(Run("StartUnzip", "/missing.obb"), HasSubstr("cannot unzip"));
}

}  // namespace
}  // namespace orvane::test
