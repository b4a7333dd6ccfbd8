#pragma once
#include <cstddef>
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
// A small settings file: a larger one is not read.
inline constexpr std::size_t kMaxAdSettingsBytes = 64 * 1024;
// The key that the text of "ads.json" holds; nullopt (logged, never quoting the text) when it is
// no JSON object with a non-empty text "appKey".
std::optional<std::string> adAppKeyFromText(const std::string& text);

}  // namespace platform
