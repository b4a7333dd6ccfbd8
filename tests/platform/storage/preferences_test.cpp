#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "platform/storage/json.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/storage.hpp"
#include "support/file_size_limit.hpp"
#include "support/log_capture.hpp"
#include "temp_folder.hpp"

using namespace platform;

namespace {
struct PreferencesTest : ::testing::Test {
    TempFolder temp;
    testing_support::LogCapture logs;
    Storage store{temp.path()};

    void writeRaw(const std::string& text) {
        std::ofstream(temp.path() / Preferences::kFileName, std::ios::binary) << text;
    }
};
}  // namespace

TEST_F(PreferencesTest, ValuesRoundTripAndAMissingValueIsNotFalse) {
    {
        Preferences prefs(store);
        EXPECT_EQ(prefs.get("adConsent"), std::nullopt);
        ASSERT_TRUE(prefs.set("adConsent", "false"));
        ASSERT_TRUE(prefs.set({{"hardModeOn", "true"}, {"adConsent", "true"}}));
        ASSERT_TRUE(prefs.set("empty", ""));
        EXPECT_EQ(prefs.get("adConsent"), "true");
    }
    Preferences again(store);  // read back from the file, as at the next launch
    EXPECT_EQ(again.get("adConsent"), "true");
    EXPECT_EQ(again.get("hardModeOn"), "true");
    EXPECT_EQ(again.get("empty"), "");
    EXPECT_EQ(again.get("missing"), std::nullopt);
    ASSERT_TRUE(again.set("hardModeOn", "false"));
    EXPECT_EQ(Preferences(store).get("hardModeOn"), "false");
    EXPECT_TRUE(logs.lines().empty());
}

// A damaged file is the player's settings in a form we cannot read: kept aside as a save is,
// before the next write replaces it.
TEST_F(PreferencesTest, AGarbageFileReadsAsEmptyAndIsKeptAsideBeforeTheNextWrite) {
    const std::string kept = std::string(Preferences::kFileName) + ".bad";
    const std::string garbage[] = {
        "{\"adConsent\": \"tr",
        "not json at all",
        "[\"true\"]",
        "\"true\"",
        "",
        "\x01\x02\xff",
        std::string("{\"adConsent\": \"true\"}\0{}", 23),
        std::string(20, '[') + std::string(20, ']'),
    };
    for (const std::string& text : garbage) {
        SCOPED_TRACE(text);
        std::filesystem::remove(temp.path() / kept);
        writeRaw(text);
        logs.clear();
        Preferences prefs(store);
        EXPECT_EQ(prefs.get("adConsent"), std::nullopt);
        EXPECT_TRUE(logs.contains("preferences.json.bad"));
        EXPECT_EQ(store.read(kept), text);
        ASSERT_TRUE(prefs.set("hardModeOn", "true"));
        auto doc = parseJson(*store.read(Preferences::kFileName), "rewritten preferences");
        ASSERT_TRUE(doc);
        EXPECT_EQ(*doc, nlohmann::json({{"hardModeOn", "true"}}));
        EXPECT_EQ(store.read(kept), text);
    }
}

// Two short values need little room: a file far larger is not read at all (a gigabyte once took
// seconds and a gigabyte of memory at every launch), nor is anything but a regular file.
TEST_F(PreferencesTest, AFileLargerThanPreferencesCanBeOrNotAFileIsMovedAsideUnread) {
    const std::string kept = std::string(Preferences::kFileName) + ".bad";
    const std::filesystem::path file = temp.path() / Preferences::kFileName;
    // Sound JSON, only too large: a size check before reading is all that refuses it.
    writeRaw("{\"adConsent\": \"true\", \"pad\": \"" + std::string(Preferences::kMaxBytes, ' ') +
             "\"}");
    const auto size = std::filesystem::file_size(file);
    {
        Preferences prefs(store);
        EXPECT_EQ(prefs.get("adConsent"), std::nullopt);
        EXPECT_TRUE(logs.contains("kept it as preferences.json.bad"));
        EXPECT_EQ(std::filesystem::file_size(temp.path() / kept), size);
        EXPECT_TRUE(prefs.set("adConsent", "false"));
    }
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);  // read, it would wait for a writer
    Preferences prefs(store);
    EXPECT_EQ(prefs.get("adConsent"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_fifo(temp.path() / kept));
    EXPECT_TRUE(prefs.set("adConsent", "true"));
    EXPECT_EQ(Preferences(store).get("adConsent"), "true");
}

