#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// How much a decoded text may hold. Encoding nests as deep as the value does, on the stack, so a
// text that nests without bound must be refused before it becomes a value.
struct JsonLimits {
    std::size_t maxBytes = std::size_t{4} << 20;
    int maxDepth = 32;  // arrays and objects one inside the other; the outermost counts 1
};

// Decodes JSON without ever throwing: nullopt and a log line that names `what` (the file, the
// record) when the text is not valid JSON, is larger or nests deeper than `limits`, or holds a
// NUL byte anywhere (the parser would stop there and take the rest for absent).
std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& what,
                                        const JsonLimits& limits = {});

// How deep arrays and objects nest in `value` (0 for a plain value), counted without recursion
// and no further than `stopAbove` + 1.
int nestingDepth(const nlohmann::json& value, int stopAbove);

// Encodes without ever throwing: text that is not valid UTF-8 is replaced, not fatal. A value
// that nests deeper than `maxDepth` is refused (nullopt, logged): encoding it could run out of
// stack.
std::optional<std::string> encodeJson(const nlohmann::json& value, int indent = -1,
                                      int maxDepth = JsonLimits{}.maxDepth);

}  // namespace platform
