#include "game/hero/hero_animation.hpp"

#include "game/hero/hero.hpp"
#include "game/records/world.hpp"

namespace game {

std::string getSequence(const std::string& action, Direction direction) {
    return action + "_" + std::string(directionName(direction));
}

void playHeroIdle(World& w) {
    auto hero = w.hero();
    if (!hero || hero->dashing()) return;
    // Every side and diagonal rests on the right-facing idle; the mirroring set by the facing
    // code turns it for the left ones.
    const Direction d = hero->direction;
    const Direction side = d == Direction::down || d == Direction::up ? d : Direction::right;
    hero->setSequence(getSequence("idle", side));
    hero->play();
}

}  // namespace game
