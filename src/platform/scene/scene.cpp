/*
 * Reads scene parameters by key, converting between some of the stored types and giving the
 * fallback when the key is absent or its type does not convert.
 */
#include "platform/scene/scene.hpp"

namespace platform {

int SceneParams::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* d = std::get_if<double>(&it->second)) return static_cast<int>(*d);
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return fallback;
}

double SceneParams::getDouble(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    // A stored bool ends here, although getInt would turn it into 1 or 0.
    return fallback;
}

bool SceneParams::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    // Any number but 0 is true; a stored double gives the fallback.
    if (auto* i = std::get_if<int>(&it->second)) return *i != 0;
    return fallback;
}

std::string SceneParams::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

}  // namespace platform
