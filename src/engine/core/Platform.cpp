/*
 * Keeps one process-wide record of the platform kind and two root folders, which `SetUp` fills and
 * the other functions read without a lock, so it must be finished before other threads ask. The
 * streaming and temporary folders are derived from the roots by appending a fixed name. The
 * address and path functions cut known prefixes and put what is left below those roots.
 */
#include "engine/core/Platform.h"

#include "engine/core/Files.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {

struct State {
    PlatformKind kind = PlatformKind::Android;
    std::string app;
    std::string data;
};

State& TheState() {
    static State& state = *new State;  // threads that outlast `main` may still ask
    return state;
}

std::string Absolute(const std::filesystem::path& folder) {
    // Normalizing keeps a trailing slash, which would double up once "/tmp" is appended. The root
    // "/" ends as an empty text, and appending to that still gives an absolute path.
    std::string text = std::filesystem::absolute(folder).lexically_normal();
    if (text.ends_with('/')) text.pop_back();
    return text;
}

bool Strip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Cuts its own copy of `path`. The rest must be empty or start with a slash: "/data/app/x" is
// inside "/data/app", but "/data/apple" is not.
bool IsInside(std::string_view path, std::string_view folder) {
    return Strip(path, folder) && (path.empty() || path.starts_with('/'));
}

}  // namespace

void Platform::SetUp(PlatformKind kind, const std::filesystem::path& app, const std::filesystem::path& data) {
    // The record is filled first, because `TemporaryFolder` reads it below. Making that folder
    // also makes the data folder above it.
    TheState() = {kind, Absolute(app), Absolute(data)};
    std::error_code error;
    std::filesystem::create_directories(TemporaryFolder(), error);
    if (error) throw FileError("make the data folder", data, error.value());
}

PlatformKind Platform::Kind() {
    return TheState().kind;
}

bool Platform::IsDevelopmentBuild() {
    return Kind() == PlatformKind::Editor || Settings::Flag("developmentBuild", false);
}

const std::string& Platform::AppFolder() {
    return TheState().app;
}

std::string Platform::StreamingFolder() {
    return AppFolder() + "/streaming";
}

const std::string& Platform::PersistentFolder() {
    return TheState().data;
}

std::string Platform::TemporaryFolder() {
    return PersistentFolder() + "/tmp";
}

bool Platform::IsLocalAddress(std::string_view address) {
    return address.starts_with('/') || address.starts_with("file://") || address.starts_with("jar:file://") ||
           address.find("://") == std::string_view::npos;
}

std::string Platform::LocalPath(std::string_view address) {
    if (!Strip(address, "jar:file://")) Strip(address, "file://");
    for (const char* inPackage : {"!/assets/", "/Raw/"}) {
        if (Strip(address, AppFolder() + inPackage)) return StreamingFolder() + '/' + std::string(address);
    }
    return std::string(address);
}

std::string Platform::DevicePath(std::string_view path) {
    // Made absolute first, so that no ".." climbs out of the simulated phone.
    const std::string whole = ("/" / std::filesystem::path(path)).lexically_normal();
    // With "/data" as the persistent folder, "/sdcard/x" becomes "/data/sdcard/x". Passing that
    // result in again leaves it unchanged.
    return IsInside(whole, AppFolder()) || IsInside(whole, PersistentFolder()) ? whole : PersistentFolder() + whole;
}

}  // namespace engine
