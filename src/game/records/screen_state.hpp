#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.hpp"
#include "platform/time/timers.hpp"

namespace game {

struct EnemyUnit;
struct World;

// What belongs to the current map screen: made afresh by the screen's build, so nothing of one
// screen outlives it into the next. Screen-specific lists, numbers and hooks go here, never into
// the other records.
struct ScreenState {
    platform::ObjRef mapBackground;  // the origin of every placement on the screen
    platform::ObjRef ringActivator;
    double mapWidth = 0, mapHeight = 0;
    std::string mapName, whatMusic;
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
    platform::ObjRef campFire;         // the screen's campfire sprite, the last one made
    platform::ObjRef blueFireCarried;  // the screen's blue fire, once one is made

    // The screen's enemies in placement order (townspeople and animals too until the first
    // game frame drops those without a health bar), and the map objects enemies steer around.
    std::vector<std::weak_ptr<EnemyUnit>> enemyList;
    std::vector<platform::ObjRef> mapObjectList;

    // Blockers placed by the screen's lock functions; the unlocks open them and keep the entries.
    std::vector<platform::ObjRef> smallAreaBlockers, boneAreaBlockers, branchAreaBlockers,
        blockAreaBlockers, bossAreaBlockers, areaBlockers, area2Blockers;
    platform::ObjRef leftUpAboveMiddleBlocker, leftUpAboveMiddleBlocker2;  // a button's doors
    // The screen's lock functions, each rebuilding one blocker list with the screen's posts;
    // defined by the screen's build, empty (doing nothing when called) where it defines none.
    struct LockFunctions {
        std::function<void(World&)> lockBossArea, lockArea, lockArea2, lockSmallArea,
            lockBranchArea, lockBlockArea, lockBoneArea;
    };
    LockFunctions locks;

    // Offers the rewarded video: defined by the hub screen's builder, unset elsewhere.
    std::function<void()> goShowMovie;
    // Opens the hub's crate blocker when its unnumbered ball-tank activator falls: defined by the
    // hub screen's builder, unset elsewhere.
    std::function<void(World&)> unlockAreaOne;
};

}  // namespace game
