/*
 * Turns physics contacts on a floor button into presses, releases and, for a pullable, a catch
 * that spends the button. The listener hung by armFloorButton hands each contact to
 * onFloorButtonCollision, which sorts the hero's feet from pullables and drops everything once
 * isDead is set. What a press does depends on fireBreather: a short-lived burst sprite, or a
 * sequence played on the two door posts that w.screen holds by weak reference. Later steps run
 * from timers and transitions, so they capture weak references and lock them again before touching
 * a prop.
 */
#include "game/props/floor_buttons.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "game/core/fixtures.hpp"
#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// The gate key each button clears when a pullable is caught on it.
struct ButtonRow {
    int number;
    std::string_view key;
};
// A button whose number has no row here, 1 for instance, still works and still saves the game when
// a pullable is caught on it, but clears no key.
constexpr std::array<ButtonRow, 5> kButtons = {{
    {2, "leftUpAboveLeft"},
    {3, "leftLeftUpRight"},
    {4, "farRightDownLeftKey"},
    {5, "farRightUpDownKey"},
    {6, "farRightUpMiddle"},
}};

// The blue fire a pullable brings onto a fire-breather, by the pullable's number.
struct BlueFireRow {
    int pullable, blueFire;
};
// Pullable 1 brings blue fire 4 and pullable 2 brings blue fire 5; with any other number
// blueFireFor returns nothing and no fire is made.
constexpr std::array<BlueFireRow, 2> kBlueFires = {{{1, 4}, {2, 5}}};

// These are subtracted from y. On a button at y = 200 the pullable rests at 190, the blue fire is
// made at 175 and the burst stands at 190.
constexpr double kCaughtRise = 10, kBlueFireRise = 25, kBurstRise = 10;
constexpr double kBodyChangeMs = 1, kSettleMs = 300;

constexpr const char* kBurstSheet = "Background/MapObjects/blueFireBig.png";
// Timeline of a burst: it grows from 0 to 100 ms, gets its body at 100, starts to shrink at 700
// and is removed at 800.
constexpr double kBurstGrowMs = 100, kBurstBurnsMs = 600, kBurstShrinkMs = 100;
constexpr double kBurstSmall = 0.1, kBurstWide = 1.4, kBurstTall = 1.8, kBurstRadius = 23;

void show(MapProp& button, const char* sequence) {
    button.setSequence(sequence);
    button.play();
}

// Changes only what the posts show. A post that is already gone is skipped, so this may run on a
// screen with one post or none.
void doorPosts(World& w, const char* sequence) {
    for (const std::weak_ptr<MapProp>& ref :
         {w.screen.leftUpAboveMiddleBlocker, w.screen.leftUpAboveMiddleBlocker2}) {
        auto post = ref.lock();
        if (platform::alive(post)) show(*post, sequence);
    }
}

void removeDoorPosts(World& w) {
    for (std::weak_ptr<MapProp>* ref :
         {&w.screen.leftUpAboveMiddleBlocker, &w.screen.leftUpAboveMiddleBlocker2}) {
        // The locked pointer keeps the post's memory valid until removeProp returns, whatever
        // other references that call drops.
        if (auto post = ref->lock(); platform::alive(post)) removeProp(w, *post);
    }
}

// The press itself, by the hero or a pullable: the burst, or the door posts opening.
void press(World& w, MapProp& button) {
    show(button, "pressed");
    w.ctx.sounds.playSound("beep");
    if (button.fireBreather) {
        spawnFloorButtonFireBurst(w, button);
    } else {
        doorPosts(w, "unlock");
    }
}

void clearButtonKey(World& w, const MapProp& button) {
    auto row = std::find_if(kButtons.begin(), kButtons.end(),
                            [&](const ButtonRow& r) { return r.number == button.number; });
    if (row != kButtons.end()) w.gameData.set("blockers", std::string(row->key), false);
    saveWorld(w);
}

std::optional<int> blueFireFor(const MapProp& pullable) {
    for (const BlueFireRow& r : kBlueFires) {
        if (r.pullable == pullable.number) return r.blueFire;
    }
    return std::nullopt;
}

// x and y are the button's position copied at the catch, so the placing does not need the button
// to exist any more.
void settle(World& w, const std::weak_ptr<MapProp>& buttonRef,
            const std::weak_ptr<MapProp>& pullableRef, double x, double y) {
    auto pullable = pullableRef.lock();
    if (platform::alive(pullable)) {
        // Set a second time after the catch, which undoes any shift of the pullable during the 300
        // ms in between.
        pullable->x = x;
        pullable->y = y - kCaughtRise;
    }
    auto button = buttonRef.lock();
    const bool fireBreather = button ? button->fireBreather : false;
    if (!fireBreather) {
        removeDoorPosts(w);
        return;
    }
    if (!pullable) return;
    if (const std::optional<int> number = blueFireFor(*pullable)) {
        w.screen.blueFireCarried = createBgBlueFire(w, x, y - kBlueFireRise, *number, false, false);
    }
}

