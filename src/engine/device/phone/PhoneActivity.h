#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceObject.h"
#include "engine/device/phone/CopyJob.h"

namespace engine {

/// The activity of the simulated phone: a publisher's SDK and a few device services. A query is answered at once, a
/// request by a message on a later frame. Main thread only.
class PhoneActivity : public DeviceObject {
public:
    PhoneActivity();

    static std::string PackageVersion();

private:
    void DefineMessages();
    void DefineAccount();
    void DefinePlayerRequests();
    void DefineLocation();
    void DefineDeviceState();
    void DefineServices();
    void DefineCopying();

    /// Defines a query whose answer is a setting.
    void DefineText(std::string method, std::string_view setting, std::string_view fallback);
    void DefineInteger(std::string method, std::string_view setting, int fallback);
    void DefineFlag(std::string method, std::string_view setting, bool fallback);
    /// The same, but the answer is empty while the condition is false.
    void DefineTextWhile(const bool& condition, std::string method, std::string_view setting,
                         std::string_view fallback);

    void LogIn();
    void Answer(std::string message);

    std::string callbackObject_;
    std::string callbackMethod_;
    std::vector<std::string> unsent_;  ///< answers to requests made before the game said where they go
    bool loggedIn_ = false;
    bool located_ = false;
    std::string locationTime_;
    CopyJob copyJob_;
};

}  // namespace engine
