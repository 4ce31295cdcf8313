#pragma once

#include <cstdint>
#include <filesystem>

#include "devhost/HttpServer.h"

namespace orvane::devhost {

/// What a static web server would answer from `folder`: the file, one byte range of it, 416 or 404.
HttpAnswer AnswerWithFile(const std::filesystem::path& folder, const HttpRequest& request);

/// Slows an answer's body down to a rate above 0.
HttpAnswer Throttled(HttpAnswer answer, std::int64_t bytesPerSecond);

}  // namespace orvane::devhost
