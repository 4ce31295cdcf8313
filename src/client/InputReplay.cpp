/*
 * Reads a list of timed input actions and log waits, then plays it from the frame loop's Input
 * stage. The constructor turns the whole file into entries, so a bad one fails before anything is
 * played. After that Hear marks waits as fulfilled when log lines arrive, and Step walks the
 * entries in order, stopping at a wait that is still open. The two meet in heardUpTo_, which Hear
 * advances and Step compares with next_.
 */
#include "client/InputReplay.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/frame/Input.h"
#include "engine/core/objects/Data.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/display/Display.h"

namespace orvane {
namespace {

using namespace engine;

using Action = std::function<void()>;

constexpr auto kKeyNames = std::to_array<EnumMember<Key>>({
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Return", Key::Return},
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"Delete", Key::Delete},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Right", Key::Right},
    {"Left", Key::Left},
    {"Home", Key::Home},
    {"End", Key::End},
});

// A single character is lowered and used as the key's own code, so "A" and "a" are the same key.
// Longer names must match the table exactly, capitals included.
Key ReadKey(const Data& value) {
    const auto name = value.As<std::string>();
    if (name.size() == 1) return Key{ToLower(name).front()};
    const auto* known = std::ranges::find(kKeyNames, name, &EnumMember<Key>::name);
    if (known == kKeyNames.end()) value.Fail("no such key");
    return known->value;
}

// The events are moved into the action, which is run long after the parsed file is gone. All of
// them are posted in one call, so a tap goes down and up in the same frame.
Action Posting(std::vector<InputEvent> events) {
    return [events = std::move(events)] {
        for (const InputEvent& event : events) Input::Post(event);
    };
}

// Values are converted here and not when the action runs, so a wrong type or key name is reported
// while the file is being read.
Action ReadAction(std::string_view verb, const Data& value, int finger) {
    const auto touch = [&](bool down) { return TouchEvent{finger, down, value.As<Vector2>()}; };
    const auto key = [&](bool down) { return KeyEvent{ReadKey(value), down}; };

    if (verb == "tap") return Posting({touch(true), touch(false)});
    if (verb == "touch") return Posting({touch(true)});
    if (verb == "lift") return Posting({touch(false)});
    if (verb == "key") return Posting({key(true), key(false)});
    if (verb == "keyDown") return Posting({key(true)});
    if (verb == "keyUp") return Posting({key(false)});
    if (verb == "text") return Posting({TextEvent{value.As<std::string>()}});
    if (verb == "wheel") return Posting({WheelEvent{value.As<float>()}});
    if (verb == "pause") return [paused = value.As<bool>()] { Application::SetPaused(paused); };
    // The value is inverted: true lifts the pause, and false pauses.
    if (verb == "resume") return [paused = !value.As<bool>()] { Application::SetPaused(paused); };
    if (verb == "quit") return [status = value.As<int>()] { Application::Quit(status); };
    if (verb != "screenshot") value.Fail("no such action");
    // The path is made absolute while reading, so a later change of the working folder does not
    // move the screenshot.
    return [file = std::filesystem::absolute(value.As<std::string>())] {
        ReplaceFile(file, Display::Capture().EncodePng());
    };
}

}  // namespace

InputReplay::InputReplay(const std::filesystem::path& file) {
    int earliest = 0;
    for (const Data& item : Data::Parse(ReadFile(file), file).Items()) {
        // An entry without a frame takes the frame of the one before it, or 0 after a wait.
        Entry entry{.frame = item.Get("frame", earliest)};
        if (entry.frame < earliest) item.Fail("its frame is earlier than the one before");
        for (const auto& [verb, value] : item.Members()) {
            if (verb == "frame" || verb == "finger") continue;
            if (entry.act || entry.awaited) item.Fail("expected one action");
            if (verb == "waitFor") {
                entry.awaited = value.As<std::string>();
            } else {
                // The finger is looked up in the item, because its member may stand after the
                // action's.
                entry.act = ReadAction(verb, value, item.Get("finger", 0));
            }
        }
        if (!entry.act && !entry.awaited) item.Fail("expected one action");
        // Frames count anew after a wait, so a wait at frame 20 may be followed by an entry at
        // frame 3.
        earliest = entry.awaited ? 0 : entry.frame;
        entries_.push_back(std::move(entry));
    }
    listening_ = Log::Listen([this](const LogMessage& message) { Hear(message.text); });
    stepping_ = FrameLoop::At(Stage::Input, [this] { Step(); });
}

void InputReplay::Hear(const std::string& line) {
    // Only the first open wait listens, and it does so early: its line may come before its turn does.
    std::size_t wait = heardUpTo_;
    while (wait < entries_.size() && !entries_[wait].awaited) ++wait;
    // The text may stand anywhere in the line. One line fulfils at most one wait, so two waits for
    // the same text need two lines.
    if (wait < entries_.size() && line.find(*entries_[wait].awaited) != std::string::npos) heardUpTo_ = wait + 1;
}

void InputReplay::Step() {
    ++frame_;
    // Every entry that is due runs in this same call, in the order of the file.
    while (next_ < entries_.size() && entries_[next_].frame <= frame_) {
        const Entry& entry = entries_[next_];
        if (entry.awaited && next_ >= heardUpTo_) return;
        // Moving on before acting means that an action which throws is not run a second time.
        ++next_;
        if (entry.awaited) {
            // The frame in which a wait ends counts as frame 1: entries at 0 or 1 follow at once,
            // and one at frame 3 comes two frames later.
            frame_ = 1;
        } else {
            entry.act();
        }
    }
}

}  // namespace orvane
