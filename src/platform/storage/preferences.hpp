#pragma once
#include <map>
#include <optional>
#include <string>

namespace platform {

class Storage;

// Stored preferences: text values by key, kept in one small JSON object ("preferences.json")
// beside the saves and written the atomic way at every change. A missing value reads as nullopt,
// so it differs from a stored "false". An unreadable or garbage file reads as empty (logged) and
// is replaced at the next write.
class Preferences {
  public:
    static constexpr const char* kFileName = "preferences.json";

    explicit Preferences(Storage& storage);
    ~Preferences();  // uninstalls itself when it is the installed one
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::optional<std::string> get(const std::string& key) const;
    // False when the file could not be written; the values then stay as they were.
    bool set(const std::string& key, const std::string& value);
    bool set(const std::map<std::string, std::string>& values);

  private:
    void load();
    Storage& storage_;
    std::map<std::string, std::string> values_;
};

// The preferences of this run (installed by the app or a test). Throws when none are.
Preferences& preferences();
bool hasPreferences();
Preferences* setPreferences(Preferences* p);

}  // namespace platform
