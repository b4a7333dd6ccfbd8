#pragma once
#include <any>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/name_table.hpp"
#include "platform/display/display_object.hpp"
#include "platform/time/timers.hpp"

namespace game {

struct EnemyUnit;
struct MapProp;
struct World;
struct ScreenDef;

// The seven gate families of a screen. Each has its blocker list and its lock function in the
// screen's state; the area unlocks (props/area_locks.hpp) open a family's list.
enum class AreaLock { smallArea, boneArea, branchArea, blockArea, bossArea, area, area2 };
inline constexpr std::size_t kAreaLockCount = 7;
// Each family by the name of its lock function, for the log.
inline constexpr NameTable<AreaLock, kAreaLockCount> kLockFunctionNames = {{
    {AreaLock::smallArea, "lockSmallArea"},
    {AreaLock::boneArea, "lockBoneArea"},
    {AreaLock::branchArea, "lockBranchArea"},
    {AreaLock::blockArea, "lockBlockArea"},
    {AreaLock::bossArea, "lockBossArea"},
    {AreaLock::area, "lockArea"},
    {AreaLock::area2, "lockArea2"},
}};

// What other parts of the game may ask of whichever screen is built, when that screen has it to
// give: a screen's build fills the slot, every other screen leaves it empty.
enum class ScreenHook {
    goShowMovie,    // offer the rewarded video (after a talk with the bunny lady)
    unlockAreaOne,  // open the post of the ball-tank activator that has no number
};
inline constexpr std::size_t kScreenHookCount = 2;
inline constexpr NameTable<ScreenHook, kScreenHookCount> kScreenHookNames = {{
    {ScreenHook::goShowMovie, "goShowMovie"},
    {ScreenHook::unlockAreaOne, "unlockAreaOne"},
}};

// What belongs to the current map screen: made afresh by the screen's build, so nothing of one
// screen outlives it into the next. Screen-specific lists, numbers and hooks go here, never into
// the other records.
struct ScreenState {
    const ScreenDef* def = nullptr;  // what the screen was built from; none before a build
    platform::ObjRef mapBackground;  // the origin of every placement on the screen
    platform::ObjRef ringActivator;
    double mapWidth = 0, mapHeight = 0;
    std::string mapName, whatMusic;
    std::string stageWord;  // the screen's number in words: its campfire's key in `whatStage`
    bool underGround = false;
    bool bloodMoonOn = false;
    platform::TimerHandle bloodMoonTimer;
    int lavaNumber = 0;
    // Which ring the screen's ring activator takes (1 red, 2 green, 3 blue, 4 yellow); set by
    // the activator's builder, read when a ring is placed on it.
    int activatorNumber = 0;
    // The bone lock of the screen: the last skull head's number (or the builder's, once the skull
    // head is gone) and the last bone post's.
    int boneNumber = 0, boneBlockerNumber = 0;
    std::weak_ptr<MapProp> campFire;   // the screen's campfire sprite, the last one made
    platform::ObjRef blueFireCarried;  // the screen's blue fire, once one is made

    // The screen's enemies in placement order (townspeople and animals too until the first
    // game frame drops those without a health bar), and the map objects enemies steer around.
    std::vector<std::weak_ptr<EnemyUnit>> enemyList;
    std::vector<platform::ObjRef> mapObjectList;

    // Per gate family: the blockers its lock function placed last (the unlocks open them and keep
    // the entries), and that lock function, defined by the screen's build (empty: calling it does
    // nothing but log, as on a screen without that gate).
    std::array<std::vector<platform::ObjRef>, kAreaLockCount> blockers;
    std::array<std::function<void(World&)>, kAreaLockCount> locks;
    std::vector<platform::ObjRef>& blockerList(AreaLock lock) {
        return blockers[static_cast<std::size_t>(lock)];
    }
    const std::vector<platform::ObjRef>& blockerList(AreaLock lock) const {
        return blockers[static_cast<std::size_t>(lock)];
    }
    std::function<void(World&)>& lockSlot(AreaLock lock) {
        return locks[static_cast<std::size_t>(lock)];
    }

    std::weak_ptr<MapProp> leftUpAboveMiddleBlocker, leftUpAboveMiddleBlocker2;  // a button's doors

    // The hooks this screen answers (ScreenHook); an empty slot does nothing but log.
    std::array<std::function<void(World&)>, kScreenHookCount> hooks;
    // State of the screen's own that its build makes (the hub's offer and posts, ...): only that
    // screen's code knows its type and reads it back with screenOwn<T>.
    std::any own;
};

// The screen's own state as the type its build made, or nullptr on any other screen.
template <class T>
T* screenOwn(ScreenState& screen) {
    return std::any_cast<T>(&screen.own);
}

}  // namespace game