// Where the damaged file cannot be kept aside (a nearly full disk), it is not replaced either.
TEST_F(PreferencesTest, ADamagedFileThatCannotBeKeptAsideIsNotReplaced) {
    const std::string damaged = "{\"adConsent\": " + std::string(32 * 1024, '9');
    writeRaw(damaged);
    auto nearlyFull = std::make_optional<testing_support::FileSizeLimit>(8 * 1024);
    Preferences prefs(store);
    EXPECT_TRUE(logs.contains("not replaced until it can be"));
    EXPECT_FALSE(prefs.set("adConsent", "true"));
    EXPECT_TRUE(store.read(Preferences::kFileName) == damaged);
    nearlyFull.reset();
    // Room again: the next write keeps the file aside first.
    ASSERT_TRUE(prefs.set("adConsent", "true"));
    EXPECT_TRUE(store.read(std::string(Preferences::kFileName) + ".bad") == damaged);
    EXPECT_EQ(Preferences(store).get("adConsent"), "true");
}

// Each value is read on its own: one that is not text reads as unset, named in the log, and the
// others stay. A number too large for any number type, or a list nested deeper than a save may
// be, once set the whole file aside and lost the hard mode with it.
TEST_F(PreferencesTest, ValuesThatAreNotTextAreSkippedAndTheRestKept) {
    const std::string kept = std::string(Preferences::kFileName) + ".bad";
    const std::string odd[] = {
        "true",
        "5",
        "null",
        "1e400",
        "-1e400",
        std::string(400, '9'),
        "[\"true\"]",
        "{\"value\": \"true\"}",
        std::string(5000, '[') + std::string(5000, ']'),
    };
    for (const std::string& value : odd) {
        SCOPED_TRACE(value.substr(0, 40));
        std::filesystem::remove(temp.path() / kept);
        writeRaw("{\"adConsent\": " + value + ", \"hardModeOn\": \"true\"}");
        logs.clear();
        Preferences prefs(store);
        EXPECT_EQ(prefs.get("adConsent"), std::nullopt);
        EXPECT_EQ(prefs.get("hardModeOn"), "true");
        EXPECT_EQ(logs.count("\"adConsent\""), 1);
        EXPECT_FALSE(std::filesystem::exists(temp.path() / kept));
        // The next write stores the good values and drops the bad one.
        ASSERT_TRUE(prefs.set("other", "x"));
        Preferences again(store);
        EXPECT_EQ(again.get("hardModeOn"), "true");
        EXPECT_EQ(again.get("adConsent"), std::nullopt);
    }
}

TEST_F(PreferencesTest, AFailedWriteReportsFalseAndKeepsTheValuesAsTheyWere) {
    std::ofstream(temp.path() / "a-file") << "x";
    Storage broken(temp.path() / "a-file" / "docs");
    Preferences prefs(broken);
    EXPECT_FALSE(prefs.set("adConsent", "true"));
    EXPECT_EQ(prefs.get("adConsent"), std::nullopt);
    EXPECT_TRUE(logs.contains("could not store adConsent"));

    Preferences good(store);
    ASSERT_TRUE(good.set("adConsent", "false"));
    std::filesystem::create_directory(temp.path() / "blocker");
    Storage blocked(temp.path() / "blocker");
    Preferences stuck(blocked);
    // A folder put in the file's place after the launch: the new file cannot be renamed over it.
    std::filesystem::create_directory(temp.path() / "blocker" / Preferences::kFileName);
    EXPECT_FALSE(stuck.set("adConsent", "true"));
    EXPECT_EQ(stuck.get("adConsent"), std::nullopt);
}

TEST(JsonTest, DecodingNeverThrowsAndNamesWhatFailed) {
    testing_support::LogCapture logs;
    EXPECT_EQ(parseJson(R"({"a": [1, 2]})", "save slot 1"), nlohmann::json({{"a", {1, 2}}}));
    for (const char* bad : {"", "{", "{\"a\": }", "[1, 2", "nul", "{} trailing"}) {
        SCOPED_TRACE(bad);
        logs.clear();
        EXPECT_EQ(parseJson(bad, "save slot 2"), std::nullopt);
        EXPECT_TRUE(logs.contains("save slot 2"));
    }
    // Encoding text that is not valid UTF-8 gives JSON, not an exception.
    std::optional<std::string> text = encodeJson(nlohmann::json{{"name", std::string("Ziri\xff")}});
    ASSERT_TRUE(text);
    EXPECT_TRUE(parseJson(*text, "encoded"));
}

