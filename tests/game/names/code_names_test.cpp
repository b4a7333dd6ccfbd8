/*
 * Scans the game's C++ sources for the sound, music and scenario names they use and checks each
 * against the registries that should hold it. tokenize turns source text into words, string
 * literals and punctuation, namesUsedIn picks the literals that act as names from the tokens
 * before them or from their shape, and collectNames tags each with its file. checkNames then looks
 * the uses up in a Registries snapshot and returns a Verdict with the unknown names and the
 * counts. The first test runs the scanner on made-up text, the second adds the lookup, and the
 * last runs both over src/game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/portraits/scenario_names.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/shell/sound_names.hpp"
#include "support/log_capture.hpp"

// Every sound and scenario the game's code names must exist where it is looked up: a misspelt
// sound is silent and a misspelt scenario shows nothing, and neither fails anywhere else.
namespace {

// The kind picks the registry in checkNames: effects and music have a set each, while a scenario
// must be both in the required names and in the loaded table.
enum class NameKind { Effect, Music, Scenario };

const char* kindName(NameKind k) {
    switch (k) {
        case NameKind::Effect:
            return "sound effect";
        case NameKind::Music:
            return "music stream";
        case NameKind::Scenario:
            return "scenario";
    }
    // Reached only for a value outside the enum. With no default case above, the compiler can warn
    // when a new kind is left out of the switch.
    return "?";
}

// One literal taken as a name, with its line counted from 1. The defaulted equality compares all
// three fields, so the scanner test also fails on a wrong line number.
struct NameUse {
    NameKind kind;
    std::string name;
    int line;
    bool operator==(const NameUse&) const = default;
};

// Text holds a literal's contents without quotes or encoding prefix, so a name can be compared
// with the registries directly.
struct Token {
    enum class Type { Word, String, Punct } type;
    std::string text;
    int line;
};

bool isWordChar(char c) {
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // have for bytes above 0x7F.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The words, string literals and punctuation of C++ source, without comments, character
// literals and numbers (digit separators included). Only as much C++ as finding names needs.
std::vector<Token> tokenize(std::string_view src) {
    std::vector<Token> out;
    int line = 1;
    std::size_t i = 0;
    // Block comments and raw strings are skipped in one jump, so the newlines inside them are
    // added here to keep later line numbers right.
    auto countLines = [&](std::size_t from, std::size_t to) {
        line += static_cast<int>(std::count(src.begin() + from, src.begin() + to, '\n'));
    };
    while (i < src.size()) {
        char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (src.compare(i, 2, "//") == 0) {
            while (i < src.size() && src[i] != '\n') ++i;
        } else if (src.compare(i, 2, "/*") == 0) {
            std::size_t end = src.find("*/", i + 2);
            end = end == std::string_view::npos ? src.size() : end + 2;
            countLines(i, end);
            i = end;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (i < src.size() && (isWordChar(src[i]) || src[i] == '\'' || src[i] == '.')) ++i;
        } else if (isWordChar(c)) {
            std::size_t start = i;
            while (i < src.size() && isWordChar(src[i])) ++i;
            std::string word(src.substr(start, i - start));
            // An encoding prefix directly before a quote is dropped instead of becoming a Word. In
            // stepSound = u8"runStep" the literal must come right after "=", or namesUsedIn would
            // look at the wrong tokens.
            const bool prefix = word == "L" || word == "u" || word == "U" || word == "u8";
            const bool rawPrefix =
                word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R";
            // Raw strings need their own path because quotes and backslashes inside them are
            // ordinary text. Read as a plain literal, R"x(playSound("inRawText"))x" would end at
            // its second quote and leave inRawText outside as a word.
            if (rawPrefix && i < src.size() && src[i] == '"') {
                std::size_t open = src.find('(', i);
                if (open == std::string_view::npos) break;
                // The closing mark is built from the delimiter between the quote and the
                // parenthesis: for R"x( it is )x" and for R"( it is )".
                std::string close = ")" + std::string(src.substr(i + 1, open - i - 1)) + "\"";
                std::size_t end = src.find(close, open);
                end = end == std::string_view::npos ? src.size() : end;
                // Pushed before countLines runs, so a literal spanning lines is reported where it
                // opens.
                out.push_back(
                    {Token::Type::String, std::string(src.substr(open + 1, end - open - 1)), line});
                // An unclosed literal has its end at the end of the source, and adding the mark's
                // length would step past it.
                end = std::min(src.size(), end + close.size());
                countLines(i, end);
                i = end;
            } else if (!(prefix && i < src.size() && (src[i] == '"' || src[i] == '\''))) {
                out.push_back({Token::Type::Word, std::move(word), line});
            }
        } else if (c == '"' || c == '\'') {
            // Character literals take the same path as strings so that '"' does not open a string,
            // but only double-quoted text is kept.
            std::string text;
            std::size_t j = i + 1;
            while (j < src.size() && src[j] != c && src[j] != '\n') {
                // The backslash is dropped and the character after it kept as it is, so an escaped
                // quote does not end the literal. The text is not fully unescaped: \n leaves the
                // letter n.
                if (src[j] == '\\' && j + 1 < src.size()) ++j;
                text += src[j++];
            }
            if (c == '"') out.push_back({Token::Type::String, std::move(text), line});
            i = std::min(src.size(), j + 1);
        } else {
            // "==" and "!=" stay whole so that a comparison is told from an assignment.
            std::size_t n = (src.compare(i, 2, "==") == 0 || src.compare(i, 2, "!=") == 0) ? 2 : 1;
            out.push_back({Token::Type::Punct, std::string(src.substr(i, n)), line});
            i += n;
        }
    }
    return out;
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// What a field or variable of this name holds, judged by its name: `sound`, `deathSound`,
// `whatMusic`, `scenario`, `rareScenario`.
std::optional<NameKind> kindOfField(const std::string& word) {
    // Matching is case-sensitive and on the end of the word: stepSound is an effect, while sounds
    // and soundName are nothing.
    if (word == "sound" || endsWith(word, "Sound")) return NameKind::Effect;
    if (word == "music" || endsWith(word, "Music")) return NameKind::Music;
    if (word == "scenario" || endsWith(word, "Scenario")) return NameKind::Scenario;
    return std::nullopt;
}

