#include "game/visit/pause.hpp"

#include <optional>

#include "game/behaviour/enemy_timers.hpp"
#include "game/behaviour/story_bosses.hpp"
#include "game/core/button_layout.hpp"
#include "game/core/talk_target.hpp"
#include "game/hero/footsteps.hpp"
#include "game/hero/hero_animation.hpp"
#include "game/hero/hero_contact_tables.hpp"
#include "game/hero/robot_hostile.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/services/handovers.hpp"
#include "game/services/new_ability_window.hpp"
#include "game/shell/game_context.hpp"
#include "game/story/ending_credits.hpp"
#include "game/visit/progress.hpp"
#include "game/world/frame_handlers.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

template <class F>
void forEachEnemyTimer(World& w, F&& fn) {
    for (const auto& ref : w.screen.enemyList) {
        if (auto enemy = ref.lock()) forEachTimer(*enemy, fn);
    }
}

void placeJoystick(World& w, double x, double y) {
    for (const auto& ref : {w.hud.joystickBase, w.hud.joystickKnob}) {
        if (auto p = ref.lock()) {
            p->x = x;
            p->y = y;
        }
    }
}

void show(const platform::ObjRef& ref) {
    if (auto p = ref.lock()) p->isVisible = true;
}

void popTalkButton(World& w, ButtonLayout mode) {
    w.hud.whichButton = mode;
    if (auto talk = w.hud.talkButton.lock()) {
        talk->isVisible = true;
        worldBounceButtons(w, *talk);
    }
}

int storyCounter(World& w, const char* key) {
    return w.gameData.integer("mapStage", key);
}

// Moves a story counter on from `from` to `to`; true when it stood at `from`.
bool advanceStory(World& w, const char* key, int from, int to, bool save) {
    if (storyCounter(w, key) != from) return false;
    w.gameData.set("mapStage", key, to);
    if (save) saveWorld(w);
    return true;
}

// The story's follow-ups after a scene with nobody to talk to, each tested in this order.
void runStoryFollowUps(World& w) {
    if (w.party.robotFirstAngry) {
        w.party.robotFirstAngry = false;
        angryRobot(w);
    }
    // The story bosses, row by row: the fight goes on where its scene broke in, a defeat scene's
    // end deals the final blow.
    runStoryBossFollowUps(w);
    // The ending scene has just run: the credits save the next step themselves.
    if (advanceStory(w, "hearthhoarderStory", 6, 7, false)) endingCredits(w);
}

void resumeWithNobody(World& w) {
    if (w.ctx.app.usedHearthstone) {
        heroResetButtonsMap(w);
        callRestOrTeleport(w);
    } else if (advanceStory(w, "npc2", 2, 3, true)) {
        // The first target was just marked and its scene has run: the scan is explained.
        heroResetButtonsMap(w);
        newAbilityWindow(w, "scan");
    } else {
        heroCallButtonsMap(w);
    }
    runStoryFollowUps(w);
}

// The talk button's mode the offer beside `who` gave it ("talk" or "activator"), if it gave one;
// beside a circuit the action buttons come back instead.
std::optional<ButtonLayout> offeredTalkMode(TalkTarget who) {
    const std::optional<ButtonLayout> offered = offeredButton(who);
    if (offered == ButtonLayout::talk || offered == ButtonLayout::activator) return offered;
    return std::nullopt;
}

void chooseButtons(World& w) {
    const TalkTarget who = w.story.talkingTo;
    if (who == TalkTarget::campfire) {
        callRestOrTeleport(w);
    } else if (who == TalkTarget::bunny) {
        popTalkButton(w, ButtonLayout::talk);
        // The menu closing beside her still counts as open here, so it offers no video.
        if (!w.hud.menuOpen && w.ctx.app.timesWatchAd < 5 && storyCounter(w, "bunnyLady") >= 3) {
            runScreenHook(w, ScreenHook::goShowMovie);
        }
    } else if (auto mode = offeredTalkMode(who)) {
        popTalkButton(w, *mode);
    } else if (who != TalkTarget::noOne) {
        heroCallButtonsMap(w);
    } else {
        resumeWithNobody(w);
    }
}

}  // namespace

void pauseEnemyTimers(World& w) {
    forEachEnemyTimer(w, [](platform::TimerHandle h) { platform::timers().pause(h); });
}

void resumeEnemyTimers(World& w) {
    forEachEnemyTimer(w, [](platform::TimerHandle h) { platform::timers().resume(h); });
}

void parkJoystick(World& w) {
    // Left of the screen's left edge, wherever that lies, the knob on its base.
    const double parked = w.screenLeft - kJoystickParkedLeft;
    auto base = w.hud.joystickBase.lock();
    auto knob = w.hud.joystickKnob.lock();
    if (base) base->x = parked;
    if (knob) {
        knob->x = parked;
        if (base) knob->y = base->y;
    }
}

void pauseGame(World& w) {
    heroResetButtonsMap(w);
    parkJoystick(w);
    w.hud.joystickActive = false;
    w.hud.joystickMoving = false;
    auto hero = w.hero();
    if (hero && !hero->isDead) playHeroIdle(w);
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().pause();
    w.ctx.app.gameIsPaused = true;
    if (hero) hero->isMoving = false;
    stopStepSound(w);
    if (auto robot = w.robot(); robot && platform::PhysicsWorld::hasCurrent()) {
        platform::physics().setLinearVelocity(*robot, 0, 0);
    }
    pauseEnemyTimers(w);
    removeWorldHandlers(w);
}

void resumeGame(World& w) {
    AppState& app = w.ctx.app;
    if (!app.gameIsPaused) return;
    if (w.story.playerMapLose) {
        app.gameIsPaused = false;
        w.story.playerMapLose = false;
        app.leavingStage = true;
        // The world scene goes at once: nothing of the visit may be touched after this.
        platform::scenes().gotoScene("opening", {.time = 200, .params = {{"mode", w.saveSlot}}});
        return;
    }

    app.gameIsPaused = false;
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().start();
    resumeEnemyTimers(w);

    show(w.hud.healthBarGroupHero);
    show(w.hud.inventoryButton);
    show(w.hud.miniMap);
    show(w.hud.destinationMini);
    show(w.hud.miniMapPlayer);

    if (auto hero = w.hero()) hero->isMoving = false;
    placeJoystick(w, w.screenLeft + 80, w.centerY + 40);
    installWorldHandlers(w);
    chooseButtons(w);
}

}  // namespace game
