/*
 * Tests the development host at two levels: the first test calls the function that turns a request
 * into a file answer, the second runs the program as a process and talks to it over HTTP. Both use
 * the small folder that the fixture fills.
 */
#include <csignal>

#include "devhost/FileAnswer.h"
#include "engine/core/Files.h"
#include "engine/core/values/Text.h"
#include "engine/web/Download.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace orvane::test {
namespace {

class DevhostThreads : public EngineTest {
protected:
    DevhostThreads() {
        engine::ReplaceFile(host_ / "and/file", "0123456789");
        // This file really exists beside the host folder, so the 404 for "/../outside" cannot come
        // from a missing file.
        engine::ReplaceFile(Scratch() / "outside", "secret");
    }

    const std::filesystem::path host_ = Scratch() / "host";
};

TEST_F(DevhostThreads, AnswersRangesAndNothingOutsideItsFolder) {
    const struct {
        std::string path;
        std::string range;
        int status;
        std::string body;
    } cases[] = {
        {"/and/file", "", 200, "0123456789"},  {"/and/file", "bytes=7-", 206, "789"},
        {"/and/file", "bytes=2-3", 206, "23"}, {"/and/file", "bytes=8-99", 206, "89"},
        {"/and/file", "bytes=-2", 206, "89"},  {"/and/file", "bytes=10-", 416, ""},
        {"/and", "", 404, "Not Found\n"},      {"/../outside", "", 404, "Not Found\n"},
    };
    // The file has bytes 0 to 9: "bytes=8-99" is clipped to "89", "bytes=-2" means the last two,
    // and "bytes=10-" starts past the end, hence 416.
    for (const auto& [path, range, status, body] : cases) {
        const devhost::HttpAnswer answer = devhost::AnswerWithFile(host_, {.path = path, .range = range});
        EXPECT_EQ(answer.status, status) << path << ' ' << range;
        EXPECT_EQ(answer.body({}), body) << path << ' ' << range;
    }
}

TEST_F(DevhostThreads, TheProgramServesUntilItIsAskedToEnd) {
    Process host("orvane-devhost", {host_, "--port", "0", "--rate", "1"});
    const std::string address(engine::AfterLast(host.WaitForLine("Serving").value(), ' '));

    const auto download = engine::Download::Get(address + "and/file?v=1");
    download->Wait();
    EXPECT_EQ(download->Text(), "0123456789");

    engine::Download::Post(address + "log/load", engine::Form().Add("sign", "a b").Add("app_ver", "1"))->Wait();
    EXPECT_EQ(host.WaitForLine("Report"), "Report /log/load sign=a b app_ver=1");

    const std::string port = engine::ReplaceAll(engine::AfterLast(address, ':'), "/", "");
    // The first host is still running and holds this port, so the second has to give up with exit
    // code 2.
    Process second("orvane-devhost", {host_, "--port", port});
    EXPECT_EQ(second.Wait(), 2);
    EXPECT_EQ(second.Errors(), "orvane-devhost: cannot listen on port " + port + "\n");

    host.Signal(SIGTERM);
    EXPECT_EQ(host.Wait(), 0);
}

}  // namespace
}  // namespace orvane::test
