/*
 * Checks two text filters, patterns known by position and a word list, from download to masking.
 * Lists come from scratch files or a local WebServer, and a requested list takes effect only after
 * frames have run, so tests follow requests with RunFrames or RunUntil. Until a list has loaded,
 * texts pass unchanged.
 */
#include "app/ticks/TickManager.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/FrameLoop.h"
#include "support/ScriptTest.h"
#include "support/WebServer.h"
#include "util/Util.h"

namespace orvane::test {
namespace {

using namespace engine;

class TextFiltersTest : public ScriptTest {
protected:
    /// Answers the list's address.
    std::string Publish(const std::string& name, std::string_view list) {
        ReplaceFile(Scratch() / name, list);
        return Scratch() / name;
    }
    void LoadPatterns(std::string_view list) {
        Util::ReqForbidConfig(Publish("patterns", list), 0);
        RunFrames();
    }

    // Updates TickManager in the Events stage of the frames for as long as the fixture lives.
    Connection ticking_ = FrameLoop::At(Stage::Events, [] { TickManager::ins().Update(kStep); });
};

using TextFiltersThreads = TextFiltersTest;

TEST_F(TextFiltersTest, PatternsStandAfterTheFirstCommaAndABadOneIsSkipped) {
    LoadPatterns("\xEF\xBB\xBFx,^abc\r\n\r\nno comma\n2,(\r3,ab{1,3}\n4,坏\\w\n5,\\*c");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the pattern \"(\"")));

    // Patterns run in list order over the text already masked: xabc becomes x*c through ab{1,3},
    // then x* through \*c. A match leaves one star whatever its length, and broken UTF-8 bytes are
    // kept.
    const std::pair<const char*, const char*> cases[] = {{"abc abbbd", "* *d"},         {"no comma", "no comma"},
                                                         {"很坏人啊", "很*啊"},         {"xabc", "x*"},
                                                         {"\xFF坏人\xE5", "\xFF*\xE5"}, {"", ""}};
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(Util::ReplaceForbidString(text, 0), masked);
        EXPECT_EQ(Util::IsStringForbid(text, 0), std::string_view(text) != masked) << text;
    }
}

TEST_F(TextFiltersTest, ARunawayPatternCountsAsNotMatchingButALongTextIsNoRunaway) {
    LoadPatterns("1,^(a+)+$\n2,^(a|b)*!");
    // The nested repeat backtracks until it hits the limit and counts as no match; the second
    // pattern still runs and masks the whole text.
    EXPECT_EQ(Util::ReplaceForbidString(std::string(60, 'a') + "!", 0), "*");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("limit")));
    EXPECT_TRUE(Util::IsStringForbid(std::string(5000, 'b') + "!", 0));

    LoadPatterns("1,x*");
    // x* also matches the empty text, which puts a star before 好 and one at the end, besides the
    // one for x.
    EXPECT_EQ(Util::ReplaceForbidString("好x", 0), "*好**");
}

TEST_F(TextFiltersTest, FiltersAreKnownByPositionAndLetAllPassUntilLoaded) {
    SetGlobal("first", Publish("first", ",a"));
    SetGlobal("second", Publish("second", ",b"));
    // Position 7 lies past the end of the empty list, so the filter is added at 0, where the next
    // request finds it busy. Position -1 is ignored.
    Run(R"(
        Util.ReqForbidConfig(first, 7)
        Util.ReqForbidConfig(second, 0)  -- dropped, since a download is under way
        Util.ReqForbidConfig(second, 1)
        assert(not Util.IsForbidConfigInit(0) and Util.ReplaceForbidString("ab", 0) == "ab")
        Util.ReqForbidConfig(first, -1)
    )");
    RunFrames();
    Run(R"(
        assert(Util.ReplaceForbidString("ab", 0) == "*b" and Util.ReplaceForbidString("ab", 1) == "a*")
        assert(not Util.IsForbidConfigInit(2) and not Util.IsStringForbid("ab", -1))
    )");
}

