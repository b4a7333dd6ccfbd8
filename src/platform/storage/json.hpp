#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Decodes JSON without ever throwing: nullopt and a log line that names `what` (the file, the
// record) when the text is not valid JSON.
std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& what);

// Encodes without ever throwing: text that is not valid UTF-8 is replaced, not fatal.
std::string encodeJson(const nlohmann::json& value, int indent = -1);

}  // namespace platform
