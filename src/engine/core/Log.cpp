/*
 * Prints each message on the thread that wrote it, then passes it to the listeners on the main
 * thread. Publish hands it over directly when it can; otherwise it waits, under the mutex, until
 * Deliver. The delivering flag keeps a listener's own messages from calling the listeners again
 * from within.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Threads.h"

namespace engine {
namespace {

struct Stream {
    std::mutex mutex;
    std::vector<LogMessage> waiting;

    // Main thread only.
    Signal<const LogMessage&> listeners;
    bool delivering = false;
};

/// Never destroyed: destructors of statics, and threads that they join, may still log.
Stream& TheStream() {
    static Stream& stream = *new Stream;
    return stream;
}

void Print(const LogMessage& message, bool withTrace) {
    std::string line = message.text + '\n';
    if (withTrace && message.IsError() && !message.stackTrace.empty()) {
        // The text already ends in a newline, so one at the start of the trace is dropped to avoid
        // a blank line.
        line += message.stackTrace.substr(message.stackTrace.starts_with('\n') ? 1 : 0) + '\n';
    }
    std::FILE* file = message.IsError() ? stderr : stdout;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fflush(file);
}

void Hand(const LogMessage& message) {
    Stream& stream = TheStream();
    stream.delivering = true;
    stream.listeners.Emit(message);
    stream.delivering = false;
}

void Publish(LogMessage message) {
    Stream& stream = TheStream();
    // The flag is read only after the thread check, because it has no lock and belongs to the main
    // thread.
    if (IsMainThread() && !stream.delivering) return Hand(message);
    const std::scoped_lock lock(stream.mutex);
    stream.waiting.push_back(std::move(message));
}

}  // namespace

void LogException(const std::exception& error, Site site) {
    Log::Write(LogKind::Exception, error.what(), site);
}

void Log::Write(LogKind kind, std::string text, Site site) {
    // The trace begins on a line of its own, because error logs append it to the text as it is.
    LogMessage message{kind, std::move(text), Format("\n  at {0}:{1}", site.file, site.line)};
    Print(message, false);
    Publish(std::move(message));
}

void Log::Write(LogMessage message) {
    Print(message, true);
    Publish(std::move(message));
}

Connection Log::Listen(std::function<void(const LogMessage&)> listener) {
    return TheStream().listeners.Connect(std::move(listener));
}

void Log::Deliver() {
    Stream& stream = TheStream();
    // A listener may call this; going on would clear the flag while the outer delivery is still
    // running.
    if (stream.delivering) return;
    std::vector<LogMessage> messages;
    {
        const std::scoped_lock lock(stream.mutex);
        // Swapping empties the queue and frees the mutex before any listener runs. A listener that
        // logs needs that mutex in Publish, and its message waits for the next call.
        messages.swap(stream.waiting);
    }
    for (const LogMessage& message : messages) Hand(message);
}

}  // namespace engine
