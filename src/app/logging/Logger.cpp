#include "app/logging/Logger.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/core/frame/Clock.h"
#include "util/ObjectPool.h"

namespace orvane {
namespace {

using engine::LogKind;

constexpr std::uintmax_t kMaxFileSize = 512000;

struct KindFile {
    LogKind kind;
    std::string_view name;
};

constexpr std::array<KindFile, 4> enableLogs{{{LogKind::Warning, "Warning"},
                                              {LogKind::Error, "Error"},
                                              {LogKind::Exception, "Exception"},
                                              {LogKind::Assertion, "Assert"}}};

struct LogData final : IClear {
    void Clear() override {
        msg.clear();
        stackTrace.clear();
    }

    std::string_view fileName;
    std::string msg;
    std::string stackTrace;
};

std::vector<std::shared_ptr<LogData>>& WaitingRecords() {
    static std::vector<std::shared_ptr<LogData>> records;
    return records;
}

struct Probes {
    std::int64_t lastTime = 0;
    std::int64_t startTime = 0;
    std::string times;
};

Probes& TheProbes() {
    static Probes probes;
    return probes;
}

std::atomic<Logger::LogLevel>& TheLevel() {
    static std::atomic level = Logger::isDebugBuild() ? Logger::LogLevel::DEBUG : Logger::LogLevel::INFO;
    return level;
}

std::int64_t NowInMilliseconds() {
    return static_cast<std::int64_t>(engine::Clock::RealTime() * 1000);
}

/// A failure stays unreported: its error line could come back here as the next record.
void AppendToFile(const LogData& record) {
    const std::filesystem::path folder = Logger::logPath();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // A record's first line is its time, which is left empty.
    std::ofstream(folder / record.fileName, std::ios::app) << '\n' << record.msg << '\n' << record.stackTrace;
}

}  // namespace

Logger::LogLevel Logger::level() {
    return TheLevel().load(std::memory_order_relaxed);
}

void Logger::SetLevel(LogLevel level) {
    TheLevel().store(level, std::memory_order_relaxed);
}

bool Logger::isDebugBuild() {
    return engine::Platform::IsDevelopmentBuild();
}

std::int64_t Logger::SetTimeGap(std::string_view label) {
    Probes& probes = TheProbes();
    const std::int64_t now = NowInMilliseconds();
    const std::int64_t gap = now - probes.lastTime;
    if (probes.lastTime == 0) {
        probes.startTime = now;
    } else {
        probes.times += engine::Format("{0}:{1},", label, gap);
    }
    probes.lastTime = now;
    return gap;
}

std::string Logger::GetTimes() {
    const Probes probes = std::exchange(TheProbes(), {});
    const std::int64_t now = NowInMilliseconds();
    return engine::Format("{0},startTime={1},endTime={2},useSumTime:{3}", probes.times, probes.startTime, now,
                          now - probes.startTime);
}

void Logger::TimesShow() {
    LogWarning(GetTimes());
}

std::string Logger::logPath() {
    return engine::Platform::PersistentFolder() + "/log";
}

void Logger::InitLog() {
    static bool initLoged = false;
    if (std::exchange(initLoged, true)) return;
    for (const KindFile& file : enableLogs) {
        const std::filesystem::path path = std::filesystem::path(logPath()) / file.name;
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size > kMaxFileSize) std::filesystem::remove(path, error);
    }
}

void Logger::HandleLog(std::string_view message, std::string_view stackTrace, LogKind kind) {
    const auto* file = std::ranges::find(enableLogs, kind, &KindFile::kind);
    if (file == enableLogs.end()) return;
    const auto& record = WaitingRecords().emplace_back(ObjectPool::GetInstance<LogData>());
    record->fileName = file->name;
    record->msg = message;
    record->stackTrace = stackTrace;
}

void Logger::OnCreate() {
    InitLog();
}

void Logger::OnGui() {
    for (auto& record : std::exchange(WaitingRecords(), {})) {
        AppendToFile(*record);
        ObjectPool::ReturnInstance(std::move(record));
    }
}

}  // namespace orvane
