/*
 * Decides whether a visit gets the blood moon, and runs it. The decision needs only the test and
 * the save record, plus a random draw in one case. Running it sets the screen's flag first, then
 * needs both the UI and the scene layer; if either is missing the flag is all that happens. Rain
 * and story step hang on timers of the scene group, and each drop is a rectangle that one
 * transition moves and then removes.
 */
#include "game/screens/blood_moon.hpp"

#include <memory>

#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kRainEveryMs = 200;
constexpr double kStoryDelayMs = 400;
constexpr int kStoryFrom = 5, kStoryTo = 6;
constexpr float kTintAlpha = 0.08f;
constexpr double kDropWidth = 2, kDropHeight = 10, kDropOverhang = 10;
constexpr float kDropAlpha = 0.6f;
constexpr int kDriftFrom = 10, kDriftTo = 20;
constexpr int kFallFromMs = 500, kFallToMs = 1000;

bool beaten(const GameData& record, std::string_view boss) {
    // The "boss" flag stands for a boss still to be fought, so a cleared flag means beaten.
    return !record.flag("boss", boss);
}

bool allBeaten(const BloodMoonTest& test, const GameData& record) {
    for (std::string_view boss : test.beaten) {
        // Empty names are unused slots; a test that names no boss therefore passes.
        if (!boss.empty() && !beaten(record, boss)) return false;
    }
    return true;
}

void dropOne(World& w) {
    if (w.ctx.app.leavingStage) return;
    platform::Group* ui = w.layer(&Layers::uiGroup);
    if (!ui) return;
    const double x =
        platform::random(static_cast<int>(w.screenLeft), static_cast<int>(w.screenRight));
    auto drop = platform::newRect(*ui, x, -kDropOverhang, kDropWidth, kDropHeight);
    drop->setFillColor(1, 0, 0, kDropAlpha);
    drop->debugName = "bloodDrop";
    // The callback holds the drop weakly, so a drop already gone with its layer is simply skipped.
    std::weak_ptr<platform::Rect> ref = drop;
    platform::transitions().to(
        *drop, {.x = x + platform::random(kDriftFrom, kDriftTo),
                .y = platform::stage().contentHeight() + kDropOverhang,
                .time = static_cast<double>(platform::random(kFallFromMs, kFallToMs)),
                .onComplete = [ref] {
                    if (auto d = ref.lock()) d->removeSelf();
                }});
}

void bloodKingLooksUp(World& w) {
    // Tested again because the story may have moved on during the delay; the step must not be
    // taken twice.
    if (w.gameData.integer("mapStage", "bloodkingStory") != kStoryFrom) return;
    w.gameData.set("mapStage", "bloodkingStory", kStoryTo);
    w.ctx.story.startScenario("scenarioBloodKing4");
    saveWorld(w);
}

}  // namespace

bool bloodMoonStarts(const BloodMoonTest& test, const GameData& record) {
    using Kind = BloodMoonTest::Kind;
    switch (test.kind) {
        case Kind::never:
            return false;
        case Kind::always:
            return true;
        case Kind::whenBeaten:
            return allBeaten(test, record);
        case Kind::afterHuge:
            if (beaten(record, "huge")) return true;
            // The draw comes last, so it is made only when all else fits. With drawTo 3 it yields
            // 0 to 3 and only 1 wins, a chance of one in four.
            return test.drawTo > 0 && allBeaten(test, record) &&
                   platform::random(0, test.drawTo) == 1;
    }
    return false;
}

void bloodMoon(World& w) {
    w.screen.bloodMoonOn = true;
    platform::Group* ui = w.layer(&Layers::uiGroup);
    platform::Group* view = w.layer(&Layers::sceneGroup);
    if (!ui || !view) return;
    auto tint = platform::newRect(*ui, w.centerX, w.centerY, w.screenRight - w.screenLeft,
                                  w.screenBottom - w.screenTop);
    tint->setFillColor(0.7f, 0.1f, 0.1f, kTintAlpha);
    tint->debugName = "bloodMoonTint";
    // Owned by the scene, not by an enemy's table: the rain goes on through pauses and windows.
    w.screen.bloodMoonTimer =
        platform::timers().performWithDelay(*view, kRainEveryMs, whileVisiting(w, dropOne), 0);
    if (w.gameData.integer("mapStage", "bloodkingStory") == kStoryFrom) {
        platform::timers().performWithDelay(*view, kStoryDelayMs,
                                            whileVisiting(w, bloodKingLooksUp));
    }
}

}  // namespace game
