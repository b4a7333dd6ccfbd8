// The props the screens' puzzles and campfires work through: the campfire, the rocks only a bomb
// breaks, the purple fire and burning lava only a freeze puts out, the story lava, the blue fire
// the robot carries to the branch posts, and the skull head that keeps a bone soul. All set their
// anchor before their body. Their numbers name the gate key their opener clears.
#include "game/props/constructors.hpp"
#include "game/props/hit_points.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using E = PropElement;
using Seq = platform::SequenceData;

std::string at(const char* file) {
    return std::string("Background/MapObjects/") + file;
}
Seq once(const char* name, int start, int count = 1, double time = 0) {
    return {.name = name, .start = start, .count = count, .time = time, .loopCount = 1};
}
Seq looping(const char* name, int start, int count, double time) {
    return {.name = name, .start = start, .count = count, .time = time, .loopCount = 0};
}

constexpr const char* kFirePit = "Background/MapObjects/campObjects/sacred firepit.png";
constexpr double kFirePitWidth = 60, kFirePitHeight = 37;

// The pit lies on the ground under its fire; the fire is the screen's campfire.
void campfirePit(World& w, MapProp& fire, const PropRow&, const PropPlacement&) {
    if (platform::Group* ground = w.layer(&Layers::groundLayer)) {
        auto pit = platform::newImageRect(*ground, kFirePit, kFirePitWidth, kFirePitHeight);
        pit->x = fire.x;
        pit->y = fire.y;
        pit->debugName = "firePit";
    }
    w.screen.campFire = std::static_pointer_cast<MapProp>(fire.shared_from_this());
}

void lastLava(World& w, MapProp& lava, const PropRow&, const PropPlacement&) {
    w.screen.lavaNumber = lava.number;
}

void skullHead(World& w, MapProp& skull, const PropRow& row, const PropPlacement&) {
    w.screen.boneNumber = skull.number;
    addHitPointBar(w, skull, row.barRise);
}

PropRow rock(std::string_view constructor, const char* file, double w, double h, double anchorX,
             E first, E second, bool big) {
    return {.constructor = constructor,
            .image = at(file),
            .width = w,
            .height = h,
            .frames = 8,
            .sequences = {once("rock", 1), once("explode", 2, 7, 600)},
            .anchorX = anchorX,
            .anchorY = 0.7,
            .anchorFirst = true,
            .body = {first, second},
            .type = PropType::bomb,
            .wall = false,
            .isBombable = !big,
            .isBombableBig = big};
}

const std::vector<Seq> kBurning8 = {looping("burning", 1, 8, 800)};

const PropRow kRows[] = {
    {.constructor = "createBgCampFirePit",
     .image = at("campFire.png"),
     .width = 20,
     .height = 26,
     .frames = 9,
     .sequences = {once("coal", 1), looping("fire", 2, 8, 800)},
     .anchorY = 0.74,
     .anchorFirst = true,
     .body = {E::circle(16).asSensor(), E::box(6, 2)},
     .type = PropType::campFire,
     .isMapObject2 = false,
     .objectCollider = false,
     .wall = false,
     .listed = false,
     .finish = campfirePit},
    rock("createBgSmallRock", "smallRock.png", 44, 37, 0.5, E::box(8, 8, 0, -8).asSensor(),
         E::circle(10), false),
    rock("createBgBigRock", "bigRock.png", 72, 42, 0.45, E::box(15, 9, 0, -9), E::circle(15), true),
    {.constructor = "createBgPurpleFire",
     .image = at("purpleFire.png"),
     .width = 24,
     .height = 30,
     .frames = 8,
     .sequences = kBurning8,
     .anchorY = 0.9,
     .anchorFirst = true,
     .body = {E::box(30, 5, 0, -10).asSensor(), E::box(16, 26, 0, -10)},
     .type = PropType::purple,
     .wall = false,
     .scaleX = 2,
     .scaleY = 2},
    {.constructor = "createBgBurningLava",
     .image = at("burningLava.png"),
     .width = 64,
     .height = 54,
     .frames = 8,
     .sequences = kBurning8,
     .anchorY = 0.9,
     .anchorFirst = true,
     .body = {E::box(16, 24, 0, -16).asSensor(), E::box(32, 16, 0, -16)},
     .type = PropType::lava,
     .wall = false,
     .isLava = true,
     .finish = lastLava},
    // Nothing freezes it and it opens nothing.
    {.constructor = "createBgBurningLavaStory",
     .image = at("burningLava.png"),
     .width = 64,
     .height = 54,
     .frames = 8,
     .sequences = kBurning8,
     .anchorY = 0.9,
     .anchorFirst = true,
     .body = {E::box(32, 32, 0, -16).asSensor(), E::box(32, 10, 0, -10)},
     .type = PropType::Story,
     .objectCollider = false,
     .wall = false},
    // The flame is drawn well above its point; the body stays where it is put.
    {.constructor = "createBgBlueFire",
     .image = at("blueFire.png"),
     .width = 11,
     .height = 27,
     .frames = 6,
     .sequences = {looping("burning", 1, 6, 800)},
     .anchorY = 1.9,
     .anchorFirst = true,
     .body = {E::circle(35).asSensor()},
     .type = PropType::blueFire,
     .objectCollider = false,
     .wall = false,
     .layer = PropLayer::effects,
     .dynamicBody = true},
    {.constructor = "createBgSkullHeadActivator",
     .image = at("skullHead.png"),
     .width = 68,
     .height = 48,
     .frames = 11,
     .sequences = {looping("ship", 1, 2, 400), once("dead", 3, 9, 800)},
     .anchorX = 0.49,
     .anchorY = 0.85,
     .anchorFirst = true,
     .body = {E::box(18, 12, 5, -12).asSensor(), E::box(24, 4, 0, -4)},
     .type = PropType::skullHeadActivator,
     .objectCollider = false,
     .wall = false,
     .skullHeadActivator = true,
     .maxHp = 7,
     .barRise = 20,
     .finish = skullHead},
};

}  // namespace

std::span<const PropRow> puzzleRows() {
    return kRows;
}

}  // namespace game
