/*
 * Makes the hidden mark sprite and undoes targeting; the two meet in `layers.markTarget`, a weak
 * reference that clearTarget locks before it hides the sprite.
 */
#include "game/hero/target_mark.hpp"

#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/factory.hpp"

namespace game {

void createMarkTarget(World& w) {
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!layer) return;
    auto sheet = platform::newImageSheet(
        "Characters/EnemyEffects/markEnemy.png",
        {.frameWidth = 19, .frameHeight = 29, .numFrames = 18, .columns = 18});
    auto mark = platform::newSprite(
        *layer, sheet, {{.name = "mark", .start = 1, .count = 18, .time = 400, .loopCount = 1}});
    mark->debugName = "markTarget";
    mark->alpha = 0;
    mark->setSequence("mark");
    w.layers.markTarget = mark;
}

void clearTarget(World& w) {
    if (auto target = w.fight.currentTarget.lock()) {
        target->isEngage = false;
        if (auto mark = w.layers.markTarget.lock()) mark->isVisible = false;
        w.ctx.sounds.playSound("clear");
    }
    // These resets run even when the target has already expired, since the scan index and the
    // engaged flag can outlive the enemy they came from.
    w.fight.currentTarget.reset();
    w.fight.scanIndex = 0;
    w.fight.enemyEngaged = false;
}

}  // namespace game
