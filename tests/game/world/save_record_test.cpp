/*
 * Checks the record a new game starts from, the repair of a loaded record, and the typed readers
 * that the game uses on it. The new-game tests compare the defaults with fixed values. The loading
 * tests mostly damage a copy of those defaults, hand it to completeLoadedRecord, which mends it in
 * place, and then look at the verdict, the mended JSON and the keys that were logged or named. A
 * repair has to settle in one pass, so several tests run it again and expect Intact. The log
 * capture is created before the call whose lines it has to catch.
 */
#include "game/core/save_record.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support/log_capture.hpp"

using game::GameData;
using game::LoadVerdict;
using nlohmann::json;

namespace {

// The 27 number words from which whole families of keys are spelled. Both the words and their
// joined spelling, as in "twentyone", are part of the saved keys.
const std::vector<std::string> kNumberWords = {
    "one",       "two",         "three",      "four",       "five",      "six",         "seven",
    "eight",     "nine",        "ten",        "eleven",     "twelve",    "thirteen",    "fourteen",
    "fifteen",   "sixteen",     "seventeen",  "eighteen",   "nineteen",  "twenty",      "twentyone",
    "twentytwo", "twentythree", "twentyfour", "twentyfive", "twentysix", "twentyseven",
};

// Every key of `section` holds `value`, and the keys are exactly `expected`.
void expectFamily(const json& section, const std::set<std::string>& expected, const json& value) {
    // Values are checked one by one with the key in the message; comparing the key sets afterwards
    // also catches keys that are absent or unexpected, which the loop alone would miss.
    std::set<std::string> keys;
    for (const auto& [key, v] : section.items()) {
        keys.insert(key);
        EXPECT_EQ(v, value) << key;
    }
    EXPECT_EQ(keys, expected);
}

// Joins each prefix to each word. An empty prefix gives the bare words, so {"", "second"} yields
// "one", "secondone" and so on, 2 x 27 = 54 keys.
std::set<std::string> wordsWithPrefixes(std::initializer_list<std::string> prefixes) {
    std::set<std::string> out;
    for (const auto& prefix : prefixes)
        for (const auto& word : kNumberWords) out.insert(prefix + word);
    return out;
}

}  // namespace

TEST(NewGameRecord, StartsTheHeroWhereANewSlotBegins) {
    GameData data = game::makeDefaultGameData();
    // The path is a JSON pointer from the root of the document, which lets one table reach values
    // at different depths.
    struct Case {
        const char* path;
        json value;
    };
    const std::vector<Case> cases = {
        {"/hero/x", 150},
        {"/hero/y", 120},
        {"/hero/health", 169},
        {"/hero/level", 1},
        {"/hero/exp", 10},
        {"/hero/xpToNextLevel", 40},
        {"/hero/coin", 500},
        {"/hero/luck", 7},
        {"/hero/sword/name", "Light Sword"},
        {"/hero/sword/level", 1},
        {"/hero/sword/power", 10},
        {"/hero/armor/name", "Backpack"},
        {"/hero/armor/defense", 9},
        {"/robot/sword/name", "Laser Eye"},
        {"/robot/armor/name", "Titanium"},
        {"/robot/maxHealth", 110},
        {"/mapStage/no", 20},
        {"/mapStage/storyChapter", 1},
        {"/inventory/chili", 2},
        {"/inventory/flower", 3},
        {"/inventory/leaf", 4},
        {"/inventory/vial", 3},
        {"/inventory/gold", 1},
        {"/inventory/amethyst", 0},
        {"/keyItems/circuit", 1},
        {"/keyItems/redRing", 0},
        {"/keyItems/boneSoul", 0},
        {"/extra/potionCapacity", 2},
        {"/extra/potionMaxCapacity", 3},
        {"/extra/openingLocationX", 80},
        {"/extra/driftButtonUnlock", false},
        {"/extra/extra1", 0},
    };
    for (const auto& c : cases) {
        json::json_pointer at(c.path);
        // The check must stop the test here, since at() throws when the path does not exist.
        ASSERT_TRUE(data.doc.contains(at)) << c.path;
        EXPECT_EQ(data.doc.at(at), c.value) << c.path;
    }
    // The number of sections and the sizes of the two item lists are fixed, so an entry added to
    // the defaults without a change here is noticed.
    EXPECT_EQ(data.toJson().size(), game::kGameDataSections.size());
    EXPECT_EQ(data.inventory().size(), 30u);
    EXPECT_EQ(data.keyItems().size(), 7u);

    // Bullet capacity is the robot's charge plus its armour's defence.
    EXPECT_EQ(data.integer("robot", "charge") + data.robot()["armor"]["defense"].get<int>(), 5);
}

