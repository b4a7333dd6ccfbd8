/*
 * Turns an enemy's melee blow into a short-lived sensor. spawnEnemyHitBox reads the direction from
 * the sequence name, buildBox places the object, and armBox gives it a body and lets it hurt, at
 * once or after a delay. Until it is armed the box is a mere display object that touches nothing.
 * Arming, removal and the end of the attack all count from the spawn.
 */
#include "game/behaviour/enemy_hit_box.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

// The order here must match the row's offsets and kTurnByDirection, which are read with the same
// index. An unknown name makes the search end at 4, and 4 % 4 gives 0, which is right.
int directionIndex(std::string_view dir) {
    constexpr std::array<std::string_view, 4> kOrder = {"right", "left", "up", "down"};
    return static_cast<int>(std::find(kOrder.begin(), kOrder.end(), dir) - kOrder.begin()) % 4;
}

constexpr std::array<double, 4> kTurnByDirection = {0, -180, -90, 90};

std::shared_ptr<platform::DisplayObject> buildBox(World& w, const EnemyUnit& e, const HitBox& row,
                                                  int dir) {
    platform::Group* world = w.layer(&Layers::worldLayer);
    platform::Group* effects = w.layer(&Layers::main2Group);
    if (!world || !effects) return nullptr;
    platform::Point at = row.offsets[dir];
    if (row.shape == BoxShape::effect) {
        // Facing up or down, an enemy can still be mirrored, and a row may then give another x so
        // that the effect stays on the proper side.
        if (dir >= 2 && e.xScale < 0 && row.mirroredUpDownX) at.x = *row.mirroredUpDownX;
        const EffectSheet& s = *row.effect;
        auto sheet = platform::newImageSheet(s.path, {.frameWidth = s.frameWidth,
                                                      .frameHeight = s.frameHeight,
                                                      .numFrames = s.frames,
                                                      .sheetContentWidth = s.frameWidth * s.frames,
                                                      .sheetContentHeight = s.frameHeight});
        auto sprite = platform::newSprite(
            *effects, sheet,
            {{.name = "blast", .count = s.frames, .time = s.time, .loopCount = 1}});
        sprite->x = e.x + at.x;
        sprite->y = e.y + at.y;
        // A strike to the left is mirrored and not turned by 180 degrees, which would put the
        // effect upside down.
        if (dir == 1) sprite->xScale = -1;
        if (dir >= 2) sprite->rotation = kTurnByDirection[dir];
        sprite->debugName = "enemyHitBox";
        sprite->setSequence("blast");
        sprite->play();
        return sprite;
    }
    platform::Point centre{e.x + at.x, e.y + at.y};
    double turn = row.turned;
    if (row.shape == BoxShape::reach) {
        turn = kTurnByDirection[dir];
        const double rad = turn * std::numbers::pi / 180;
        // Moves the centre half a length along the strike, so that a short end stays at the offset
        // point. For "up" and a width of 40 the turn is -90 and the centre shifts by (0, -20).
        centre.x += std::cos(rad) * row.width / 2;
        centre.y += std::sin(rad) * row.width / 2;
    }
    auto box = hitArea(*world, centre.x, centre.y, row.width, row.height);
    box->debugName = "enemyHitBox";
    box->rotation = turn;
    return box;
}

void armBox(World& w, const std::weak_ptr<EnemyUnit>& owner,
            const std::shared_ptr<platform::DisplayObject>& box, const HitBox& row) {
    addSensorBody(*box, row.fast);
    if (row.armSound) w.ctx.sounds.playSound(row.armSound);
    if (auto enemy = owner.lock()) hurtsHeroWhileAlive(w, *enemy, *box, 70, true);
}

}  // namespace

std::string_view strikeDirection(std::string_view sequence) {
    // An ending that is none of the four is returned as it stands, and directionIndex then treats
    // it as right.
    const auto cut = sequence.rfind('_');
    return cut == std::string_view::npos ? "right" : sequence.substr(cut + 1);
}

void spawnEnemyHitBox(World& w, EnemyUnit& enemy, const std::string& sequence) {
    const HitBox* row = rowOf(enemy).hitBox;
    if (!row || !techniqueMayRun(w, enemy)) return;
    const int dir = directionIndex(strikeDirection(sequence));
    auto box = buildBox(w, enemy, *row, dir);
    if (!box) return;
    if (row->sound) w.ctx.sounds.playSound(row->sound);
    std::weak_ptr<EnemyUnit> owner = enemy.as<EnemyUnit>();
    if (row->armAt <= 0) {
        armBox(w, owner, box, *row);
    } else {
        // removeAt has to be later than armAt: a box removed first fails the test in the timer and
        // never hurts.
        std::weak_ptr<platform::DisplayObject> boxRef = box;
        armEnemyTimer(w, enemy, "delayer", row->armAt, [owner, boxRef, row](World& w, EnemyUnit&) {
            if (auto b = boxRef.lock(); present(b)) armBox(w, owner, b, *row);
        });
    }
    removeAfter(w, *box, row->removeAt);
    // A reset of 300 ms with afterWindUp and a speedBox of 400 comes after 700 ms; without a
    // speedBox it stays at 300.
    const double resetMs =
        row->reset.ms + (row->reset.afterWindUp ? enemy.speedBox.value_or(0) : 0);
    armEnemyTimer(w, enemy, "delayer2", resetMs, endOfAttackReset);
}

}  // namespace game
