#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace orvane {

/// Plays a file of touches, keys, pauses and waits into the engine, for as long as it lives. `docs/formats.md`
/// describes the file. Main thread only.
class InputReplay {
public:
    /// Throws, naming the file and the entry, when the file is unusable.
    explicit InputReplay(const std::filesystem::path& file);
    InputReplay(const InputReplay&) = delete;
    InputReplay& operator=(const InputReplay&) = delete;

private:
    struct Entry {
        int frame = 0;
        std::optional<std::string> awaited;
        std::function<void()> act;
    };

    void Hear(const std::string& line);
    void Step();

    std::vector<Entry> entries_;
    std::size_t next_ = 0;
    std::size_t heardUpTo_ = 0;  ///< the waits before this entry have had their lines
    long frame_ = 0;             ///< since the start or the last wait, paused frames included
    engine::Connection listening_;
    engine::Connection stepping_;
};

}  // namespace orvane
