#include "game/combat/hero_hud.hpp"

#include "game/world/hero.hpp"
#include "game/world/world_state.hpp"
#include "platform/display/factory.hpp"

namespace game {

// The bars, the level, the experience bar and the hard-mode mark fill this group once the hero's
// HUD is built in full; until then it is the empty group in its place.
void createHeroHealthBar(Hero& hero) {
    WorldState* w = world();
    platform::Group* top = worldGroup(&WorldState::ui2Group);
    if (!w || !top) return;
    auto group = platform::newGroup(*top);
    group->debugName = "healthBarGroupHero";
    group->x = w->screenLeft + 45;
    group->y = w->screenTop + 14;
    group->alpha = 0.8;
    hero.healthBarGroupHero = group;
    w->healthBarGroupHero = group;
}

}  // namespace game
