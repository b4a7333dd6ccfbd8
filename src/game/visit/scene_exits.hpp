#pragma once

namespace game {

struct World;

// Saves and leaves through the loading scene, which comes back to a freshly built world scene on
// the screen `mapStage.no` names. Called right after saveHeroProgress. While a scene change runs
// it does nothing (a second change would be refused halfway, after the save).
void reloadCurrentStage(World& w);

// Leaves for the title scene without saving: what the visit changed since its last save is lost.
// Ignored while the scene is being left already.
void exitGame(World& w);

}  // namespace game
