// The Heart Hoarder's screen at the top of the far east, under a blood moon on every visit.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr ExitRow kExits[] = {
    {.area = {975, 1050, 235, 30}, .toStage = 12, .heroY = 60, .robotY = 70},
};

}  // namespace

constexpr ScreenDef kMapFarRightUpAbove{.stage = 16,
                                        .builder = "buildMapFarRightUpAbove",
                                        .mapName = "mapFarRightUpAbove",
                                        .stem = "mapFarRightUpAbove",
                                        .word = "sixteen",
                                        .music = "mystery",
                                        .module = "roofFarRightUpAbove",
                                        .roofWall = false,
                                        .exits = kExits,
                                        .bloodMoon = {.kind = BloodMoonTest::Kind::always},
                                        .level = {.base = 1, .heroLevel = true}};

}  // namespace game
