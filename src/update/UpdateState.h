#pragma once

#include <array>

#include "engine/core/objects/Data.h"

namespace orvane {

/// Where the update manager stands. The scripts know these by their numbers.
enum class UpdateState {
    none = 1,
    check,  ///< fetching the version file
    load,   ///< downloading update packs
    code,   ///< unpacking them
    done,
    error,  ///< a pack could not be downloaded, or the app split failed
    preload,
    wait,       ///< for the front end's answer
    deCodeApp,  ///< the first-run reset
    loadAppSplit,
    deCodeAppSplit,
    errorGetVer,  ///< neither host gave the version file
    errorCode,    ///< a malformed version file, or a pack that could not be unpacked
    checkLuaMD5,  ///< fetching the scripts' digest list
    checkAudit,   ///< fetching the list of versions under store review
};

enum class ErrorType {
    net = 1,  ///< a server could not be reached
    io,       ///< a file could not be unpacked or written
    other,    ///< malformed data
};

constexpr auto Members(UpdateState /*state*/) {
    using enum UpdateState;
    return std::to_array<engine::EnumMember<UpdateState>>({
        {"none", none},
        {"check", check},
        {"load", load},
        {"code", code},
        {"done", done},
        {"error", error},
        {"preload", preload},
        {"wait", wait},
        {"deCodeApp", deCodeApp},
        {"loadAppSplit", loadAppSplit},
        {"deCodeAppSplit", deCodeAppSplit},
        {"errorGetVer", errorGetVer},
        {"errorCode", errorCode},
        {"checkLuaMD5", checkLuaMD5},
        {"checkAudit", checkAudit},
    });
}

constexpr auto Members(ErrorType /*type*/) {
    using enum ErrorType;
    return std::to_array<engine::EnumMember<ErrorType>>({{"net", net}, {"io", io}, {"other", other}});
}

}  // namespace orvane
