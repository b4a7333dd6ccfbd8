/*
 * Looks up the boss's story row on each call, then reads or writes the counter that row names
 * under `mapStage`, marks the fight, or holds the boss for a scene. A boss with no row reads 0 and
 * its writes and marks do nothing. A scenario asked for still starts without a row; just the hold
 * is skipped.
 */
#include "game/bosses/boss_story.hpp"

#include "game/bosses/story_bosses.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"

namespace game {
int storyCounter(World& w, const EnemyUnit& boss) {
    const StoryBoss* row = storyBossOf(boss);
    return row ? w.gameData.integer("mapStage", row->counter) : 0;
}

void setStoryCounter(World& w, const EnemyUnit& boss, int value) {
    if (const StoryBoss* row = storyBossOf(boss)) {
        w.gameData.set("mapStage", row->counter, value);
    }
}

void markStoryFight(World& w, const EnemyUnit& boss) {
    if (const StoryBoss* row = storyBossOf(boss)) markStoryBossFight(w, *row);
}

void markStoryHalfway(World& w, const EnemyUnit& boss) {
    const StoryBoss* row = storyBossOf(boss);
    if (!row) return;
    // Half-way includes the fight mark, so a caller need not have called markStoryFight before.
    markStoryBossFight(w, *row);
    w.fight.bossFight.halfway = true;
}

void playStoryScene(World& w, EnemyUnit& boss, const char* scenario) {
    w.ctx.story.startScenario(scenario);
    if (const StoryBoss* row = storyBossOf(boss)) pauseStoryBoss(w, boss, *row);
}

}  // namespace game
