#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "game/shell/save_load.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/storage.hpp"
#include "shell_harness.hpp"
#include "support/file_size_limit.hpp"
#include "support/unprivileged.hpp"

namespace {

using game::GameData;
using game::loadGameData;
using game::saveGameData;
using game::SaveVerdict;
using nlohmann::json;

class SaveStore : public shell_test::ShellTest {
  protected:
    std::filesystem::path file(const std::string& name) { return h.dataDir() / name; }
    void writeRaw(const std::string& name, const std::string& text) {
        std::ofstream(file(name), std::ios::binary) << text;
    }
    static GameData recordWithCoins(int coins) {
        GameData d = game::makeDefaultGameData();
        d.set("hero", "coin", coins);
        return d;
    }
};

// `depth` arrays one inside the other around `inner`, as text.
std::string nestedText(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// The same as a value, built without recursion.
json nestedValue(std::size_t depth) {
    json value = 1;
    for (std::size_t i = 0; i < depth; ++i) {
        json outer = json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

TEST_F(SaveStore, EachSlotKeepsItsOwnFileAndAResetRemovesOnlyItsOwn) {
    for (int slot = 1; slot <= 3; ++slot) {
        ASSERT_TRUE(saveGameData(slot, recordWithCoins(100 * slot)));
    }
    ASSERT_TRUE(saveGameData(2, recordWithCoins(999)));  // the second save replaces the first
    for (const char* name : {"savefile_mode1.json", "savefile_mode2.json", "savefile_mode3.json"}) {
        EXPECT_TRUE(std::filesystem::exists(file(name))) << name;
    }
    EXPECT_EQ(loadGameData(1).record.integer("hero", "coin"), 100);
    EXPECT_EQ(loadGameData(2).record.integer("hero", "coin"), 999);
    EXPECT_EQ(loadGameData(3).record.integer("hero", "coin"), 300);

    auto slot3Before = h.readDataFile("savefile_mode3.json");
    game::removeSaveFile(2);
    EXPECT_FALSE(std::filesystem::exists(file("savefile_mode2.json")));
    EXPECT_EQ(h.readDataFile("savefile_mode3.json"), slot3Before);
    EXPECT_EQ(loadGameData(1).record.integer("hero", "coin"), 100);

    h.log().clear();
    game::removeSaveFile(2);  // nothing left to remove: no error
    EXPECT_TRUE(h.log().lines().empty());
    EXPECT_EQ(loadGameData(2).verdict, SaveVerdict::fresh);
    EXPECT_EQ(h.log().count("Save slot 2: no save file yet, a new game starts"), 1);
}

TEST_F(SaveStore, ASlotWithoutAFileStartsAsANewGame) {
    game::LoadedSave loaded = loadGameData(1);
    EXPECT_EQ(loaded.verdict, SaveVerdict::fresh);
    EXPECT_TRUE(loaded.repairedKeys.empty());
    const GameData& d = loaded.record;
    // The normal start of a new game: said as such, never as an error.
    EXPECT_EQ(h.log().count("Save slot 1: no save file yet, a new game starts"), 1);
    EXPECT_FALSE(h.log().contains("Error"));
    EXPECT_FALSE(std::filesystem::exists(file("savefile_mode1.json")));  // not written at once

    EXPECT_EQ(d.integer("hero", "x"), 150);
    EXPECT_EQ(d.integer("hero", "y"), 120);
    EXPECT_EQ(d.integer("mapStage", "no"), 20);
    EXPECT_EQ(d.blockers().size(), 65u);
    EXPECT_EQ(d.treasure().size(), 54u);
    EXPECT_EQ(d.boss().size(), 21u);
    for (const auto* sub : {&d.blockers(), &d.treasure(), &d.boss()}) {
        for (const auto& [key, value] : sub->items()) EXPECT_EQ(value, true) << key;
    }
    json nonZero = json::object();
    for (const auto& [key, value] : d.inventory().items()) {
        if (value != 0) nonZero[key] = value;
    }
    EXPECT_EQ(nonZero, json({{"chili", 2}, {"flower", 3}, {"leaf", 4}, {"vial", 3}, {"gold", 1}}));
    EXPECT_EQ(d.inventory().size(), 30u);
}

TEST_F(SaveStore, AFileThatDoesNotDecodeIsKeptAsideBeforeTheNextSave) {
    struct Case {
        const char* what;
        std::string text;
    };
    std::string whole = game::makeDefaultGameData().toJson().dump();
    // A whole record with one more key, written just before its closing brace.
    auto withKey = [&](const std::string& key, const std::string& value) {
        return whole.substr(0, whole.size() - 1) + ",\"" + key + "\":" + value + "}";
    };
    std::string inInventory = whole;
    inInventory.replace(inInventory.find("\"amethyst\":0"), 13,
                        "\"amethyst\":" + nestedText(20000));
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"hand-edited", "{\"hero\": {\"coin\": 12,}}"},
        {"empty", ""},
        {"not a record", "[1, 2, 3]"},
        {"a bare number", "42"},
        {"junk after a NUL byte", whole + std::string("\0{\"hero\": 1}", 13)},
        {"a NUL byte in a key", withKey(std::string("a\0b", 3), "1")},
        // Encoding either of these recursed until the stack ran out.
        {"nested 100,000 deep in an unknown key", withKey("modded", nestedText(100000))},
        {"nested 20,000 deep in the inventory", inInventory},
        {"nested deeper than a record can be", withKey("modded", nestedText(20))},
        {"larger than a save can be", withKey("modded", "\"" + std::string(5 << 20, 'x') + "\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file("savefile_mode2.json.bad"));
        writeRaw("savefile_mode2.json", c.text);
        h.log().clear();

        game::LoadedSave loaded = loadGameData(2);
        EXPECT_EQ(loaded.verdict, SaveVerdict::damaged);
        const GameData& d = loaded.record;
        EXPECT_TRUE(d.toJson() == game::makeDefaultGameData().toJson());
        // Compared as a whole: a mismatch of megabytes would only flood the report.
        EXPECT_TRUE(h.readDataFile("savefile_mode2.json.bad") == c.text);
        EXPECT_TRUE(h.log().contains("savefile_mode2.json.bad"));

        ASSERT_TRUE(saveGameData(2, d));
        EXPECT_TRUE(h.readDataFile("savefile_mode2.json.bad") == c.text);
        game::LoadedSave again = loadGameData(2);
        EXPECT_EQ(again.verdict, SaveVerdict::loaded);
        EXPECT_TRUE(again.record.toJson() == d.toJson());
    }

    EXPECT_FALSE(std::filesystem::exists(file("savefile_mode1.json.bad")));
}

TEST_F(SaveStore, TheLastFiveDamagedFilesAreKeptNewestFirst) {
    for (int i = 1; i <= 7; ++i) {
        writeRaw("savefile_mode2.json", "{damaged " + std::to_string(i));
        EXPECT_EQ(loadGameData(2).verdict, SaveVerdict::damaged);
        EXPECT_EQ(loadGameData(2).verdict, SaveVerdict::damaged);  // read twice, kept once
        ASSERT_TRUE(saveGameData(2, recordWithCoins(i)));
    }
    EXPECT_EQ(h.readDataFile("savefile_mode2.json.bad"), "{damaged 7");
    for (int back = 1; back <= 4; ++back) {
        EXPECT_EQ(h.readDataFile("savefile_mode2.json.bad." + std::to_string(back)),
                  "{damaged " + std::to_string(7 - back));
    }
    EXPECT_FALSE(std::filesystem::exists(file("savefile_mode2.json.bad.5")));
    EXPECT_EQ(loadGameData(2).record.integer("hero", "coin"), 7);
}

TEST_F(SaveStore, ARepairedFileIsKeptAsItWasBeforeTheFirstSaveOverIt) {
    json doc = recordWithCoins(4321).toJson();
    doc["boss"] = "beaten";  // a section of the wrong type: reset to its defaults
    const std::string original = doc.dump();
    writeRaw("savefile_mode1.json", original);

    game::LoadedSave loaded = loadGameData(1);
    ASSERT_EQ(loaded.verdict, SaveVerdict::repaired);
    EXPECT_TRUE(loaded.repaired("boss"));
    EXPECT_TRUE(h.log().contains("savefile_mode1.json.before-repair"));
    ASSERT_TRUE(saveGameData(1, loaded.record));
    EXPECT_EQ(h.readDataFile("savefile_mode1.json.before-repair"), original);

    // Once: later loads and saves of the mended record keep no more copies.
    EXPECT_EQ(loadGameData(1).verdict, SaveVerdict::loaded);
    ASSERT_TRUE(saveGameData(1, loaded.record));
    EXPECT_EQ(h.readDataFile("savefile_mode1.json.before-repair"), original);
    EXPECT_FALSE(std::filesystem::exists(file("savefile_mode1.json.before-repair.1")));
    // A record that needed no repair keeps none.
    EXPECT_FALSE(std::filesystem::exists(file("savefile_mode2.json.before-repair")));
}

// A file that is there but cannot be read is the player's progress all the same: it is moved
// aside (a rename needs no read permission) and never taken for an empty slot.
TEST_F(SaveStore, AFileThatCannotBeReadIsMovedAsideNotSavedOver) {
    namespace fs = std::filesystem;
    const std::string progress = recordWithCoins(123456).toJson().dump();
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool()> keptAside;  // checked as the test's own user
    };
    const Case cases[] = {
        {"a folder in its place",
         [&] {
             fs::create_directory(file("savefile_mode1.json"));
             writeRaw("savefile_mode1.json/inside", progress);
         },
         [&] { return h.readDataFile("savefile_mode1.json.bad/inside") == progress; }},
        {"a link that leads to itself",
         [&] { fs::create_symlink("savefile_mode1.json", file("savefile_mode1.json")); },
         [&] { return fs::is_symlink(file("savefile_mode1.json.bad")); }},
        {"no permission to read it",
         [&] {
             writeRaw("savefile_mode1.json", progress);
             fs::permissions(file("savefile_mode1.json"), fs::perms::none);
         },
         [&] { return h.readDataFile("savefile_mode1.json.bad") == progress; }},
    };
    // The folder is open to others, so that only the file's own permissions can stop a reader.
    fs::permissions(h.dataDir(), fs::perms::all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file("savefile_mode1.json.bad"));
        c.make();
        h.log().clear();
        {
            testing_support::PermissionsBind bind;
            game::LoadedSave loaded = loadGameData(1);
            EXPECT_EQ(loaded.verdict, SaveVerdict::damaged);
            EXPECT_TRUE(loaded.record.toJson() == game::makeDefaultGameData().toJson());
            EXPECT_EQ(h.log().count("a new game starts"), 0);
            EXPECT_TRUE(h.log().contains("moved it aside as savefile_mode1.json.bad"));
            ASSERT_TRUE(saveGameData(1, recordWithCoins(500)));
        }
        EXPECT_TRUE(c.keptAside());
        EXPECT_EQ(loadGameData(1).record.integer("hero", "coin"), 500);
        fs::remove(file("savefile_mode1.json"));
    }
}

TEST_F(SaveStore, AFileThatCanBeNeitherReadNorMovedIsNeverSavedOver) {
    namespace fs = std::filesystem;
    const std::string progress = recordWithCoins(123456).toJson().dump();
    writeRaw("savefile_mode1.json", progress);
    fs::permissions(file("savefile_mode1.json"), fs::perms::none);
    // In a folder anyone may write to but only an owner may rename in, the player's unreadable
    // file stays where it is.
    fs::permissions(h.dataDir(), fs::perms::all | fs::perms::sticky_bit);
    {
        testing_support::PermissionsBind bind;
        game::LoadedSave loaded = loadGameData(1);
        EXPECT_EQ(loaded.verdict, SaveVerdict::damaged);
        EXPECT_TRUE(h.log().contains("nor moved aside; starting from a new game"));
        h.log().clear();
        EXPECT_FALSE(saveGameData(1, loaded.record));
        EXPECT_TRUE(h.log().contains("not saving over it"));
        EXPECT_EQ(h.log().count("Error: could not open file for writing."), 1);
    }
    fs::permissions(h.dataDir(), fs::perms::owner_all);
    fs::permissions(file("savefile_mode1.json"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(h.readDataFile("savefile_mode1.json"), progress);
    EXPECT_FALSE(fs::exists(file("savefile_mode1.json.bad")));
    // Once it can be read again, it loads as it was.
    EXPECT_EQ(loadGameData(1).record.integer("hero", "coin"), 123456);
}

// On a nearly full disk the copy aside cannot be made while a small save still fits: the file
// that would have been the only copy of the player's progress is then not saved over. The save
// says it failed (the game goes on from memory), and the next one tries the copy again.
TEST_F(SaveStore, WhereTheFileCannotBeKeptAsideFirstTheSlotIsNotSavedOverIt) {
    const std::string padding(100 * 1024, 'p');  // far larger than a new game's save
    json repairable = recordWithCoins(4321).toJson();
    repairable["boss"] = padding;  // not a sub-record: the repair puts the defaults there
    struct Case {
        const char* what;
        std::string text;
        SaveVerdict verdict;
        const char* aside;
    };
    const Case cases[] = {
        {"damaged", "{\"hero\": \"" + padding, SaveVerdict::damaged, "savefile_mode1.json.bad"},
        {"repaired", repairable.dump(), SaveVerdict::repaired, "savefile_mode1.json.before-repair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file(c.aside));
        writeRaw("savefile_mode1.json", c.text);
        h.log().clear();
        game::LoadedSave loaded;
        {
            testing_support::FileSizeLimit nearlyFull(32 * 1024);
            loaded = loadGameData(1);
            EXPECT_EQ(loaded.verdict, c.verdict);
            EXPECT_TRUE(h.log().contains("will not be saved over it"));
            EXPECT_FALSE(saveGameData(1, loaded.record));
            EXPECT_FALSE(saveGameData(1, loaded.record));
            EXPECT_EQ(h.log().count("Error: could not open file for writing."), 2);
        }
        EXPECT_TRUE(h.readDataFile("savefile_mode1.json") == c.text);
        EXPECT_FALSE(std::filesystem::exists(file(c.aside)));
        // Room again: the copy is made first, then the save goes through.
        ASSERT_TRUE(saveGameData(1, loaded.record));
        EXPECT_TRUE(h.readDataFile(c.aside) == c.text);
        EXPECT_EQ(loadGameData(1).verdict, SaveVerdict::loaded);
        std::filesystem::remove(file("savefile_mode1.json"));
    }
}

// A number beyond what a double holds made the whole file undecodable; it is clamped like any
// other absurd number, and the rest of the record is kept along with the file as it was.
TEST_F(SaveStore, ANumberBeyondADoubleIsClampedAndTheRestOfTheRecordKept) {
    constexpr int kAmount = game::kMaxSavedAmount;
    const std::string whole = recordWithCoins(4321).toJson().dump();
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        json::json_pointer at;
        json loaded;
    };
    const Case cases[] = {
        {with("\"health\":169", "\"health\":1e400"), json::json_pointer("/hero/health"), kAmount},
        {with("\"exp\":10", "\"exp\":-1e400"), json::json_pointer("/hero/exp"), -kAmount},
        {with("\"health\":169", "\"health\":-1e400"), json::json_pointer("/hero/health"), 1},
        {with("\"luck\":7", "\"luck\":" + std::string(400, '9')), json::json_pointer("/hero/luck"),
         kAmount},
        {with("\"gold\":1", "\"gold\":1E+999"), json::json_pointer("/inventory/gold"), kAmount},
        // A number the game does not know is kept as near as a number can be.
        {with("\"extra\":{", "\"extra\":{\"modded\":[2e308],"),
         json::json_pointer("/extra/modded/0"), std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.to_string());
        std::filesystem::remove(file("savefile_mode1.json.before-repair"));
        writeRaw("savefile_mode1.json", c.text);
        game::LoadedSave loaded = loadGameData(1);
        ASSERT_EQ(loaded.verdict, SaveVerdict::repaired);
        EXPECT_EQ(loaded.record.toJson()[c.at], c.loaded);
        EXPECT_EQ(loaded.record.integer("hero", "coin"), 4321);
        EXPECT_EQ(h.readDataFile("savefile_mode1.json.before-repair"), c.text);
        ASSERT_TRUE(saveGameData(1, loaded.record));
        EXPECT_EQ(loadGameData(1).verdict, SaveVerdict::loaded);
    }
    // Only where a number stands: the same text inside a string is text.
    writeRaw("savefile_mode1.json", with("\"name\":\"Light Sword\"", "\"name\":\"1e400\""));
    game::LoadedSave named = loadGameData(1);
    EXPECT_EQ(named.verdict, SaveVerdict::loaded);
    EXPECT_EQ(named.record.hero()["sword"]["name"], "1e400");
    // And under the smallest number, it is no number at all.
    writeRaw("savefile_mode1.json", with("\"exp\":10", "\"exp\":1e-400"));
    game::LoadedSave tiny = loadGameData(1);
    EXPECT_EQ(tiny.verdict, SaveVerdict::loaded);
    EXPECT_EQ(tiny.record.num("hero", "exp", -1), 0);
}

TEST_F(SaveStore, ALoadedRecordIsCompletedButTheInventoryIsNeverRestocked) {
    json doc = game::makeDefaultGameData().toJson();
    doc["hero"].erase("level");
    doc["hero"]["coin"] = 777;
    doc["hero"]["luck"] = "lots";  // the wrong type
    doc["inventory"].erase("chili");
    doc["inventory"]["comet"] = 2;  // a key this build does not know
    doc["modded"] = {{"keep", true}};
    writeRaw("savefile_mode1.json", doc.dump());

    game::LoadedSave loaded = loadGameData(1);
    ASSERT_EQ(loaded.verdict, SaveVerdict::repaired);
    GameData* d = &loaded.record;
    EXPECT_EQ(d->hero()["level"], 1);
    EXPECT_EQ(d->hero()["luck"], 7);
    EXPECT_EQ(d->hero()["coin"], 777);
    EXPECT_FALSE(d->inventory().contains("chili"));
    EXPECT_EQ(d->itemCount("chili"), 0);
    EXPECT_EQ(d->inventory()["comet"], 2);
    EXPECT_EQ(d->toJson()["modded"], json({{"keep", true}}));
    EXPECT_EQ(h.log().count("hero.level"), 1);
    EXPECT_FALSE(std::filesystem::exists(file("savefile_mode1.json.bad")));
    // The verdict names what the repair filled or replaced, and nothing it kept.
    EXPECT_TRUE(loaded.repaired("hero.level"));
    EXPECT_TRUE(loaded.repaired("hero.luck"));
    EXPECT_FALSE(loaded.repaired("hero.coin"));
    EXPECT_FALSE(loaded.repaired("inventory.chili"));
    EXPECT_FALSE(loaded.repaired("inventory"));
    EXPECT_EQ(loaded.repairedKeys.size(), 2u);

    // What the game wrote itself loads back exactly.
    ASSERT_TRUE(saveGameData(1, *d));
    h.log().clear();
    game::LoadedSave again = loadGameData(1);
    EXPECT_EQ(again.verdict, SaveVerdict::loaded);
    EXPECT_TRUE(again.repairedKeys.empty());
    EXPECT_EQ(again.record.toJson(), d->toJson());
    EXPECT_TRUE(h.log().lines().empty());
}

// A value no play makes (an item count that is not a number, a hero below no health, armour below
// no defence) loaded as it stood and was written back at the next save. It is repaired as an
// out-of-range number is: to what the game takes it for, named in the log, with the file as it was
// kept once.
TEST_F(SaveStore, AValueNoPlayMakesIsRepairedNamedAndTheFileKeptAsItWas) {
    struct Case {
        json::json_pointer at;
        json saved, loaded;
    };
    const Case cases[] = {
        {json::json_pointer("/inventory/flower"), "3", 0},
        {json::json_pointer("/inventory/flower"), nullptr, 0},
        {json::json_pointer("/inventory/flower"), json::array({3}), 0},
        {json::json_pointer("/inventory/flower"), json({{"count", 3}}), 0},
        {json::json_pointer("/inventory/flower"), true, 0},
        {json::json_pointer("/hero/health"), -100, 1},
        {json::json_pointer("/robot/maxHealth"), 0, 1},
        {json::json_pointer("/hero/armor/defense"), -20, 0},
        {json::json_pointer("/robot/armor/defense"), -4, 0},
    };
    const std::string key = "savefile_mode1.json", kept = key + ".before-repair";
    for (const Case& c : cases) {
        std::string path = c.at.to_string().substr(1);
        std::replace(path.begin(), path.end(), '/', '.');
        SCOPED_TRACE(path + " = " + c.saved.dump());
        std::filesystem::remove(file(kept));
        json doc = recordWithCoins(4321).toJson();
        doc[c.at] = c.saved;
        const std::string original = doc.dump();
        writeRaw(key, original);
        h.log().clear();

        game::LoadedSave loaded = loadGameData(1);
        ASSERT_EQ(loaded.verdict, SaveVerdict::repaired);
        EXPECT_EQ(loaded.record.toJson()[c.at], c.loaded);
        EXPECT_EQ(loaded.repairedKeys, std::vector<std::string>{path});
        EXPECT_TRUE(h.log().contains(path));
        EXPECT_EQ(loaded.record.integer("hero", "coin"), 4321);
        EXPECT_EQ(h.readDataFile(kept), original);
        ASSERT_TRUE(saveGameData(1, loaded.record));
        EXPECT_EQ(loadGameData(1).verdict, SaveVerdict::loaded);
        EXPECT_EQ(h.readDataFile(kept), original);
    }
}

TEST_F(SaveStore, AFailedWriteIsReportedAndLeavesThePreviousFile) {
    ASSERT_TRUE(saveGameData(1, recordWithCoins(5)));

    // A folder in the save file's place: the new content is written but cannot be put there.
    std::filesystem::create_directory(file("savefile_mode3.json"));
    EXPECT_FALSE(saveGameData(3, recordWithCoins(6)));
    EXPECT_EQ(h.log().count("Error: could not open file for writing."), 1);

    // A documents folder that cannot exist (below a plain file): nothing can be opened.
    platform::Storage broken(file("savefile_mode1.json") / "sub");
    platform::Storage* previous = platform::setStorage(&broken);
    EXPECT_FALSE(saveGameData(1, recordWithCoins(7)));
    platform::setStorage(previous);
    EXPECT_EQ(loadGameData(1).record.integer("hero", "coin"), 5);

    EXPECT_TRUE(saveGameData(1, recordWithCoins(8)));
    EXPECT_EQ(loadGameData(1).record.integer("hero", "coin"), 8);
}

TEST_F(SaveStore, ARecordTooDeepToEncodeIsNotSavedAndThePreviousFileStays) {
    ASSERT_TRUE(saveGameData(1, recordWithCoins(5)));
    for (std::size_t depth : {std::size_t{40}, std::size_t{100000}}) {
        GameData deep = recordWithCoins(6);
        deep.toJson()["modded"] = nestedValue(depth);
        h.log().clear();
        EXPECT_FALSE(saveGameData(1, deep)) << depth;
        EXPECT_TRUE(h.log().contains("nests deeper")) << depth;
        EXPECT_EQ(loadGameData(1).record.integer("hero", "coin"), 5) << depth;
    }
    // A modded key at a sound depth is kept.
    GameData modded = recordWithCoins(7);
    modded.toJson()["modded"] = nestedValue(8);
    ASSERT_TRUE(saveGameData(1, modded));
    game::LoadedSave again = loadGameData(1);
    EXPECT_EQ(again.verdict, SaveVerdict::loaded);
    EXPECT_EQ(again.record.toJson(), modded.toJson());
}

TEST_F(SaveStore, PreferencesCountOnlyTrueAsTrueAndTellUnansweredFromNo) {
    struct Case {
        std::optional<std::string> stored;
        bool asFlag;
        std::optional<bool> answered;
    };
    const Case cases[] = {
        {std::nullopt, false, std::nullopt},
        {"true", true, true},
        {"false", false, false},
        {"yes", false, false},
        {"TRUE", false, false},
    };
    for (const Case& c : cases) {
        std::string label = c.stored.value_or("<none>");
        testing_support::TempDir dir("gloam-prefs");
        platform::Storage storage(dir.path());
        platform::Preferences prefs(storage);
        if (c.stored) {
            prefs.set("adConsent", *c.stored);
            prefs.set("hardModeOn", *c.stored);
        }
        platform::Preferences* previous = platform::setPreferences(&prefs);
        EXPECT_EQ(game::getConsentStatus(), c.asFlag) << label;
        EXPECT_EQ(game::readAdConsent(), c.answered) << label;
        EXPECT_EQ(game::loadHardModeSetting(), c.asFlag) << label;
        platform::setPreferences(previous);
    }
}

TEST_F(SaveStore, StoredSettingsAreTheTextOfABooleanAndOutliveAReset) {
    game::storeAdConsent(true);
    game::storeHardModeSetting(false);
    EXPECT_EQ(h.app().preferences().get("adConsent"), "true");
    EXPECT_EQ(h.app().preferences().get("hardModeOn"), "false");
    game::storeAdConsent(false);
    game::storeHardModeSetting(true);
    ASSERT_TRUE(saveGameData(1, game::makeDefaultGameData()));
    game::removeSaveFile(1);

    // A later launch reads them back from the file.
    platform::Preferences reread(h.app().storage());
    EXPECT_EQ(reread.get("adConsent"), "false");
    EXPECT_EQ(reread.get("hardModeOn"), "true");
    EXPECT_FALSE(game::getConsentStatus());
    EXPECT_TRUE(game::loadHardModeSetting());
}

}  // namespace
