#pragma once

namespace game {

struct Hero;

// The hero's HUD at the top left: health, stamina and ammunition bars, level and experience, and
// "Hard Mode" when it is on. Built once a visit, after his statistics are set; the group is kept
// as `healthBarGroupHero` on the hero and in the world state.
void createHeroHealthBar(Hero& hero);

}  // namespace game
