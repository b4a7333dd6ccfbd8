#include "game/portraits/scenario_table.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "support/log_capture.hpp"

namespace {

namespace fs = std::filesystem;

// A scenario file of its own in a fresh temporary folder, removed afterwards.
class ScenarioFile : public testing::Test {
  protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("gloam_scenarios_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string write(const std::string& content) {
        std::string path = (dir_ / "scenarios.json").string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    fs::path dir_;
    testing_support::LogCapture log_;
};

TEST_F(ScenarioFile, KeepsTheGoodLinesAndNamesEveryBadOne) {
    const std::string path = write(R"({"scenarios": {
        "scenarioMerchant1": [
            {"speaker": "Merchant", "text": "Welcome!"},
            {"speaker": "Merchant"},
            {"speaker": 7, "text": "Seven?"},
            "just words",
            {"speaker": "Hero", "text": "Hello."}
        ],
        "scenarioGrandma": {"speaker": "Grandma", "text": "Not in a list."},
        "scenarioRope": [{"text": "No speaker."}],
        "scenarioOpal": [],
        "scenarioRuby": [{"speaker": "Narrator", "text": ""}]
    }})");
    game::ScenarioTable table = game::ScenarioTable::load(path);

    const auto* merchant = table.find("scenarioMerchant1");
    ASSERT_NE(merchant, nullptr);
    ASSERT_EQ(merchant->size(), 2u);
    EXPECT_EQ((*merchant)[0].speaker, "Merchant");
    EXPECT_EQ((*merchant)[0].text, "Welcome!");
    EXPECT_EQ((*merchant)[1].speaker, "Hero");
    EXPECT_EQ((*merchant)[1].text, "Hello.");
    // A line may be said by someone without a portrait, and may be empty.
    ASSERT_NE(table.find("scenarioRuby"), nullptr);
    EXPECT_EQ(table.find("scenarioRuby")->at(0).text, "");
    // A scene with nothing left to say is as good as missing.
    EXPECT_EQ(table.find("scenarioGrandma"), nullptr);
    EXPECT_EQ(table.find("scenarioRope"), nullptr);
    EXPECT_EQ(table.find("scenarioOpal"), nullptr);
    EXPECT_EQ(table.size(), 2u);

    for (const char* expected : {
             "\"scenarioMerchant1\" line 2 has no \"text\"",
             "\"scenarioMerchant1\" line 3 has a \"speaker\" that is not a string",
             "\"scenarioMerchant1\" line 4 is not an object",
             "\"scenarioGrandma\" is not a list of lines",
             "\"scenarioRope\" line 1 has no \"speaker\"",
             "\"scenarioRope\" has no lines",
             "\"scenarioOpal\" has no lines",
         }) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(log_.contains(expected));
        // Every complaint says which file it is about.
        for (const std::string& line : log_.lines()) {
            if (line.find(expected) != std::string::npos) {
                EXPECT_EQ(line.rfind(path, 0), 0u);
            }
        }
    }
    // The good lines pass quietly.
    EXPECT_FALSE(log_.contains("\"scenarioMerchant1\" line 1 "));
    EXPECT_FALSE(log_.contains("\"scenarioMerchant1\" line 5 "));
    EXPECT_FALSE(log_.contains("\"scenarioRuby\""));
    // The scenes the game needs and does not find are listed once, by name.
    EXPECT_EQ(log_.count("scenario(s) the game plays are missing"), 1);
    EXPECT_TRUE(log_.contains("scenarioTutorial1, "));
    EXPECT_TRUE(log_.contains("scenarioGrandma"));
}

TEST_F(ScenarioFile, AFileThatCannotBeUsedGivesAnEmptyTableAndSaysWhy) {
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file at all
        const char* logged;
    } cases[] = {
        {"missing", nullptr, "cannot read the scenario file"},
        {"truncated", R"({"scenarios": {"scenarioRope": [)", "not valid JSON"},
        {"not JSON", "speaker: Hero", "not valid JSON"},
        {"bad UTF-8",
         "{\"scenarios\": {\"scenarioRope\": [{\"speaker\": \"Hero\", "
         "\"text\": \"\xC3\x28\"}]}}",
         "not valid JSON"},
        {"a list", R"([{"speaker": "Hero", "text": "Hi"}])", "holding a \"scenarios\" object"},
        {"no scenarios", R"({"scenes": {}})", "holding a \"scenarios\" object"},
        {"scenarios not an object", R"({"scenarios": [1, 2]})", "holding a \"scenarios\" object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        std::string path = c.content ? write(c.content) : (dir_ / "absent.json").string();
        game::ScenarioTable table = game::ScenarioTable::load(path);
        EXPECT_TRUE(table.empty());
        EXPECT_EQ(table.find("scenarioRope"), nullptr);
        ASSERT_EQ(log_.lines().size(), 1u) << "one clear line, not one per missing scene";
        EXPECT_EQ(log_.lines()[0].rfind(path + ": ", 0), 0u) << log_.lines()[0];
        EXPECT_NE(log_.lines()[0].find(c.logged), std::string::npos) << log_.lines()[0];
    }
}

// The scenario file is read whole only when it is a regular file of a sound size: one of
// gigabytes, or a named pipe in its place, must not stop the game at its start.
TEST_F(ScenarioFile, AFileTooLargeOrNotAFileIsNotRead) {
    const std::string big = write(R"({"scenarios": {}})");
    fs::resize_file(big, (std::size_t{4} << 20) + 1);  // sparse: no room taken
    const std::string pipe = (dir_ / "pipe.json").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const auto& [path, why] :
         {std::pair{big, "bytes"}, std::pair{pipe, "not a regular file"}}) {
        SCOPED_TRACE(path);
        log_.clear();
        EXPECT_TRUE(game::ScenarioTable::load(path).empty());
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_NE(log_.lines()[0].find("cannot read the scenario file"), std::string::npos);
        EXPECT_NE(log_.lines()[0].find(why), std::string::npos) << log_.lines()[0];
    }
}

// The parser stops at a NUL byte and takes what follows for absent; the whole file counts.
TEST_F(ScenarioFile, AFileWithANulByteIsNotTakenForTheTextBeforeIt) {
    const std::string good =
        R"({"scenarios": {"scenarioRope": [{"speaker": "Hero", "text": "R"}]}})";
    const std::string path = write(good + std::string("\0{\"scenarios\": 7}", 17));
    EXPECT_TRUE(game::ScenarioTable::load(path).empty());
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("NUL byte at offset " + std::to_string(good.size())),
              std::string::npos)
        << log_.lines()[0];
}

TEST_F(ScenarioFile, ASyntaxErrorIsReportedWithItsPlace) {
    const std::string path = write(
        "{\"scenarios\": {\n  \"scenarioRope\": [\n    {\"speaker\": "
        "\"Hero\" \"text\": \"Rope.\"}\n  ]\n}}\n");
    EXPECT_TRUE(game::ScenarioTable::load(path).empty());
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("line 3"), std::string::npos) << log_.lines()[0];
}

}  // namespace
