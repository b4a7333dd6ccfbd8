/*
 * Builds a one-row sheet and a single-play sprite from the effect's description and starts it at
 * the hero's position.
 */
#include "game/hero/effect_at_hero.hpp"

#include "game/records/hero.hpp"
#include "platform/display/factory.hpp"

namespace game {

std::shared_ptr<platform::Sprite> playEffectAtHero(platform::Group& layer, const Hero& hero,
                                                   const HeroEffect& e) {
    auto sheet = platform::newImageSheet(
        e.sheet, {.frameWidth = e.frameWidth, .frameHeight = e.frameHeight, .numFrames = e.frames});
    auto sprite = platform::newSprite(
        layer, sheet,
        {{.name = e.sequence, .start = 1, .count = e.frames, .time = e.ms, .loopCount = 1}});
    sprite->debugName = e.debugName;
    // The position is copied once, so the effect stays behind when he walks on; removing the
    // sprite is left to the caller.
    sprite->x = hero.x;
    sprite->y = hero.y;
    sprite->setSequence(e.sequence);
    sprite->play();
    return sprite;
}

}  // namespace game
