/*
 * Freezes the world for scenes, windows and menus and sets it going again. `pauseGame` hides the
 * buttons, parks the joystick, stops physics and the enemies' timers and removes the per-frame
 * handlers. `resumeGame` restores these and only then decides, from `talkingTo` and the story
 * counters, which buttons return and which story step follows. `gameIsPaused` ties the two
 * together: a resume without a pause before it does nothing.
 */
#include "game/world/pause.hpp"

#include <string>
#include <string_view>

#include "game/behaviour/enemy_timers.hpp"
#include "game/behaviour/story_bosses.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/screens/story_fires.hpp"
#include "game/services/handovers.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/story.hpp"
#include "game/world/ending_credits.hpp"
#include "game/world/frame_handlers.hpp"
#include "game/world/hero.hpp"
#include "game/world/hero_animation.hpp"
#include "game/world/hero_contact_tables.hpp"
#include "game/world/hero_movement.hpp"
#include "game/world/hud_button.hpp"
#include "game/world/hud_buttons.hpp"
#include "game/world/new_ability_window.hpp"
#include "game/world/progress.hpp"
#include "game/world/robot.hpp"
#include "game/world/robot_hostile.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// Enemies that are gone are skipped. `fn` is handed on as an lvalue because it is used again for
// the next enemy.
template <class F>
void forEachEnemyTimer(F&& fn) {
    WorldState* w = world();
    if (!w) return;
    for (const auto& ref : w->enemyList) {
        if (auto enemy = ref.lock()) forEachTimer(*enemy, fn);
    }
}

void placeJoystick(WorldState& w, double x, double y) {
    for (const auto& ref : {w.joystickBase, w.joystickKnob}) {
        if (auto p = ref.lock()) {
            p->x = x;
            p->y = y;
        }
    }
}

void show(const platform::ObjRef& ref) {
    if (auto p = ref.lock()) p->isVisible = true;
}

void popTalkButton(WorldState& w, std::string_view mode) {
    // Stored before the pop begins, since `worldBounceButtons` would hide the talk button at its
    // end if this still read "heroButtons".
    w.whichButton = std::string(mode);
    if (auto talk = w.talkButton.lock()) {
        talk->isVisible = true;
        bounceButtons(*talk);
    }
}

int storyCounter(WorldState& w, const char* key) {
    return w.gameData.integer("mapStage", key);
}

// Moves a story counter on from `from` to `to`; true when it stood at `from`.
bool advanceStory(WorldState& w, const char* key, int from, int to, bool save) {
    // The counter moves before the caller starts its follow-up, so the step runs once: with
    // `bloodkingStory` at 4 it becomes 5 and the result is true, and at the next resume 5 no
    // longer matches.
    if (storyCounter(w, key) != from) return false;
    w.gameData.set("mapStage", key, to);
    if (save) saveWorld();
    return true;
}

// The story's follow-ups after a scene with nobody to talk to, each tested in this order.
void runStoryFollowUps(WorldState& w) {
    // Cleared at once, so this request counts for a single resume. Several branches below may ask
    // for the angry robot in the same pass, because `angryRobot` returns early when the robot is
    // already angry.
    if (w.robotFirstAngry) {
        w.robotFirstAngry = false;
        angryRobot();
    }
    if (w.figthingBloodKing) {
        resumeBloodking();
        if (w.bloodKingHalfway) angryRobot();
    }
    if (advanceStory(w, "bloodkingStory", 4, 5, true)) {
        finalDMg();
        addFireEveryWhere();
    }
    if (w.figthingScavenger) {
        resumeScavenger();
        // The robot is hostile until the halfway point here, whereas with the blood king it turns
        // hostile after it.
        if (!w.scavengerHalfway) angryRobot();
    }
    if (advanceStory(w, "scavengerStory", 6, 7, true)) finalDMgScavenger();
    if (w.figthingHeart) resumeHeart();
    if (advanceStory(w, "hearthhoarderStory", 4, 5, true)) finalDMgHeart();
    // The ending scene has just run: the credits save the next step themselves.
    if (advanceStory(w, "hearthhoarderStory", 6, 7, false)) endingCredits();
}

