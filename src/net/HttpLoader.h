#pragma once

#include <functional>
#include <string>

#include "engine/core/objects/Component.h"
#include "engine/web/Download.h"

namespace orvane {

/// Downloads that end in a callback. Each is a routine of `target`, and is abandoned with it. The handler may be none;
/// a failure shows only in the download that it gets. Main thread only.
class HttpLoader {
public:
    using Handler = std::function<void(engine::Download& download)>;

    static void loader(engine::Component& target, std::string url, Handler handler);
    static void loader(engine::Component& target, std::string url, std::string postData, Handler handler);
    static void loader(engine::Component& target, std::string url, const engine::Form& form, Handler handler);
};

}  // namespace orvane
