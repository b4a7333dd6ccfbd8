#pragma once
#include <span>
#include <string_view>

#include "game/props/bundles.hpp"
#include "game/records/screen_state.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;

// The screen's gates. Each area lock (AreaLock, records/screen_state.hpp) has its blocker list in
// the screen's state, a lock function that the screen's build may define, and an area unlock that
// an opener elsewhere calls once it has cleared the gate's save key. The unlocks never read or
// write the save record.

// ---- The lock side

// What a screen's lock function stands: posts of one constructor at fixed map points, with a
// number for the posts that carry one (bone posts, branch posts).
struct LockPosts {
    std::string_view constructor;
    std::span<const MapPoint> points;
    int number = 0;
};

// The lock algorithm every family shares: every post of the family's list that still stands goes,
// from the last to the first (body, image and `mapObjectList` entry), and a new list is filled
// with fresh posts, one per point in order, which close again with "lock". So a second call
// rebuilds the same row in the same places.
void relockPosts(World& w, AreaLock lock, const LockPosts& posts);

// Defines the screen's lock function of `lock` as relockPosts with these posts (copied). The
// build calls it at once inside its test of the gate's key, except the boss arena, which
// `setAggro` closes 5 ms after a boss turns.
void defineLock(World& w, AreaLock lock, const LockPosts& posts);

// The current screen's lock functions. One the screen did not define does nothing: no other
// screen's posts are placed here. Every screen's build starts with none defined.
void callLock(World& w, AreaLock lock);
void lockBossArea(World& w);
void lockArea(World& w);
void lockArea2(World& w);
void lockSmallArea(World& w);
void lockBranchArea(World& w);
void lockBlockArea(World& w);
void lockBoneArea(World& w);

// ---- Post unlocks

// A post opening: nothing for none, a removed or a dead post. It is marked dead at once, plays
// "unlock" after a random delay of its timing, and loses body, image and its `mapObjectList`
// entry at the timing's removal time counted from the call (so some vanish part-way through
// their animation). The timing is the list's, whatever the post's kind.
void unlockSmallBlocker(World& w, platform::DisplayObject* post);   // 300-600 ms, gone at 1100
void unlockBoneBlocker(World& w, platform::DisplayObject* post);    // 10-500 ms, 500
void unlockBlockBlocker(World& w, platform::DisplayObject* post);   // 10-500 ms, 900
void unlockRidgeBlocker(World& w, platform::DisplayObject* post);   // 10-400 ms, 800
void unlockRidgeBlocker2(World& w, platform::DisplayObject* post);  // 30-400 ms, 800
void unlockRidgeBlocker3(World& w, platform::DisplayObject* post);  // 30-400 ms, 1100
// A branch post burning: marked dead at once and, 300 ms later, replaced by a burning lava of its
// number at its place (it plays nothing and makes no sound).
void unlockBranchBlocker(World& w, platform::DisplayObject* post);
// A post that stands alone, outside any list: "ridge", its "unlock" at once, gone at 600 ms.
void unlockSinglePost(World& w, platform::DisplayObject* post);

// ---- Area unlocks

// Each plays its sound once and applies its post unlock to every entry of its list, first to
// last, leaving the list as it is: later unlocks skip the dead posts. An empty list only sounds.
void openArea(World& w, AreaLock lock);
void unlockSmallArea(World& w);   // "ridge"
void unlockBoneArea(World& w);    // "ridge"
void unlockBranchArea(World& w);  // "fireBall"
void unlockBlockArea(World& w);   // "ridge"
void unlockBossArea(World& w);    // "ridge"
void unlockArea(World& w);        // "ridge"
void unlockArea2(World& w);       // "ridge"

// The hub's own unlock for the ball-tank activator that stands there without a number: the
// screen's ScreenHook::unlockAreaOne, which only the hub's build sets; nothing on any other
// screen.
void unlockAreaOne(World& w);

}  // namespace game