void catchPullable(World& w, MapProp& button, MapProp& pullable) {
    press(w, button);
    // Both flags go up inside the contact itself, not in a timer. From here on the hero stepping
    // off is ignored too, so the posts that press has just opened are not told to lock again.
    button.isDead = true;
    pullable.isDead = true;
    // Caught where it crosses the button, however far the drag would have taken it.
    platform::transitions().cancel(pullable);
    pullable.x = button.x;
    pullable.y = button.y - kCaughtRise;

    std::weak_ptr<MapProp> pullableRef = pullable.as<MapProp>();
    std::weak_ptr<MapProp> buttonRef = button.as<MapProp>();
    platform::timers().performWithDelay(button, kBodyChangeMs, [pullableRef] {
        auto p = pullableRef.lock();
        // The pullable or the whole physics world may be gone when the timer fires, so both are
        // checked before the body is touched.
        if (!platform::alive(p) || !platform::PhysicsWorld::hasCurrent()) return;
        if (platform::physics().hasBody(*p)) {
            platform::physics().setBodyType(*p, platform::BodyType::Static);
        }
    });
    const double x = button.x, y = button.y;
    platform::timers().performWithDelay(button, kSettleMs,
                                        whileVisiting(w, [buttonRef, pullableRef, x, y](World& w) {
                                            settle(w, buttonRef, pullableRef, x, y);
                                        }));
    // Saved now and not in settle, so leaving the screen within the 300 ms does not lose the
    // cleared key.
    clearButtonKey(w, button);
}

// Undoes a press by the hero. It is reached only while the button is live, since a spent one is
// turned away at the top of onFloorButtonCollision.
void stepOff(World& w, MapProp& button) {
    if (button.fireBreather) {
        show(button, "floorFire");
    } else {
        doorPosts(w, "lock");
        show(button, "floor");
    }
    w.ctx.sounds.playSound("beep");
}

// The fixture is tested as well as the record: another part of the hero's body crossing the button
// neither presses nor releases it.
bool heroFeet(const platform::CollisionEvent& e) {
    return recordAs<Hero>(e.other) && e.otherElement == kFeet;
}

// The delay counts from ignite, when the flame gets its body, not from the spawning of the burst.
void shrinkAway(World& w, MapProp& burst) {
    std::weak_ptr<MapProp> ref = burst.as<MapProp>();
    platform::transitions().to(burst, {.xScale = kBurstSmall,
                                       .yScale = kBurstSmall,
                                       .time = kBurstShrinkMs,
                                       .delay = kBurstBurnsMs,
                                       .onComplete = whileVisiting(w, [ref](World& w) {
                                           if (auto b = ref.lock(); platform::alive(b))
                                               removeProp(w, *b);
                                       })});
}

void ignite(World& w, MapProp& burst) {
    // A body needs a current physics world, and none should be added while the stage is being
    // left. Returning here also skips the shrinking and the removal that follows it.
    if (w.ctx.app.leavingStage || !platform::PhysicsWorld::hasCurrent()) return;
    platform::FixtureDef flame = platform::FixtureDef::circle(kBurstRadius);
    // A sensor reports contacts without blocking, so the hero can walk through the flame.
    flame.isSensor = true;
    platform::physics().addBody(burst, platform::BodyType::Static, {flame});
    shrinkAway(w, burst);
}

}  // namespace

void armFloorButton(World& w, MapProp& button, const PropRow&, const PropPlacement&) {
    // Done before the body check below, so a fire-breather without a body still gets its look,
    // though no listener.
    if (button.fireBreather) show(button, "floorFire");
    std::weak_ptr<MapProp> ref = button.as<MapProp>();
    if (!platform::PhysicsWorld::hasCurrent() || !platform::physics().hasBody(button)) return;
    platform::physics().addCollisionListener(
        button, whileVisiting(w, [ref](World& w, const platform::CollisionEvent& e) {
            if (auto b = ref.lock(); platform::alive(b)) onFloorButtonCollision(w, *b, e);
        }));
}

void onFloorButtonCollision(World& w, MapProp& button, const platform::CollisionEvent& event) {
    // Covers a spent button and a contact whose other side is no longer there; the code below
    // relies on event.other being set.
    if (button.isDead || !event.other) return;
    if (event.began()) {
        if (heroFeet(event)) {
            press(w, button);
            return;
        }
        auto* pullable = recordAs<MapProp>(event.other);
        if (pullable && pullable->isPullable) catchPullable(w, button, *pullable);
        return;
    }
    // "ended", or "cancelled".
    if (heroFeet(event)) stepOff(w, button);
}

void spawnFloorButtonFireBurst(World& w, MapProp& button) {
    platform::Group* above = w.layer(&Layers::main2Group);
    // Without the layer there is no burst and no "fireBall" sound either, but the press itself has
    // already been shown.
    if (!above) return;
    auto sheet =
        platform::newImageSheet(kBurstSheet, {.frameWidth = 17, .frameHeight = 27, .numFrames = 6});
    auto burst = platform::newSprite<MapProp>(
        *above, sheet, {{.name = "burning", .start = 1, .count = 6, .time = 600, .loopCount = 0}});
    setCategory(*burst, Category::prop);
    burst->debugName = "blueFireDmg";
    burst->type = PropType::blueFireDmg;
    burst->isDead = false;
    // Anchored at its foot, so the burst grows upward from a fixed point instead of spreading
    // around its middle.
    burst->anchorY = 1;
    burst->x = button.x;
    burst->y = button.y - kBurstRise;
    burst->xScale = burst->yScale = kBurstSmall;
    burst->setSequence("burning");
    burst->play();
    w.ctx.sounds.playSound("fireBall");
    std::weak_ptr<MapProp> ref = burst->as<MapProp>();
    // The 17 by 27 frame ends up drawn about 24 wide and 49 tall. The body is added only when this
    // growth completes, so the burst touches nothing in its first 100 ms.
    platform::transitions().to(*burst, {.xScale = kBurstWide,
                                        .yScale = kBurstTall,
                                        .time = kBurstGrowMs,
                                        .onComplete = whileVisiting(w, [ref](World& w) {
                                            if (auto b = ref.lock(); platform::alive(b))
                                                ignite(w, *b);
                                        })});
}

}  // namespace game
