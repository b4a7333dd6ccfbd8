#include "game/visit/pause.hpp"

#include <optional>

#include "game/core/button_layout.hpp"
#include "game/core/talk_target.hpp"
#include "game/hero/footsteps.hpp"
#include "game/hero/hero_animation.hpp"
#include "game/hero/hero_contact_tables.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/frame_handlers.hpp"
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

// The close of a scene with nobody to talk to is the story's: its follow-ups give the buttons
// back (story/scene_follow_ups).
void resumeWithNobody(World& w) {
    if (w.hooks.afterSceneWithNobody) {
        w.hooks.afterSceneWithNobody(w);
    } else {
        heroCallButtonsMap(w);
    }
}

void showCampfireButtons(World& w) {
    if (w.hooks.showCampfireButtons) w.hooks.showCampfireButtons(w);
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
    if (who != TalkTarget::noOne && w.hooks.afterSceneBesideSomeone) {
        w.hooks.afterSceneBesideSomeone(w);
    }
    if (who == TalkTarget::campfire) {
        showCampfireButtons(w);
    } else if (who == TalkTarget::bunny) {
        popTalkButton(w, ButtonLayout::talk);
        // The menu closing beside her still counts as open here, so it offers no video.
        if (!w.windows.isOpen(WindowId::menu) && w.ctx.app.timesWatchAd < 5 &&
            storyCounter(w, "bunnyLady") >= 3) {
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
