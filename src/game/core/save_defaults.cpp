// A new game's save record. Families of keys that share one value (blockers, bosses, the campfire
// and visited flags, the treasure boxes) are listed by name once and expanded here.
#include <string>

#include "game/core/save_record.hpp"

namespace game {
namespace {

using nlohmann::json;

// Campfires, visited screens and treasure boxes are keyed by the number of their screen in words.
constexpr std::array<std::string_view, 27> kNumberWords = {
    "one",       "two",         "three",      "four",       "five",      "six",         "seven",
    "eight",     "nine",        "ten",        "eleven",     "twelve",    "thirteen",    "fourteen",
    "fifteen",   "sixteen",     "seventeen",  "eighteen",   "nineteen",  "twenty",      "twentyone",
    "twentytwo", "twentythree", "twentyfour", "twentyfive", "twentysix", "twentyseven",
};

// These become number keys of `mapStage`. A name added here reaches an older save at 1 when
// completeLoadedRecord fills what is missing; a renamed one also starts again at 1, while the old
// key stays in the file unread by the completion.
constexpr std::array<std::string_view, 21> kStoryCounters = {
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

// Each key equals that boss's type string; the extraBoss keys are kept for the file only.
constexpr std::array<std::string_view, 21> kBosses = {
    "ballBoss",  "medium",  "wizard",    "guardian",   "warlock",    "mediumGreen", "caged",
    "bloodKing", "emperor", "tarnished", "panda",      "darkHunter", "huge",        "scavenger",
    "ancient",   "heart",   "extraBoss", "extraBoss2", "extraBoss3", "extraBoss4",  "extraBoss5",
};

// A passage is named by its screen's place in the world and the side it closes; a name ending in
// Key waits for a key item.
constexpr std::array<std::string_view, 65> kBlockers = {
    "leftCenterDown",
    "leftCenterRight",
    "leftCenterMiddle",
    "leftCenterMiddleKey",
    "centerCenterUp",
    "centerCenterDown",
    "downCenterUp",
    "upCenterDown",
    "upCenterDownKey",
    "upCenterMiddle",
    "upCenterLeft",
    "rightUpMiddle",
    "rightUpMiddleKey",
    "rightUpDown",
    "leftUpUp",
    "leftUpLeft",
    "leftUpDown",
    "leftUpAboveLeft",
    "leftUpAboveUp",
    "centerUpAboveUp",
    "centerUpAboveUpRight",
    "rightUpAboveMiddle",
    "rightUpAboveDown",
    "ugUpLeft",
    "ugUpDown",
    "ugDownDown",
    "ugDownMiddle",
    "ugDownRight",
    "ugDownLeft",
    "rightCenterRight",
    "rightCenterDown",
    "farRightDownLeft",
    "farRightDownUp",
    "farRightUpDown",
    "farRightUpDownKey",
    "farRightUpLeft",
    "farRightUpMiddle",
    "ugRightLeft",
    "ugRightUp",
    "ugRightDown",
    "leftDownRight",
    "leftDownDown",
    "rightDownLeft",
    "rightDownRight",
    "ugLeftLeft",
    "ugLeftRight",
    "ugUpLeftMiddle",
    "leftLeftRight",
    "leftLeftLeft",
    "leftLeftUpLeft",
    "leftLeftUpRight",
    "leftLeftUpDown",
    "leftLeftUpAboveLeft",
    "leftLeftUpAboveUp",
    "leftLeftUpAboveUpKey",
    "farRightCenterDown",
    "farRightDownLeftKey",
    "farRightCenterRight",
    "ugUpDownKey",
    "ugDownMiddleKey",
    "ugLeftLeftKey",
    "leftLeftUpLeftKey",
    "leftLeftUpAboveLeftKey",
    "farRightUpLeftKey",
    "farRightUpAboveUp",
};

// One boolean per key, named prefix + key: "map" and "one" give "mapone". Starting from
// json::object() makes an empty list yield {} rather than null, so the result is still a section
// that completeFrom can walk by key.
template <std::size_t N>
json flags(const std::array<std::string_view, N>& keys, std::string_view prefix, bool value) {
    json out = json::object();
    for (std::string_view key : keys) out[std::string(prefix) + std::string(key)] = value;
    return out;
}

// The same expansion for integers, without a prefix. Any number in a save counts as the same kind
// as these, so a saved 2.5 is kept where the default is 1.
template <std::size_t N>
json numbers(const std::array<std::string_view, N>& keys, int value) {
    json out = json::object();
    for (std::string_view key : keys) out[std::string(key)] = value;
    return out;
}

// Entry L of `ingredients` is what upgrading from level L to L+1 costs (material -> quantity).
// Level 6 is the highest, so entry 6 is never consulted.
json equipment(std::string_view name, std::string_view statKey, int stat, json ingredients) {
    // `statKey` names the one field that differs between pieces: "power" with 10 gives {"power":
    // 10}, "defense" with 9 gives {"defense": 9}. kFloors finds the armour value by its full path,
    // such as hero.armor.defense, so the spelling matters there too.
    return {{"name", name},
            {"level", 1},
            {std::string(statKey), stat},
            {"ingredients", std::move(ingredients)}};
}

// The result is both a new game's record and the template that loaded saves are completed from, so
// the kind of each value is a rule as well: a saved value of another kind is replaced by the one
// here. Changing a number does not alter saves that already hold one. Defaults are copied in
// without passing clampNumber, so they must lie within the ranges of ruleOf themselves.
json buildDefaults() {
    // The recipes are completed by position, then by material. A material added to an entry is
    // therefore added to the same entry of an older save, and one removed here stays in that save.
    json hero = {
        {"x", 150},
        {"y", 120},
        {"health", 169},
        {"charge", 10},
        {"level", 1},
        {"luck", 7},
        {"maxLevelPoints", 30},
        {"levelPoints", 30},
        {"exp", 10},
        {"xpToNextLevel", 40},
        {"coin", 500},
        {"talentPoints", 10},
        {"sword", equipment("Light Sword", "power", 10,
                            json::array({
                                {{"clay", 2}, {"stick", 3}},
                                {{"iron", 3}, {"coal", 5}},
                                {{"silver", 3}, {"rock", 4}},
                                {{"lithium", 3}, {"bone", 5}},
                                {{"gem", 2}, {"skull", 6}},
                                {{"gem", 2}, {"skull", 8}},
                            }))},
        {"armor", equipment("Backpack", "defense", 9,
                            json::array({
                                {{"clay", 1}, {"cotton", 2}},
                                {{"iron", 2}, {"cotton", 4}},
                                {{"silver", 2}, {"feather", 3}},
                                {{"lithium", 2}, {"feather", 5}},
                                {{"gem", 1}, {"leather", 5}},
                                {{"gem", 1}, {"leather", 6}},
                            }))},
    };

    // Same shape as the hero's equipment, with its own stats. Completion keeps level and maxHealth
    // at 1 or more and armour defense at 0 or more, but health has no such floor and may be loaded
    // as 0 or less.
    json robot = {
        {"x", 150},
        {"y", 150},
        {"str", 10},
        {"def", 10},
        {"power", 10},
        {"spd", 10},
        {"gear", 10},
        {"luck", 4},
        {"maxHealth", 110},
        {"health", 110},
        {"level", 1},
        {"charge", 4},
        {"maxLevelPoints", 30},
        {"levelPoints", 30},
        {"exp", 10},
        {"talentPoints", 10},
        {"sword", equipment("Laser Eye", "power", 10,
                            json::array({
                                {{"clay", 1}, {"stick", 2}},
                                {{"iron", 3}, {"coal", 5}},
                                {{"silver", 3}, {"rock", 4}},
                                {{"lithium", 3}, {"bone", 5}},
                                {{"spinel", 2}, {"skull", 6}},
                                {{"spinel", 2}, {"skull", 8}},
                            }))},
        {"armor", equipment("Titanium", "defense", 1,
                            json::array({
                                {{"clay", 1}, {"cotton", 2}},
                                {{"iron", 2}, {"cotton", 4}},
                                {{"silver", 2}, {"feather", 3}},
                                {{"lithium", 2}, {"feather", 6}},
                                {{"spinel", 1}, {"leather", 6}},
                                {{"spinel", 1}, {"leather", 6}},
                            }))},
    };

    // A new game owns the combo, the dodge, the heal potion, the laser and the scan.
    json ability = {
        {"combo", true},        {"comboLv2", false},    {"dodge", true},
        {"run", false},         {"deflect", false},     {"deflectLv2", false},
        {"hook", false},        {"hookLv2", false},     {"bomb", false},
        {"bombLv2", false},     {"healPotion", true},   {"healPotionLv2", false},
        {"laser", true},        {"beam", false},        {"scan", true},
        {"freeze", false},      {"freezeLv2", false},   {"teleport", false},
        {"teleportLv2", false}, {"extraPotion", false},
    };

    // A new game starts on screen 20 with every story line at its first step.
    json mapStage = numbers(kStoryCounters, 1);
    // ruleOf exempts this number from clamping, so a loaded screen number passes through as it is;
    // 20 is filled in only when the key is missing or holds no number.
    mapStage["no"] = 20;
    mapStage["maxMapNo"] = 1;
    mapStage["storyChapter"] = 1;

    // Lit campfires under the bare number word, visited screens behind "map"; none at start.
    json whatStage = flags(kNumberWords, "", false);
    // update() overwrites equal keys, so the prefix is what keeps the two families apart: "one"
    // and "mapone" stand side by side, 54 keys in all.
    whatStage.update(flags(kNumberWords, "map", false));

    // The first and the second treasure box of each screen, all unopened.
    json treasure = flags(kNumberWords, "", true);
    // Screen 21 has "twentyone" for its first box and "secondtwentyone" for its second.
    treasure.update(flags(kNumberWords, "second", true));

    // completeLoadedRecord never copies these counts into a loaded save: a missing item stays
    // missing, and a missing section becomes an empty object. An item added here with a starting
    // count thus reaches new games, not old saves.
    json inventory = {
        {"amethyst", 0}, {"bone", 0},      {"bread", 0},    {"cactus", 0},  {"chili", 2},
        {"coal", 0},     {"emerald", 0},   {"meat", 0},     {"flower", 3},  {"rock", 0},
        {"ruby", 0},     {"stick", 0},     {"topaz", 0},    {"leaf", 4},    {"iron", 0},
        {"wood", 0},     {"lithium", 0},   {"sapphire", 0}, {"rope", 0},    {"vial", 3},
        {"skull", 0},    {"moonstone", 0}, {"feather", 0},  {"leather", 0}, {"spinel", 0},
        {"opal", 0},     {"metal", 0},     {"silver", 0},   {"heart", 0},   {"gold", 1},
    };

    // Unlike the inventory, this section is filled key by key, so a save without "circuit" is
    // given 1.
    json keyItems = {
        {"redRing", 0}, {"greenRing", 0}, {"blueRing", 0},         {"yellowRing", 0},
        {"circuit", 1}, {"boneSoul", 0},  {"energizedCircuit", 0},
    };

    // kFloors matches both potion numbers by full path. Under another name they would fall to the
    // general range, which allows negative values.
    json extra = {
        {"driftButtonUnlock", false},
        {"openingLocationX", 80},
        {"openingLocationY", 80},
        {"potionMaxCapacity", 3},
        {"potionCapacity", 2},
        {"loseCount", 0},
        {"extra1", 0},
        {"extra2", 0},
        {"extra3", 0},
    };

    // The section names are the first part of the paths ruleOf compares, as in "hero.level", and
    // completeLoadedRecord treats "inventory" by name, so renaming one changes how saves are
    // mended.
    return {
        {"hero", std::move(hero)},
        {"robot", std::move(robot)},
        {"ability", std::move(ability)},
        {"mapStage", std::move(mapStage)},
        {"whatStage", std::move(whatStage)},
        {"boss", flags(kBosses, "", true)},
        {"blockers", flags(kBlockers, "", true)},
        {"inventory", std::move(inventory)},
        {"keyItems", std::move(keyItems)},
        {"treasure", std::move(treasure)},
        {"extra", std::move(extra)},
    };
}

}  // namespace

// Built once, on the first call, and shared from then on; the reference stays valid until the
// program ends.
const nlohmann::json& defaultGameDataJson() {
    static const json defaults = buildDefaults();
    return defaults;
}

// 1 gives "one" and 27 gives "twentyseven"; 0 or 28 gives an empty view, which callers must
// expect. The views point at string literals, so they may be kept.
std::string_view numberWord(int number) {
    // The test must come before the cast below, where 0 would become -1 and wrap to a huge index.
    if (number < 1 || number > static_cast<int>(kNumberWords.size())) return {};
    return kNumberWords[static_cast<std::size_t>(number - 1)];
}

// GameData takes its record by value, so each new game gets its own copy and changes to it never
// reach the shared defaults.
GameData makeDefaultGameData() {
    return GameData(defaultGameDataJson());
}

}  // namespace game
