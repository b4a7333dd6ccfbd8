/*
 * Takes the hero up a level once his experience is enough, and plays the burst that marks it. The
 * check moves the surplus, level and threshold on together, then rescales, saves and redraws, in
 * that order, so that the save and the bar see the new values. The burst can also be played over
 * another object, in which case no statistics change.
 */
#include "game/combat/experience.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "game/combat/floating_text.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/xp_bar.hpp"
#include "game/hero/stat_formulas.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

// Entry n - 1: the experience from level n to n + 1.
constexpr std::array<int, 40> kXpForLevel = {
    100,  200,  300,  500,  600,  750,  900,  1000, 1100, 1200,  // 1 - 10
    1300, 1400, 1600, 1800, 2200, 2500, 2600, 2600, 2600, 2600,  // 11 - 20
    2700, 2800, 2900, 3000, 3900, 3500, 3500, 3500, 3600, 4000,  // 21 - 30
    4700, 4800, 4900, 5000, 5200, 5500, 5600, 5700, 5800, 6000,  // 31 - 40
};
// Past the table every level costs the last row and a fifth.
constexpr int kXpPastTable = kXpForLevel.back() * 6 / 5;

// The slowdown of 1000 ms outlasts the 700 ms burst.
constexpr double kBurstStopMs = 1000, kBurstTimeScale = 0.1;
constexpr double kBurstMs = 700, kBurstBelow = 10;
constexpr int kBurstFrames = 7;
constexpr float kEnergizedR = 0.9f, kEnergizedG = 0.9f, kEnergizedB = 0.2f;

}  // namespace

int xpRequiredForLevel(int level) {
    if (level > static_cast<int>(kXpForLevel.size())) return kXpPastTable;
    // Level 5 reads entry 4, which is 600; level 0 is raised to 1 and reads 100.
    return kXpForLevel[std::max(level, 1) - 1];
}

void checkLevelUp(World& w) {
    auto hero = w.hero();
    if (!hero || hero->exp < hero->xpToNextLevel) return;
    // The old threshold must be taken off before it is replaced. At level 3 with 340 experience
    // and a threshold of 300, 40 remain and the next threshold is 500.
    hero->exp -= hero->xpToNextLevel;
    hero->level += 1;
    hero->xpToNextLevel = xpRequiredForLevel(hero->level);
    // Refilled to the old level's maxima; the rescale then fills the stamina to the new one.
    hero->health = hero->maxHealth;
    hero->stamina = hero->maxStamina;
    // Has to run after the level is raised and before the save, so that the rescaled statistics
    // are the ones stored.
    scaleHeroStats(w, *hero);
    saveHeroStats(w);
    levelUpAnimtaion(w, *hero);
    if (auto bar = w.hud.mainGameXPBar.lock()) bar->update(w);
}

void levelUpAnimtaion(World& w, platform::DisplayObject& obj, bool energized) {
    platform::Group* layer = w.layer(&Layers::main2Group);
    // Without the layer nothing happens at all: no sound, no slowdown and no word.
    if (!layer) return;
    w.ctx.sounds.playSound("explode");
    applyLagEffect(w, kBurstStopMs, kBurstTimeScale);

    auto sheet = platform::newImageSheet(
        "Characters/EnemyEffects/heroLvUp.png",
        {.frameWidth = 52, .frameHeight = 89, .numFrames = kBurstFrames, .columns = kBurstFrames});
    auto burst = platform::newSprite(
        *layer, sheet,
        {{.name = "blast", .start = 1, .count = kBurstFrames, .time = kBurstMs, .loopCount = 1}});
    burst->debugName = "levelUpBurst";
    // Anchored at its bottom edge, so the burst stands with its foot 10 units below the object's y
    // and grows upwards.
    burst->anchorY = 1;
    burst->x = obj.x;
    burst->y = obj.y + kBurstBelow;
    burst->setSequence("blast");
    burst->play();
    // Listed once the stop holds, so that it keeps its own speed while the world stands still.
    w.fight.timeScaledList.push_back(burst);
    if (energized) {
        burst->setFillColor(kEnergizedR, kEnergizedG, kEnergizedB);
        showSpellMap(w, obj, "Circuit Energized");
    } else {
        showSpellMap(w, obj, "Level Up");
    }
    // The delay equals one run of the animation, which does not loop. The weak reference keeps the
    // timer from holding the sprite alive.
    platform::timers().performWithDelay(*burst, kBurstMs,
                                        [ref = std::weak_ptr<platform::Sprite>(burst)] {
                                            if (auto b = ref.lock()) b->removeSelf();
                                        });
}

}  // namespace game
