// The named constructors of the destructibles, puzzle objects, gate posts and mechanisms: each
// places its row with its arguments. The smoke puffs, which are no props, are made here too.
#include <memory>

#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

// For the constructors that return nothing. The pointer is dropped, so their callers are not told
// when a prop could not be placed.
void place(World& w, std::string_view constructor, double x, double y,
           const PropPlacement& placement = {}) {
    placeNamed(w, constructor, x, y, placement);
}

// ---- Smoke

struct SmokeLook {
    const char* sheet;
    int width, height;
};
// The two puffs differ only in the sheet and the size of its cells; the frame count and the
// timings below are shared.
constexpr SmokeLook kSmoke{"Background/MapObjects/lavaSmoke.png", 20, 30};
constexpr SmokeLook kSmokeSmall{"Background/MapObjects/lavaSmokeSmall.png", 12, 25};
constexpr int kSmokeFrames = 11;
// The length of a run is drawn once for each puff, the wait before a replay anew each round. The
// longest run, 1400, stays below the shortest wait, 1500, so a restart does not cut a run short.
// Keep that order when changing these ranges.
constexpr int kSmokeFrom = 900, kSmokeTo = 1400;
constexpr int kFirstReplayFrom = 1500, kFirstReplayTo = 1800;
constexpr int kReplayFrom = 1600, kReplayTo = 2000;

// Uses a transition as a timer: it is given a time and a completion call but no property to
// change. The completion restarts the animation and calls this function again, so the puffing goes
// on as a chain of single waits. The chain holds only a weak reference and so does not keep the
// puff alive.
void replaySmoke(World& w, const std::weak_ptr<platform::Sprite>& ref, int from, int to) {
    auto smoke = ref.lock();
    if (!platform::alive(smoke)) return;
    platform::transitions().to(*smoke, {.time = static_cast<double>(platform::random(from, to)),
                                        .onComplete = whileVisiting(w, [ref](World& w) {
                                            // Tested again because the puff may have gone during
                                            // the wait. Returning here, also while the stage is
                                            // being left, ends the chain for good, as nothing else
                                            // schedules the next round.
                                            auto s = ref.lock();
                                            if (!platform::alive(s) || w.ctx.app.leavingStage)
                                                return;
                                            // The sequence has a loopCount of 1, so a puff plays
                                            // once and needs this restart to be seen again.
                                            s->setSequence("smoke");
                                            s->play();
                                            replaySmoke(w, ref, kReplayFrom, kReplayTo);
                                        })});
}

void lavaSmoke(World& w, const SmokeLook& look, double x, double y) {
    platform::Group* above = w.layer(&Layers::main2Group);
    if (!above) return;
    auto sheet = platform::newImageSheet(
        look.sheet,
        {.frameWidth = look.width, .frameHeight = look.height, .numFrames = kSmokeFrames});
    // Each puff gets its own run length, so puffs made together do not all move in step.
    const double time = platform::random(kSmokeFrom, kSmokeTo);
    auto smoke = platform::newSprite(
        *above, sheet,
        {{.name = "smoke", .start = 1, .count = kSmokeFrames, .time = time, .loopCount = 1}});
    smoke->debugName = "lavaSmoke";
    // With the anchor at the bottom edge the smoke stands on the given point: a puff 30 high
    // placed at y 200 covers 170 to 200.
    smoke->anchorY = 1;
    smoke->x = x;
    smoke->y = y;
    smoke->setSequence("smoke");
    smoke->play();
    // The first wait has its own, slightly earlier range; the later rounds use the replay range.
    replaySmoke(w, smoke, kFirstReplayFrom, kFirstReplayTo);
}

}  // namespace

// In this and the following placers the name must match a row's `constructor` exactly. A misspelt
// one still compiles and shows only as a log line and a missing prop.
void createBgMediumRock(World& w, double x, double y) {
    place(w, "createBgMediumRock", x, y);
}
// An empty colour keeps the one in the row, as setFlags chooses between them; this holds for all
// three crates.
void createBgCrate(World& w, double x, double y, const std::string& color) {
    place(w, "createBgCrate", x, y, {.color = color});
}
void createBgCrateMedium(World& w, double x, double y, const std::string& color) {
    place(w, "createBgCrateMedium", x, y, {.color = color});
}
void createBgCrateSmall(World& w, double x, double y, const std::string& color) {
    place(w, "createBgCrateSmall", x, y, {.color = color});
}
// The ship placers hand the prop back so that the caller can go on working with it. The pointer is
// null when a layer is missing or the name has no row, so test it before use.
std::shared_ptr<MapProp> createBgCampSpaceShipRed(World& w, double x, double y) {
    return placeNamed(w, "createBgCampSpaceShipRed", x, y);
}
std::shared_ptr<MapProp> createBgCampSpaceShipGreen(World& w, double x, double y) {
    return placeNamed(w, "createBgCampSpaceShipGreen", x, y);
}
std::shared_ptr<MapProp> createBgCampSpaceShipBlue(World& w, double x, double y) {
    return placeNamed(w, "createBgCampSpaceShipBlue", x, y);
}
std::shared_ptr<MapProp> createBgCampSpaceShipYellow(World& w, double x, double y) {
    return placeNamed(w, "createBgCampSpaceShipYellow", x, y);
}
// Smoke has no row and does not pass through spawnProp. It gets no body and no entry in
// `mapObjectList`, so code that walks that list does not meet it.
void createBgLavaSmoke(World& w, double x, double y) {
    lavaSmoke(w, kSmoke, x, y);
}
void createBgLavaSmokeSmall(World& w, double x, double y) {
    lavaSmoke(w, kSmokeSmall, x, y);
}
void createBgTorch(World& w, double x, double y) {
    place(w, "createBgTorch", x, y);
}
// A torch that is not mirrored leaves the scale unset, so spawnProp does not touch xScale. A
// mirrored one passes -1, which also selects the row's mirrored body if it has one.
void createBgTorchSide(World& w, double x, double y, bool mirrored) {
    place(w, "createBgTorchSide", x, y,
          {.mirror = mirrored ? std::optional<double>(-1) : std::nullopt});
}
// The material and the key travel as `treasure` and `treasureNumber`, and setFlags copies both
// strings to the prop unchanged.
void createBgTeasureBox1(World& w, double x, double y, const std::string& material,
                         const std::string& key) {
    place(w, "createBgTeasureBox1", x, y, {.treasure = material, .treasureNumber = key});
}
void createBgTeasureBox2(World& w, double x, double y, const std::string& material,
                         const std::string& key) {
    place(w, "createBgTeasureBox2", x, y, {.treasure = material, .treasureNumber = key});
}
void createBgTeasureBox3(World& w, double x, double y, const std::string& material,
                         const std::string& key) {
    place(w, "createBgTeasureBox3", x, y, {.treasure = material, .treasureNumber = key});
}

