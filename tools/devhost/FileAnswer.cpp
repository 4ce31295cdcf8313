/*
 * Answers HTTP requests with the files of a folder, whole or as one byte range, and can slow an
 * answer down. Status and headers are settled first; the body is a callback that hands out piece
 * after piece and ends with an empty one. Throttled wraps that callback in another, so it doesn't
 * depend on where the bytes come from.
 */
#include "devhost/FileAnswer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Threads.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace orvane::devhost {
namespace {

using engine::Format;

constexpr std::int64_t kPieceBytes = 256 * 1024;
constexpr std::int64_t kThrottledPiecesPerSecond = 100;

/// The bytes from `first` up to but excluding `end`.
struct Span {
    std::int64_t first;
    std::int64_t end;
};

/// None for anything but one range, which asks for the whole file.
std::optional<Span> ParseRange(std::string_view header, std::int64_t size) {
    constexpr std::string_view kUnit = "bytes=";
    if (!header.starts_with(kUnit)) return std::nullopt;
    // Several ranges, as in 0-1,5-6, split into three parts and so get the whole file.
    const std::vector<std::string_view> ends = engine::Split(header.substr(kUnit.size()), '-');
    if (ends.size() != 2) return std::nullopt;

    const std::optional<std::int64_t> first = engine::ParseInt64(ends[0]);
    const std::optional<std::int64_t> last = engine::ParseInt64(ends[1]);
    // Of 10 bytes, 2-5 gives [2, 6), 2-99 gives [2, 10) and -3 gives [7, 10). Clamping before
    // adding 1 keeps a huge last from overflowing.
    if (first && last) return Span{*first, std::min(*last, size - 1) + 1};
    if (first && ends[1].empty()) return Span{*first, size};
    if (last && ends[0].empty()) return Span{size - std::min(*last, size), size};
    return std::nullopt;
}

std::shared_ptr<std::ifstream> Open(const std::filesystem::path& folder, std::string_view requestPath) {
    try {
        const std::filesystem::path path = engine::JoinInside(folder, requestPath.substr(1));
        if (!engine::IsFile(path)) return nullptr;
        // Opening at the end lets the caller read the size with tellg. The stream is shared so
        // that the body can keep it open after AnswerWithFile returns.
        auto file = std::make_shared<std::ifstream>(path, std::ios::binary | std::ios::ate);
        return *file ? file : nullptr;
    } catch (const std::exception&) {
        return nullptr;  // a path that leaves the folder names no file of it
    }
}

}  // namespace

HttpAnswer AnswerWithFile(const std::filesystem::path& folder, const HttpRequest& request) {
    const std::shared_ptr<std::ifstream> file = Open(folder, request.path);
    if (!file) return HttpAnswer::Of(404, "Not Found\n");

    const std::int64_t size = file->tellg();
    const std::optional<Span> range = ParseRange(request.range, size);
    // Catches a start at or past the end of the file, a last that lies before the first, and any
    // range of an empty file.
    if (range && range->first >= range->end) {
        HttpAnswer refusal = HttpAnswer::Of(416);
        refusal.headers["Content-Range"] = Format("bytes */{0}", size);
        return refusal;
    }

    const Span span = range.value_or(Span{0, size});
    HttpAnswer answer{range ? 206 : 200, {{"Content-Length", std::to_string(span.end - span.first)}}};
    answer.headers["Accept-Ranges"] = "bytes";
    if (range) answer.headers["Content-Range"] = Format("bytes {0}-{1}/{2}", span.first, span.end - 1, size);
    // The stream still stands at the end, where Open left it.
    file->seekg(span.first);
    answer.body = [file, left = span.end - span.first](const std::stop_token&) mutable {
        // A file of 600 KiB goes out as 256, 256 and 88 KiB, then an empty piece.
        std::string piece(static_cast<std::size_t>(std::min(left, kPieceBytes)), '\0');
        file->read(piece.data(), std::ssize(piece));
        piece.resize(static_cast<std::size_t>(file->gcount()));
        left -= file->gcount();
        return piece;
    };
    return answer;
}

HttpAnswer Throttled(HttpAnswer answer, std::int64_t bytesPerSecond) {
    using std::chrono::steady_clock;
    // 15000 bytes a second give pieces of 150. The minimum of 1 keeps a rate below 100 from
    // producing empty pieces, which would end the body. The rate must be above zero, since the due
    // time is divided by it.
    const auto pieceBytes =
        static_cast<std::size_t>(std::max<std::int64_t>(bytesPerSecond / kThrottledPiecesPerSecond, 1));
    answer.body = [source = std::move(answer.body), pieceBytes, bytesPerSecond, start = steady_clock::now(),
                   sent = std::int64_t{0}, held = std::string()](const std::stop_token& stop) mutable {
        if (held.empty()) held = source(stop);
        std::string piece = held.substr(0, pieceBytes);
        held.erase(0, piece.size());
        sent += std::ssize(piece);
        // Due times count from the start and the total sent, so a late wake-up isn't added to the
        // pieces that follow.
        const auto due = start + std::chrono::milliseconds(sent * 1000 / bytesPerSecond);
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - steady_clock::now());
        // A stop during the wait ends the body with an empty piece.
        return engine::SleepFor(wait, stop) ? piece : std::string();
    };
    return answer;
}

}  // namespace orvane::devhost