bool looksLikeScenarioName(const std::string& s) {
    const std::string_view prefix = "scenario";
    // The bare word "scenario" is refused here, which also guarantees that a character exists at
    // prefix.size() for the next test.
    if (s.size() <= prefix.size() || s.compare(0, prefix.size(), prefix) != 0) return false;
    // A capital or digit must follow the prefix, so scenarioLose1 passes while "scenarios: " and
    // "scenarioist" are taken for ordinary text.
    if (!std::isupper(static_cast<unsigned char>(s[prefix.size()])) &&
        !std::isdigit(static_cast<unsigned char>(s[prefix.size()])))
        return false;
    return std::all_of(s.begin(), s.end(), isWordChar);
}

// The names a source file uses: a literal passed straight to playSound, playMusic or
// startScenario (whatever object they are called on), a literal given to or compared with a
// field named for a sound, a music or a scenario, and any literal shaped like a scenario name
// (the tables that list scenarios among other columns).
std::vector<NameUse> namesUsedIn(std::string_view source) {
    const std::vector<Token> t = tokenize(source);
    std::vector<NameUse> uses;
    // An empty text accepts any token of the type. The index is not checked, so callers test k >=
    // 2 before looking back.
    auto is = [&](std::size_t k, Token::Type type, std::string_view text = {}) {
        return t[k].type == type && (text.empty() || t[k].text == text);
    };
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k].type != Token::Type::String) continue;
        std::optional<NameKind> kind;
        // The literal must directly follow the parenthesis, so only a first argument counts. The
        // object before the call is never looked at, which lets sounds.playSound and
        // audio->playMusic match alike.
        if (k >= 2 && is(k - 1, Token::Type::Punct, "(") && is(k - 2, Token::Type::Word)) {
            const std::string& call = t[k - 2].text;
            if (call == "playSound") kind = NameKind::Effect;
            if (call == "playMusic") kind = NameKind::Music;
            if (call == "startScenario") kind = NameKind::Scenario;
        }
        // Reads the three tokens field, operator, literal: .sound = "wood" gives Effect, while
        // .type = "tree" gives nothing because kindOfField does not know the word.
        if (!kind && k >= 2 && is(k - 2, Token::Type::Word) &&
            (is(k - 1, Token::Type::Punct, "=") || is(k - 1, Token::Type::Punct, "==") ||
             is(k - 1, Token::Type::Punct, "!="))) {
            kind = kindOfField(t[k - 2].text);
        }
        // Shape comes last, as it needs no context. A literal passed to startScenario is already
        // recorded by then, so even one with an unlikely shape gets checked.
        if (!kind && looksLikeScenarioName(t[k].text)) kind = NameKind::Scenario;
        if (kind) uses.push_back({*kind, t[k].text, t[k].line});
    }
    return uses;
}

