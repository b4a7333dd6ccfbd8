/*
 * Closes and opens the gates of the current screen. On the closing side defineLock stores a
 * closure in the screen's slot, callLock runs it, and relockPosts swaps the gate's old posts for
 * fresh ones in its blocker list. On the opening side openArea finds the gate's row, plays its
 * sound and passes each listed post to that row's unlock. The two sides meet in the blocker list
 * and in each post's isDead flag, which is set as soon as a post starts to open, while its removal
 * waits for a timer.
 */
#include "game/props/area_locks.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/world_object.hpp"
#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/sprite.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using Blockers = std::vector<platform::ObjRef>;

// How the posts of one list open: "unlock" at a random moment in between, gone at `goneAfter`
// after the call.
struct PostTiming {
    // Both times are in milliseconds and start at the same call, so a late "unlock" leaves less of
    // the animation to see: with kSmallTiming a draw of 300 leaves 1100 - 300 = 800 ms, a draw of
    // 600 only 500 ms.
    int unlockFrom, unlockTo;
    double goneAfter;
};
constexpr PostTiming kSmallTiming{300, 600, 1100};
constexpr PostTiming kBoneTiming{10, 500, 500};
constexpr PostTiming kBlockTiming{10, 500, 900};
constexpr PostTiming kRidgeTiming{10, 400, 800};
constexpr PostTiming kRidge2Timing{30, 400, 800};
constexpr PostTiming kRidge3Timing{30, 400, 1100};
constexpr double kBranchBurnsMs = 300;
constexpr double kSinglePostGoneMs = 600;

// One area lock: its sound and its post unlock.
struct AreaRow {
    AreaLock lock;
    const char* sound;
    void (*unlockPost)(World&, platform::DisplayObject*);
};
constexpr std::array<AreaRow, kAreaLockCount> kAreas = {{
    {AreaLock::smallArea, "ridge", unlockSmallBlocker},
    {AreaLock::boneArea, "ridge", unlockBoneBlocker},
    {AreaLock::branchArea, "fireBall", unlockBranchBlocker},
    {AreaLock::blockArea, "ridge", unlockBlockBlocker},
    {AreaLock::bossArea, "ridge", unlockRidgeBlocker},
    {AreaLock::area, "ridge", unlockRidgeBlocker2},
    {AreaLock::area2, "ridge", unlockRidgeBlocker3},
}};

// Searches by value, so the order of the rows is free, but the result is dereferenced as it is: a
// lock passed in must have its row in kAreas.
const AreaRow& areaRow(AreaLock lock) {
    return *std::find_if(kAreas.begin(), kAreas.end(),
                         [lock](const AreaRow& r) { return r.lock == lock; });
}

// The shared gate of the post unlocks: it returns the post's flags only while the post may still
// open, and the caller then sets isDead on them so that a second unlock gets nullptr here.
WorldObject* livePost(platform::DisplayObject* post) {
    WorldObject* flags = worldObject(post);
    if (!post || post->isRemoved() || !flags || flags->isDead) return nullptr;
    return flags;
}

void playUnlock(platform::DisplayObject& post) {
    // The kind is tested before the static_cast; a post of another kind just shows no animation
    // and is still removed by its caller's timer.
    if (post.kind() != platform::ObjectKind::Sprite) return;
    auto& sprite = static_cast<platform::Sprite&>(post);
    sprite.setSequence("unlock");
    sprite.play();
}

void openPost(World& w, platform::DisplayObject* post, const PostTiming& timing) {
    WorldObject* flags = livePost(post);
    if (!flags) return;
    // The callbacks hold a weak reference, so a waiting timer does not keep the post in existence,
    // and each checks again that it is still there when it fires.
    platform::ObjRef ref = post->weak_from_this();
    platform::timers().performWithDelay(*post, platform::random(timing.unlockFrom, timing.unlockTo),
                                        [ref] {
                                            if (auto p = ref.lock(); platform::alive(p))
                                                playUnlock(*p);
                                        });
    // Set now rather than in a callback, so that another unlock during the random delay does not
    // start a second pair of timers.
    flags->isDead = true;
    platform::timers().performWithDelay(*post, timing.goneAfter, whileVisiting(w, [ref](World& w) {
        if (auto p = ref.lock(); platform::alive(p)) removeProp(w, *p);
    }));
}

void burnBranch(World& w, platform::DisplayObject& post) {
    // Number and place are read before removeProp, because the lava needs them once the post is
    // gone.
    const int number = worldObject(&post)->number;
    const double x = post.x, y = post.y;
    removeProp(w, post);
    createBgBurningLava(w, x, y, number);
}

}  // namespace

// ---- The lock side

void relockPosts(World& w, AreaLock lock, const LockPosts& posts) {
    Blockers& list = w.screen.blockerList(lock);
    // References that have expired or whose post is already removed are passed over. A post that
    // is dead but still waiting for its removal timer goes here at once.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto post = it->lock();
        if (platform::alive(post)) removeProp(w, *post);
    }
    list = Blockers();
    for (const MapPoint& p : posts.points) {
        // A number of 0 means the posts carry none: 3 is passed on as 3, 0 as an empty optional.
        const PropPlacement placement{.number = posts.number ? std::optional<int>(posts.number)
                                                             : std::nullopt};
        // A point where nothing could be placed adds no entry, so the list can be shorter than the
        // points.
        if (auto post = placeNamed(w, posts.constructor, p.x, p.y, placement)) {
            list.push_back(post);
        }
    }
}

