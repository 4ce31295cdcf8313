/*
 * Binds DownLoadFile as a table of static entries, so scripts start, follow and stop downloads and
 * unpacking without holding an object. Downloading and decompressing have separate sets of
 * entries, each with its own run flag, error and thread calls.
 */
#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "update/downloads/DownLoadFile.h"

namespace orvane {

void BindDownloads(engine::Binder& lua) {
    using Self = DownLoadFile;
    // Of the properties, only `downError` and `decompressError` come with a setter, so scripts can
    // assign them. The Ex functions have names of their own and are not overloads, so a script
    // selects the variant by name.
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
        .Static<&Self::DownLoad>("DownLoad")
        .Static<&Self::DownLoadEx>("DownLoadEx")
        .Static<&Self::Pause>("Pause")
        .Static<&Self::Stop>("Stop")
        .Static<&Self::CurDownUrl>("CurDownUrl")
        .Static<&Self::CurSavePath>("CurSavePath")
        .Static<&Self::StartDownThreader>("StartDownThreader")
        .Static<&Self::StopDownThreader>("StopDownThreader")
        .Static<&Self::StartDecompress>("StartDecompress")
        .Static<&Self::StartDecompressEx>("StartDecompressEx")
        .Static<&Self::StopDecompress>("StopDecompress")
        .Static<&Self::StartDecompressThreader>("StartDecompressThreader")
        .Static<&Self::StopDecompressThreader>("StopDecompressThreader")
        .Static<&Self::GetLocalAssetPath>("GetLocalAssetPath");
}

}  // namespace orvane
