#include "app/logging/ErrorCapture.h"

#include "engine/core/values/DateTime.h"
#include "io/FileTool.h"
#include "update/VersionMgr.h"

namespace orvane {
namespace {

constexpr int kEntriesKept = 8;

void AppendToErrorLog(const std::string& entry) {
    const std::string record = engine::DateTime::LocalNow().Text("yyyy-MM-dd_HH-mm-ss") + ":\t" + entry;
    FileTool::WriteAllText(VersionMgr::localErrorLogPath(), record, true);
}

}  // namespace

void ErrorCapture::Start() {
    if (!listening_) listening_ = engine::Log::Listen([this](const engine::LogMessage& message) { Take(message); });
}

void ErrorCapture::Stop() {
    engine::Log::Deliver();  // the last errors of other threads
    listening_.Disconnect();
}

void ErrorCapture::Take(const engine::LogMessage& message) {
    if (!message.IsError() || message.stackTrace == lastError_) return;
    const std::string entry = message.text + message.stackTrace + '\n';
    listeners_.Raise(entry);
    AppendToErrorLog(entry);

    if (++errorNum_ > kEntriesKept) {
        errorNum_ = 0;
        latest_ = lastError_;
    }
    latest_ += entry;
    lastError_ = message.stackTrace;
}

}  // namespace orvane
