#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bot {

// The value at `table.key` of a save record, where the key may go down into a record of the
// table ("armor.level" of "robot"); nullptr when anything on the way is missing.
inline const nlohmann::json* saveField(const nlohmann::json& record, std::string_view table,
                                       std::string_view key) {
    const nlohmann::json* at = &record;
    auto step = [&at](std::string_view name) {
        if (!at->is_object()) return false;
        auto it = at->find(std::string(name));
        if (it == at->end()) return false;
        at = &*it;
        return true;
    };
    if (!step(table)) return nullptr;
    while (true) {
        const std::size_t dot = key.find('.');
        if (!step(key.substr(0, dot))) return nullptr;
        if (dot == std::string_view::npos) return at;
        key.remove_prefix(dot + 1);
    }
}

// A number there, or `fallback`.
inline double saveNumber(const nlohmann::json& record, std::string_view table, std::string_view key,
                         double fallback = 0) {
    const nlohmann::json* v = saveField(record, table, key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

}  // namespace bot
