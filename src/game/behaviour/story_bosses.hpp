#pragma once

namespace game {

struct EnemyUnit;

// The three story bosses' pauses for their scenes. A story pause holds every timer of the boss's
// `timers` table 400 ms after it is called (the scene has begun by then) and shows "idle"; the
// resume gives them back; the cancel, at the boss's first fall, drops them and 300 ms later shows
// its beaten pose; the final damage deals the last point after the defeat scene. Each acts on
// the current screen's boss of that type and does nothing when there is none.
void pauseBloodking(EnemyUnit& boss);
void pauseScavenger(EnemyUnit& boss);
void pauseHeart(EnemyUnit& boss);
void resumeBloodking();
void resumeScavenger();
void resumeHeart();
void cancelBloodking(EnemyUnit& boss);
void cancelScavenger(EnemyUnit& boss);
void cancelHeart(EnemyUnit& boss);
void finalDMg();
void finalDMgScavenger();
void finalDMgHeart();

}  // namespace game
