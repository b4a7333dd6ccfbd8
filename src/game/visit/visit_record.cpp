#include "game/visit/visit_record.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/stage_numbers.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

// A whole number inside an equipment record (`sword` or `armor` of `hero` or `robot`); 0 when
// absent.
int equipment(const GameData& record, const char* owner, const char* item, const char* key) {
    const nlohmann::json& sub = record.section(owner);
    auto it = sub.find(item);
    if (it == sub.end() || !it->is_object()) return 0;
    auto value = it->find(key);
    return value != it->end() ? wholeNumber(*value) : 0;
}

bool isScreenNumber(const nlohmann::json& no) {
    if (!no.is_number()) return false;
    double n = no.get<double>();
    return std::floor(n) == n && n >= kFirstScreen && n <= kLastScreen;
}

// Whether the file named a screen at all. The save store mends a number of the wrong kind (or a
// missing one) to the default before the record reaches us, which would leave the hero at a
// place of some other screen; its verdict names what it mended.
bool namedNoScreen(const LoadedSave& loaded) {
    return loaded.repaired("mapStage") || loaded.repaired("mapStage.no");
}

void noteRepaired(LoadedSave& loaded, const char* key) {
    if (!loaded.repaired(key)) loaded.repairedKeys.emplace_back(key);
}

void startOnDefaultScreen(LoadedSave& loaded, const std::string& no) {
    platform::log("Save record: screen number ", no, " is not a screen from ", kFirstScreen, " to ",
                  kLastScreen, "; starting on screen ", kDefaultStage, " at (", kDefaultHeroX, ", ",
                  kDefaultHeroY, ")");
    GameData& record = loaded.record;
    record.set("mapStage", "no", kDefaultStage);
    record.set("hero", "x", kDefaultHeroX);
    record.set("hero", "y", kDefaultHeroY);
    for (const char* key : {"mapStage.no", "hero.x", "hero.y"}) noteRepaired(loaded, key);
}

// The check only the visit can make of a loaded record: a screen that exists. What it puts right
// counts as a repair, so the save store keeps the file as it was before the first save over it.
void placeOnAScreen(LoadedSave& loaded) {
    if (namedNoScreen(loaded)) {
        startOnDefaultScreen(loaded, "(missing or not a number)");
    } else if (const nlohmann::json& no = loaded.record.mapStage()["no"]; !isScreenNumber(no)) {
        startOnDefaultScreen(loaded, no.dump());
    }
}

}  // namespace

void obtainGameData(World& w, int slot) {
    w.saveSlot = slot;
    if (auto held = w.ctx.app.unsavedRecords.find(slot); held != w.ctx.app.unsavedRecords.end()) {
        platform::log("Save slot ", slot,
                      ": the last save did not reach the disk; going on from the game in memory");
        w.gameData = held->second;
        return;
    }
    // A new game's record, or the one that replaces a damaged file, starts on its own screen and
    // is not checked.
    w.gameData = loadGameData(slot, placeOnAScreen).record;
}

void copyRecordIntoHero(World& w, Hero& hero) {
    const GameData& r = w.gameData;
    hero.x = r.num("hero", "x");
    hero.y = r.num("hero", "y");
    hero.health = r.num("hero", "health");
    hero.charge = r.num("hero", "charge");
    hero.levelPoints = r.integer("hero", "levelPoints");
    hero.exp = r.num("hero", "exp");
    hero.luck = r.integer("hero", "luck");
    hero.level = r.integer("hero", "level", 1);
    hero.xpToNextLevel = r.num("hero", "xpToNextLevel");
    hero.potionCapacity = r.integer("extra", "potionCapacity");

    w.party.swordLevel = equipment(r, "hero", "sword", "level");
    w.party.swordPower = equipment(r, "hero", "sword", "power");
    w.party.armorLevel = equipment(r, "hero", "armor", "level");
    w.party.armorDefense = equipment(r, "hero", "armor", "defense");
    // Summed wide: two numbers a damaged file makes huge must not overflow.
    const std::int64_t bullets =
        std::int64_t{r.integer("robot", "charge")} + equipment(r, "robot", "armor", "defense");
    w.party.bulletLimit = static_cast<int>(std::clamp<std::int64_t>(
        bullets, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    w.party.currentBullets = w.party.bulletLimit;
    w.party.robotUpgrade = equipment(r, "robot", "sword", "power");
}

}  // namespace game
