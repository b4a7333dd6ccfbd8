#include "platform/storage/json.hpp"

#include "platform/core/log.hpp"

namespace platform {

std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& what) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        log("Could not decode ", what, ": ", e.what());
        return std::nullopt;
    }
}

std::string encodeJson(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