TEST(NewGameRecord, EveryStoryLineIsAtItsFirstStep) {
    GameData data = game::makeDefaultGameData();
    const std::vector<std::string> counters = {
        "tutorialStory",
        "blacksmithStory",
        "merchantStory",
        "talentStory",
        "scavengerStory",
        "bloodkingStory",
        "hearthhoarderStory",
        "breadStory",
        "skullStory",
        "emperorStory",
        "darkHunterStory",
        "pandaStory",
        "mrtraderStory",
        "fruitVendorStory",
        "warningStory",
        "blueFireStory",
        "hugeStory",
        "bunnyLady",
        "npc1",
        "npc2",
        "npc3",
    };
    // The fallback of -1 makes an absent counter fail, because no counter starts there.
    for (const auto& key : counters) EXPECT_EQ(data.integer("mapStage", key, -1), 1) << key;
    // 21 counters and 3 other keys make 24, so a new story line must also be added to the list
    // above.
    EXPECT_EQ(data.mapStage().size(), counters.size() + 3);  // plus no, maxMapNo, storyChapter
}

TEST(NewGameRecord, OwnsOnlyTheStartingAbilities) {
    GameData data = game::makeDefaultGameData();
    std::set<std::string> owned;
    for (const auto& [key, value] : data.ability().items()) {
        // Stops at a value of another type, on which get<bool>() would throw.
        ASSERT_TRUE(value.is_boolean()) << key;
        if (value.get<bool>()) owned.insert(key);
    }
    // All 20 abilities are present from the start; the 15 that are not owned are stored as false,
    // not left out.
    EXPECT_EQ(data.ability().size(), 20u);
    EXPECT_EQ(owned, (std::set<std::string>{"combo", "dodge", "healPotion", "laser", "scan"}));
}

TEST(NewGameRecord, EveryPassageBossAndTreasureIsStillThereAndNothingIsVisited) {
    GameData data = game::makeDefaultGameData();

    EXPECT_EQ(data.blockers().size(), 65u);
    for (const auto& [key, value] : data.blockers().items()) EXPECT_EQ(value, true) << key;
    // The total of 65 would not notice a misspelled key, so two of the names are checked as well;
    // the bosses get the same treatment below.
    EXPECT_TRUE(data.flag("blockers", "leftCenterMiddleKey"));
    EXPECT_TRUE(data.flag("blockers", "farRightUpAboveUp"));

    EXPECT_EQ(data.boss().size(), 21u);
    for (const auto& [key, value] : data.boss().items()) EXPECT_EQ(value, true) << key;
    for (const char* boss : {"ballBoss", "bloodKing", "heart", "extraBoss5"})
        EXPECT_TRUE(data.flag("boss", boss)) << boss;

    // Treasures start true, meaning still there, and visited screens start false; each family has
    // 54 keys.
    expectFamily(data.treasure(), wordsWithPrefixes({"", "second"}), true);
    expectFamily(data.whatStage(), wordsWithPrefixes({"", "map"}), false);
}

TEST(NewGameRecord, UpgradeCostsFollowTheBlacksmithsLists) {
    GameData data = game::makeDefaultGameData();
    struct Case {
        const char* owner;
        const char* piece;
        int entry;  // 1-based: the cost of going from this level to the next
        json cost;
    };
    const std::vector<Case> cases = {
        {"hero", "sword", 1, {{"clay", 2}, {"stick", 3}}},
        {"hero", "sword", 5, {{"gem", 2}, {"skull", 6}}},
        {"hero", "armor", 3, {{"silver", 2}, {"feather", 3}}},
        {"hero", "armor", 6, {{"gem", 1}, {"leather", 6}}},
        {"robot", "sword", 1, {{"clay", 1}, {"stick", 2}}},
        {"robot", "sword", 6, {{"spinel", 2}, {"skull", 8}}},
        {"robot", "armor", 4, {{"lithium", 2}, {"feather", 6}}},
        {"robot", "armor", 5, {{"spinel", 1}, {"leather", 6}}},
    };
    for (const auto& c : cases) {
        // Entries count from 1 while the array counts from 0, so entry 5 is read at index 4. The
        // size check comes first and keeps the index inside the list.
        const json& list = data.section(c.owner)[c.piece]["ingredients"];
        ASSERT_EQ(list.size(), 6u) << c.owner << " " << c.piece;
        EXPECT_EQ(list[c.entry - 1], c.cost) << c.owner << " " << c.piece << " " << c.entry;
    }
}

