#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/web/Download.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

namespace orvane::test {
namespace {

using engine::Download;
using namespace std::string_literals;

class DownloadThreads : public EngineTest {
protected:
    static std::shared_ptr<Download> Finished(std::shared_ptr<Download> download) {
        EXPECT_TRUE(RunUntil([&] { return download->IsDone(); }));
        return download;
    }

    WebServer server_;
};

TEST_F(DownloadThreads, FetchesThroughARedirect) {
    server_.Misbehave("old", {.redirectTo = server_.Put("new.txt", "\xEF\xBB\xBFhello")});

    const auto download = Finished(Download::Get(server_.Address("old.txt?v=1.5E+07")));

    EXPECT_EQ(download->Error(), "");
    EXPECT_EQ(download->Text(), "hello");
    EXPECT_EQ(download->Bytes().size(), 8U);
    EXPECT_EQ(download->Progress(), 1);
}

TEST_F(DownloadThreads, ReadsALargeLocalFileOverSeveralPolls) {
    const std::string bytes(5 << 20, 'x');
    const std::string path = Scratch() / "large file";
    engine::ReplaceFile(path, bytes);

    for (const std::string& address : {path, "file://" + path}) {
        const auto download = Download::Get(address);
        EXPECT_FALSE(download->IsDone());
        EXPECT_FLOAT_EQ(download->Progress(), 0.8F);
        EXPECT_TRUE(download->IsDone());
        EXPECT_TRUE(download->TakeBytes() == bytes);
    }
}

TEST_F(DownloadThreads, EveryFailureEndsWithAnErrorAndNoBytes) {
    engine::Settings::Set("downloadTimeout", "1");
    engine::ReplaceFile(Scratch() / "secret", "secret");
    const WebServer untrusted({}, WebServer::Security::SelfSigned);
    server_.Misbehave("cut", {.cutAfter = 2});
    server_.Misbehave("silent", {.silent = true});
    server_.Misbehave("toFile", {.redirectTo = "file://" + (Scratch() / "secret").string()});
    server_.Misbehave("loop", {.redirectTo = server_.Address("loop")});

    const std::pair<std::string, std::string> cases[] = {
        {server_.Address("missing"), "404"},
        {server_.Put("cut", "whole"), "3 bytes remaining"},
        {server_.Address("silent"), "too slow"},
        {server_.Address("toFile"), "not supported"},
        {server_.Address("loop"), "redirects"},
        {server_.Put("a", "a") + "\0b"s, "URL"},
        {untrusted.Put("a", "a"), "certificate"},
        {WebServer::DeadAddress(), "connect"},
        {"ftp://127.0.0.1/a", "not supported"},
        {Scratch() / "missing", "missing"},
        {Scratch(), "cannot read"},
        {"", "cannot read"},
    };
    for (const auto& [address, error] : cases) {
        const auto download = Download::Get(address);
        download->Wait();
        EXPECT_THAT(download->Error(), HasSubstr(error)) << address;
        EXPECT_EQ(download->Bytes(), "") << address;
    }
}

TEST_F(DownloadThreads, PostsBytesAndForms) {
    EXPECT_EQ(Finished(Download::Post(server_.Address("raw"), "a\0b"s))->Text(), "OK");
    Finished(Download::Post(server_.Address("form"), engine::Form().Add("z", "a b&c=é").Add("a", "")));

    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].body, "a\0b"s);
    EXPECT_EQ(requests[1].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[1].body, "z=a%20b%26c%3D%C3%A9&a=");
}

TEST_F(DownloadThreads, AForgottenPostToASilentServerHoldsUpNeitherOthersNorQuitting) {
    engine::Settings::Set("downloadTimeout", "100000");
    server_.Misbehave("report", {.silent = true});

    Download::PostAndForget(server_.Address("report"), engine::Form().Add("step", "1"));

    ASSERT_TRUE(RunUntil([&] { return !server_.Requests("report").empty(); }));
    EXPECT_EQ(Finished(Download::Get(server_.Put("a", "a")))->Text(), "a");
}

}  // namespace
}  // namespace orvane::test
