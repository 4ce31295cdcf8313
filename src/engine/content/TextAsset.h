#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/objects/Asset.h"
#include "engine/core/values/Text.h"

namespace engine {

/// The contents of a ".txt", ".bytes" or ".lua" file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes_; }
    /// The bytes less a byte-order mark.
    std::string_view Text() const { return WithoutByteOrderMark(bytes_); }

private:
    void OnUnload() override { std::string().swap(bytes_); }

    std::string bytes_;
};

}  // namespace engine
