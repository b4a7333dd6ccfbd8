#pragma once

namespace game {

struct World;

// Saves and leaves through the loading scene, which comes back to a freshly built world scene on
// the screen `mapStage.no` names. Called right after saveHeroProgress.
void reloadCurrentStage(World& w);

// Leaves for the title scene without saving: what the visit changed since its last save is lost.
void exitGame(World& w);

}  // namespace game
