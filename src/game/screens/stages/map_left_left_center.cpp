// The start screen: a low strip at the west end of the world, where a new game begins.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr WallBox kWallBoxes[] = {
    {.area = {620, 0, 365, 290}, .layer = ScreenLayer::effects},
    {.area = {985, 0, 100, 95}, .layer = ScreenLayer::effects},
    {.area = {1250, 220, 360, 40}, .layer = ScreenLayer::effects},
    {.area = {0, 0, 20, 600}, .layer = ScreenLayer::effects},
    {.area = {1600, 210, 20, 390}, .layer = ScreenLayer::effects},
    {.area = {0, 0, 1620, 10}, .layer = ScreenLayer::effects},
    {.area = {0, 590, 1620, 10}, .layer = ScreenLayer::effects},
    {.area = {0, 280, 500, 290},
     .rotation = 43,
     .aboutCorner = true,
     .layer = ScreenLayer::effects},
};

constexpr ExitRow kExits[] = {
    {.area = {1600, 20, 30, 200},
     .toStage = 1,
     .heroX = 50,
     .heroY = 110,
     .robotX = 60,
     .robotY = 100},
};

// A new game starts here.
constexpr MapPoint kArrivals[] = {{150, 120}};

}  // namespace

constexpr ScreenDef kMapLeftLeftCenter{
    .stage = 20,
    .builder = "buildMapLeftLeftCenter",
    .mapName = "mapLeftLeftCenter",
    .stem = "mapLeftLeftCenter",
    .word = "twenty",
    .width = 1620,
    .height = 600,
    .music = "lurking",
    .walls = WallForm::separate,
    .roofLayer = ScreenLayer::effects,
    .wallBoxes = kWallBoxes,
    .exits = kExits,
    .bloodMoon = {.kind = BloodMoonTest::Kind::whenBeaten, .beaten = {"bloodKing"}},
    .level = {.base = 2},
    .arrivals = kArrivals};

}  // namespace game