TEST_F(TextFiltersTest, AWordGetsAStarForEachCharacterAndSeesEarlierStars) {
    // Words are applied in list order: bad turns badge into ***ge before badge is tried, and bad!
    // into ***!, whose last star and mark match the word *!. The blanks around so belong to the
    // word, so 4 + 40 = 44 stars end the text. Case counts, so Bad stays.
    Run(R"(
        assert(not Util.IsSensitiveConfigInit() and Util.ReplaceSensitiveString("bad") == "bad")
        local long = ("w"):rep(40)
        assert(Util.InitSensitiveString("坏人\r\n\nbad\n*!\nbadge\n so \n" .. long))
        assert(Util.ReplaceSensitiveString("坏人 Bad badge bad! also so " .. long) == "** Bad ***ge **** also" .. ("*"):rep(44))
    )");
}

TEST_F(TextFiltersThreads, AListIsReplacedOnlyByADownloadThatSucceeds) {
    WebServer server;
    Util::ReqSensitiveConfig(server.Put("old", "a"));
    ASSERT_TRUE(RunUntil(&Util::IsSensitiveConfigInit));

    Util::ReqSensitiveConfig(Scratch() / "missing");
    RunFrames(3);
    EXPECT_EQ(Util::ReplaceSensitiveString("ab"), "*b");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing")));

    Util::ReqSensitiveConfig(server.Put("new", "b"));
    EXPECT_TRUE(RunUntil([] { return Util::ReplaceSensitiveString("ab") == "a*"; }));

    // The program may end with a download under way.
    server.Misbehave("slow", {.silent = true});
    Util::ReqSensitiveConfig(server.Address("slow"));
}

TEST_F(TextFiltersThreads, AWordListOfSixHundredKilobytesLoadsOverAWeakMobileLink) {
    WebServer server;
    std::string list;
    // 50,000 words of 12 bytes with their line breaks make 600,000 bytes.
    for (int word = 100'000; word < 150'000; ++word) list += "w" + std::to_string(word) + "word\n";
    // 40 s at this pace: longer than a text that holds up a frame may take, and far above the floor of the rate.
    server.Misbehave("words", {.bytesPerSecond = 15'000});
    SetGlobal("list", server.Put("words.txt", list));

    Run("Util.ReqSensitiveConfig(list)");
    ASSERT_TRUE(RunUntil([] { return Eval<bool>("Util.IsSensitiveConfigInit()"); }, std::chrono::seconds(90)));
    // This is the last word of the list, so masking it shows that the list arrived to its end.
    EXPECT_EQ(Eval<std::string>("Util.ReplaceSensitiveString('say w149999word')"), "say " + std::string(11, '*'));
}

TEST_F(TextFiltersThreads, AListFromAHostThatDripsEndsAtTheFloorOfItsRateWithAnErrorLine) {
    using Clock = std::chrono::steady_clock;
    engine::Settings::Set("packRateSeconds", "3");
    WebServer server;
    // 100 bytes a second bring about 300 in the window of 3 s, below the floor of 1024.
    server.Misbehave("words", {.endless = true, .bytesPerSecond = 100});
    SetGlobal("list", server.Address("words.txt"));

    const Clock::time_point asked = Clock::now();
    Run("Util.ReqSensitiveConfig(list)");
    std::vector<std::string> errors;
    // TakeErrors empties the log, so the lines must be kept when first seen.
    ASSERT_TRUE(RunUntil([&] { return !(errors = TakeErrors()).empty(); }));
    EXPECT_LT(Clock::now() - asked, std::chrono::seconds(12));
    EXPECT_THAT(errors,
                ElementsAre(AllOf(HasSubstr(server.Address("words.txt")), HasSubstr("less than 1024 bytes in 3 s"))));
    EXPECT_FALSE(Eval<bool>("Util.IsSensitiveConfigInit()"));
}

}  // namespace
}  // namespace orvane::test
