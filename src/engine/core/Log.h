#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Guard.h"
#include "engine/core/Signal.h"
#include "engine/core/values/Format.h"

namespace engine {

enum class LogKind { Error, Assertion, Warning, Plain, Exception };

struct LogMessage {
    LogKind kind;
    std::string text;
    std::string stackTrace;  ///< a script's traceback, or the file and line of the code that logged it

    bool IsError() const { return kind == LogKind::Error || kind == LogKind::Exception; }
};

/// A log line's text together with the place that wrote it. A logger built on `Log` takes one and passes it on, so
/// that the stack trace names its caller.
struct LogText {
    template <std::convertible_to<std::string_view> Text>
    LogText(const Text& text, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : text(text), site(file, line) {}

    std::string_view text;
    Site site;
};

/// The log stream. Any thread may write; a message is printed at once (errors to standard error, the rest to standard
/// output) and handed to the listeners on the main thread. Texts are filled in as by `Format`.
class Log {
public:
    template <class... Arguments>
    static void Plain(LogText text, const Arguments&... arguments) {
        Write(LogKind::Plain, Format(text.text, arguments...), text.site);
    }
    template <class... Arguments>
    static void Warning(LogText text, const Arguments&... arguments) {
        Write(LogKind::Warning, Format(text.text, arguments...), text.site);
    }
    template <class... Arguments>
    static void Error(LogText text, const Arguments&... arguments) {
        Write(LogKind::Error, Format(text.text, arguments...), text.site);
    }

    static void Write(LogKind kind, std::string text, Site site);
    /// Writes a message that brings its own stack trace, which is printed with it when it is an error.
    static void Write(LogMessage message);

    /// Main thread only. A listener hears that thread's messages at once. It hears those of other threads, and those
    /// that listeners write themselves, at the next `Deliver`.
    static Connection Listen(std::function<void(const LogMessage&)> listener);

    /// Hands the waiting messages to the listeners. The frame loop calls it.
    static void Deliver();
};

}  // namespace engine
