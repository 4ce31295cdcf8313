/*
 * Checks which lines the logger lets through at each level, what it passes to listeners, how it
 * times probes, and what its component writes to files. Listeners on the engine's log hear each
 * line as it is logged, while the component writes to one file per kind of message. Times follow
 * the engine's clock, so running a number of frames gives exact milliseconds.
 */
#include "app/logging/Logger.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using engine::LogKind;
using LogLevel = Logger::LogLevel;
using LoggerTest = EngineTest;

TEST_F(LoggerTest, EachLevelLetsThroughItsOwnLinesAndTheGraverOnes) {
    EXPECT_EQ(Logger::level(), LogLevel::INFO);
    std::string heard;
    const auto listening = engine::Log::Listen([&](const engine::LogMessage& message) { heard += message.text; });
    for (const auto& [level, expected] : {std::pair{LogLevel::OFF, ""},
                                          {LogLevel::FATAL, "F"},
                                          {LogLevel::ERROR, "FE"},
                                          {LogLevel::INFO, "FEW"},
                                          {LogLevel::DEBUG, "FEWTrue"}}) {
        heard.clear();
        Logger::SetLevel(level);
        Logger::LogFatal("F");
        Logger::LogError("E");
        Logger::LogWarning("W");
        // Formatting is part of the check: "{0}" with true comes out as "True", and only at DEBUG.
        Logger::Log("{0}", true);
        EXPECT_EQ(heard, expected);
    }
    // The errors of the whole loop, in order: none at OFF, F at FATAL, then F and E at each of the
    // three remaining levels. Warnings don't count as errors.
    EXPECT_THAT(TakeErrors(), ElementsAre("F", "F", "E", "F", "E", "F", "E"));
}

TEST_F(LoggerTest, StackTraceNamesTheCallerSoThatDifferentErrorsAreToldApart) {
    std::string trace;
    const auto listening = engine::Log::Listen([&](const engine::LogMessage& message) { trace = message.stackTrace; });
    Logger::LogError("lost");
    EXPECT_THAT(trace, HasSubstr("LoggerTest.cpp"));
    TakeErrors();
}

TEST_F(LoggerTest, ProbesReportTheGapsAndStartAfresh) {
    RunFrames(4);
    // Four frames take 125 ms, which makes 31.25 ms a frame; the eight that follow take 250.
    EXPECT_EQ(Logger::SetTimeGap("start"), 125);
    RunFrames(8);
    EXPECT_EQ(Logger::SetTimeGap("load"), 250);
    RunFrames(4);
    // The "start" probe sets startTime and isn't listed itself. The sum is 500 - 125 = 375.
    // Reading the times clears them, so the next call starts from 0 and lists no probe.
    EXPECT_EQ(Logger::GetTimes(), "load:250,,startTime=125,endTime=500,useSumTime:375");
    EXPECT_EQ(Logger::GetTimes(), ",startTime=0,endTime=500,useSumTime:500");
}

TEST_F(LoggerTest, ComponentTrimsLargeFilesAndAppendsByKind) {
    const std::filesystem::path folder = DataFolder() / "log";
    engine::ReplaceFile(folder / "Warning", std::string(512000, 'x'));
    // One byte over 512000 is enough for the old contents to go: the last check finds none of the
    // x's.
    engine::ReplaceFile(folder / "Error", std::string(512001, 'x'));
    engine::SceneObject::Create("Log")->Add<Logger>();

    Logger::HandleLog("first", "here", LogKind::Error);
    Logger::HandleLog("chat", "", LogKind::Plain);
    Logger::HandleLog("second", "there", LogKind::Error);
    RunFrames(2);

    EXPECT_THAT(engine::ListFiles(folder), ElementsAre("Error", "Warning"));
    // Each text and each trace is preceded by a line break. The plain message leaves no file, as
    // the listing above shows.
    EXPECT_EQ(engine::ReadFile(folder / "Error"), "\nfirst\nhere\nsecond\nthere");
}

}  // namespace
}  // namespace orvane::test
