#include "engine/core/values/Json.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string JsonString(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string json = "{";
    for (const auto& [key, value] : members) {
        if (json.size() > 1) json += ',';
        json.append(JsonString(key)).append(":").append(JsonString(value));
    }
    return json + '}';
}

}  // namespace engine
