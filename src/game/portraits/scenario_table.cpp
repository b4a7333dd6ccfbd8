/*
 * Turns the scenario file into a table of dialogue lines that callers look up by name. load reads
 * the file and hands its text to fromText, which decodes it, checks each scenario and entry on the
 * way into the map, and last compares the result with the names the game requires. Faults are
 * logged and the sound parts kept, so a caller gets a table back rather than an error and notices
 * a fault only as a lookup that finds nothing.
 */
#include "game/portraits/scenario_table.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

#include "game/portraits/scenario_names.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/json.hpp"
#include "platform/storage/storage.hpp"

namespace game {
namespace {

using nlohmann::json;

// Decoded under the same rules as a save: no NUL byte, no deeper nesting than a save may have.
constexpr platform::JsonLimits kScenarioLimits{.maxBytes = ScenarioTable::kMaxFileBytes,
                                               .maxDepth = 16};

// What is wrong with one line entry, or an empty text when it is sound.
std::string lineProblem(const json& entry) {
    // The object test comes first because the field lookups below rely on it. The first fault
    // found is the one reported; other fields are ignored and empty strings pass.
    if (!entry.is_object()) return "is not an object with \"speaker\" and \"text\"";
    for (const char* field : {"speaker", "text"}) {
        auto it = entry.find(field);
        if (it == entry.end()) return std::string("has no \"") + field + "\"";
        if (!it->is_string()) return std::string("has a \"") + field + "\" that is not a string";
    }
    return {};
}

}  // namespace

std::string ScenarioTable::defaultPath() {
    return std::string(GLOAM_SOURCE_DATA_DIR) + "/scenarios.json";
}

ScenarioTable ScenarioTable::load(const std::string& path) {
    platform::FileRead file = platform::readWholeFile(path, kScenarioLimits.maxBytes);
    if (file.status != platform::FileRead::Status::read) {
        platform::log(path, ": cannot read the scenario file",
                      file.reason.empty() ? std::string() : " (" + file.reason + ")",
                      "; no dialogue will play");
        return {};
    }
    return fromText(file.content, path);
}

ScenarioTable ScenarioTable::fromText(const std::string& text, const std::string& path) {
    ScenarioTable table;
    std::string why;
    std::optional<json> decoded =
        platform::decodeJson(text, kScenarioLimits, platform::JsonFaults::quoted, why);
    if (!decoded) {
        platform::log(path, ": not valid JSON: ", why);
        return table;
    }
    const json& doc = *decoded;
    // A root that is not an object takes end() here, so the test below stops before root is
    // dereferenced.
    auto root = doc.is_object() ? doc.find("scenarios") : doc.end();
    if (root == doc.end() || !root->is_object()) {
        platform::log(path, ": expected an object holding a \"scenarios\" object");
        return table;
    }

    for (const auto& [name, entries] : root->items()) {
        if (!entries.is_array()) {
            platform::log(path, ": scenario \"", name, "\" is not a list of lines; skipped");
            continue;
        }
        std::vector<ScenarioLine> lines;
        lines.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const json& entry = entries[i];
            if (std::string problem = lineProblem(entry); !problem.empty()) {
                platform::log(path, ": scenario \"", name, "\" line ", i + 1, " ", problem,
                              "; skipped");
                continue;
            }
            // lineProblem has shown both fields to be strings, so neither get can fail on a type.
            lines.push_back(
                {entry["speaker"].get<std::string>(), entry["text"].get<std::string>()});
        }
        // True for an empty list and also for one whose entries were all skipped above.
        if (lines.empty()) {
            platform::log(path, ": scenario \"", name, "\" has no lines; skipped");
            continue;
        }
        table.scenarios_.emplace(name, std::move(lines));
    }

    std::ostringstream missing;
    int missingCount = 0;
    // Runs on the finished table, so a required scenario dropped above is logged again here as
    // missing.
    for (std::string_view name : requiredScenarioNames) {
        if (table.find(std::string(name))) continue;
        // The count is read before it goes up: 0 for the first name gives no comma, so two names
        // come out as "a, b".
        missing << (missingCount++ ? ", " : "") << name;
    }
    if (missingCount > 0) {
        platform::log(path, ": ", missingCount,
                      " scenario(s) the game plays are missing: ", missing.str());
    }
    return table;
}

// The pointer leads into the table's own map, so it must not outlive the table.
const std::vector<ScenarioLine>* ScenarioTable::find(const std::string& name) const {
    auto it = scenarios_.find(name);
    return it == scenarios_.end() ? nullptr : &it->second;
}

}  // namespace game
