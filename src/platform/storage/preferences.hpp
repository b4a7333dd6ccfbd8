#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace platform {

class Storage;

// Stored preferences: text values by key, kept in one small JSON object ("preferences.json")
// beside the saves and written the atomic way at every change. A missing value reads as nullopt,
// so it differs from a stored "false". Each value is read on its own: one that is not text (a
// number, even 1e400, a flag, a list) is skipped and logged, reads as unset, and the others stay.
// A file that cannot be read (larger than kMaxBytes included) or does not decode to an object
// (not JSON, a NUL byte) reads as empty (logged) and is set aside as "preferences.json.bad"
// (moved or copied, as a save is, the last five kept) before the next write replaces it; while
// it cannot be set aside, no write replaces it.
class Preferences {
  public:
    static constexpr const char* kFileName = "preferences.json";
    // Two short values need little room; a larger file is no file of ours and is not read.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // The values a file's text holds, as a load reads them (values that are not text are skipped,
    // logged); nullopt (logged) when the text does not decode to an object.
    static std::optional<std::map<std::string, std::string>> decode(const std::string& text);
    // The text a write stores for `values`; nullopt (logged) when it would be larger than
    // kMaxBytes, since the next launch would not read it.
    static std::optional<std::string> encode(const std::map<std::string, std::string>& values);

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
