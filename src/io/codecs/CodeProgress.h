#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace orvane {

/// The progress sink of the LZMA file helpers. The codec's own reports go nowhere; only `SetProgressPercent` reaches
/// the receiver.
class CodeProgress {
public:
    using Receiver = std::function<void(std::int64_t fileSize, std::int64_t processSize)>;

    explicit CodeProgress(Receiver receiver) : m_ProgressDelegate(std::move(receiver)) {}

    void SetProgress(std::int64_t /*inSize*/, std::int64_t /*outSize*/) const {}
    void SetProgressPercent(std::int64_t fileSize, std::int64_t processSize) const {
        // A copy, since the receiver may replace itself.
        if (const Receiver receiver = m_ProgressDelegate) receiver(fileSize, processSize);
    }

    Receiver m_ProgressDelegate;
};

}  // namespace orvane