TEST(NewGameRecord, SurvivesTheSaveFileUnchanged) {
    GameData data = game::makeDefaultGameData();
    // Goes through text and back, as a save file does, so a value that does not survive being
    // written and parsed would show up.
    json reread = json::parse(data.toJson().dump());
    EXPECT_EQ(reread, data.toJson());

    testing_support::LogCapture log;
    // A fresh record must count as whole: the same verdict, no change and no log line. Otherwise
    // each load of an untouched save would report a repair.
    EXPECT_EQ(game::completeLoadedRecord(reread), LoadVerdict::Intact);
    EXPECT_EQ(reread, data.toJson());
    EXPECT_TRUE(log.lines().empty());
}

TEST(LoadedRecord, GapsTakeDefaultsWithoutTouchingWhatThePlayerHas) {
    json saved = game::defaultGameDataJson();
    saved["hero"].erase("level");
    saved["hero"]["x"] = "150";          // a string where a number belongs
    saved["hero"]["health"] = 150.5;     // fractional numbers stay as written
    saved["hero"]["coin"] = 1234;        // ... and so do whole ones
    saved["inventory"].erase("chili");   // sold out
    saved["inventory"]["mushroom"] = 7;  // gained later, unknown to the defaults
    saved["boss"]["ballBoss"] = false;   // beaten
    saved["blockers"].erase("ugUpDown");
    saved["hero"]["sword"]["level"] = 4;
    // Index 5 is the sixth and last cost, so the list comes back one entry short; the next line
    // damages an entry inside the list instead.
    saved["hero"]["sword"]["ingredients"].erase(5);
    saved["hero"]["sword"]["ingredients"][0].erase("stick");
    // A null where a sub-record belongs counts as broken, and the whole armor is taken from the
    // defaults.
    saved["robot"]["armor"] = nullptr;
    saved.erase("treasure");
    // Neither this key nor the achievements below are known to the defaults; the repair has to
    // carry them through untouched.
    saved["extra"]["cloudSync"] = {{"lastUpload", 17}};
    saved["achievements"] = {"firstBlood"};

    testing_support::LogCapture log;
    ASSERT_EQ(game::completeLoadedRecord(saved), LoadVerdict::Completed);
    GameData data(saved);

    EXPECT_EQ(data.integer("hero", "level"), 1);
    EXPECT_EQ(data.hero()["x"], 150);
    // The mended value must be a number and not the text "150" that was in the file, or arithmetic
    // on it would fail later.
    EXPECT_TRUE(data.hero()["x"].is_number());
    EXPECT_TRUE(data.hero()["health"].is_number_float());
    EXPECT_DOUBLE_EQ(data.num("hero", "health"), 150.5);
    EXPECT_TRUE(data.hero()["coin"].is_number_integer());
    EXPECT_EQ(data.integer("hero", "coin"), 1234);

    // An absent item means the player has none left. Filling it in from the defaults, as is done
    // for other sections, would hand out 2 chili again on loading.
    EXPECT_FALSE(data.inventory().contains("chili"));
    EXPECT_EQ(data.itemCount("chili"), 0);
    EXPECT_EQ(data.itemCount("mushroom"), 7);
    EXPECT_EQ(data.itemCount("flower"), 3);

    EXPECT_FALSE(data.flag("boss", "ballBoss", true));
    EXPECT_TRUE(data.flag("blockers", "ugUpDown"));
    EXPECT_EQ(data.hero()["sword"]["level"], 4);
    EXPECT_EQ(data.hero()["sword"]["ingredients"].size(), 6u);
    EXPECT_EQ(data.hero()["sword"]["ingredients"][0], (json{{"clay", 2}, {"stick", 3}}));
    EXPECT_EQ(data.robot()["armor"], game::defaultGameDataJson()["robot"]["armor"]);
    EXPECT_EQ(data.treasure(), game::defaultGameDataJson()["treasure"]);

    EXPECT_EQ(data.extra()["cloudSync"], (json{{"lastUpload", 17}}));
    EXPECT_EQ(data.doc["achievements"], json::array({"firstBlood"}));

    // One load gives one log line with all repaired keys in it, down to list positions such as
    // ingredients[5].
    ASSERT_EQ(log.lines().size(), 1u);
    for (const char* key :
         {"hero.level", "hero.x", "blockers.ugUpDown", "hero.sword.ingredients[0].stick",
          "hero.sword.ingredients[5]", "robot.armor", "treasure"})
        EXPECT_TRUE(log.contains(key)) << key << " in: " << log.lines()[0];
    // Values that were left alone must not be named: the sold-out item and the fractional health
    // are both valid.
    EXPECT_FALSE(log.contains("chili"));
    EXPECT_FALSE(log.contains("health"));

    // Once mended, the record is whole: loading it again changes and logs nothing.
    json again = data.toJson();
    log.clear();
    EXPECT_EQ(game::completeLoadedRecord(again), LoadVerdict::Intact);
    EXPECT_EQ(again, data.toJson());
    EXPECT_TRUE(log.lines().empty());
}

