#pragma once

namespace game {

struct World;

struct Hero;

// The hero's HUD at the top left: health, stamina and ammunition bars, level and experience, and
// "Hard Mode" when it is on. Built once a visit, after his statistics are set; the group is kept
// as `healthBarGroupHero` on the hero and in the world state, the experience bar as
// `mainGameXPBar`. The bars are drawn at once.
void createHeroHealthBar(World& w, Hero& hero);

// The hero's bars from his state: the health and stamina bars are 2 units longer for every
// level, the ammunition bar is 60 units when full; a bar whose maximum is 0 or less (or whose
// value is below 0) draws empty. The game frame calls it every frame, the hero's damage after
// each hit. Nothing happens once the HUD or the hero is gone.
void updateHealthBar(World& w, Hero& hero);

}  // namespace game
