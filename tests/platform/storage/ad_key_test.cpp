/*
 * Checks where the advert key is read from, which source wins, and that the key itself stays out
 * of the log. Each test writes a settings file into a temporary folder, reads the key through the
 * storage and then searches the captured lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/storage/ad_key.hpp"
#include "platform/storage/storage.hpp"
#include "support/log_capture.hpp"
#include "temp_folder.hpp"

using namespace platform;

namespace {
const std::string kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
// Differs from the first key, so a result tells which source it came from.
const std::string kOtherKey = "fedcba9876543210fedcba9876543210fedcba9876543210";

struct AdKeyTest : ::testing::Test {
    TempFolder temp;
    Storage store{temp.path()};
    testing_support::LogCapture logs;
    // A variable set on the machine would win over the file, and one left set would reach later
    // tests in the same process.
    void SetUp() override { unsetenv(kAdKeyVariable); }
    void TearDown() override { unsetenv(kAdKeyVariable); }
    bool keyLogged() const {
        for (auto& l : logs.lines()) {
            // 16 characters from the middle are enough, so a key quoted in part is found too.
            if (l.find(kKey.substr(8, 16)) != std::string::npos) return true;
            if (l.find(kOtherKey.substr(8, 16)) != std::string::npos) return true;
        }
        return false;
    }
};
}  // namespace

TEST_F(AdKeyTest, ComesFromTheEnvironmentFirstThenFromAdsJson) {
    EXPECT_EQ(readAdAppKey(store), std::nullopt);
    ASSERT_TRUE(store.write(kAdSettingsFile, R"({"appKey": ")" + kOtherKey + R"("})"));
    EXPECT_EQ(readAdAppKey(store), kOtherKey);
    setenv(kAdKeyVariable, kKey.c_str(), 1);
    EXPECT_EQ(readAdAppKey(store), kKey);
    setenv(kAdKeyVariable, "", 1);  // empty counts as unset
    EXPECT_EQ(readAdAppKey(store), kOtherKey);
    EXPECT_TRUE(logs.contains("found in GLOAMREACH_AD_KEY"));
    EXPECT_TRUE(logs.contains("found in ads.json"));
    EXPECT_FALSE(keyLogged());
}

TEST_F(AdKeyTest, ABadSettingsFileGivesNoKeyAndNeverQuotesIt) {
    const std::vector<std::string> bad{
        R"({"appKey": ")" + kKey,  // cut short: the parser's message would quote the key
        R"({"appKey": 12})",
        R"(["appKey", ")" + kKey + "\"]",
        R"({"key": ")" + kKey + "\"}",
        R"({"appKey": ""})",
        // Read under a save's rules: the whole file counts, and it nests no deeper than a save.
        R"({"appKey": ")" + kKey + "\"}" + std::string("\0junk", 5),
        R"({"appKey": ")" + kKey + R"(", "x": )" + std::string(40, '[') + std::string(40, ']') +
            "}",
        // A settings file far larger than one can be is not read.
        R"({"appKey": ")" + kKey + R"(", "pad": ")" + std::string(kMaxAdSettingsBytes, ' ') + "\"}",
    };
    // In the nested text, 40 lists inside the object make 41 levels. In the last one the padding
    // alone fills the limit, so the text around it takes the file over.
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(store.write(kAdSettingsFile, text));
        EXPECT_EQ(readAdAppKey(store), std::nullopt);
        EXPECT_TRUE(logs.contains("no application key"));
    }
    EXPECT_FALSE(keyLogged());
}
