#include "update/UpdateReports.h"

#include <ctime>
#include <string>
#include <utility>

#include "platform/reports/DataAnalysisToSDK.h"
#include "platform/reports/LogHelp.h"
#include "update/VersionMgr.h"

namespace orvane {
namespace {

using Analytics = DataAnalysisToSDK;

/// The report server's codes.
enum class Status { Begun = 0, Done = 1, Failed = -1, Unpacking = 10, FirstRun = 11, UnpackFailed = -11 };

void WithLogHelp(const std::function<void(LogHelp&)>& report) {
    if (LogHelp::instance()) engine::Guard([&] { report(*LogHelp::instance()); });
}

void NoteVersion(LogHelp& help) {
    help.SetAppVer(VersionMgr::instance().GetShowVersion());
}

/// Before a download has begun, the time used is the Unix time itself. The report server has always been sent that.
void Post(std::int64_t start, Status status, std::int64_t now = std::time(nullptr)) {
    WithLogHelp([&](LogHelp& help) {
        help.UpdateVersionHttpRequest(start, static_cast<int>(status), static_cast<int>(now - start));
    });
}

}  // namespace

void UpdateReports::Activation() {
    WithLogHelp([](LogHelp& help) {
        NoteVersion(help);
        help.ActiveGameHttpRequest();
    });
}

void UpdateReports::State(UpdateState state) const {
    const auto postOutcome = [this](Status status) {
        if (startUpdateTime_ != 0) Post(startUpdateTime_, status);
    };
    switch (state) {
        case UpdateState::check: return Post(startUpdateTime_, Status::Begun);
        case UpdateState::code: return Post(startUpdateTime_, Status::Unpacking);
        case UpdateState::deCodeApp: return Post(startUpdateTime_, Status::FirstRun);
        case UpdateState::done: WithLogHelp(NoteVersion); return postOutcome(Status::Done);
        case UpdateState::error:
        case UpdateState::errorGetVer: return postOutcome(Status::Failed);
        case UpdateState::errorCode: return postOutcome(Status::UnpackFailed);
        default: return;
    }
}

void UpdateReports::DownloadAccepted() {
    startUpdateTime_ = std::time(nullptr);
    Post(startUpdateTime_, Status::Begun, startUpdateTime_);
}

void UpdateReports::Downloaded(std::int64_t bytes, float fraction) {
    if (bytes <= 1) Analytics::Report(Analytics::DataType_FirstByteDown);
    const int percent = static_cast<int>(fraction * 100);
    if (percent >= 50 && !std::exchange(halfDownloaded_, true)) Analytics::Report(Analytics::DataType_DownResourceHalf);
    if (percent % 10 != 0 || percent <= lastPercent_) return;
    lastPercent_ = percent;
    Analytics::Report(Analytics::DataType_DownPercent, {{"percent", std::to_string(percent)}});
}

void UpdateReports::Unpacked(float fraction) {
    if (fraction >= 0.5F && !std::exchange(halfUnpacked_, true)) Analytics::Report(Analytics::DataType_ExtractUPKHalf);
}

}  // namespace orvane
