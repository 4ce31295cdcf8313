/*
 * Opens files below the persistent folder and reads and writes numbers, flags and texts in them in
 * binary form. `OpenStream` logs a failure and answers none, whereas the other calls throw. Typed
 * calls go through `Write` and `Read`, which reach the file through `Stream`, and that throws once
 * the stream is closed. In `Replace` mode the bytes gather in memory and `Close` puts them in the
 * file, so `Close` has to be called and its failure heeded.
 */
#include "io/IOStream.h"

#include <bit>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/logging/Logger.h"
#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/core/values/Format.h"
#include "io/LittleEndian.h"
#include "io/codecs/Codec.h"

namespace orvane {
namespace {

using engine::FileError;

std::unique_ptr<std::iostream> OpenFile(const std::string& path, FileMode mode) {
    // No file is opened or changed here, so the old content stays until `Close`.
    if (mode == FileMode::Replace) return std::make_unique<std::stringstream>();

    const bool exists = std::filesystem::exists(path);
    if (exists && mode == FileMode::CreateNew) throw FileError("create", path, EEXIST);
    if (!exists && (mode == FileMode::Open || mode == FileMode::Truncate)) throw FileError("open", path, ENOENT);

    const bool empties = !exists || mode == FileMode::Create || mode == FileMode::Truncate;
    std::ios::openmode flags = std::ios::binary | std::ios::out;
    if (mode == FileMode::Append) {
        flags |= std::ios::app;
    } else {
        // Open for both reading and writing, a file must exist and keeps its content; `trunc`
        // empties it, and also creates one that is missing.
        flags |= empties ? std::ios::in | std::ios::trunc : std::ios::in;
    }
    auto file = std::make_unique<std::fstream>(path, flags);
    if (!*file) throw FileError("open", path, errno);
    return file;
}

}  // namespace

std::optional<IOStream> IOStream::OpenStream(std::string_view relativePath, FileMode mode) {
    try {
        const std::string path = engine::Platform::PersistentFolder() + std::string(relativePath);
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (create_directories(folder)) Logger::Log("CreateDirectory:{0}", folder);
        IOStream stream(path, OpenFile(path, mode));
        stream.replaces_ = mode == FileMode::Replace;
        return stream;
    } catch (const std::exception& error) {
        Logger::Log("openStream:{0} failed! for {1}", relativePath, error.what());
        return std::nullopt;
    }
}

IOStream::IOStream(std::string path, std::unique_ptr<std::iostream> fileStream)
    : path_(std::move(path)), fileStream_(std::move(fileStream)) {}

void IOStream::Flush() {
    if (!Stream().flush()) throw FileError("write", path_, errno);
}

void IOStream::Close() {
    if (!fileStream_) return;
    // The stream is taken out first, so it counts as closed even if a step below throws, and a
    // second `Close` does nothing.
    const std::unique_ptr<std::iostream> stream = std::move(fileStream_);
    if (!stream->flush()) throw FileError("write", path_, errno);
    if (!replaces_) return;
    // The bytes were written through the same stream; reading starts from the first one.
    stream->seekg(0);
    engine::ReplaceFile(path_, ReadRest(*stream), engine::Durability::SurvivesPowerLoss);
}

void IOStream::WriteBool(bool b) {
    Write(std::string(1, b ? '\1' : '\0'));
}

void IOStream::WriteInt(std::int32_t n) {
    Write(Int32Bytes(n));
}

void IOStream::WriteFloat(float f) {
    // The bits are stored as they are, so each value, NaN included, comes back exactly.
    WriteInt(std::bit_cast<std::int32_t>(f));
}

void IOStream::WriteString(std::string_view str, bool withLen) {
    // `ReadString` relies on this count; a text stored without it has to be read in another way.
    if (withLen) WriteInt(StoredLength(str.size()));
    Write(str);
}

bool IOStream::ReadBool() {
    return ReadNumber(1) != 0;
}

std::int32_t IOStream::ReadInt() {
    return ReadNumber(kInt32Size);
}

float IOStream::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

std::string IOStream::ReadString() {
    const std::int32_t count = ReadInt();
    const std::int64_t left = Length() - Stream().tellg();
    // Checked before memory is set aside, since a damaged count could ask for 2 GB. In a file of
    // 10 bytes that starts with the count, 6 remain after it, so 7 is refused.
    if (count < 0 || count > left) {
        throw CodecError(engine::Format("{0}: a text of {1} bytes is announced, and {2} remain", path_, count, left));
    }
    return Read(static_cast<std::size_t>(count));
}

std::string IOStream::ReadAll() {
    return Read(static_cast<std::size_t>(Length()));
}

std::future<void> IOStream::BeginReadAll(std::string& data) {
    // Runs on another thread, which uses this object and `data` by reference: both must stay in
    // place, and unused, until the future is ready. A failure is thrown from its `get`.
    return std::async(std::launch::async, [this, &data] { data = ReadAll(); });
}

std::iostream& IOStream::Stream() const {
    if (!fileStream_) throw FileError(path_ + " is closed");
    return *fileStream_;
}

std::int64_t IOStream::Length() const {
    std::iostream& stream = Stream();
    const std::streampos position = stream.tellg();
    const std::streampos end = stream.seekg(0, std::ios::end).tellg();
    // Goes back to where the stream stood, so asking for the length does not disturb a read in
    // progress.
    if (!stream.seekg(position)) throw FileError("read", path_, errno);
    return end;
}

void IOStream::Write(std::string_view bytes) {
    if (!(Stream() << bytes)) throw FileError("write", path_, errno);
}

std::string IOStream::Read(std::size_t size) {
    std::string bytes(size, '\0');
    // `bad` reports only a real read error. A short read sets the end and fail flags, which would
    // make later calls fail if they were not cleared below.
    if (Stream().read(bytes.data(), std::ssize(bytes)).bad()) throw FileError("read", path_, errno);
    Stream().clear();  // reaching the end is no failure
    return bytes;
}

std::int32_t IOStream::ReadNumber(std::size_t size) {
    // A stream shorter than the number as a whole gives 0 instead of an error, so an empty file
    // reads as 0 or false.
    return std::cmp_less(Length(), size) ? 0 : Int32From(Read(size));
}

}  // namespace orvane