TEST(JsonTest, TextIsDecodedWholeAndWithinItsLimits) {
    testing_support::LogCapture logs;
    const JsonLimits limits{.maxBytes = 64, .maxDepth = 3};
    struct Case {
        std::string text;
        bool decodes;
        const char* why;  // in the log line when it does not
    };
    const Case cases[] = {
        {R"({"a": [[1]]})", true, ""},
        {R"({"a": [[[1]]]})", false, "nests deeper than 3"},
        {R"({"a": "[[[[[[", "b": "\"{{{{"})", true, ""},  // brackets inside text do not nest
        {std::string("{\"a\": 1}\0{\"a\": 2}", 17), false, "NUL byte at offset 8"},
        {std::string("{\"a\0\": 1}", 10), false, "NUL byte at offset 3"},
        {"[" + std::string(70, ' ') + "]", false, "larger than 64 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        logs.clear();
        EXPECT_EQ(parseJson(c.text, "save slot 3", limits).has_value(), c.decodes);
        if (!c.decodes) {
            EXPECT_TRUE(logs.contains("save slot 3")) << testing::PrintToString(logs.lines());
            EXPECT_TRUE(logs.contains(c.why)) << testing::PrintToString(logs.lines());
        }
    }
}

// One number too large for a double once made a whole save undecodable. Where the caller asks, it
// is read as the largest double of its sign and counted; what only looks like one, or is
// malformed, is left as it is.
TEST(JsonTest, ANumberBeyondADoubleIsReadAsTheLargestOne) {
    testing_support::LogCapture logs;
    constexpr double kLargest = std::numeric_limits<double>::max();
    struct Case {
        std::string text;
        std::optional<nlohmann::json> value;
        std::size_t beyond;
    };
    const Case cases[] = {
        {"1e400", kLargest, 1},
        {"-1e400", -kLargest, 1},
        {R"({"a": [1E+309, 2, -9.5e99999999999999999999]})",
         nlohmann::json{{"a", {kLargest, 2, -kLargest}}}, 2},
        {std::string(400, '7'), kLargest, 1},
        {"0.5e310", kLargest, 1},
        {"1.7976931348623157e308", kLargest, 0},
        {"1e-400", 0.0, 0},  // below the smallest: the parser reads it as 0 as it always did
        {"0.000e99999", 0.0, 0},
        {R"(["1e400", "\"1e400"])", nlohmann::json{"1e400", "\"1e400"}, 0},
        // Malformed stays malformed, however large.
        {"01e400", std::nullopt, 0},
        {"1e400.5", std::nullopt, 0},
        {"-e400", std::nullopt, 0},
        {"1.e400", std::nullopt, 0},
        {"[1e400", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::size_t beyond = 99;
        std::optional<nlohmann::json> value =
            parseJson(c.text, "numbers", {}, JsonFaults::quoted, &beyond);
        EXPECT_EQ(value, c.value);
        if (value) {
            EXPECT_EQ(beyond, c.beyond);
        }
        // Asked for nothing, a caller gets the strict reading: such a number is a fault.
        if (c.beyond > 0) {
            EXPECT_EQ(parseJson(c.text, "strict numbers"), std::nullopt);
        }
    }
}

// A file that holds a secret is refused without a word of its text.
TEST(JsonTest, AFaultCanBeReportedByPositionAlone) {
    testing_support::LogCapture logs;
    const std::string text = R"({"appKey": "s3cr3t-k3y)";
    EXPECT_FALSE(parseJson(text, "ads.json", {}, JsonFaults::positionOnly));
    EXPECT_TRUE(logs.contains("ads.json: it is not valid JSON (at byte"));
    EXPECT_FALSE(logs.contains("s3cr3t"));
    EXPECT_FALSE(parseJson(text, "quoted"));
    EXPECT_TRUE(logs.contains("s3cr3t"));  // the ordinary message does quote it
    // ... but not without end: a long damaged string makes no line of its length.
    logs.clear();
    EXPECT_FALSE(parseJson("[\"" + std::string(100000, 'x'), "long"));
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_LT(logs.lines()[0].size(), 1000u);
}

TEST(JsonTest, EncodingRefusesAValueNestedDeeperThanItsLimit) {
    testing_support::LogCapture logs;
    nlohmann::json value = 1;
    for (int i = 0; i < 100000; ++i) value = nlohmann::json::array({std::move(value)});
    EXPECT_EQ(encodeJson(value), std::nullopt);  // dumping it would run out of stack
    EXPECT_TRUE(logs.contains("nests deeper"));

    nlohmann::json shallow = {{"a", {{"b", {1, 2}}}}};
    EXPECT_EQ(encodeJson(shallow, -1, 3), R"({"a":{"b":[1,2]}})");
    EXPECT_EQ(encodeJson(shallow, -1, 2), std::nullopt);
}

TEST_F(PreferencesTest, AccessorsReachTheInstalledOnesUntilTheyGoAway) {
    {
        Preferences prefs(store);
        setStorage(&store);
        setPreferences(&prefs);
        ASSERT_TRUE(preferences().set("adConsent", "true"));
        EXPECT_EQ(storage().read(Preferences::kFileName).has_value(), true);
    }
    EXPECT_FALSE(hasPreferences());
    EXPECT_THROW(preferences(), std::logic_error);
    EXPECT_TRUE(hasStorage());
    setStorage(nullptr);
    EXPECT_THROW(storage(), std::logic_error);
}
