/*
 * Puts an ice crystal over a frozen sprite, shows its cracks and breaks it. A crystal ends either
 * by the timer that freezeAnimation sets or by hits passed to checkCrack; both paths meet in
 * shatterCrystal, which plays the break once and schedules the removal. The crystal's own `hitBox`
 * and `isDead` carry the state between these calls. When the time runs out, the code here breaks
 * only the ice; the third crack also calls unfreezeEnemy.
 */
#include "game/combat/freeze_crystal.hpp"

#include "game/combat/freeze.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kShatterMs = 600;
constexpr double kGrowMs = 75;
constexpr double kStartScale = 0.1, kStartAlpha = 0.2, kFullScale = 0.5;
constexpr double kBelowFrozen = 2;

// The look of each count of cracks left, from two down to none.
constexpr const char* kCrackSequences[] = {"crack2", "crack"};

// "shatter" runs from frame 3 to frame 11, the end of the sheet, so the break starts from the
// picture of the last crack.
std::vector<platform::SequenceData> crystalSequences() {
    return {{.name = "normal", .start = 1, .count = 1, .time = 100, .loopCount = 1},
            {.name = "crack", .start = 2, .count = 1, .time = 100, .loopCount = 1},
            {.name = "crack2", .start = 3, .count = 1, .time = 100, .loopCount = 1},
            {.name = "shatter", .start = 3, .count = 9, .time = kShatterMs, .loopCount = 1}};
}

void show(IceCrystal& crystal, const char* sequence) {
    crystal.setSequence(sequence);
    crystal.play();
}

}  // namespace

std::shared_ptr<IceCrystal> freezeAnimation(World& w, platform::Sprite& frozen, double ms) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    // Without the layer the function ends before `biggerFreeze` is cleared.
    if (!layer) return nullptr;
    auto sheet = platform::newImageSheet("Characters/EnemyEffects/crystal.png",
                                         {.frameWidth = 126, .frameHeight = 115, .numFrames = 11});
    auto crystal = platform::newSprite<IceCrystal>(*layer, sheet, crystalSequences());
    setCategory(*crystal, Category::effect);
    crystal->debugName = "iceCrystal";
    crystal->isMapObject = true;
    crystal->anchorY = 0.8;
    crystal->x = frozen.x;
    crystal->y = frozen.y + kBelowFrozen;
    crystal->xScale = crystal->yScale = kStartScale;
    crystal->alpha = kStartAlpha;
    show(*crystal, "normal");

    // Read before `biggerFreeze` is cleared below, so the freeze that spends the charge still gets
    // the purple, less transparent crystal.
    const bool charged = freezeIsCharged(w);
    if (charged) crystal->setFillColor(0.8f, 0.3f, 1);
    platform::transitions().to(*crystal, {.alpha = charged ? 0.9 : 0.7,
                                          .xScale = kFullScale,
                                          .yScale = kFullScale,
                                          .time = kGrowMs});
    if (auto hero = w.hero()) hero->biggerFreeze = false;

    std::weak_ptr<IceCrystal> ref = crystal;
    platform::timers().performWithDelay(*crystal, ms, whileVisiting(w, [ref](World& w) {
        if (auto c = ref.lock()) shatterCrystal(w, *c);
    }));
    return crystal;
}

void checkCrack(World& w, EnemyUnit& enemy) {
    // `held` keeps the crystal alive for as long as the raw pointer below is used.
    auto held = enemy.crystal.lock();
    IceCrystal* crystal = recordAs<IceCrystal>(held.get());
    if (!crystal || crystal->isRemoved()) return;
    if (enemy.isDead) {
        if (!crystal->isDead) shatterCrystal(w, *crystal);
        return;
    }
    if (crystal->hitBox <= 0) return;
    crystal->hitBox -= 1;
    if (crystal->hitBox > 0) {
        // `hitBox` starts at 3, so the first hit leaves 2 and reads index 1, "crack"; the second
        // leaves 1 and reads index 0, "crack2".
        show(*crystal, kCrackSequences[crystal->hitBox - 1]);
        w.ctx.sounds.playSound("frozen");
    } else if (!crystal->isDead) {
        // Reached only while the ice is unbroken: if the timer shattered it first, the third crack
        // neither breaks it again nor thaws the enemy.
        shatterCrystal(w, *crystal);
        unfreezeEnemy(w, enemy);
    }
}

void shatterCrystal(World& w, IceCrystal& crystal) {
    // Tested apart from `isDead`, so a crystal already marked dead is still removed, while
    // repeated calls start only one removal timer.
    if (!crystal.removalArmed) {
        crystal.removalArmed = true;
        std::weak_ptr<IceCrystal> ref = crystal.as<IceCrystal>();
        platform::timers().performWithDelay(crystal, kShatterMs, [ref] {
            if (auto c = ref.lock()) c->removeSelf();
        });
    }
    if (crystal.isDead) return;
    show(crystal, "shatter");
    crystal.isDead = true;
    w.ctx.sounds.playSound("breaking");
    shakeCameraAll(w, 250, 2.5);
}

}  // namespace game
