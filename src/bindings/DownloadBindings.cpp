#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "update/downloads/DownLoadFile.h"

namespace orvane {

void BindDownloads(engine::Binder& lua) {
    using Self = DownLoadFile;
    lua.Table("DownLoadFile")
        .StaticProperty("downStatus", &Self::downStatus)
        .StaticProperty("totalSize", &Self::totalSize)
        .StaticProperty("curDownSize", &Self::curDownSize)
        .StaticProperty("downError", &Self::downError, &Self::SetDownError)
        .StaticProperty("isDownLoadRun", &Self::isDownLoadRun)
        .StaticProperty("compressFileSize", &Self::compressFileSize)
        .StaticProperty("decompressSize", &Self::decompressSize)
        .StaticProperty("curCompressFilePath", &Self::curCompressFilePath)
        .StaticProperty("decompressError", &Self::decompressError, &Self::SetDecompressError)
        .StaticProperty("isDecompressRun", &Self::isDecompressRun)
        .Static("DownLoad", &Self::DownLoad)
        .Static("DownLoadEx", &Self::DownLoadEx)
        .Static("Pause", &Self::Pause)
        .Static("Stop", &Self::Stop)
        .Static("CurDownUrl", &Self::CurDownUrl)
        .Static("CurSavePath", &Self::CurSavePath)
        .Static("StartDownThreader", &Self::StartDownThreader)
        .Static("StopDownThreader", &Self::StopDownThreader)
        .Static("StartDecompress", &Self::StartDecompress)
        .Static("StartDecompressEx", &Self::StartDecompressEx)
        .Static("StopDecompress", &Self::StopDecompress)
        .Static("StartDecompressThreader", &Self::StartDecompressThreader)
        .Static("StopDecompressThreader", &Self::StopDecompressThreader)
        .Static("GetLocalAssetPath", &Self::GetLocalAssetPath);
}

}  // namespace orvane