// A file that cannot be opened gives an empty string and so adds no names.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Located {
    std::string file;
    NameUse use;
};

void collectNames(const std::string& file, std::string_view source, std::vector<Located>& out) {
    // Names are copied into the tokens' own strings, so the results outlive the source text, which
    // may be a temporary.
    for (NameUse& use : namesUsedIn(source)) out.push_back({file, std::move(use)});
}

// Every use under src/game but in the registries themselves.
std::vector<Located> namesUsedByTheGame() {
    const std::filesystem::path root = GLOAM_SOURCE_DIR;
    // A registry's own entries would count as uses that are bound to be found, padding the totals.
    // The match is on the bare file name, whatever the folder.
    const std::set<std::string> registries = {"sound_names.hpp", "sound_names.cpp",
                                              "scenario_names.hpp"};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src/game")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        if (registries.count(entry.path().filename().string())) continue;
        files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<Located> all;
    for (const auto& f : files) {
        const std::string rel = std::filesystem::relative(f, root).generic_string();
        collectNames(rel, readFile(f), all);
    }
    return all;
}

// Where every name is looked up: the sound registry and the shipped scenario table.
struct Registries {
    // Effects and music stay apart, so an effect's name passed to playMusic is reported unless a
    // stream shares it.
    std::set<std::string, std::less<>> effects, musics, required;
    game::ScenarioTable scenarios;

    static Registries shipped() {
        Registries r;
        for (const auto& s : game::soundEffects()) r.effects.emplace(s.name);
        for (const auto& s : game::musicStreams()) r.musics.emplace(s.name);
        for (auto name : game::requiredScenarioNames) r.required.emplace(name);
        // A failed load leaves the table empty, and every scenario would then look unknown. The
        // tests assert that it is not empty before they check names.
        r.scenarios = game::ScenarioTable::load();
        return r;
    }
};

struct Verdict {
    std::vector<std::string> unknown;  // "file:line: kind "name" is not in ..."
    // These count uses, not distinct names, and include the unknown ones; sounds covers effects
    // and music together.
    int sounds = 0, scenarios = 0;
};

Verdict checkNames(const std::vector<Located>& uses, const Registries& r) {
    Verdict v;
    for (const Located& at : uses) {
        const NameUse& u = at.use;
        const std::string where = at.file + ":" + std::to_string(u.line) + ": " + kindName(u.kind) +
                                  " \"" + u.name + "\" ";
        switch (u.kind) {
            case NameKind::Effect:
                ++v.sounds;
                if (!r.effects.count(u.name))
                    v.unknown.push_back(where + "is not in soundEffects()");
                break;
            case NameKind::Music:
                ++v.sounds;
                if (!r.musics.count(u.name))
                    v.unknown.push_back(where + "is not in musicStreams()");
                break;
            case NameKind::Scenario:
                ++v.scenarios;
                // The two scenario lookups are independent, so a name absent from both gives two
                // entries and the messages tell which list lacks it.
                if (!r.required.count(u.name)) {
                    v.unknown.push_back(where + "is not in requiredScenarioNames");
                }
                if (!r.scenarios.find(u.name)) {
                    v.unknown.push_back(where + "is not in scenarios.json");
                }
                break;
        }
    }
    return v;
}

}  // namespace