void defineLock(World& w, AreaLock lock, const LockPosts& posts) {
    // LockPosts only views its points and name, and the closure may run long after the caller's
    // storage is gone, so it captures copies of its own.
    std::vector<MapPoint> points(posts.points.begin(), posts.points.end());
    std::string constructor(posts.constructor);
    const int number = posts.number;
    w.screen.lockSlot(lock) = [lock, constructor, points, number](World& w) {
        relockPosts(w, lock, {.constructor = constructor, .points = points, .number = number});
    };
}

void callLock(World& w, AreaLock lock) {
    // A copy: the lock may be defined again while it runs.
    auto fn = w.screen.lockSlot(lock);
    if (!fn) {
        platform::log("no ", nameIn(kLockFunctionNames, lock), " on this screen");
        return;
    }
    fn(w);
}
void lockBossArea(World& w) {
    callLock(w, AreaLock::bossArea);
}
void lockArea(World& w) {
    callLock(w, AreaLock::area);
}
void lockArea2(World& w) {
    callLock(w, AreaLock::area2);
}
void lockSmallArea(World& w) {
    callLock(w, AreaLock::smallArea);
}
void lockBranchArea(World& w) {
    callLock(w, AreaLock::branchArea);
}
void lockBlockArea(World& w) {
    callLock(w, AreaLock::blockArea);
}
void lockBoneArea(World& w) {
    callLock(w, AreaLock::boneArea);
}

// ---- Post unlocks

void unlockSmallBlocker(World& w, platform::DisplayObject* post) {
    openPost(w, post, kSmallTiming);
}
void unlockBoneBlocker(World& w, platform::DisplayObject* post) {
    openPost(w, post, kBoneTiming);
}
void unlockBlockBlocker(World& w, platform::DisplayObject* post) {
    openPost(w, post, kBlockTiming);
}
void unlockRidgeBlocker(World& w, platform::DisplayObject* post) {
    openPost(w, post, kRidgeTiming);
}
void unlockRidgeBlocker2(World& w, platform::DisplayObject* post) {
    openPost(w, post, kRidge2Timing);
}
void unlockRidgeBlocker3(World& w, platform::DisplayObject* post) {
    openPost(w, post, kRidge3Timing);
}

void unlockSinglePost(World& w, platform::DisplayObject* post) {
    WorldObject* flags = livePost(post);
    if (!flags) return;
    // Comes after the livePost test, so a dead or missing post is silent, whereas openArea sounds
    // whatever its list holds.
    w.ctx.sounds.playSound("ridge");
    playUnlock(*post);
    flags->isDead = true;
    platform::ObjRef ref = post->weak_from_this();
    platform::timers().performWithDelay(*post, kSinglePostGoneMs, whileVisiting(w, [ref](World& w) {
        if (auto p = ref.lock(); platform::alive(p)) removeProp(w, *p);
    }));
}

void unlockBranchBlocker(World& w, platform::DisplayObject* post) {
    WorldObject* flags = livePost(post);
    if (!flags) return;
    // Marked before the wait, so a second call within the 300 ms cannot lead to a second lava.
    flags->isDead = true;
    platform::ObjRef ref = post->weak_from_this();
    platform::timers().performWithDelay(*post, kBranchBurnsMs, whileVisiting(w, [ref](World& w) {
        if (auto p = ref.lock(); platform::alive(p)) burnBranch(w, *p);
    }));
}

// ---- Area unlocks

void openArea(World& w, AreaLock lock) {
    const AreaRow& row = areaRow(lock);
    w.ctx.sounds.playSound(row.sound);
    // A copy: a post unlock may make props, and a lock may rebuild the list later.
    const Blockers list = w.screen.blockerList(lock);
    for (const platform::ObjRef& ref : list) {
        auto post = ref.lock();
        // An expired reference gives a null post here, which the unlocks accept and ignore; the
        // local pointer keeps a live one in existence during the call.
        row.unlockPost(w, post.get());
    }
}
void unlockSmallArea(World& w) {
    openArea(w, AreaLock::smallArea);
}
void unlockBoneArea(World& w) {
    openArea(w, AreaLock::boneArea);
}
void unlockBranchArea(World& w) {
    openArea(w, AreaLock::branchArea);
}
void unlockBlockArea(World& w) {
    openArea(w, AreaLock::blockArea);
}
void unlockBossArea(World& w) {
    openArea(w, AreaLock::bossArea);
}
void unlockArea(World& w) {
    openArea(w, AreaLock::area);
}
void unlockArea2(World& w) {
    openArea(w, AreaLock::area2);
}

void unlockAreaOne(World& w) {
    runScreenHook(w, ScreenHook::unlockAreaOne);
}

}  // namespace game
