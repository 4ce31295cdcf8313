/*
 * Checks how values are printed and parsed, and how log lines written on other threads reach a
 * listener on the main one. The first two tests call the text functions directly; the last starts
 * two writers and runs frames until all their lines have arrived.
 */
#include "engine/core/Threads.h"
#include "engine/core/values/Text.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

TEST(FormatTest, ValuesPrintTheSameEverywhere) {
    EXPECT_EQ(Format("{1} {0} {2} {3} {4:.2f} {5}", true, 0.1F, 1.0F / 3, 12345678.0F, 2.0F, LogKind::Warning),
              "0.1 True 0.3333333 1.234568E+07 2.00 2");
    // Without arguments the text is taken as it is, so its braces need no doubling.
    EXPECT_EQ(Format("{\"json\": 1}"), "{\"json\": 1}");
}

TEST(TextTest, BadBytesSurviveAndOnlyWholeNumbersParse) {
    // "@" and "[" stand right beside A to Z and must stay as they are, like the broken byte.
    EXPECT_EQ(ToLower("GUI/ĐẠI\xFF@[Z"), "gui/đại\xFF@[z");
    // Each byte of the cut character counts as one: 1 + 1 + 2.
    EXPECT_EQ(CountCharacters("a你\xE4\xBD"), 4U);
    EXPECT_EQ(ParseInt(" +12\r\n"), 12);
    // The last is one more than an int can hold.
    for (const char* text : {"", "+", "+-1", "1x", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

using LogThreads = EngineTest;

TEST_F(LogThreads, ListenersHearEveryThreadOnTheMainOneWithThePlaceThatWrote) {
    std::vector<std::string> traces;
    const Connection listening = Log::Listen([&](const LogMessage& message) {
        EXPECT_TRUE(IsMainThread());
        traces.push_back(message.stackTrace);
        // Only the first message is answered, or the listener would set itself off without end.
        // That makes 2 * 50 + 1 = 101 messages.
        if (traces.size() == 1) Log::Plain("from a listener");
    });
    // Points at the Log::Warning call two lines down; a line put in between breaks the expected
    // trace.
    const int line = __LINE__ + 2;
    const auto write = [](const std::stop_token&) {
        for (int count = 0; count < 50; ++count) Log::Warning("line {0}", count);
    };
    const std::jthread writers[] = {StartThread(write), StartThread(write)};

    ASSERT_TRUE(RunUntil([&] { return traces.size() == 101; }));
    EXPECT_EQ(traces.front(), Format("\n  at tests/engine/core/LogTest.cpp:{0}", line));
}

}  // namespace
}  // namespace orvane::test
