#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvane {

/// Gathers entries and writes them as a ZIP archive, in the order added. The same entries always give the same bytes.
/// Failures are thrown. Belongs to one thread at a time.
class ZipWriter {
public:
    /// The deflate level, from 1 to 9; 0 stores the entries as they are.
    explicit ZipWriter(int level = 9);

    /// The bytes are not copied: they must stay until the archive is written.
    void Add(std::string name, std::string_view bytes);
    /// The file is read when the archive is written. Without a time the entry gets the fixed one that all others have.
    void AddFile(std::string name, std::filesystem::path file, std::optional<std::time_t> time = std::nullopt);

    std::string Bytes() const;
    /// Replaces the file in one step, making its folder, and without holding the archive in memory.
    void Save(const std::filesystem::path& file) const;

private:
    struct Entry {
        std::string name;
        std::variant<std::string_view, std::filesystem::path> content;
        std::optional<std::time_t> time;
    };
    class Output;

    int level_;
    std::vector<Entry> entries_;
};

}  // namespace orvane
