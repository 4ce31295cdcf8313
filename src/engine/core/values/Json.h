#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writing small JSON texts; `Data` reads them. Any thread.

namespace engine {

/// A text as a JSON string, quotes included. Bytes that are not UTF-8 become the replacement character.
std::string JsonString(std::string_view text);

/// A JSON object of texts, in this order and without blanks.
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace engine
