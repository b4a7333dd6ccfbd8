#include "platform/storage/preferences.hpp"

#include "platform/core/current.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/json.hpp"
#include "platform/storage/storage.hpp"

namespace platform {
namespace {
constinit Current<Preferences> g_preferences{"no preferences are installed"};
}

Preferences& preferences() {
    return g_preferences.get();
}

bool hasPreferences() {
    return g_preferences.has();
}

Preferences* setPreferences(Preferences* p) {
    return g_preferences.set(p);
}

Preferences::Preferences(Storage& storage) : storage_(storage) {
    load();
}

Preferences::~Preferences() {
    g_preferences.uninstall(this);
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
    std::optional<std::string> text = encodeJson(doc, 2);
    if (!text || !storage_.write(kFileName, *text + "\n")) {
        log("Preferences: could not store ", values.size() == 1 ? values.begin()->first : "values");
        return false;
    }
    values_ = std::move(next);
    return true;
}

}  // namespace platform
