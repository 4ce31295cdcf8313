#pragma once

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

/// The script layer's debug log: the log stream behind a switch, which starts on. Any thread.
class ScriptLog {
public:
    static bool IsEnabled() { return enabled_; }
    static void SetEnabled(bool enabled) { enabled_ = enabled; }

    template <class... Arguments>
    static void Plain(LogText text, const Arguments&... arguments) {
        if (enabled_) Log::Plain(text, arguments...);
    }
    template <class... Arguments>
    static void Warning(LogText text, const Arguments&... arguments) {
        if (enabled_) Log::Warning(text, arguments...);
    }
    template <class... Arguments>
    static void Error(LogText text, const Arguments&... arguments) {
        if (enabled_) Log::Error(text, arguments...);
    }

private:
    static inline std::atomic<bool> enabled_ = true;
};

}  // namespace engine
