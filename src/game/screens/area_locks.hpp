#pragma once

namespace game {

struct World;

// Walls up the current screen's boss arena (its blockers go into `bossAreaBlockers`) and sets
// `walledUp`.
void lockBossArea();

// The unlocks of the screen's area locks: each plays "ridge" and opens every blocker its lock
// placed. A blocker is marked dead at once, plays its "unlock" sequence after a random delay and
// leaves with its body (and `mapObjectList`) a fixed time after the call; the list is emptied.
// A screen without such blockers only hears the sound.
void unlockBossArea(World& w);   // unlock after 10 to 400 ms, gone at 800 ms
void unlockArea(World& w);       // 30 to 400 ms, 800 ms
void unlockArea2(World& w);      // 30 to 400 ms, 1100 ms
void unlockBlockArea(World& w);  // 10 to 500 ms, 900 ms
void unlockSmallArea(World& w);  // 300 to 600 ms, 1100 ms

// The hub's own unlock for the ball-tank activator that stands there without a number: set by
// the hub's build (`ScreenState::unlockAreaOne`); nothing on any other screen.
void unlockAreaOne(World& w);

}  // namespace game
