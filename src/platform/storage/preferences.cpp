#include "platform/storage/preferences.hpp"

#include <stdexcept>

#include "platform/core/log.hpp"
#include "platform/storage/json.hpp"
#include "platform/storage/storage.hpp"

namespace platform {
namespace {
Preferences* g_preferences = nullptr;
}

Preferences& preferences() {
    if (!g_preferences) throw std::logic_error("no preferences are installed");
    return *g_preferences;
}

bool hasPreferences() {
    return g_preferences != nullptr;
}

Preferences* setPreferences(Preferences* p) {
    Preferences* old = g_preferences;
    g_preferences = p;
    return old;
}

Preferences::Preferences(Storage& storage) : storage_(storage) {
    load();
}

Preferences::~Preferences() {
    if (g_preferences == this) g_preferences = nullptr;
}

void Preferences::load() {
    auto text = storage_.read(kFileName);
    if (!text) return;
    auto doc = parseJson(*text, kFileName);
    if (!doc || !doc->is_object()) {
        if (doc)
            log("Preferences: ", kFileName, " holds no object; starting empty");
        else
            log("Preferences: ", kFileName, " is unreadable; starting empty");
        return;
    }
    for (auto& [key, value] : doc->items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            log("Preferences: ignored the value of \"", key, "\" (not text)");
        }
    }
}

std::optional<std::string> Preferences::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool Preferences::set(const std::string& key, const std::string& value) {
    return set(std::map<std::string, std::string>{{key, value}});
}

bool Preferences::set(const std::map<std::string, std::string>& values) {
    auto next = values_;
    for (auto& [k, v] : values) next[k] = v;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : next) doc[k] = v;
    if (!storage_.write(kFileName, encodeJson(doc, 2) + "\n")) {
        log("Preferences: could not store ", values.size() == 1 ? values.begin()->first : "values");
        return false;
    }
    values_ = std::move(next);
    return true;
}

}  // namespace platform
