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

namespace {
// Each value is judged on its own, so nothing one value holds may refuse the whole text: a list
// nests as deep as it likes (no deeper than the file has bytes; the parser and the value's
// release take no stack for it) and a number too large for any number type is still a number.
constexpr JsonLimits kLimits{.maxBytes = Preferences::kMaxBytes,
                             .maxDepth = static_cast<int>(Preferences::kMaxBytes)};
constexpr int kKeptCopies = 5;
constexpr const char* kAsideSuffix = ".bad";
}  // namespace

std::optional<std::map<std::string, std::string>> Preferences::decode(const std::string& text) {
    std::size_t beyondDouble = 0;
    auto doc = parseJson(text, kFileName, kLimits, JsonFaults::quoted, &beyondDouble);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        log("Preferences: ", kFileName, " holds no object");
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (auto& [key, value] : doc->items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            log("Preferences: ignored the value of \"", key, "\" (not text); it reads as unset");
        }
    }
    return values;
}

std::optional<std::string> Preferences::encode(const std::map<std::string, std::string>& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values) doc[k] = v;
    std::optional<std::string> text = encodeJson(doc, 2);
    if (!text) return std::nullopt;
    text->push_back('\n');
    if (text->size() > kMaxBytes) {
        log("Preferences: ", text->size(), " bytes of values are more than ", kFileName,
            " may hold (", kMaxBytes, ")");
        return std::nullopt;
    }
    return text;
}

void Preferences::load() {
    FileRead file = storage_.readFile(kFileName, kMaxBytes);
    if (file.status == FileRead::Status::missing) return;
    std::optional<std::map<std::string, std::string>> values;
    if (file.status == FileRead::Status::read) values = decode(file.content);
    if (values) {
        values_ = std::move(*values);
        return;
    }
    // The settings are gone from this run, but the file is kept for a person to look at.
    const bool read = file.status == FileRead::Status::read;
    const std::string why = read ? "does not decode" : "cannot be read (" + file.reason + ")";
    if (auto aside =
            storage_.keepAsideBeforeReplacing(kFileName, kAsideSuffix, kKeptCopies,
                                              read ? Storage::Aside::copy : Storage::Aside::move)) {
        log("Preferences: ", kFileName, " ", why, "; kept it as ", *aside, " and starting empty");
    } else {
        log("Preferences: ", kFileName, " ", why, " nor could be kept as ", kFileName, kAsideSuffix,
            "; starting empty, and it is not replaced until it can be");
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
    std::optional<std::string> text = encode(next);
    if (!text || !storage_.write(kFileName, *text)) {
        log("Preferences: could not store ", values.size() == 1 ? values.begin()->first : "values");
        return false;
    }
    values_ = std::move(next);
    return true;
}

}  // namespace platform
