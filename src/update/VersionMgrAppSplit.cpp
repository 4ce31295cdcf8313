// The update manager's app-split download and unpacking.

#include <utility>

#include "app/Threader.h"
#include "app/logging/Logger.h"
#include "assets/AssetConst.h"
#include "assets/AssetMgr.h"
#include "engine/core/Files.h"
#include "io/FileTool.h"
#include "io/archives/PackFolder.h"
#include "io/codecs/LZ4Helper.h"
#include "update/JobReport.h"
#include "update/VersionMgr.h"
#include "update/VersionMgrShared.h"
#include "update/downloads/HostFiles.h"
#include "update/downloads/WebLoader.h"
#include "util/Util.h"

namespace orvane {
namespace {

constexpr int kAppSplitBufferKiB = 512;

/// Keeps the files that are there, which came with patches and so are newer.
std::vector<std::string> AppSplitDecode(const std::string& pack, const PackFolder::Progress& progress) {
    Logger::LogWarning("RelaseeUpk:localUPKURL={0}", AssetConst::localCacheURI());
    std::vector<std::string> files;
    PackFolder::Unpack(pack, AssetConst::localCacheURI(), progress, LZ4Helper::DeCompressInto, &files, false, true);
    return files;
}

}  // namespace

void VersionMgr::InitAppSplitLoaded() {
    const bool needed = AssetMgr::useUpdate && AssetConst::appSplit;
    appSplitLoaded_ = !needed || Util::GetString(kAppSplitKey) == installVD_.appShowVersion;
}

std::string VersionMgr::LocalAppSplitPath() const {
    return AssetConst::localCacheURI() + AssetConst::GetAppSpliteUpkPath(GetAppVersion());
}

void VersionMgr::AppSplitLoad(const Action& /*complete*/, ProgressHandler process, StateHandler state,
                              ErrorHandler error, int readSleep) {
    Logger::Log("AppSplitLoadAppSplitLoadAppSplitLoadAppSplitLoadAppSplitLoad");
    onState = std::move(state);
    onProcess = std::move(process);
    onError = std::move(error);
    onComplete = nullptr;  // one still held from a re-check would start the scripts again
    SetState(UpdateState::loadAppSplit);

    const std::string url = host::Url(sourcesUpdateURL, AssetConst::GetAppSpliteUpkPath(GetAppVersion()));
    Logger::LogWarning("remoteAppSplitURL:state={0}", url);
    Logger::LogWarning("localAppSplitURL:state={0}", LocalAppSplitPath());

    Dismiss(appSplitLoader_);
    const auto report = job_ = std::make_shared<JobReport>();
    const auto loader = appSplitLoader_ = std::make_shared<WebLoader>();
    loader->readSleep = readSleep;
    loader->OnUpdateError = [report, &owner = *loader](const std::string& failure) {
        report->Fail(failure, owner.isFileError ? ErrorType::io : ErrorType::net);
    };
    loader->OnUpdateProcess = std::bind_front(&JobReport::SetProgressPercent, report);
    const auto onLoaded = [report, &owner = *loader](bool whole) {
        if (!whole) return;
        owner.Clear();
        report->Finish();
    };
    try {
        loader->LoadAssets(url, LocalAppSplitPath(), onLoaded, kAppSplitBufferKiB, kStepsBeforeFailure, true);
    } catch (const engine::FileError& failure) {
        return OnError(ErrorType::io, failure.what());
    }
    Threader::RunFunc([loader] { loader->ThreadRun(Threader::StopToken()); }, true);
}

void VersionMgr::AppSplitLoadPuase(bool pause) {
    if (appSplitLoader_) appSplitLoader_->Pause(pause);
}

void VersionMgr::AppSplitLoading() {
    const std::shared_ptr<JobReport> download = job_;
    if (!download) return;
    const JobReport::State job = download->Take();
    if (job.progressed && job.total > 0) ReportProgress(job.done, job.total);
    if (job_ != download || !(job.error || job.finished)) return;

    job_ = nullptr;
    Dismiss(appSplitLoader_);
    if (job.error) {
        const ErrorHandler tellError = onError;
        SetState(UpdateState::error);
        return CallCopy(tellError, job.errorKind, *job.error);
    }
    Logger::LogWarning("AppSplitOnLoaded:_fileSize={0}", job.total);
    codeDone_ = false;
    job_ = StartUnpacking(std::bind_front(AppSplitDecode, LocalAppSplitPath()));
    SetState(UpdateState::deCodeAppSplit);
    // At 0 of 1, before the unpacking's own figures, which the worker may have written already.
    if (state_ == UpdateState::deCodeAppSplit) ReportProgress(0, 1);
}

void VersionMgr::AppSplitComplete() {
    if (!job_) return;
    JobReport::State job = job_->Take();
    if (job.error) {
        FileTool::DeleteFile(LocalAppSplitPath());
        return OnError(ErrorType::io, *job.error);
    }
    if (!std::exchange(codeDone_, job.finished)) {
        if (job.progressed) ReportProgress(job.done, job.total);
        return;
    }

    Logger::LogWarning("AppSplitComplete:appShowVersion={0}", installVD_.appShowVersion);
    job_ = nullptr;
    newVersion_ = std::move(job.files);
    FileTool::DeleteFile(LocalAppSplitPath());
    Util::SetString(kAppSplitKey, installVD_.appShowVersion);
    appSplitLoaded_ = true;
    Done();
}

}  // namespace orvane