void resumeWithNobody(WorldState& w) {
    // Tested first, so after a hearthstone the `npc2` counter is left at 2 and its step waits for
    // a later resume.
    if (appState().usedHearthstone) {
        heroResetButtonsMap();
        callRestOrTeleport();
    } else if (advanceStory(w, "npc2", 2, 3, true)) {
        // The first target was just marked and its scene has run: the scan is explained.
        heroResetButtonsMap();
        newAbilityWindow("scan");
    } else {
        heroCallButtonsMap();
    }
    runStoryFollowUps(w);
}

void chooseButtons(WorldState& w) {
    const std::string& who = w.talkingTo;
    // The talk button comes back in the mode its offer gave it, "talk" or "activator"; beside a
    // circuit the action buttons come back instead.
    const std::string_view offered = offeredButton(who);
    if (who == "campfire") {
        callRestOrTeleport();
    } else if (who == "bunny") {
        popTalkButton(w, "talk");
        // The menu closing beside her still counts as open here, so it offers no video.
        if (!w.menuOpen && appState().timesWatchAd < 5 && storyCounter(w, "bunnyLady") >= 3 &&
            w.goShowMovie) {
            w.goShowMovie();
        }
    } else if (offered == "talk" || offered == "activator") {
        popTalkButton(w, offered);
    } else if (who != "noOne") {
        // Somebody is being talked to but offers no button of their own; the story follow-ups are
        // not run in this case.
        heroCallButtonsMap();
    } else {
        resumeWithNobody(w);
    }
}

}  // namespace

void pauseEnemyTimers() {
    forEachEnemyTimer([](platform::TimerHandle h) { platform::timers().pause(h); });
}

void resumeEnemyTimers() {
    forEachEnemyTimer([](platform::TimerHandle h) { platform::timers().resume(h); });
}

void pauseGame() {
    WorldState* w = world();
    if (!w) {
        // Without a world only the flag changes; `resumeGame` has the matching branch.
        appState().gameIsPaused = true;
        return;
    }
    heroResetButtonsMap();
    // The joystick waits off screen, the knob on its base.
    double parked = -200 - w->screenLeft;
    auto base = w->joystickBase.lock();
    auto knob = w->joystickKnob.lock();
    // Lies beyond the left edge: with `screenLeft` at -40 the place is -160, which is 120 further
    // left.
    if (base) base->x = parked;
    if (knob) {
        knob->x = parked;
        if (base) knob->y = base->y;
    }
    w->joystickActive = false;
    w->joystickMoving = false;
    auto hero = worldHero();
    // A dead hero keeps the animation he has, so a pause at his death does not put him back to
    // idle.
    if (hero && !hero->isDead) playHeroIdle();
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().pause();
    appState().gameIsPaused = true;
    if (hero) hero->isMoving = false;
    stopStepSound();
    if (auto robot = worldRobot(); robot && platform::PhysicsWorld::hasCurrent()) {
        // Otherwise the robot would drift on with its old speed once physics starts again.
        platform::physics().setLinearVelocity(*robot, 0, 0);
    }
    pauseEnemyTimers();
    removeWorldHandlers();
}

void resumeGame() {
    AppState& app = appState();
    if (!app.gameIsPaused) return;
    WorldState* w = world();
    if (!w) {
        app.gameIsPaused = false;
        return;
    }
    // A lost map ends in the opening scene. This returns before physics, timers and handlers are
    // started, so the world stays still while the scene changes.
    if (w->playerMapLose) {
        app.gameIsPaused = false;
        w->playerMapLose = false;
        app.leavingStage = true;
        platform::scenes().gotoScene("opening", {.time = 200, .params = {{"mode", w->saveSlot}}});
        return;
    }

    // Cleared before the buttons return, because `pressable` refuses every key while it is set.
    app.gameIsPaused = false;
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().start();
    resumeEnemyTimers();

    show(w->healthBarGroupHero);
    show(w->inventoryButton);
    show(w->miniMap);
    show(w->destinationMini);
    show(w->miniMapPlayer);

    if (auto hero = worldHero()) hero->isMoving = false;
    placeJoystick(*w, w->screenLeft + 80, w->centerY + 40);
    // Comes before the choice of buttons, so that if a follow-up pauses again, its `pauseGame`
    // finds the handlers in place and removes them.
    installWorldHandlers();
    chooseButtons(*w);
}

}  // namespace game
