#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace engine {
class ScriptFunction;
}

namespace orvane {

using LogCallBack = std::function<void(const std::string& entry)>;

/// The listeners for captured errors. Any thread may add and remove; they are called on the main thread.
class LogCallBackEvent {
public:
    using Id = std::uint64_t;

    /// Answers what removes the listener again.
    Id Add(LogCallBack listener);
    void Remove(Id id);
    /// Removes the last listener that was made from this script function.
    void Remove(const engine::ScriptFunction& function);

    /// Calls those that are listed now, in the order added; what one throws is logged.
    void Raise(const std::string& entry);

private:
    std::mutex mutex_;
    std::map<Id, LogCallBack> listeners_;
    Id lastId_ = 0;
};

}  // namespace orvane
