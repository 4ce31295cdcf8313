#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/frame/Routine.h"
#include "engine/web/Form.h"

namespace orvane {

/// Posts the milestones of a new player's way into the game to the publisher's log server (see `docs/formats.md`),
/// until this device has once reported that it joined the world. Nothing waits for a post, and none is retried; each is
/// an `engine::Download::Report`, so that a server that never answers, or never ends its answer, holds little. Main
/// thread only.
class DataAnalysisToLogServer {
public:
    static DataAnalysisToLogServer& Instance();
    /// The setting `logServerUrl`, or else "logUpload" on the edition's server. While it is empty nothing is posted.
    static std::string DataLogServerURL();

    /// Whether the event is one of the twelve milestones.
    bool CheckCanSendDataType(std::string_view infoType) const;
    /// Whether this device has joined the world, in this run or an earlier one.
    bool CheckIsSuccessfulUser() const;
    /// The adapter's, or else the engine's.
    std::string GetDeviceId() const;
    /// Unix time, in seconds.
    std::int64_t GetNowTimestamp() const;

    /// The event's own data is only logged. The shell must exist.
    void PostDatatToLogServer(std::string_view infoType, std::string_view jsonParam) const;
    static engine::Routine PostData(engine::Form form);

private:
    DataAnalysisToLogServer() = default;
};

}  // namespace orvane
