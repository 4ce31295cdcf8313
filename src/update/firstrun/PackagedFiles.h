#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/values/Text.h"

// What the three first-run copiers share. None is started by the road, which reads packaged bundles where they lie; a
// build that wants them in the cache root starts one from the first-run reset, and ends with `CompleteDecodeApp`.

namespace engine {
class Download;
}

namespace orvane {

/// The decoded size of each packaged file, as text, by the file's name.
using SizeMap = engine::TextMap<std::string>;

/// Sorted.
std::vector<std::string> NamesIn(const SizeMap& sizes);

/// Replaces a file of the cache root. Throws for a name that would leave it. Any thread.
void WriteToCacheRoot(std::string_view name, std::string_view bytes);

/// Reads the files of a list from the streaming root, several at a time, without holding up a frame. Main thread only.
class PackagedFileReader {
public:
    /// How many are in flight.
    static constexpr int wwwNum = 10;

    using Ended = std::pair<std::string, std::shared_ptr<engine::Download>>;

    PackagedFileReader() = default;
    explicit PackagedFileReader(std::vector<std::string> names);

    /// Requests the next file of the list, if there is one; and any file.
    void RequestNext();
    void Request(const std::string& name);
    /// The requests that have ended since the last call, failed or not.
    std::vector<Ended> TakeEnded();

    int Requested() const { return requested_; }
    int Total() const { return static_cast<int>(names_.size()); }
    bool HasReadAll() const { return pending_.empty() && requested_ == Total(); }

private:
    std::vector<std::string> names_;
    std::vector<Ended> pending_;
    int requested_ = 0;
};

}  // namespace orvane
