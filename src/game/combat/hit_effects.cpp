/*
 * Plays short hit animations in `main2Group` that clean up after themselves. Both public functions
 * pick a sheet and its sequence table, place the sprite and hand it to playOnceThenRemove, which
 * starts the named sequence together with a transition of the same length whose end removes the
 * sprite. The result is null when the layer is missing. Only the hero effects are turned to suit
 * the hero's side and entered in `timeScaledList`.
 */
#include "game/combat/hit_effects.hpp"

#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using platform::SequenceData;

SequenceData once(const char* name, int first, int count, double time) {
    return {.name = name, .start = first, .count = count, .time = time, .loopCount = 1};
}

// Both share one sheet of 13 frames, seven to a row: "explode" takes the first row, 1 to 7, and
// "boom" the rest, 8 to 13.
const std::vector<SequenceData> kHitSequences = {
    once("explode", 1, 7, 700),
    once("boom", 8, 6, 600),
};

// Each sequence has its own row of 14 frames, so row n starts at 14 * (n - 1) + 1: "hitBlood3" in
// row 13 starts at 169. The counts differ because a sequence need not fill its row.
const std::vector<SequenceData> kHeroEffectSequences = {
    once("hit1", 1, 7, 700),           once("hit2", 15, 8, 800),
    once("hit3", 29, 3, 300),          once("hit4", 43, 9, 400),
    once("hitSpark1", 57, 7, 700),     once("hitSpark2", 71, 5, 400),
    once("hitElectric1", 85, 6, 600),  once("hitElectric2", 99, 8, 800),
    once("hitElectric3", 113, 3, 150), once("hitElectric4", 127, 9, 900),
    once("hitBlood1", 141, 7, 350),    once("hitBlood2", 155, 5, 200),
    once("hitBlood3", 169, 9, 400),    once("hitPoison1", 183, 9, 900),
    once("hitPoison2", 197, 14, 1400), once("hitPoison3", 211, 14, 1400),
    once("heal1", 225, 9, 900),        once("heal2", 239, 14, 1400),
};

// Plays the named one-shot sequence and removes the sprite when it has run its time. A
// transition, not a timer, so that a hit-stop (which pauses every transition) holds the effect
// up just as it slows the animation.
void playOnceThenRemove(platform::Sprite& fx, const std::string& name) {
    const double time = fx.sequenceTime(name);
    fx.setSequence(name);
    fx.play();
    std::weak_ptr<platform::Sprite> ref = fx.as<platform::Sprite>();
    // The tween changes no property and serves purely as a delay. Its callback holds a weak
    // reference, so it does not keep the sprite alive.
    platform::transitions().to(fx, {.time = time, .onComplete = [ref] {
                                        if (auto s = ref.lock()) s->removeSelf();
                                    }});
}

}  // namespace

std::shared_ptr<platform::Sprite> createEffect(World& w, double x, double y,
                                               const std::string& name) {
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!layer) return nullptr;
    auto sheet = platform::newImageSheet(
        "Background/hitAnim.png",
        {.frameWidth = 47, .frameHeight = 32, .numFrames = 13, .columns = 7});
    auto fx = platform::newSprite(*layer, sheet, kHitSequences);
    fx->x = x;
    fx->y = y - 5;
    playOnceThenRemove(*fx, name);
    return fx;
}

std::shared_ptr<platform::Sprite> createHeroEffects(World& w, double x, double y,
                                                    const std::string& name) {
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!layer) return nullptr;
    auto sheet = platform::newImageSheet(
        "Background/heroFx.png",
        {.frameWidth = 84, .frameHeight = 67, .numFrames = 252, .columns = 14});
    auto fx = platform::newSprite(*layer, sheet, kHeroEffectSequences);
    fx->x = x;
    fx->y = y;
    auto hero = w.hero();
    // With the hero at 100, an effect at 100 or 120 is mirrored and one at 99 is not; without a
    // hero it stays unmirrored.
    fx->xScale = hero && hero->x <= x ? -1 : 1;
    playOnceThenRemove(*fx, name);
    // applyLagEffect sets the speed of the sprites in this list. Without the entry the animation
    // would run on at full speed while its removal is paused.
    w.fight.timeScaledList.push_back(fx);
    return fx;
}

}  // namespace game
