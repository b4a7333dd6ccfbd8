#include "platform/storage/ad_key.hpp"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/storage/storage.hpp"

namespace platform {
namespace {
std::optional<std::string> keyFromFile(const Storage& documents) {
    auto text = documents.read(kAdSettingsFile);
    if (!text) return std::nullopt;
    // Not parseJson: its messages quote the text around the fault, which may be the key.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log("Advertising: ", kAdSettingsFile, " is not a JSON object; ignored");
        return std::nullopt;
    }
    auto it = doc.find("appKey");
    if (it == doc.end() || !it->is_string() || it->get<std::string>().empty()) {
        log("Advertising: ", kAdSettingsFile, " has no text \"appKey\"");
        return std::nullopt;
    }
    return it->get<std::string>();
}
}  // namespace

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
