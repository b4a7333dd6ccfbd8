// The camera: the hero kept inside the map, the map's edges kept on the screen, the shake added
// after that, and the hero's dot on the mini-map.
#include "game/visit/camera.hpp"

#include <string>

#include "controls_fixture.hpp"
#include "game/hud/objective_marker.hpp"
#include "game/visit/pause.hpp"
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

// The dot stays on the mini-map wherever the hero stands, the map's corners included.
TEST_F(ControlsTest, TheMiniMapDotStaysOnTheMiniMapAtEveryCornerOfTheMap) {
    auto mini = w().hud.miniMap.lock();
    auto dot = w().hud.miniMapPlayer.lock();
    const double mapW = w().screen.mapWidth, mapH = w().screen.mapHeight;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {mapW, 0.0}, {0.0, mapH}, {mapW - 12, mapH}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        hero().x = x;
        hero().y = y;
        game::followHeroCamera(w());
        platform::Bounds m = mini->contentBounds(), d = dot->contentBounds();
        EXPECT_GE(d.xMin, m.xMin);
        EXPECT_LE(d.xMax, m.xMax);
        EXPECT_GE(d.yMin, m.yMin);
        EXPECT_LE(d.yMax, m.yMax);
    }
}

// A window resized while the visit lasts: the camera keeps the map's edges at the edges of what
// the window shows (no band of black past the map), and what waits out of sight stays there.
class ResizedWindow : public ControlsTest {
  protected:
    void resize(int width, int height) {
        h.stage().setWindowSize(width, height);
        h.step();
    }
    platform::Bounds visibleArea() {
        platform::Bounds b;
        b.add(h.stage().screenLeft(), h.stage().screenTop());
        b.add(h.stage().screenRight(), h.stage().screenBottom());
        return b;
    }
    // Drawn somewhere the window shows.
    bool inSight(const platform::ObjRef& ref) {
        auto o = ref.lock();
        if (!o || !o->isEffectivelyVisible() || o->alpha <= 0) return false;
        platform::Bounds b = o->contentBounds(), v = visibleArea();
        return b.xMin < v.xMax && v.xMin < b.xMax && b.yMin < v.yMax && v.yMin < b.yMax;
    }
};

TEST_F(ResizedWindow, TheCameraStopsAtTheMapsEdgesWhereTheWindowEndsNow) {
    const double mapW = w().screen.mapWidth, mapH = w().screen.mapHeight;
    for (auto [ww, wh] : {std::pair{1152, 1000}, {1700, 648}, {1152, 648}}) {
        SCOPED_TRACE(std::to_string(ww) + "x" + std::to_string(wh));
        resize(ww, wh);
        hero().x = 60;
        hero().y = 50;
        h.step();
        EXPECT_DOUBLE_EQ(camera().x, h.stage().screenLeft());
        EXPECT_DOUBLE_EQ(camera().y, h.stage().screenTop());
        hero().x = 1500;
        hero().y = mapH;
        h.step();
        EXPECT_DOUBLE_EQ(camera().x + mapW, h.stage().screenRight());
        EXPECT_DOUBLE_EQ(camera().y + mapH, h.stage().screenBottom());
    }
}

TEST_F(ResizedWindow, WhatWaitsOutOfSightStaysOutOfSightInAnyShape) {
    using W = game::HudState;
    auto parked = [&](const char* when) {
        SCOPED_TRACE(when);
        // A new game owns none of these: their buttons wait below the screen.
        for (game::ButtonRef b : {&W::freezeButton, &W::scorpionButton, &W::bombButton}) {
            EXPECT_FALSE(inSight(w().hud.*b)) << (w().hud.*b).lock()->options().defaultFile;
        }
        EXPECT_FALSE(inSight(w().hud.destinationMini)) << "the objective marker";
    };
    const std::pair<int, int> windows[] = {{1152, 2000}, {3000, 648}, {500, 300}, {1152, 648}};
    for (auto [ww, wh] : windows) {
        resize(ww, wh);
        parked(("made, then " + std::to_string(ww) + "x" + std::to_string(wh)).c_str());
    }
    // Every boss beaten: the marker is parked above the mini-map.
    for (const game::MarkerRow& row : game::markerRows()) w().gameData.set("boss", row.boss, false);
    game::destinationMinibeat(w());
    // A pause parks the joystick left of the screen.
    game::pauseGame(w());
    for (auto [ww, wh] : windows) {
        resize(ww, wh);
        std::string when =
            "beaten and paused, then " + std::to_string(ww) + "x" + std::to_string(wh);
        parked(when.c_str());
        EXPECT_FALSE(inSight(w().hud.joystickBase)) << when;
        EXPECT_FALSE(inSight(w().hud.joystickKnob)) << when;
    }
}

// A visit that starts in a wide window parks the joystick beyond that window's left edge.
TEST_F(ResizedWindow, APauseInAWideWindowParksTheJoystickOutOfSight) {
    leaveWorld();
    h.stage().setWindowSize(3000, 648);
    enterWorld();
    game::pauseGame(w());
    h.step();
    EXPECT_FALSE(inSight(w().hud.joystickBase));
    EXPECT_FALSE(inSight(w().hud.joystickKnob));
}

}  // namespace
