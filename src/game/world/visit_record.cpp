#include "game/world/visit_record.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/screens/screen_table.hpp"
#include "game/shell/save_load.hpp"
#include "game/world/hero.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/storage.hpp"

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

// The screen number as the slot's file holds it. The save store mends a number of the wrong
// kind (or a missing one) to the default before the record reaches us, which would leave the
// hero at a place of some other screen; the file itself tells whether it named a screen at all.
nlohmann::json savedScreenNumber(int slot) {
    if (!platform::hasStorage()) return nullptr;
    auto text = platform::storage().read(saveFileName(slot));
    if (!text) return nullptr;
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("mapStage") || !doc["mapStage"].is_object()) {
        return nullptr;
    }
    return doc["mapStage"].value("no", nlohmann::json());
}

void startOnDefaultScreen(GameData& record, const nlohmann::json& no) {
    platform::log("Save record: screen number ", no.dump(), " is not a screen from ", kFirstScreen,
                  " to ", kLastScreen, "; starting on screen ", kDefaultStage, " at (",
                  kDefaultHeroX, ", ", kDefaultHeroY, ")");
    record.set("mapStage", "no", kDefaultStage);
    record.set("hero", "x", kDefaultHeroX);
    record.set("hero", "y", kDefaultHeroY);
}

}  // namespace

void obtainGameData(WorldState& w, int slot) {
    w.saveSlot = slot;
    auto loaded = loadGameData(slot);
    if (!loaded) {
        w.gameData = makeDefaultGameData();
        return;
    }
    w.gameData = std::move(*loaded);
    nlohmann::json no = savedScreenNumber(slot);
    if (!isScreenNumber(no) || !isScreenNumber(w.gameData.mapStage()["no"])) {
        startOnDefaultScreen(w.gameData, no);
    }
}

void copyRecordIntoHero(WorldState& w, Hero& hero) {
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

    w.swordLevel = equipment(r, "hero", "sword", "level");
    w.swordPower = equipment(r, "hero", "sword", "power");
    w.armorLevel = equipment(r, "hero", "armor", "level");
    w.armorDefense = equipment(r, "hero", "armor", "defense");
    // Summed wide: two numbers a damaged file makes huge must not overflow.
    const std::int64_t bullets =
        std::int64_t{r.integer("robot", "charge")} + equipment(r, "robot", "armor", "defense");
    w.bulletLimit = static_cast<int>(std::clamp<std::int64_t>(
        bullets, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    w.currentBullets = w.bulletLimit;
    w.robotUpgrade = equipment(r, "robot", "sword", "power");
}

}  // namespace game
