#pragma once

#include <string>

#include "engine/core/values/Format.h"

namespace orvane {

/// Joins texts. Any thread.
class StringUtil {
public:
    /// The values in order with nothing between them, each as `engine::Format` prints it.
    template <class... Values>
    static std::string Append(const Values&... values) {
        std::string joined;
        ((joined += engine::Format("{0}", values)), ...);
        return joined;
    }
};

}  // namespace orvane
