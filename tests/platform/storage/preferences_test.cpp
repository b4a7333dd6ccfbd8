#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/storage/json.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/storage.hpp"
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

TEST_F(PreferencesTest, AGarbageFileReadsAsEmptyIsLoggedAndIsReplacedAtTheNextWrite) {
    for (const char* garbage : {"{\"adConsent\": \"tr", "not json at all", "[\"true\"]", "\"true\"",
                                "", "\x01\x02\xff"}) {
        SCOPED_TRACE(garbage);
        writeRaw(garbage);
        logs.clear();
        Preferences prefs(store);
        EXPECT_EQ(prefs.get("adConsent"), std::nullopt);
        EXPECT_TRUE(logs.contains("preferences.json"));
        ASSERT_TRUE(prefs.set("hardModeOn", "true"));
        auto text = store.read(Preferences::kFileName);
        auto doc = parseJson(*text, "rewritten preferences");
        ASSERT_TRUE(doc);
        EXPECT_EQ(*doc, nlohmann::json({{"hardModeOn", "true"}}));
    }
}

TEST_F(PreferencesTest, ValuesThatAreNotTextAreSkippedAndTheRestKept) {
    writeRaw(R"({"adConsent": "true", "hardModeOn": true, "volume": 5})");
    Preferences prefs(store);
    EXPECT_EQ(prefs.get("adConsent"), "true");
    EXPECT_EQ(prefs.get("hardModeOn"), std::nullopt);
    EXPECT_TRUE(logs.contains("\"hardModeOn\""));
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
    std::filesystem::create_directory(temp.path() / "blocker" / Preferences::kFileName);
    Preferences stuck(blocked);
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
