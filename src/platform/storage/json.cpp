#include "platform/storage/json.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.hpp"

namespace platform {
namespace {

// Whether arrays and objects in `text` nest deeper than `limit`, brackets inside strings aside.
// Malformed text is left to the parser; this only has to see every real bracket.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& what,
                                        const JsonLimits& limits) {
    auto refuse = [&](auto&&... why) {
        log("Could not decode ", what, ": ", why...);
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes) {
        return refuse("it is larger than ", limits.maxBytes, " bytes (", text.size(), ")");
    }
    if (auto nul = text.find('\0'); nul != std::string::npos) {
        return refuse("it holds a NUL byte at offset ", nul);
    }
    if (nestsDeeperThan(text, limits.maxDepth)) {
        return refuse("it nests deeper than ", limits.maxDepth, " levels");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return refuse(e.what());
    }
}

int nestingDepth(const nlohmann::json& value, int stopAbove) {
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> open{{&value, 1}};
    while (!open.empty()) {
        auto [v, depth] = open.back();
        open.pop_back();
        if (!v->is_structured()) continue;
        if (depth > deepest) deepest = depth;
        if (deepest > stopAbove) break;
        for (const auto& child : *v) open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

std::optional<std::string> encodeJson(const nlohmann::json& value, int indent, int maxDepth) {
    if (nestingDepth(value, maxDepth) > maxDepth) {
        log("Could not encode a value that nests deeper than ", maxDepth, " levels");
        return std::nullopt;
    }
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