TEST(CodeNameScan, FindsNamesInCallsTablesAndComparisonsButNotInCommentsOrOtherText) {
    const std::string source = R"src(
// playSound("inAComment") is only talk
/* startScenario("scenarioInABlock")
   spans lines */
const char quote = '"'; int big = 1'000'000; char c = '\'';
w.ctx.sounds.playSound("beep");
ctx.story.startScenario( "scenarioTutorial1" );
audio->playMusic("earth", {.volume = 0.5});
{.type = "tree", .sound = "wood", .rareScenario = "scenarioWarning1b"},
w.screen.whatMusic = "lurking";
if (w.screen.whatMusic == "mystery") {}
{4, "scenarioLose1", 5},
log("scenarios: ", "scenario", "scenarioist");
auto raw = R"x(playSound("inRawText"))x";
const char* escaped = "playSound(\"inText\")";
stepSound = u8"runStep";
playSound(name); startScenario(row.scenario);
)src";
    const std::vector<NameUse> expected = {
        {NameKind::Effect, "beep", 6},
        {NameKind::Scenario, "scenarioTutorial1", 7},
        {NameKind::Music, "earth", 8},
        {NameKind::Effect, "wood", 9},
        {NameKind::Scenario, "scenarioWarning1b", 9},
        {NameKind::Music, "lurking", 10},
        {NameKind::Music, "mystery", 11},
        {NameKind::Scenario, "scenarioLose1", 12},
        {NameKind::Effect, "runStep", 16},
    };
    const auto found = namesUsedIn(source);
    // Stops the test on a different count, since the loop indexes both lists together.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i], expected[i]) << "use " << i << ": " << kindName(found[i].kind) << " "
                                         << found[i].name << " at line " << found[i].line;
    }
}

TEST(CodeNames, AMisspeltNameIsReportedWithItsFileAndLine) {
    testing_support::LogCapture logs;
    const Registries r = Registries::shipped();
    ASSERT_FALSE(r.scenarios.empty()) << "data/scenarios.json did not load";
    const std::string source = R"src(
w.ctx.sounds.playSound("beep");
w.ctx.sounds.playSound("beeep");
w.ctx.sounds.playMusic("earth");
w.ctx.sounds.playMusic("eartth");
w.ctx.story.startScenario("scenarioTutorial1");
w.ctx.story.startScenario("scenarioTutorail1");
)src";
    std::vector<Located> uses;
    collectNames("src/game/made_up.cpp", source, uses);
    const Verdict v = checkNames(uses, r);
    // Four sound calls and two scenario calls are counted, misspelt or not. The three misspelt
    // names give four messages because the scenario fails both lookups.
    EXPECT_EQ(v.sounds, 4);
    EXPECT_EQ(v.scenarios, 2);
    EXPECT_EQ(v.unknown,
              (std::vector<std::string>{
                  "src/game/made_up.cpp:3: sound effect \"beeep\" is not in soundEffects()",
                  "src/game/made_up.cpp:5: music stream \"eartth\" is not in musicStreams()",
                  "src/game/made_up.cpp:7: scenario \"scenarioTutorail1\" is not in "
                  "requiredScenarioNames",
                  "src/game/made_up.cpp:7: scenario \"scenarioTutorail1\" is not in "
                  "scenarios.json",
              }));
}

TEST(CodeNames, EverySoundAndScenarioTheCodeNamesExists) {
    testing_support::LogCapture logs;
    const Registries r = Registries::shipped();
    ASSERT_FALSE(r.scenarios.empty()) << "data/scenarios.json did not load";

    const Verdict v = checkNames(namesUsedByTheGame(), r);
    std::string report;
    // Joins all the messages so that one run shows every unknown name.
    for (const auto& line : v.unknown) report += line + "\n";
    EXPECT_TRUE(v.unknown.empty()) << report;

    // A scan that finds next to nothing has stopped seeing the calls (a rename of the audio or
    // dialogue calls, or names moved into typed constants): teach it the new shape.
    EXPECT_GE(v.sounds, 12) << "sound and music names found in src/game";
    EXPECT_GE(v.scenarios, 40) << "scenario names found in src/game";
}
