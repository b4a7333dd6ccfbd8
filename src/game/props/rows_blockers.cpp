// The posts of the rows that close a passage, an arena or a side area: small crate posts, bone
// posts, branch posts, block posts and the two ridge posts. The screens' lock functions stand
// them in their lists (area_locks.hpp). Each closes visibly with "lock" as it is made; the ridge
// post waits a moment of its own first, so that a row does not close in step.
#include <memory>

#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

using E = PropElement;
using Seq = platform::SequenceData;

std::string at(const char* file) {
    return std::string("Background/MapObjects/") + file;
}

// "lock" runs the frames up, "unlock" back down, each once in `time`.
std::vector<Seq> lockAndUnlock(int frames, double time) {
    std::vector<int> down;
    for (int f = frames; f >= 1; --f) down.push_back(f);
    return {{.name = "lock", .start = 1, .count = frames, .time = time, .loopCount = 1},
            {.name = "unlock", .frames = down, .time = time, .loopCount = 1}};
}

constexpr int kRidgeLockFrom = 10, kRidgeLockTo = 200;

void lockLater(World&, MapProp& post, const PropRow&, const PropPlacement&) {
    post.setSequence("lock");  // rests on frame 1
    std::weak_ptr<MapProp> ref = post.as<MapProp>();
    platform::timers().performWithDelay(post, platform::random(kRidgeLockFrom, kRidgeLockTo),
                                        [ref] {
                                            if (auto p = ref.lock(); platform::alive(p)) p->play();
                                        });
}

void boneBlockerNumber(World& w, MapProp& post, const PropRow&, const PropPlacement&) {
    w.screen.boneBlockerNumber = post.number;
}

PropRow solidPost(std::string_view constructor, const char* file, double w, double h, int frames,
                  double time, double anchorX, double anchorY, E box) {
    return {.constructor = constructor,
            .image = at(file),
            .width = w,
            .height = h,
            .frames = frames,
            .sequences = lockAndUnlock(frames, time),
            .anchorX = anchorX,
            .anchorY = anchorY,
            .anchorFirst = true,
            .body = {box},
            .type = PropType::blocker,
            .blocker = true};
}

const PropRow kRows[] = {
    // The only post that neither stops shots nor bounces the sword.
    {.constructor = "createBgCratesmallBlocker",
     .image = at("blockSmall.png"),
     .width = 30,
     .height = 35,
     .frames = 6,
     .sequences = lockAndUnlock(6, 400),
     .anchorX = 0.35,
     .anchorY = 0.9,
     .anchorFirst = true,
     .body = {E::box(10, 10, 0, -10)},
     .type = PropType::blocker,
     .objectCollider = false,
     .wall = false},
    {.constructor = "createBgBoneBlocker",
     .image = at("boneBlocker.png"),
     .width = 65,
     .height = 45,
     .frames = 5,
     .sequences = lockAndUnlock(5, 500),
     .anchorY = 0.95,
     .anchorFirst = true,
     .body = {E::box(12, 16, 0, -8).asSensor(), E::box(35, 6, 0, -8)},
     .type = PropType::blocker,
     .subType = "boneBlocker",
     .blocker = true,
     .finish = boneBlockerNumber},
    // Its number is that of the burning lava it turns into.
    {.constructor = "createBgBranchBlocker",
     .image = at("branchBlocker.png"),
     .width = 64,
     .height = 64,
     .anchorY = 0.9,
     .anchorFirst = true,
     .body = {E::box(12, 45, 0, -30).asSensor(), E::box(30, 30, 0, -30)},
     .type = PropType::branchActivator,
     .blocker = true,
     .layer = PropLayer::effects},
    solidPost("createBgCrateBlockBlocker", "blockBlocker.png", 62, 80, 9, 900, 0.35, 0.9,
              E::box(24, 15, 0, -15)),
    [] {
        PropRow row = solidPost("createBgCrateRidgeBlocker", "ridgeBlocker.png", 48, 56, 12, 800,
                                0.43, 0.95, E::box(20, 18, 0, -18));
        row.finish = lockLater;
        return row;
    }(),
    solidPost("createBgCrateRidgeBlocker2", "blockBlockerRidge.png", 62, 80, 8, 800, 0.35, 0.9,
              E::box(18, 18, 0, -18)),
};

}  // namespace

std::span<const PropRow> blockerRows() {
    return kRows;
}

}  // namespace game
