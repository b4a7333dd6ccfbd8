// The hub camp: townspeople, trade and the camp's practice ground.
#include "game/screens/stages/stages.hpp"

namespace game {
namespace {

constexpr ExitRow kExits[] = {
    {.area = {0, 30, 10, 270}, .toStage = 1, .heroX = 1550, .robotX = 1560},
    {.area = {730, 0, 300, 10}, .toStage = 5, .heroY = 1020, .robotY = 1010},
    {.area = {1610, 370, 10, 230}, .toStage = 4, .heroX = 60, .robotX = 70},
    {.area = {50, 1070, 330, 10}, .toStage = 3, .heroY = 60, .robotY = 50},
    {.area = {1210, 1070, 250, 10}, .toStage = 3, .heroY = 60, .robotY = 50},
};

}  // namespace

constexpr ScreenDef kMapCenterCenter{.stage = 2,
                                     .builder = "buildMapCenterCenter",
                                     .mapName = "mapCenterCenter",
                                     .stem = "mapCenter",
                                     .word = "two",
                                     .music = "earth",
                                     .module = "roofCenter",
                                     .exits = kExits,
                                     .level = {.base = 1},
                                     .storyOnEntry = StoryStep{"warningStory", 1, 2}};

}  // namespace game