TEST(LoadedRecord, MissingOrBrokenSubRecordsAreRebuiltButTheInventoryIsNeverRestocked) {
    // Three kinds of damage at once: a hero with a single field, a section that is a string, and
    // an inventory that is an array. The other sections are absent altogether.
    json saved = {
        {"hero", {{"coin", 42}}},
        {"ability", "laser"},
        {"inventory", {1, 2, 3}},
    };
    testing_support::LogCapture log;
    ASSERT_EQ(game::completeLoadedRecord(saved), LoadVerdict::Completed);
    GameData data(saved);

    EXPECT_EQ(data.integer("hero", "coin"), 42);
    // The one field the hero had is kept, and the gaps around it are filled from a new game.
    EXPECT_EQ(data.integer("hero", "health"), 169);
    EXPECT_EQ(data.ability(), game::defaultGameDataJson()["ability"]);
    EXPECT_EQ(data.blockers(), game::defaultGameDataJson()["blockers"]);
    // The broken inventory becomes an empty object, not the starting one, so gold reads 0 where a
    // new game has 1.
    EXPECT_TRUE(data.inventory().is_object());
    EXPECT_TRUE(data.inventory().empty());
    EXPECT_EQ(data.itemCount("gold"), 0);

    // An inventory that is absent altogether is treated like a broken one and comes back empty.
    json noInventory = game::defaultGameDataJson();
    noInventory.erase("inventory");
    ASSERT_EQ(game::completeLoadedRecord(noInventory), LoadVerdict::Completed);
    EXPECT_EQ(noInventory["inventory"], json::object());
}

