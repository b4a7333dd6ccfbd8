#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// One line of a dialogue scene: who says it (a portrait key, or any other name for a line without
// a portrait) and the words as they are typed into the box.
struct ScenarioLine {
    std::string speaker;
    std::string text;
};

// The game's dialogue scenes by name, read from a JSON file of the form
//   {"scenarios": {"scenarioTutorial1": [{"speaker": "Hero", "text": "..."}, ...], ...}}
// Read once and never changed afterwards.
class ScenarioTable {
  public:
    // data/scenarios.json of the source tree this build was made from (tests and tools read the
    // shipped texts there; the game reads them from the data folder it finds at start-up).
    static std::string defaultPath();
    // The texts of the whole game fill some tens of kilobytes; a file far larger is not read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    // Reads and checks the file: only a regular file of at most kMaxFileBytes, decoded under a
    // save's rules (no NUL byte, no deep nesting). Every problem is logged with the file's path,
    // the scenario's name and the line's number (from 1): a bad line is left out of its scenario, a
    // scenario left with no lines is left out of the table, and an unreadable or malformed file
    // gives an empty table. Scenarios the game needs but the file lacks are listed in one log line.
    static ScenarioTable load(const std::string& path = defaultPath());
    // The same checks on text already read; `path` names it in the log lines.
    static ScenarioTable fromText(const std::string& text, const std::string& path);

    // The lines of `name`, or nullptr when the table has no such scenario.
    const std::vector<ScenarioLine>* find(const std::string& name) const;
    std::size_t size() const { return scenarios_.size(); }
    bool empty() const { return scenarios_.empty(); }

  private:
    std::unordered_map<std::string, std::vector<ScenarioLine>> scenarios_;
};

}  // namespace game
