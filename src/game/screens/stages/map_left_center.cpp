// The first screen, east of the start: the way to the hub, the Emperor's dead end in the south and
// a hole down into the underground.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {1260, 635, 148, 50}, .isMapObject2 = true},
    {.area = {1478, 635, 148, 50}, .isMapObject2 = true},
};

constexpr ExitRow kExits[] = {
    {.area = {1610, 30, 10, 270}, .toStage = 2, .heroX = 90, .robotX = 85},
    {.area = {0, 20, 10, 200}, .toStage = 20, .heroX = 1570, .robotX = 1560},
    {.area = {290, 1070, 100, 10}, .toStage = 7, .heroY = 60, .robotY = 70},
    {.area = {1337, 970, 21, 26},
     .toStage = 22,
     .heroX = 160,
     .heroY = 1530,
     .robotX = 170,
     .robotY = 1540,
     .setsUnderGround = true},
};

}  // namespace

constexpr ScreenDef kMapLeftCenter{
    .stage = 1,
    .builder = "buildMapLeftCenter",
    .mapName = "mapLeftCenter",
    .stem = "mapLeftCenter",
    .word = "one",
    .music = "lurking",
    .module = "roofLeftCenter",
    .wallBoxes = kWallBoxes,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::whenBeaten, .beaten = {"bloodKing"}},
    .level = {.base = 4,
              .baseUntilBeaten = "caged",
              .baseOnceBeaten = 10,
              .bloodMoonOnceBeaten = "caged"},
    .storyOnEntry = StoryStep{"tutorialStory", 2, 3}};

}  // namespace game
