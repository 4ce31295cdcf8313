/*
 * Opens the file and cipher toolboxes to the scripts. Where a toolbox function wants plain text or
 * a plain flag, a lambda takes an optional and fills in the default: empty text, or false. Other
 * functions are bound directly and keep the parameters of their C++ signature. All functions are
 * static, so scripts call them on the class name.
 */
#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "io/FileTool.h"
#include "io/ciphers/EncryptUtil.h"

namespace orvane {
namespace {

using engine::Binder;
using engine::Pick;

/// The toolbox answers an absent text as it does an empty one.
using Text = std::optional<std::string>;
using Flag = std::optional<bool>;
using Encoding = std::optional<TextEncoding>;

void BindFileTool(Binder& lua) {
    lua.Enum<SearchScope>("SearchScope");

    // The entries are read-only: a script can look at the record it gets from GetFileInfo but
    // cannot assign to its parts.
    lua.Value<FileRecord>("FileRecord")
        .ReadOnly("exists", &FileRecord::exists)
        .ReadOnly("length", &FileRecord::length)
        .ReadOnly("name", &FileRecord::name)
        .ReadOnly("fullName", &FileRecord::fullName);

    lua.Class<CodeProgress>("CodeProgress")
        .Constructor<CodeProgress::Receiver>()
        .Method<&CodeProgress::SetProgress>("SetProgress")
        .Method<&CodeProgress::SetProgressPercent>("SetProgressPercent");

    // The lambdas replace an absent path with an empty one before the call, so FileTool never has
    // to deal with an optional path there. IsAbsolutePath, CreateDirectory, ReplaceExt and the
    // other directly bound functions do without this step; whoever turns one of them into a lambda
    // changes which arguments scripts may leave out.
    lua.Class<FileTool>("FileTool")
        .Constant("utf8", FileTool::utf8)
        .Static("IsExistDirectory", [](const Text& path) { return FileTool::IsExistDirectory(path.value_or("")); })
        .Static("IsExistFile", [](const Text& path) { return FileTool::IsExistFile(path.value_or("")); })
        .Static<&FileTool::IsAbsolutePath>("IsAbsolutePath")
        .Static("GetFileInfo", [](const Text& path) { return FileTool::GetFileInfo(path.value_or("")); })
        .Static("GetFileSize", [](const Text& path) { return FileTool::GetFileSize(path.value_or("")); })
        .Static("ReadBytesFromFile", [](const Text& path) { return FileTool::ReadBytesFromFile(path.value_or("")); })
        .Static("WriteBytesToFile",
                [](const Text& path, std::optional<std::string_view> data, Flag append) {
                    // The data stays optional on its way through, so FileTool can still tell
                    // absent data from empty data. A missing `append` counts as false.
                    return FileTool::WriteBytesToFile(path.value_or(""), data, append.value_or(false));
                })
        .Static("ReadAllText", [](const Text& path, Encoding) { return FileTool::ReadAllText(path.value_or("")); })
        .Static("WriteAllText",
                [](const Text& path, const Text& contents, Flag append, Encoding) {
                    // The encoding has no name here because it is accepted and not used: a script
                    // may pass one, as for ReadAllText, without any effect on the call. Absent
                    // contents are written as empty text.
                    return FileTool::WriteAllText(path.value_or(""), contents.value_or(""), append.value_or(false));
                })
        .Static("GetFileContent",
                [](const Text& address, const Text& fallback) {
                    // Only the address gets a default. The fallback is passed on as an optional,
                    // so GetFileContent can tell a missing fallback from an empty one.
                    return FileTool::GetFileContent(address.value_or(""), fallback);
                })
        .Static<&FileTool::CreateDirectory>("CreateDirectory")
        .Static("DeleteFile", [](const Text& path) { FileTool::DeleteFile(path.value_or("")); })
        .Static("DeleteDirectory",
                [](const Text& path, Flag recursive) {
                    // A script has to ask for recursion: DeleteDirectory("a") passes false,
                    // DeleteDirectory("a", true) passes true.
                    return FileTool::DeleteDirectory(path.value_or(""), recursive.value_or(false));
                })
        .Static<&FileTool::DeleteEmptyFolder>("DeleteEmptyFolder")
        .Static("GetAllFilePaths",
                [](const Text& path, std::string_view searchPattern, SearchScope searchOption) {
                    // This form takes a single folder, and the entry after it takes a list of
                    // folders under the same script name. Pattern and scope are not optional in
                    // either form.
                    return FileTool::GetAllFilePaths(path.value_or(""), searchPattern, searchOption);
                })
        .Static("GetAllFilePaths",
                Pick<const std::vector<std::string>&, std::string_view, SearchScope>(&FileTool::GetAllFilePaths))
        .Static<&FileTool::ReplaceExt>("ReplaceExt")
        .Static("Copy",
                [](const Text& source, const Text& target, Flag overwrite) {
                    // Copy("a", "b") passes false for `overwrite`, and CopyFullPath treats a
                    // missing flag the same way.
                    return FileTool::Copy(source.value_or(""), target.value_or(""), overwrite.value_or(false));
                })
        .Static("CopyFullPath",
                [](const Text& source, const Text& target, Flag overwrite) {
                    return FileTool::CopyFullPath(source.value_or(""), target.value_or(""), overwrite.value_or(false));
                })
        .Static("Move", [](const Text& source,
                           const Text& target) { return FileTool::Move(source.value_or(""), target.value_or("")); })
        .Static<&FileTool::MoveFolderTo>("MoveFolderTo")
        .Static<&FileTool::CopyFolderTo>("CopyFolderTo")
        .Static<&FileTool::Compress>("Compress")
        .Static<&FileTool::DeCompressedBytesAndSave>("DeCompressedBytesAndSave");
}

void BindEncryptUtil(Binder& lua) {
    // IsNumeric alone takes an optional text, so an absent text gets the same answer as an empty
    // one. The other entries are bound directly, with the parameters of their C++ functions.
    lua.Class<EncryptUtil>("EncryptUtil")
        .Static<&EncryptUtil::Encode>("Encode")
        .Static<&EncryptUtil::Decode>("Decode")
        .Static("IsNumeric", [](const Text& text) { return EncryptUtil::IsNumeric(text.value_or("")); })
        .Static<&EncryptUtil::HashToMD5Hex>("HashToMD5Hex")
        .Static<&EncryptUtil::md5>("md5")
        .Static<&EncryptUtil::md5file>("md5file")
        .Static<&EncryptUtil::Encrypt>("Encrypt")
        .Static<&EncryptUtil::Decipher>("Decipher");
}

}  // namespace

void BindFiles(Binder& lua) {
    BindFileTool(lua);
    BindEncryptUtil(lua);
}

}  // namespace orvane
