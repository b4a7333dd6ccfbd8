#include "platform/storage/json.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/log.hpp"

namespace platform {
namespace {

// Follows a JSON text character by character and says which ones belong to a string (its quotes
// included), so that the scans for brackets and numbers pass over what strings hold.
struct StringTracker {
    bool inString = false, escaped = false;
    bool inside(char c) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            return true;
        }
        inString = c == '"';
        return inString;
    }
};

// Whether arrays and objects in `text` nest deeper than `limit`, brackets inside strings aside.
// Malformed text is left to the parser; this only has to see every real bracket.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    StringTracker strings;
    for (char c : text) {
        if (strings.inside(c)) continue;
        if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The end of the JSON number that starts at `at`, by the grammar's own rule
// (-?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?); `at` itself when none starts there. Only a
// well-formed number may be rewritten, so that no malformed text becomes valid on the way.
std::size_t numberEnd(std::string_view text, std::size_t at) {
    auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    auto digits = [&](std::size_t i) {
        while (digit(i)) ++i;
        return i;
    };
    std::size_t i = at;
    if (i < text.size() && text[i] == '-') ++i;
    if (!digit(i)) return at;
    i = text[i] == '0' ? i + 1 : digits(i);
    if (i < text.size() && text[i] == '.') {
        if (!digit(i + 1)) return at;
        i = digits(i + 1);
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        if (!digit(e)) return at;
        i = digits(e);
    }
    return i;
}

// Whether a well-formed number lies beyond the largest double (rather than below the smallest,
// which the parser reads as 0 or nearly so).
bool beyondDouble(std::string_view number) {
    double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc::result_out_of_range) return false;
    // Out of range either way: the magnitude's power of ten tells too large from too small.
    std::size_t mantissaEnd = number.find_first_of("eE");
    std::string_view mantissa = number.substr(0, mantissaEnd);
    long long power = 0;
    std::size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    std::size_t firstNonZero = whole.find_first_not_of("-0");
    if (firstNonZero != std::string_view::npos) {
        power = static_cast<long long>(whole.size() - firstNonZero) - 1;
    } else if (point != std::string_view::npos) {
        std::size_t nonZero = mantissa.find_first_not_of('0', point + 1);
        if (nonZero == std::string_view::npos) return false;  // zero
        power = -static_cast<long long>(nonZero - point);
    } else {
        return false;
    }
    if (mantissaEnd != std::string_view::npos) {
        std::string_view exponent = number.substr(mantissaEnd + 1);
        bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) {
            exponent.remove_prefix(1);
        }
        long long e = 0;
        for (char c : exponent) e = std::min<long long>(e * 10 + (c - '0'), 1'000'000'000);
        power += negative ? -e : e;
    }
    return power > 0;
}

// `text` with every number beyond a double (outside strings) written as the largest one of its
// sign; nullopt when there is none, which is nearly always.
std::optional<std::string> withinDoubleRange(const std::string& text, std::size_t& replaced) {
    replaced = 0;
    std::string out;
    std::size_t copied = 0;
    StringTracker strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (strings.inside(c)) continue;
        if (c != '-' && (c < '0' || c > '9')) continue;
        std::size_t end = numberEnd(text, i);
        if (end == i) continue;
        if (beyondDouble(std::string_view(text).substr(i, end - i))) {
            if (replaced++ == 0) out.reserve(text.size());
            out.append(text, copied, i - copied);
            out.append(c == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308");
            copied = end;
        }
        i = end - 1;
    }
    if (replaced == 0) return std::nullopt;
    out.append(text, copied, std::string::npos);
    return out;
}

// The parser's message quotes what it read last, which for a long string is all of it: a damaged
// file of megabytes must not become a log line of megabytes.
std::string shortened(std::string message) {
    constexpr std::size_t kLongest = 300;
    if (message.size() > kLongest) {
        message.resize(kLongest);
        message += "...";
    }
    return message;
}

}  // namespace

std::optional<nlohmann::json> decodeJson(const std::string& text, const JsonLimits& limits,
                                         JsonFaults faults, std::string& why,
                                         std::size_t* numbersBeyondDouble) {
    auto refuse = [&](auto&&... parts) {
        std::ostringstream line;
        (line << ... << parts);
        why = line.str();
        return std::nullopt;
    };
    why.clear();
    if (numbersBeyondDouble) *numbersBeyondDouble = 0;
    if (text.size() > limits.maxBytes) {
        return refuse("it is larger than ", limits.maxBytes, " bytes (", text.size(), ")");
    }
    if (auto nul = text.find('\0'); nul != std::string::npos) {
        return refuse("it holds a NUL byte at offset ", nul);
    }
    if (nestsDeeperThan(text, limits.maxDepth)) {
        return refuse("it nests deeper than ", limits.maxDepth, " levels");
    }
    std::size_t widened = 0;
    const std::optional<std::string> inRange =
        numbersBeyondDouble ? withinDoubleRange(text, widened) : std::nullopt;
    try {
        nlohmann::json value = nlohmann::json::parse(inRange ? *inRange : text);
        if (numbersBeyondDouble) *numbersBeyondDouble = widened;
        return value;
    } catch (const nlohmann::json::parse_error& e) {
        if (faults == JsonFaults::positionOnly) {
            return refuse("it is not valid JSON (at byte ", e.byte, ")");
        }
        return refuse(shortened(e.what()));
    } catch (const nlohmann::json::exception& e) {
        if (faults == JsonFaults::positionOnly) return refuse("it is not valid JSON");
        return refuse(shortened(e.what()));
    }
}

std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& what,
                                        const JsonLimits& limits, JsonFaults faults,
                                        std::size_t* numbersBeyondDouble) {
    std::string why;
    std::optional<nlohmann::json> value =
        decodeJson(text, limits, faults, why, numbersBeyondDouble);
    if (!value) log("Could not decode ", what, ": ", why);
    return value;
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
