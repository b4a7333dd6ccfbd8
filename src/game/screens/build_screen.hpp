#pragma once
#include "game/screens/screen_def.hpp"

namespace game {

struct World;

// Builds `def` into the visit's layers, the steps every screen shares in their order:
//  1. the map size;
//  2. the background (a plain ground colour where its image is missing);
//  3. the roof image with its walls: the module's polygons or the rectangles as its static body,
//     or no body when the walls stand on their own; where the roof's image is missing, its wall
//     shapes are drawn filled, so that a screen without art still shows where it is walled;
//  4. the further wall boxes, then the second roof overlay above the walkers where there is one;
//  5. the mini-map and the hero's dot;
//  6. the exits (marked and labelled where the art is missing);
//  7. the level base and, when the blood moon raised it, the blood-moon guards;
//  8. the camps, the enemies, the boss with its marker, the gates (lock functions defined, and
//     called at once except the boss wall), the key-item objects and the townspeople;
//  9. the campfire, burning when its stage word is set in `whatStage`, then the hearthstone
//     arrival (teleIn), which needs it;
// 10. scenery, bundles, the scattered rows and the animals; the screen's hooks; its extra step.
// The build reads the save record and writes nothing to it.
void buildScreen(World& w, const ScreenDef& def);

// What the build's test of the save record says for a row: every flag of `when` holds.
bool holds(const World& w, const When& when);

}  // namespace game