void createBgCampFirePit(World& w, double x, double y, int number) {
    place(w, "createBgCampFirePit", x, y, {.number = number});
}
// Left unset, the number ends up as 0 on the prop, yet the row's finish hook can still see that
// none was given.
void createBgSmallRock(World& w, double x, double y, std::optional<int> number) {
    place(w, "createBgSmallRock", x, y, {.number = number});
}
void createBgBigRock(World& w, double x, double y, std::optional<int> number) {
    place(w, "createBgBigRock", x, y, {.number = number});
}
void createBgPurpleFire(World& w, double x, double y, std::optional<int> number) {
    place(w, "createBgPurpleFire", x, y, {.number = number});
}
void createBgBurningLava(World& w, double x, double y, std::optional<int> number) {
    place(w, "createBgBurningLava", x, y, {.number = number});
}
void createBgBurningLavaStory(World& w, double x, double y) {
    place(w, "createBgBurningLavaStory", x, y);
}
// The two flags stand side by side and have the same type, so swapping them compiles without
// complaint. spawnProp makes the same sprite and body whatever they are; it only records them and
// passes them on to the finish hook.
std::shared_ptr<MapProp> createBgBlueFire(World& w, double x, double y, int number, bool isCarried,
                                          bool isDead) {
    return placeNamed(w, "createBgBlueFire", x, y,
                      {.number = number, .isCarried = isCarried, .isDead = isDead});
}
std::shared_ptr<MapProp> createBgSkullHeadActivator(World& w, double x, double y, int number) {
    return placeNamed(w, "createBgSkullHeadActivator", x, y, {.number = number});
}

// Of the six posts only the bone and the branch take a number. The other four are left with 0.
std::shared_ptr<MapProp> createBgCratesmallBlocker(World& w, double x, double y) {
    return placeNamed(w, "createBgCratesmallBlocker", x, y);
}
std::shared_ptr<MapProp> createBgBoneBlocker(World& w, double x, double y, int number) {
    return placeNamed(w, "createBgBoneBlocker", x, y, {.number = number});
}
std::shared_ptr<MapProp> createBgBranchBlocker(World& w, double x, double y, int number) {
    return placeNamed(w, "createBgBranchBlocker", x, y, {.number = number});
}
std::shared_ptr<MapProp> createBgCrateBlockBlocker(World& w, double x, double y) {
    return placeNamed(w, "createBgCrateBlockBlocker", x, y);
}
std::shared_ptr<MapProp> createBgCrateRidgeBlocker(World& w, double x, double y) {
    return placeNamed(w, "createBgCrateRidgeBlocker", x, y);
}
std::shared_ptr<MapProp> createBgCrateRidgeBlocker2(World& w, double x, double y) {
    return placeNamed(w, "createBgCrateRidgeBlocker2", x, y);
}

// The number is a plain int here, so the placement always counts as having one, even when it is 0.
void createBgFloorButton(World& w, double x, double y, int number, bool fireBreather) {
    place(w, "createBgFloorButton", x, y, {.number = number, .fireBreather = fireBreather});
}
// A pullable placed dead still gets its row's full body and list entry; in spawnProp the flag
// changes only the field on the prop.
void createBgPullableRidge(World& w, double x, double y, int number, bool isDead) {
    place(w, "createBgPullableRidge", x, y, {.number = number, .isDead = isDead});
}
void createBgPullableHand(World& w, double x, double y, int number, bool isDead) {
    place(w, "createBgPullableHand", x, y, {.number = number, .isDead = isDead});
}
std::shared_ptr<MapProp> createBgActivator(World& w, double x, double y, int number,
                                           const std::string&) {
    return placeNamed(w, "createBgActivator", x, y, {.number = number});
}
// This activator is told apart by its colour and not by a number, so its `number` stays 0.
std::shared_ptr<MapProp> createBgCircuitActivator(World& w, double x, double y,
                                                  const std::string& color) {
    return placeNamed(w, "createBgCircuitActivator", x, y, {.color = color});
}
void createBgPoleTank(World& w, double x, double y, std::optional<int> number) {
    place(w, "createBgPoleTank", x, y, {.number = number});
}
// Placed with an empty placement: number 0, the row's own colour, and no mirroring.
void createBgDirt(World& w, double x, double y) {
    place(w, "createBgDirt", x, y);
}

}  // namespace game
