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

// What a refusal's log line may show: the parser's own message quotes the text near the fault,
// which must not reach the log for a file that holds a secret (the advertising key).
enum class JsonFaults { quoted, positionOnly };

// Decodes JSON without ever throwing: nullopt and a log line that names `what` (the file, the
// record) when the text is not valid JSON, is larger or nests deeper than `limits`, or holds a
// NUL byte anywhere (the parser would stop there and take the rest for absent). A number too large
// for a double (1e400) is refused like any other fault, unless the caller asks for
// `numbersBeyondDouble`: then it is read as the largest double of its sign (for a record whose
// repair clamps its numbers anyway, so one number need not lose the whole text) and counted
// there.
std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& what,
                                        const JsonLimits& limits = {},
                                        JsonFaults faults = JsonFaults::quoted,
                                        std::size_t* numbersBeyondDouble = nullptr);
// The same, logging nothing: `why` says what was wrong when it gives nullopt.
std::optional<nlohmann::json> decodeJson(const std::string& text, const JsonLimits& limits,
                                         JsonFaults faults, std::string& why,
                                         std::size_t* numbersBeyondDouble = nullptr);

// How deep arrays and objects nest in `value` (0 for a plain value), counted without recursion
// and no further than `stopAbove` + 1.
int nestingDepth(const nlohmann::json& value, int stopAbove);

// Encodes without ever throwing: text that is not valid UTF-8 is replaced, not fatal. A value
// that nests deeper than `maxDepth` is refused (nullopt, logged): encoding it could run out of
// stack.
std::optional<std::string> encodeJson(const nlohmann::json& value, int indent = -1,
                                      int maxDepth = JsonLimits{}.maxDepth);

}  // namespace platform
