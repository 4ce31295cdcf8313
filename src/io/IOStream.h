#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// How a record file is opened.
enum class FileMode {
    CreateNew,     ///< fails when the file exists
    Create,        ///< makes it, or empties it
    Open,          ///< fails when it is missing
    OpenOrCreate,  ///< what is not written over stays
    Truncate,      ///< empties it; fails when it is missing
    Append,        ///< for writing only
    Replace,       ///< starts empty, and takes the old file's place in one step at `Close`
};

/// A record file: values that are read back in the order written, with no head and nothing to tell their kinds.
/// Reads and writes share one position. Failures are thrown. Belongs to one thread at a time.
class IOStream {
public:
    /// Opens a file below the persistent data folder, making its folder; the path begins with "/". Answers none, after
    /// a debug line, when it cannot.
    static std::optional<IOStream> OpenStream(std::string_view relativePath, FileMode mode);

    IOStream(std::string path, std::unique_ptr<std::iostream> fileStream);

    const std::string& GetPath() const { return path_; }

    void Flush();
    /// Flushes and closes. The destructor closes too, but cannot report a failure, and abandons a replacement.
    void Close();
    void Dispose() { Close(); }

    void WriteBool(bool b);
    void WriteInt(std::int32_t n);
    void WriteFloat(float f);
    void WriteString(std::string_view str, bool withLen);

    /// A file too short to hold one such value gives false or 0, and so do the bytes past the end of a longer one.
    bool ReadBool();
    std::int32_t ReadInt();
    float ReadFloat();
    /// Throws when the stored count is negative, or more than the bytes that remain.
    std::string ReadString();

    /// As many bytes as the whole file has: those from the position on, then zeros.
    std::string ReadAll();
    /// `ReadAll` on another thread. Leave `data` and this object alone until the answer is ready.
    std::future<void> BeginReadAll(std::string& data);

private:
    std::iostream& Stream() const;
    std::int64_t Length() const;
    void Write(std::string_view bytes);
    /// Exactly `size` bytes, filled up with zeros.
    std::string Read(std::size_t size);
    std::int32_t ReadNumber(std::size_t size);

    std::string path_;
    std::unique_ptr<std::iostream> fileStream_;
    bool replaces_ = false;
};

}  // namespace orvane