// A hand-edited or damaged file may hold numbers no play makes. Every number the game computes
// with is brought into a range where its formulas stay defined, and each one is named; a number
// inside its range, whole or fractional, stays exactly as written.
TEST(LoadedRecord, NumbersBeyondWhatTheFormulasTakeAreClampedAndNamed) {
    constexpr int kAmount = game::kMaxSavedAmount;
    // The pointer is relative to the section. Where saved and loaded are equal, the row expects
    // the value to be kept and nothing to be reported.
    struct Case {
        const char* section;
        json::json_pointer at;
        json saved, loaded;
    };
    // The big values go past both int and 64-bit limits, since the bound has to be applied before
    // any conversion to int. Levels stop at 1 from below, so both -7 and 0.5 give 1. An upgrade
    // cost has a range on both sides of zero, so -4e9 becomes the negative bound.
    const Case cases[] = {
        {"hero", json::json_pointer("/level"), 2147483500, game::kMaxSavedLevel},
        {"hero", json::json_pointer("/level"), 1e308, game::kMaxSavedLevel},
        {"hero", json::json_pointer("/level"), -7, 1},
        {"robot", json::json_pointer("/level"), 0.5, 1},
        {"hero", json::json_pointer("/coin"), 1e308, kAmount},
        {"hero", json::json_pointer("/health"), -1e300, 1},
        {"hero", json::json_pointer("/x"), 9223372036854775807LL, kAmount},
        {"hero", json::json_pointer("/sword/power"), 18446744073709551615ULL, kAmount},
        {"hero", json::json_pointer("/armor/ingredients/2/silver"), -4e9, -kAmount},
        {"robot", json::json_pointer("/charge"), 2147483647, kAmount},
        {"mapStage", json::json_pointer("/tutorialStory"), 2147483647, kAmount},
        {"inventory", json::json_pointer("/gold"), 1e20, kAmount},
        {"inventory", json::json_pointer("/comet"), 5e15, kAmount},  // an item of a later build
        {"extra", json::json_pointer("/loseCount"), 3e9, kAmount},
        // Money, potions and what the hero carries are never below nothing; an item count is
        // whole.
        {"hero", json::json_pointer("/coin"), -99999999999LL, 0},
        {"hero", json::json_pointer("/coin"), -1, 0},
        {"extra", json::json_pointer("/potionCapacity"), -2, 0},
        {"extra", json::json_pointer("/potionMaxCapacity"), -0.5, 0},
        {"inventory", json::json_pointer("/gold"), -5, 0},
        {"inventory", json::json_pointer("/rope"), 2.75, 2},
        {"inventory", json::json_pointer("/comet"), -1e300, 0},
        {"keyItems", json::json_pointer("/boneSoul"), -3, 0},
        // Values no play reaches: a hero saved alive has a whole point of health at least, a max
        // health some room, an armour no negative defence.
        {"hero", json::json_pointer("/health"), -100, 1},
        {"hero", json::json_pointer("/health"), 0, 1},
        {"hero", json::json_pointer("/health"), 0.5, 1},
        {"robot", json::json_pointer("/maxHealth"), 0, 1},
        {"robot", json::json_pointer("/maxHealth"), -110, 1},
        {"hero", json::json_pointer("/armor/defense"), -9, 0},
        {"robot", json::json_pointer("/armor/defense"), -0.5, 0},
        // Inside the ranges: kept as written.
        {"hero", json::json_pointer("/level"), game::kMaxSavedLevel, game::kMaxSavedLevel},
        {"hero", json::json_pointer("/coin"), 123456, 123456},
        {"hero", json::json_pointer("/exp"), 10.25, 10.25},
        {"hero", json::json_pointer("/health"), 1, 1},
        {"hero", json::json_pointer("/health"), 1.5, 1.5},
        {"robot", json::json_pointer("/maxHealth"), 1, 1},
        {"hero", json::json_pointer("/armor/defense"), 0, 0},
        {"hero", json::json_pointer("/coin"), 0, 0},
        {"inventory", json::json_pointer("/gold"), 3.0, 3.0},
    };
    for (const Case& c : cases) {
        // The leading slash of the pointer is dropped, so "/coin" in hero is traced as
        // "hero.coin".
        std::string where = std::string(c.section) + "." + c.at.to_string().substr(1);
        SCOPED_TRACE(where + " = " + c.saved.dump());
        json saved = game::defaultGameDataJson();
        // Writing through the pointer creates a key that is not there yet, which is how "comet"
        // gets into an inventory that has no such item by default.
        saved[c.section][c.at] = c.saved;
        testing_support::LogCapture log;
        std::vector<std::string> named;
        game::completeLoadedRecord(saved, named);
        EXPECT_EQ(saved[c.section][c.at], c.loaded);
        // Whether a report is due follows from the row itself: 2.75 against 2 differs and must be
        // logged and named once, 10.25 against 10.25 must leave both empty.
        const bool clamped = c.saved != c.loaded;
        EXPECT_EQ(log.count("clamped"), clamped ? 1 : 0);
        EXPECT_EQ(named.size(), clamped ? 1u : 0u);
        // The second condition keeps named[0] from being read on an empty vector when the size
        // check above has already failed.
        if (clamped && !named.empty()) {
            EXPECT_TRUE(log.contains(named[0]));
        }
        // Clamped once, the record loads as it stands.
        named.clear();
        EXPECT_EQ(game::completeLoadedRecord(saved, named), LoadVerdict::Intact);
    }
    // The screen number is judged where the screens are known, never clamped here.
    json saved = game::defaultGameDataJson();
    // 1e300 is far outside the bound used for the other numbers, yet the verdict is Intact and the
    // value stays.
    saved["mapStage"]["no"] = 1e300;
    EXPECT_EQ(game::completeLoadedRecord(saved), LoadVerdict::Intact);
    EXPECT_EQ(saved["mapStage"]["no"], 1e300);
}

