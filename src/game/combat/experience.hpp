#pragma once

namespace platform {
class DisplayObject;
}

namespace game {

struct World;

// The experience that takes the hero from level `level` to the next: a table for levels 1 to 40
// (level 25 needs more than 26 to 28, as the table stands), 7200 for every level above. A level
// below 1 reads the first row.
int xpRequiredForLevel(int level);

// After an experience pick-up: once the hero's `exp` reaches `xpToNextLevel`, he goes up one
// level, keeps the surplus and takes the new level's threshold; his health and stamina are
// refilled to the old level's maxima, his statistics rescaled for the new level, the progress
// saved, the burst played and the HUD's experience bar redrawn. Never more than one level a
// check: a surplus past the next threshold waits for the next pick-up.
void checkLevelUp(World& w);

// The level-up burst over `obj` ("Level Up"), or with `energized` the circuit's yellow variant
// ("Circuit Energized"): a 1000 ms hit-stop during which the burst plays at full speed, gone
// after 700 ms.
void levelUpAnimtaion(World& w, platform::DisplayObject& obj, bool energized = false);

}  // namespace game
