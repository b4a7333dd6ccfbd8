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
    std::string text = encodeJson(nlohmann::json{{"name", std::string("Ziri\xff")}});
    EXPECT_TRUE(parseJson(text, "encoded"));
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
