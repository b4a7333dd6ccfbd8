/*
 * Copies live values into the visit's `gameData` and writes that record to its save slot.
 * `saveWorld` writes the record as it stands, so the other two functions copy first and call it
 * last. Without a world none of them does anything.
 */
#include "game/world/progress.hpp"

#include "game/shell/save_load.hpp"
#include "game/world/hero.hpp"
#include "game/world/robot.hpp"
#include "game/world/world_state.hpp"

namespace game {
namespace {

void copyLevelAndExperience(GameData& record, const Hero& hero) {
    record.set("hero", "levelPoints", hero.levelPoints);
    record.set("hero", "exp", hero.exp);
    record.set("hero", "level", hero.level);
    record.set("hero", "xpToNextLevel", hero.xpToNextLevel);
}

}  // namespace

void saveWorld() {
    WorldState* w = world();
    if (!w) return;
    saveGameData(w->saveSlot, w->gameData);
}

void saveHeroProgress() {
    WorldState* w = world();
    if (!w) return;
    GameData& record = w->gameData;
    // Without a hero his saved values stay as they were, and the rest is still written.
    if (auto hero = w->hero.lock()) {
        record.set("hero", "x", hero->x);
        record.set("hero", "y", hero->y);
        record.set("hero", "health", hero->health);
        record.set("hero", "charge", hero->charge);
        record.set("hero", "luck", hero->luck);
        copyLevelAndExperience(record, *hero);
        record.set("extra", "potionCapacity", hero->potionCapacity);
    }
    // When the robot is not on this screen, its last saved position is kept.
    if (auto robot = w->robot.lock(); robot && w->robotIsHere) {
        record.set("robot", "x", robot->x);
        record.set("robot", "y", robot->y);
    }
    record.set("mapStage", "no", w->whatStage);
    record.set("mapStage", "storyChapter", w->storyChapter);
    saveWorld();
}

void saveHeroStats() {
    WorldState* w = world();
    if (!w) return;
    // Place and health are not touched, so a level-up does not move the point where the hero was
    // last recorded.
    if (auto hero = w->hero.lock()) copyLevelAndExperience(w->gameData, *hero);
    saveWorld();
}

}  // namespace game
