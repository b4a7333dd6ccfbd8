/*
 * Keeps the current target and the mark shown on it. One sprite, made by `createMarkTarget`,
 * serves the whole visit: `setTarget` moves and replays it for a new enemy, and `clearTarget`
 * hides it and resets the scan. Setting a target can also move the story on.
 */
#include "game/world/targeting.hpp"

#include "game/roster/enemy_unit.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/story.hpp"
#include "game/world/progress.hpp"
#include "game/world/robot.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kTargetLineMs = 100;
constexpr double kAutoscanDelayMs = 100;

void drawTargetLine(const EnemyUnit& enemy) {
    platform::Group* layer = worldGroup(&WorldState::worldLayer);
    auto robot = worldRobot();
    if (!layer || !robot) return;
    auto line = platform::newLine(*layer, robot->x, robot->y, enemy.x, enemy.y);
    line->setStrokeColor(1, 0.5f, 0, 0.6f);
    line->strokeWidth = 1;
    std::weak_ptr<platform::Line> ref = line;
    platform::timers().performWithDelay(*line, kTargetLineMs, [ref] {
        if (auto l = ref.lock()) l->removeSelf();
    });
}

}  // namespace

void createMarkTarget() {
    platform::Group* layer = worldGroup(&WorldState::main2Group);
    if (!layer) return;
    auto sheet = platform::newImageSheet(
        "Characters/EnemyEffects/markEnemy.png",
        {.frameWidth = 19, .frameHeight = 29, .numFrames = 18, .columns = 18});
    auto mark = platform::newSprite(
        *layer, sheet, {{.name = "mark", .start = 1, .count = 18, .time = 400, .loopCount = 1}});
    mark->debugName = "markTarget";
    // Stays unseen through its alpha until the first target raises it to 0.6.
    mark->alpha = 0;
    mark->setSequence("mark");
    world()->markTarget = mark;
}

void setTarget(const std::shared_ptr<EnemyUnit>& enemy) {
    WorldState* w = world();
    if (!w) return;
    // Choosing the same enemy again repeats neither line nor sound. A target that no longer exists
    // locks to null, so passing null then also ends here.
    if (w->currentTarget.lock() == enemy) return;
    if (enemy && enemy->isDead) return;
    w->currentTarget = enemy;

    auto mark = w->markTarget.lock();
    if (enemy) {
        drawTargetLine(*enemy);
        if (mark) {
            mark->x = enemy->x;
            mark->y = enemy->y;
            mark->alpha = 0.6;
            mark->isVisible = true;
            // The sequence plays only once, so it is set again to start from its first frame.
            mark->setSequence("mark");
            mark->play();
        }
        audioManager().playSound("scan");
    } else if (mark) {
        mark->isVisible = false;
        mark->alpha = 1;
    }

    // Happens once, as the counter leaves 1 here; `resumeWithNobody` later takes it from 2 to 3
    // and opens the window for the scan.
    if (w->gameData.integer("mapStage", "npc2") == 1) {
        w->gameData.set("mapStage", "npc2", 2);
        saveWorld();
        if (auto view = w->sceneGroup.lock()) {
            platform::timers().performWithDelay(*view, kAutoscanDelayMs,
                                                [] { story::startScenario("scenarioAutoscan"); });
        }
    }
}

void clearTarget() {
    WorldState* w = world();
    if (!w) return;
    // The mark and the sound need a target that still exists; the resets below are done in either
    // case.
    if (auto target = w->currentTarget.lock()) {
        target->isEngage = false;
        if (auto mark = w->markTarget.lock()) mark->isVisible = false;
        audioManager().playSound("clear");
    }
    w->currentTarget.reset();
    w->scanIndex = 0;
    w->enemyEngaged = false;
}

}  // namespace game