// An item count of another kind than a number was kept as it stood, unrepaired, and written back
// until a pick-up replaced it. Every reader counts it as none, and so does the repair, naming it.
TEST(LoadedRecord, AnItemCountThatIsNoNumberBecomesNoneAndIsNamed) {
    // One value of each other JSON kind, plus both booleans and the empty string. Even true
    // becomes 0 and is not taken for a count of 1.
    for (const json& odd : {json("ten"), json(nullptr), json::array({3}), json({{"n", 3}}),
                            json(true), json(false), json("")}) {
        SCOPED_TRACE(odd.dump());
        json saved = game::defaultGameDataJson();
        saved["inventory"]["flower"] = odd;
        saved["inventory"]["comet"] = odd;  // an item of a later build, the same
        testing_support::LogCapture log;
        std::vector<std::string> named;
        ASSERT_EQ(game::completeLoadedRecord(saved, named), LoadVerdict::Completed);
        EXPECT_EQ(saved["inventory"]["flower"], 0);
        EXPECT_EQ(saved["inventory"]["comet"], 0);
        // The names follow the order of the keys in the object, which is alphabetical, so comet
        // comes first although it was set second.
        EXPECT_EQ(named, (std::vector<std::string>{"inventory.comet", "inventory.flower"}));
        EXPECT_TRUE(log.contains("inventory.flower"));
        EXPECT_EQ(saved["inventory"]["leaf"], 4);  // the others as they were
        named.clear();
        EXPECT_EQ(game::completeLoadedRecord(saved, named), LoadVerdict::Intact);
    }
}

TEST(LoadedRecord, ATopLevelThatIsNotARecordIsRejected) {
    // The second text holds a proper-looking record inside an array; it is not unwrapped but
    // rejected like the rest.
    for (const char* text : {"[]", "[{\"hero\": {}}]", "42", "\"savefile\"", "null", "true"}) {
        json saved = json::parse(text);
        json before = saved;
        EXPECT_EQ(game::completeLoadedRecord(saved), LoadVerdict::Undecodable) << text;
        // A rejected value is left exactly as it was, so the caller still has what the file said.
        EXPECT_EQ(saved, before) << text;
        // fromJson turns the same value into a new-game record instead of failing.
        EXPECT_EQ(game::fromJson(saved).toJson(), game::defaultGameDataJson()) << text;
    }
}

TEST(GameDataReaders, FallBackInsteadOfThrowingOnOddValues) {
    // Built without the repair pass, so the readers meet the odd values as they are and have to
    // cope on their own.
    GameData data(json{
        {"hero", {{"exp", 12.75}, {"coin", -3}, {"name", "Ziri"}, {"big", 1e12}}},
        {"boss", {{"panda", 1}}},
        {"extra", "not a record"},
    });
    // Reading as an integer cuts the fraction off, 12.75 to 12, while num() returns it whole.
    EXPECT_EQ(data.integer("hero", "exp"), 12);
    EXPECT_DOUBLE_EQ(data.num("hero", "exp"), 12.75);
    EXPECT_EQ(data.integer("hero", "coin"), -3);
    // 1e12 does not fit an int, so the reader stops at the largest one instead of converting out
    // of range.
    EXPECT_EQ(data.integer("hero", "big"), std::numeric_limits<int>::max());
    // A value of the wrong type yields the caller's fallback, just like an absent key or an absent
    // section in the next two checks.
    EXPECT_EQ(data.integer("hero", "name", 5), 5);
    EXPECT_EQ(data.num("hero", "missing", 2.5), 2.5);
    EXPECT_EQ(data.num("nowhere", "x", 9), 9);
    EXPECT_TRUE(data.flag("boss", "panda", true));  // a number is not a flag
    EXPECT_FALSE(data.flag("boss", "huge"));
    // The section itself is a string here, and the reader still falls back without trying to look
    // inside it.
    EXPECT_EQ(data.integer("extra", "potionCapacity", 2), 2);
    EXPECT_EQ(data.itemCount("chili"), 0);

    // Read through a const reference, so that the const accessor is the one tested: it has to give
    // an empty inventory without adding one to the document.
    const GameData& view = data;
    EXPECT_TRUE(view.inventory().empty());
    EXPECT_FALSE(data.doc.contains("inventory"));  // reading does not create

    // Writing, unlike reading, does create: the inventory section appears with its first item.
    data.set("inventory", "chili", 2);
    // Here the section exists but is a string; set() puts a record in its place, so the value can
    // be read back.
    data.set("extra", "potionCapacity", 3);
    EXPECT_EQ(data.itemCount("chili"), 2);
    EXPECT_EQ(data.integer("extra", "potionCapacity"), 3);
}
