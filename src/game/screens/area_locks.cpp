/*
 * Opens the blockers of a screen's area locks through one routine, driven by a row per lock that
 * says which list holds the blockers and when they open and vanish. The routine empties that list,
 * marks each blocker dead and leaves two timers on it: one plays the opening, the later one
 * removes body, list entry and image. The hub's unlock is the exception and calls a function kept
 * in the screen state.
 */
#include "game/screens/area_locks.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/core/world_object.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/sprite.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// How one lock's blockers open.
struct UnlockRow {
    // A pointer to member, so that the constant rows can name a list before any World exists; it
    // is applied as w.screen.*row.blockers.
    std::vector<platform::ObjRef> ScreenState::*blockers;
    int unlockFrom, unlockTo;  // ms, the "unlock" sequence starts at a random time in between
    double goneAfter;          // ms after the call, body and image are removed
};

// Keep goneAfter above unlockTo, or a late opening is cut off. Here the latest start is 400 ms and
// removal comes at 800, which leaves 400 ms to play.
constexpr UnlockRow kBossArea{&ScreenState::bossAreaBlockers, 10, 400, 800};
constexpr UnlockRow kArea{&ScreenState::areaBlockers, 30, 400, 800};
constexpr UnlockRow kArea2{&ScreenState::area2Blockers, 30, 400, 1100};
constexpr UnlockRow kBlockArea{&ScreenState::blockAreaBlockers, 10, 500, 900};
constexpr UnlockRow kSmallArea{&ScreenState::smallAreaBlockers, 300, 600, 1100};

void playUnlock(platform::DisplayObject& obj) {
    // The cast below holds only for sprites; any other blocker skips the sequence and just
    // vanishes at goneAfter.
    if (obj.kind() != platform::ObjectKind::Sprite) return;
    auto& sprite = static_cast<platform::Sprite&>(obj);
    sprite.setSequence("unlock");
    sprite.play();
}

void removeBlocker(World& w, platform::DisplayObject& obj) {
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().removeBody(obj);
    auto& list = w.screen.mapObjectList;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&obj](const platform::ObjRef& r) {
                                  auto p = r.lock();
                                  // Entries whose object has already died are swept out in the
                                  // same pass.
                                  return !p || p.get() == &obj;
                              }),
               list.end());
    obj.removeSelf();
}

void unlockBlockers(World& w, const UnlockRow& row) {
    w.ctx.sounds.playSound("ridge");
    // Taking the list over first means a second call finds nothing to open, and blockers added
    // afterwards are not touched by these timers.
    std::vector<platform::ObjRef> blockers = std::move(w.screen.*row.blockers);
    (w.screen.*row.blockers).clear();
    for (const platform::ObjRef& ref : blockers) {
        auto blocker = ref.lock();
        WorldObject* flags = worldObject(blocker.get());
        if (!blocker || blocker->isRemoved() || !flags || flags->isDead) continue;
        flags->isDead = true;
        const int unlockAt = platform::random(row.unlockFrom, row.unlockTo);
        platform::timers().performWithDelay(*blocker, unlockAt, [ref] {
            if (auto b = ref.lock(); b && !b->isRemoved()) playUnlock(*b);
        });
        platform::timers().performWithDelay(*blocker, row.goneAfter,
                                            whileVisiting(w, [ref](World& w) {
                                                if (auto b = ref.lock(); b && !b->isRemoved())
                                                    removeBlocker(w, *b);
                                            }));
    }
}

}  // namespace

// The screens' own arena blockers replace this: the test screen has no arena to close.
void lockBossArea() {}

void unlockBossArea(World& w) {
    unlockBlockers(w, kBossArea);
}
void unlockArea(World& w) {
    unlockBlockers(w, kArea);
}
void unlockArea2(World& w) {
    unlockBlockers(w, kArea2);
}
void unlockBlockArea(World& w) {
    unlockBlockers(w, kBlockArea);
}
void unlockSmallArea(World& w) {
    unlockBlockers(w, kSmallArea);
}

void unlockAreaOne(World& w) {
    if (w.screen.unlockAreaOne) w.screen.unlockAreaOne(w);
}

}  // namespace game
