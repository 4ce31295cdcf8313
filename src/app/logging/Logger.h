#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/objects/Component.h"
#include "engine/core/objects/Data.h"

namespace orvane {

/// The framework's log, which passes a line on to the engine's log stream when the level allows it. Texts are filled
/// in as by `engine::Format`. Any thread may write lines; all else is for the main thread.
///
/// Placed in a level as a component, it also keeps one file for each kind of message in the folder `logPath`.
class Logger : public engine::Component {
public:
    enum class LogLevel { OFF = 1, FATAL, ERROR, INFO, DEBUG };

    /// `DEBUG` in a development build and `INFO` in any other, until it is set.
    static LogLevel level();
    static void SetLevel(LogLevel level);
    static bool isDebugBuild();

    template <class... Arguments>
    static void LogFatal(engine::LogText text, const Arguments&... arguments) {
        if (level() >= LogLevel::FATAL) engine::Log::Error(text, arguments...);
    }
    template <class... Arguments>
    static void LogError(engine::LogText text, const Arguments&... arguments) {
        if (level() >= LogLevel::ERROR) engine::Log::Error(text, arguments...);
    }
    template <class... Arguments>
    static void LogWarning(engine::LogText text, const Arguments&... arguments) {
        if (level() >= LogLevel::INFO) engine::Log::Warning(text, arguments...);
    }
    template <class... Arguments>
    static void Log(engine::LogText text, const Arguments&... arguments) {
        if (level() >= LogLevel::DEBUG) engine::Log::Plain(text, arguments...);
    }

    /// Notes under `label` the milliseconds since the last probe, and answers them. The first probe notes nothing.
    static std::int64_t SetTimeGap(std::string_view label);
    /// The report of the probes so far. The next probe is a first one again.
    static std::string GetTimes();
    /// Writes `GetTimes` as a warning.
    static void TimesShow();

    static std::string logPath();
    /// Deletes the files that have grown past 500 KiB, once in a run.
    static void InitLog();
    /// Queues a message for its kind's file, which the component writes in its next GUI pass. Plain lines have no file.
    static void HandleLog(std::string_view message, std::string_view stackTrace, engine::LogKind kind);

private:
    void OnCreate() override;
    void OnGui() override;
};

constexpr auto Members(Logger::LogLevel /*level*/) {
    using Level = Logger::LogLevel;
    return std::to_array<engine::EnumMember<Level>>({{"OFF", Level::OFF},
                                                     {"FATAL", Level::FATAL},
                                                     {"ERROR", Level::ERROR},
                                                     {"INFO", Level::INFO},
                                                     {"DEBUG", Level::DEBUG}});
}

}  // namespace orvane
