#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace orvane::test {

/// Files by name, with their bytes.
using FileMap = std::map<std::string, std::string>;

void WriteFiles(const std::filesystem::path& folder, const FileMap& files);
/// Everything below a folder; nothing when it is missing.
FileMap ReadFiles(const std::filesystem::path& folder);

/// Bytes that do not compress, the same for each seed.
std::string Noise(std::size_t size, unsigned seed = 1);

std::string ZipOf(const FileMap& files, int level = 9);
/// A RAR archive whose entries are stored.
std::string RarOf(const FileMap& files);
/// One entry of a TAR archive; the type '0' is a file.
std::string TarEntry(std::string_view name, std::string_view bytes, char type = '0', std::string_view linkTarget = {});
std::string TarOf(const FileMap& files);

/// Runs a shell command in a folder, and answers whether it succeeded.
bool RunShell(const std::filesystem::path& folder, std::string_view command);

}  // namespace orvane::test
