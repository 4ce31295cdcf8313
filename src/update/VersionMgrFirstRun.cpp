// The update manager's first-run copy stage.

#include <utility>

#include "app/Engine.h"
#include "assets/AssetConst.h"
#include "assets/BundleCreater.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Memory.h"
#include "engine/core/Platform.h"
#include "engine/core/frame/Clock.h"
#include "engine/web/Download.h"
#include "io/codecs/LZ4Helper.h"
#include "io/codecs/LZMAHelper.h"
#include "update/AssetsBehaviour.h"
#include "update/VersionMgr.h"
#include "update/firstrun/DecodeApp.h"
#include "update/firstrun/DecodeIOSApp.h"

namespace orvane {
namespace {

using engine::Log;

constexpr int kMebibyte = 1024 * 1024;
/// From this size on, a decoded file is worth a line and a collection.
constexpr int kLargeFile = 5 * kMebibyte;
constexpr int kSilentRetries = 3;

bool IsIos() {
    return engine::Platform::Kind() == engine::PlatformKind::Ios;
}

/// On iOS the list lies beside the obfuscated files, and tells their names.
std::string ReadSizeList() {
    if (IsIos()) {
        const std::string file =
            AssetConst::localStreamURI() + AssetConst::APP_STREAM_FILES + AssetConst::TEXT_EXTENSION;
        return std::string(engine::WithoutByteOrderMark(engine::ReadFile(file)));
    }
    const auto list = engine::Resources::Load(AssetConst::APP_STREAM_FILES).As<engine::TextAsset>();
    return list ? std::string(list->Text()) : std::string();
}

}  // namespace

void VersionMgr::CompleteDecodeApp() {
    MarkAppDecoded();
    Log::Plain("DeCodeApp:decodeapptime={0}", static_cast<float>(engine::Clock::RealTime() - decodeapptime_));
    StopDeCodeApp();
    engine::CollectGarbage();
}

void VersionMgr::StopDeCodeApp() {
    if (streamingFileSizesEx.empty()) InitAppFilesEx();
    SetState(UpdateState::wait);
    CheckUpdate();
}

void VersionMgr::InitAppFilesEx() {
    const AssetConst::PairList sizes = AssetConst::VerToDic(ReadSizeList());
    if (IsIos()) {
        Log::Plain("IOS_Assets_ChangeSize={0};IOS_Assets_ChangeName={1};IOS_Assets_UseXXtea={2}",
                   AssetConst::IOS_Assets_ChangeSize, AssetConst::IOS_Assets_ChangeName,
                   AssetConst::IOS_Assets_UseXXtea);
        if (AssetConst::IOS_Assets_ChangeName) BundleCreater::SetFileDic();
        if (AssetConst::IOS_Assets_UseXXtea) BundleCreater::SetXXTeaKeyBytes();
    }
    streamingFileSizesEx = {sizes.begin(), sizes.end()};
}

void VersionMgr::UpdateDeCodeApp() {
    if (IsIos()) return DecodeIOSApp::UpdateCopy();
    if (!AssetConst::app_stream_lz4) return DecodeApp::Update();
    if (decodeNum_ >= std::ssize(streamingFileSizesEx)) return CompleteDecodeApp();

    ReportProgress(decodeNum_, static_cast<int>(streamingFileSizesEx.size()));
    for (const auto& [name, request] : packagedFiles_.TakeEnded()) {
        try {
            if (request->HasFailed()) throw engine::FileError(request->Error());
            DeCodeFile(request->TakeBytes(), name);
        } catch (const std::exception& error) {
            return OnError(ErrorType::io, name + ';' + error.what(), UpdateState::errorCode);
        }
        DodeAppNext();
    }
}

void VersionMgr::DodeAppNexts() {
    decodeNum_ = 0;
    packagedFiles_ = PackagedFileReader(NamesIn(streamingFileSizesEx));
}

void VersionMgr::DeCodeFile(std::string bytes, const std::string& name) {
    const auto packedSize = std::ssize(bytes);
    const int size = GetStreamingFizeSizeEx(name);
    if (!AssetConst::app_stream_lz4) {
        LZMAHelper::DeCompressToFile(bytes, engine::JoinInside(AssetConst::localCacheURI(), name));
    } else if (IsIos()) {
        WriteToCacheRoot(AssetConst::IOS_Assets_ChangeName ? BundleCreater::DecryptPathNewToOld(name) : name,
                         BundleCreater::Decryption(std::move(bytes), size));
    } else {
        WriteToCacheRoot(name, LZ4Helper::DeCompress(bytes, size));
    }
    ++decodeNum_;

    if ((AssetConst::app_stream_lz4 ? size : packedSize) < kLargeFile) return;
    if (AssetConst::app_stream_lz4) {
        Log::Plain("Unpack file={0},size={1}kb,extra size={2}m", name, packedSize / 1024, size / kMebibyte);
    } else {
        Log::Plain("Unpack file={0},extra size={1}m", name, packedSize / kMebibyte);
    }
    engine::CollectGarbage();
}

void VersionMgr::_DecodeAppError(const std::string& error) {
    if (++errorCount_ <= kSilentRetries) return StartDecodeApp();
    errorCount_ = 0;
    AssetsBehaviour::Alert(
        "提示", "初始化错误，请检查存储空间访问权限后重试。" + error, [this] { StartDecodeApp(); }, true);
}

}  // namespace orvane
