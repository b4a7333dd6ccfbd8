#pragma once
#include <optional>
#include <string>

namespace platform {

class Storage;

// The advertising service's application key, a setting of the installation: the environment
// variable GLOAMREACH_AD_KEY, else "appKey" in the file "ads.json" of the documents directory.
// The key itself is never logged; only whether one was found.
inline constexpr const char* kAdKeyVariable = "GLOAMREACH_AD_KEY";
inline constexpr const char* kAdSettingsFile = "ads.json";
std::optional<std::string> readAdAppKey(const Storage& documents);

}  // namespace platform
