/*
 * Keeps the fight's one current target, held as a weak reference, in step with the mark, line and
 * sound that show it. New targets are stored by setTarget; when the current one dies,
 * releaseTarget empties the slot and retargetAggroEnemy walks the screen's enemies, ending in
 * setTarget or clearTarget.
 */
#include "game/combat/targeting.hpp"

#include "game/records/enemy_unit.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kTargetLineMs = 100;
constexpr double kAutoscanDelayMs = 100;

void drawTargetLine(World& w, const EnemyUnit& enemy) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    auto robot = w.robot();
    if (!layer || !robot) return;
    auto line = platform::newLine(*layer, robot->x, robot->y, enemy.x, enemy.y);
    line->setStrokeColor(1, 0.5f, 0, 0.6f);
    line->strokeWidth = 1;
    std::weak_ptr<platform::Line> ref = line;
    // The timer belongs to the line and captures it weakly, so the pending callback does not keep
    // it alive.
    platform::timers().performWithDelay(*line, kTargetLineMs, [ref] {
        if (auto l = ref.lock()) l->removeSelf();
    });
}

}  // namespace

void setTarget(World& w, const std::shared_ptr<EnemyUnit>& enemy) {
    if (w.fight.currentTarget.lock() == enemy) return;
    if (enemy && enemy->isDead) return;
    w.fight.currentTarget = enemy;

    auto mark = w.layers.markTarget.lock();
    if (enemy) {
        drawTargetLine(w, *enemy);
        if (mark) {
            mark->x = enemy->x;
            mark->y = enemy->y;
            mark->alpha = 0.6;
            mark->isVisible = true;
            mark->setSequence("mark");
            mark->play();
        }
        w.ctx.sounds.playSound("scan");
    } else if (mark) {
        mark->isVisible = false;
        mark->alpha = 1;
    }

    // Clearing a target counts as a change here too. The counter is raised before the delay, so
    // another change within those 100 ms finds 2 and cannot start the scenario twice.
    if (w.gameData.integer("mapStage", "npc2") == 1) {
        w.gameData.set("mapStage", "npc2", 2);
        saveWorld(w);
        if (auto view = w.layers.sceneGroup.lock()) {
            auto autoscan = [](World& w) { w.ctx.story.startScenario("scenarioAutoscan"); };
            platform::timers().performWithDelay(*view, kAutoscanDelayMs,
                                                whileVisiting(w, autoscan));
        }
    }
}

void releaseTarget(World& w, EnemyUnit& dying) {
    if (w.fight.currentTarget.lock().get() != &dying) return;
    dying.isTarget = false;
    w.fight.currentTarget.reset();
    retargetAggroEnemy(w);
}

void retargetAggroEnemy(World& w) {
    for (const auto& ref : w.screen.enemyList) {
        auto e = ref.lock();
        if (!e || e->isRemoved()) continue;
        // Overwritten on each pass, so the last enemy examined decides: an engaged, non-aggressive
        // one followed by an idle one leaves false. Expired or removed entries do not touch it.
        w.fight.enemyEngaged = e->isEngage && !e->isDead;
        if (!e->isDead && e->isAggro) {
            setTarget(w, e);
            return;
        }
    }
    clearTarget(w);
}

}  // namespace game
