/*
 * Carries the live state of a visit into `gameData` and writes that record to the slot. Copying
 * and writing are separate steps: saveWorld writes the record as it stands, so changes to the hero
 * reach the file only if one of the copies ran first.
 */
#include "game/visit/progress.hpp"

#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"

namespace game {
namespace {

void copyLevelAndExperience(GameData& record, const Hero& hero) {
    record.set("hero", "levelPoints", hero.levelPoints);
    record.set("hero", "exp", hero.exp);
    record.set("hero", "level", hero.level);
    record.set("hero", "xpToNextLevel", hero.xpToNextLevel);
}

}  // namespace

void saveWorld(World& w) {
    AppState& app = w.ctx.app;
    app.lastSaveOk = saveGameData(w.saveSlot, w.gameData);
    if (app.lastSaveOk) {
        // obtainGameData prefers a held record to the file, so one left here after a good save
        // would bring back older progress.
        app.unsavedRecords.erase(w.saveSlot);
    } else {
        app.unsavedRecords.insert_or_assign(w.saveSlot, w.gameData);
    }
}

void saveHeroProgress(World& w) {
    copyHeroProgress(w);
    saveWorld(w);
}

void copyHeroProgress(World& w) {
    GameData& record = w.gameData;
    // With the hero gone, his fields in the record keep their last copied values.
    if (auto hero = w.party.hero.lock()) {
        record.set("hero", "x", hero->x);
        record.set("hero", "y", hero->y);
        record.set("hero", "health", hero->health);
        record.set("hero", "charge", hero->charge);
        record.set("hero", "luck", hero->luck);
        copyLevelAndExperience(record, *hero);
        record.set("extra", "potionCapacity", hero->potionCapacity);
    }
    // While the robot is not here, its last recorded position stays.
    if (auto robot = w.party.robot.lock(); robot && w.party.robotIsHere) {
        record.set("robot", "x", robot->x);
        record.set("robot", "y", robot->y);
    }
    record.set("mapStage", "no", w.whatStage);
    record.set("mapStage", "storyChapter", w.storyChapter);
}

void saveHeroStats(World& w) {
    // Position and health are not copied, so the file gets them as they were last recorded.
    if (auto hero = w.party.hero.lock()) copyLevelAndExperience(w.gameData, *hero);
    saveWorld(w);
}

}  // namespace game
