// The camera: the hero kept inside the map, the map's edges kept on the screen, the shake added
// after that, and the hero's dot on the mini-map.
#include "game/visit/camera.hpp"
#include "controls_fixture.hpp"
#include "game/visit/world_layers.hpp"

namespace {

using controls_test::ControlsTest;

TEST_F(ControlsTest, TheCameraCentresTheHeroButStopsAtTheMapsEdgesAndHoldsHimInside) {
    const double mapW = w().screen.mapWidth, mapH = w().screen.mapHeight;  // 1620 by 600
    ASSERT_DOUBLE_EQ(mapW, 1620);
    struct Case {
        const char* where;
        double heroX, heroY;      // where he is put
        double keptX, keptY;      // where the camera step leaves him
        double cameraX, cameraY;  // without a shake
    };
    const Case cases[] = {
        {"middle", 800, 300, 800, 300, 192 - 800, 108 - 300},
        {"top left, past the edge", -40, -40, 11.5, 8.125, 0, 0},
        {"near the top left", 60, 50, 60, 50, 0, 0},
        {"bottom left, past the edge", -40, 5000, 11.5, mapH - 8.125, 0, kBottom - mapH},
        // Short of the exit that runs down the right edge.
        {"near the bottom right", 1500, 5000, 1500, mapH - 8.125, kRight - mapW, kBottom - mapH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        hero().x = c.heroX;
        hero().y = c.heroY;
        h.step();
        EXPECT_DOUBLE_EQ(hero().x, c.keptX);
        EXPECT_DOUBLE_EQ(hero().y, c.keptY);
        EXPECT_DOUBLE_EQ(camera().x, c.cameraX);
        EXPECT_DOUBLE_EQ(camera().y, c.cameraY);

        // A shake moves the camera past the clamp by its offset.
        camera().shakeOffsetX = 3;
        camera().shakeOffsetY = -2;
        h.step();
        EXPECT_DOUBLE_EQ(camera().x, c.cameraX + 3);
        EXPECT_DOUBLE_EQ(camera().y, c.cameraY - 2);
        camera().shakeOffsetX = camera().shakeOffsetY = 0;
    }

    // The right edge, by the camera step alone: a frame there would take the exit.
    hero().x = 5000;
    game::followHeroCamera(w());
    EXPECT_DOUBLE_EQ(hero().x, mapW - 11.5);
    hero().x = 800;
}

TEST_F(ControlsTest, TheMiniMapDotFollowsTheHeroAtTheMiniMapsScale) {
    hero().x = 1000;
    hero().y = 400;
    h.step();
    auto mini = w().hud.miniMap.lock();
    auto dot = w().hud.miniMapPlayer.lock();
    EXPECT_DOUBLE_EQ(dot->x, mini->x - mini->width / 2 + 1000 * 0.032);
    EXPECT_DOUBLE_EQ(dot->y, mini->y - mini->height / 2 + 400 * 0.032);
}

}  // namespace
