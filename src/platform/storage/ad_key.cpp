#include "platform/storage/ad_key.hpp"

#include <cstdlib>

#include "platform/core/log.hpp"
#include "platform/storage/json.hpp"
#include "platform/storage/storage.hpp"

namespace platform {
namespace {
// The same rules as a save's: no NUL byte, no deeper nesting than a save may have.
constexpr JsonLimits kLimits{.maxBytes = kMaxAdSettingsBytes, .maxDepth = 16};

std::optional<std::string> keyFromFile(const Storage& documents) {
    FileRead file = documents.readFile(kAdSettingsFile, kMaxAdSettingsBytes);
    if (file.status == FileRead::Status::missing) return std::nullopt;
    if (file.status != FileRead::Status::read) {
        log("Advertising: ", kAdSettingsFile, " cannot be read (", file.reason, "); ignored");
        return std::nullopt;
    }
    return adAppKeyFromText(file.content);
}
}  // namespace

std::optional<std::string> adAppKeyFromText(const std::string& text) {
    // Faults by position only: the parser's messages quote the text around them, which may be
    // the key.
    auto doc = parseJson(text, kAdSettingsFile, kLimits, JsonFaults::positionOnly);
    if (!doc || !doc->is_object()) {
        log("Advertising: ", kAdSettingsFile, " is not a JSON object; ignored");
        return std::nullopt;
    }
    auto it = doc->find("appKey");
    if (it == doc->end() || !it->is_string() || it->get<std::string>().empty()) {
        log("Advertising: ", kAdSettingsFile, " has no text \"appKey\"");
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<std::string> readAdAppKey(const Storage& documents) {
    if (const char* env = std::getenv(kAdKeyVariable); env && *env) {
        log("Advertising: application key found in ", kAdKeyVariable);
        return std::string(env);
    }
    if (auto key = keyFromFile(documents)) {
        log("Advertising: application key found in ", kAdSettingsFile);
        return key;
    }
    log("Advertising: no application key set (", kAdKeyVariable, " or ", kAdSettingsFile, ")");
    return std::nullopt;
}

}  // namespace platform
