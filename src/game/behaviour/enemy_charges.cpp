/*
 * Sends an enemy's own body at the hero and turns that rush into damage. enemyChargeAttack picks a
 * routine by the charge family in the enemy's row; the routine sets the body moving and hands the
 * rest to a chain of timers, so later steps look at the state of enemy and hero again before they
 * act. Dash, burrow and lunge finish by arming endOfAttackReset, while tank, bomb and spider
 * finish through selfDestruct. Dash and burrow share one contact listener helper, whose handle has
 * to travel down the timer chain until it is detached.
 */
#include "game/behaviour/enemy_charges.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/hero_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

void play(EnemyUnit& e, const char* sequence) {
    e.setSequence(sequence);
    e.play();
}

// A row may leave its sound null, and such a charge then starts silently.
void playSound(World& w, const char* name) {
    if (name) w.ctx.sounds.playSound(name);
}

// The rushing body's own contact: its hurt sensor (or its feet, for the self-destructions)
// against the hero's hurt box.
int attachBodyBlow(World& w, EnemyUnit& e, int ownElement, double pushBack) {
    // Held weakly, so that a registered listener does not keep the enemy alive.
    std::weak_ptr<EnemyUnit> ref = e.as<EnemyUnit>();
    // The caller must pass the returned handle to detach, or the enemy's body would go on hurting
    // after the charge is over.
    return onContactBegan(
        w, e, [ref, ownElement, pushBack](World& w, const platform::CollisionEvent& ev) {
            auto e = ref.lock();
            Hero* hero = heroStruck(ev);
            // Contacts of the enemy's other fixtures are ignored, so one pass is not counted
            // through several of them. A dashing hero goes through unhurt.
            if (!e || e->isDead || !hero || ev.selfElement != ownElement || hero->dashing()) return;
            hurtHero(w, *e, *hero, e.get(), pushBack);
        });
}

void detach(int listener) {
    platform::physics().removeCollisionListener(listener);
}

void stopParty(World& w) {
    stopBody(w.hero().get());
    stopBody(w.robot().get());
}

// ---- Dashes

void dash(World& w, EnemyUnit& e, const Charge& row) {
    rushAtHero(w, e, row.speed);
    setRushing(e, true);
    playSound(w, row.sound);
    const int listener = attachBodyBlow(w, e, kHurt, 60);
    // This timer and the next are armed together, so stopAt and detachAt both count from the start
    // of the dash, while the reset counts from the detaching. With detachAt 500 and resetAfter 200
    // the attack ends at 700 ms.
    armEnemyTimer(w, e, row.keys.stop, row.stopAt, [](World& w, EnemyUnit& e) {
        if (!techniqueMayRun(w, e)) return;
        stopBody(&e);
        setRushing(e, false);
    });
    // The timers keep the row by reference, so it has to outlive them; a temporary row would
    // dangle. The listener comes off without asking techniqueMayRun, because it must not stay on
    // in any case.
    armEnemyTimer(w, e, row.keys.detach, row.detachAt, [listener, &row](World& w, EnemyUnit& e) {
        detach(listener);
        // For a row with resetAddsWindUp, resetAfter 200 and a speedBox of 300 give 500 ms; an
        // enemy without a speedBox adds nothing.
        const double after = row.resetAfter + (row.resetAddsWindUp ? e.speedBox.value_or(0) : 0);
        armEnemyTimer(w, e, row.keys.reset, after, endOfAttackReset);
    });
}

// ---- The tick's burrow

void burrow(World& w, EnemyUnit& e, const Charge& row) {
    // Counted from here, the tick goes under and rushes at 500 ms, arises at 800, stops hurting at
    // 1000 and ends its attack at 1300.
    play(e, "burrow");
    w.ctx.sounds.playSound("dig");
    std::weak_ptr<EnemyUnit> ref = e.as<EnemyUnit>();
    afterDelay(w, e, 500, [ref, &row](World& w) {
        auto e = ref.lock();
        if (!e || !techniqueMayRun(w, *e)) return;
        play(*e, "under");
        rushAtHero(w, *e, row.speed);
        // Attached after the digging in, so that touching the tick during the first 500 ms does
        // not set off this blow.
        const int listener = attachBodyBlow(w, *e, kHurt, 60);
        setRushing(*e, true);
        armEnemyTimer(w, *e, "resetTick3", 300, [listener](World& w, EnemyUnit& e) {
            play(e, "arise");
            w.ctx.sounds.playSound("spit");
            setRushing(e, false);
            // Only the halt depends on techniqueMayRun. The timer below is armed regardless, since
            // it carries the listener that still has to be detached.
            if (techniqueMayRun(w, e)) stopBody(&e);
            armEnemyTimer(w, e, "resetTick2", 200, [listener](World& w, EnemyUnit& e) {
                detach(listener);
                armEnemyTimer(w, e, "resetTick", 300, endOfAttackReset);
            });
        });
    });
}

// ---- Lunges

void lunge(World& w, EnemyUnit& e, const Charge& row) {
    // The lunging body gets no contact listener, unlike a dash: the harm comes from the circle set
    // at the end.
    e.isInvinsible = true;
    // The direction is kept for the strike, which lands along the line chosen now even if the hero
    // has moved off it by then.
    const platform::Point dir = rushAtHero(w, e, row.speed);
    playSound(w, row.sound);
    if (row.shakesAtStart) shakeCameraAll(w, 200, 2);
    armEnemyTimer(w, e, row.keys.stop, row.stopAt, [dir, &row](World& w, EnemyUnit& e) {
        platform::Group* layer = w.layer(&Layers::worldLayer);
        if (!techniqueMayRun(w, e) || !layer) return;
        if (!row.invincibleUntilCircle) e.isInvinsible = false;
        stopBody(&e);
        stopParty(w);
        // With dir (1, 0) and circleOffset 30 the centre lies 30 units to the right of the enemy,
        // and the radius of 20 makes the circle cover 10 to 50 units in front.
        auto circle = platform::newCircle(*layer, e.x + dir.x * row.circleOffset,
                                          e.y + dir.y * row.circleOffset, 20);
        circle->alpha = 0;
        circle->debugName = "lungeStrike";
        addSensorBody(*circle);
        hurtsHeroWhileAlive(w, e, *circle, row.pushBack, true);
        e.isInvinsible = false;
        // The strike goes at its time even if the lunger dies meanwhile.
        removeAfter(w, *circle, row.detachAt);
        // Here detachAt counts from the stop and not from the start as in a dash, because this
        // timer is armed inside the stop step. With stopAt 300, detachAt 200 and resetAfter 400
        // the attack ends at 900 ms.
        armEnemyTimer(w, e, row.keys.detach, row.detachAt, [&row](World& w, EnemyUnit& e) {
            armEnemyTimer(w, e, row.keys.reset, row.resetAfter, endOfAttackReset);
        });
    });
}

// ---- Self-destructions

// The blow lands even inside the short grace after a hit the enemy has just taken, so that a
// self-destruction always ends in its death.
void selfDestruct(World& w, EnemyUnit& e) {
    // A contact and the timer at the end of the rush can both lead here; whichever comes second
    // finds the enemy dead and does nothing.
    if (e.isDead) return;
    e.isHittable = true;
    enemyTakeDamage(w, e, e.maxHealth);
}

void tankBlast(World& w, EnemyUnit& tank) {
    platform::Group* effects = w.layer(&Layers::main2Group);
    if (!effects) return;
    auto blast = redExplosion(*effects, tank.x, tank.y - 20, "blast", 600);
    blast->debugName = "tankBlast";
    w.ctx.sounds.playSound("explode2");
    shakeCameraAll(w, 300, 3);
    // Worked out now and passed on as a plain number, so the blast does not need the tank, which
    // dies right after this call. A str of 10 and a power of 15 make 25.
    const double damage = tank.str + tank.power;
    std::weak_ptr<platform::DisplayObject> ref = blast->shared_from_this();
    // tankBlast can be called from within a contact handler; the delay puts the making of the body
    // outside that handler. The sprite may be gone by then, hence the weak reference.
    afterDelay(w, *blast, 10, [ref, damage](World& w) {
        auto b = ref.lock();
        if (!present(b)) return;
        addSensorBody(*b);
        // The blast ignores the hero's short grace after a hit.
        onContactBegan(w, *b, [damage](World& w, const platform::CollisionEvent& ev) {
            auto* hero = recordAs<Hero>(ev.other);
            if (!hero || ev.otherElement != kHurt || hero->dashing()) return;
            heroTakeDamage(w, *hero, damage);
            // The push goes away from the blast and not from the tank.
            pushBackHero(w, ev.self, 60);
            platform::log("did u explode to me");
        });
    });
    removeAfter(w, *blast, 600);
}

void ballTank(World& w, EnemyUnit& e) {
    // The warning lasts 400 ms and the rush at most 350, so the tank blows up 750 ms after this
    // point at the latest if nothing stops the attack.
    play(e, "toExplode");
    armEnemyTimer(w, e, "resetTank3", 400, [](World& w, EnemyUnit& e) {
        if (!techniqueMayRun(w, e)) return;
        rushAtHero(w, e, 350);
        setRushing(e, true);
        std::weak_ptr<EnemyUnit> ref = e.as<EnemyUnit>();
        // This listener is not detached; the isDead test silences it once the tank has blown up.
        onContactBegan(w, e, [ref](World& w, const platform::CollisionEvent& ev) {
            auto e = ref.lock();
            Hero* hero = heroStruck(ev);
            if (!e || ev.selfElement != kFeet || !hero || hero->dashing() || e->isDead) return;
            stopBody(e.get());
            pushBackHero(w, e.get(), 60);
            tankBlast(w, *e);
            selfDestruct(w, *e);
        });
        // Matters when the rush has met nobody. After a hit the tank is dead and techniqueMayRun
        // ends this step, so there is one blast and not two.
        armEnemyTimer(w, e, "resetTank2", 350, [](World& w, EnemyUnit& e) {
            if (!techniqueMayRun(w, e)) return;
            setRushing(e, false);
            stopBody(&e);
            tankBlast(w, e);
            selfDestruct(w, e);
        });
    });
}

void botBombExplodes(World& w, EnemyUnit& e) {
    selfDestruct(w, e);
    // Tested after the death and not before it: while the stage is being left the bomb still dies,
    // but without show or sound.
    if (w.ctx.app.leavingStage) return;
    // Set after the blow, so that "explode" replaces whatever sequence the death may have set.
    play(e, "explode");
    w.ctx.sounds.playSound("explode2");
    shakeCameraAll(w, 300, 3);
}

void botBomb(World& w, EnemyUnit& e) {
    play(e, "up");
    rushAtHero(w, e, 350);
    setRushing(e, true);
    std::weak_ptr<EnemyUnit> ref = e.as<EnemyUnit>();
    onContactBegan(w, e, [ref](World& w, const platform::CollisionEvent& ev) {
        auto e = ref.lock();
        Hero* hero = heroStruck(ev);
        if (!e || ev.selfElement != kFeet || !hero || hero->dashing() || e->isDead) return;
        // The bomb's blow goes through the hero's defence: only his gear stands against it.
        const int dps = rollContactDamage(*e, *hero, false);
        stopBody(e.get());
        heroTakeDamage(w, *hero, dps);
        pushBackHero(w, e.get(), 60);
        botBombExplodes(w, *e);
    });
    // A bomb that touches nobody within 300 ms explodes without hurting, since the damage is dealt
    // in the contact handler above and there is no blast area.
    armEnemyTimer(w, e, "resetTank2", 300, [](World& w, EnemyUnit& e) {
        if (!techniqueMayRun(w, e)) return;
        setRushing(e, false);
        stopBody(&e);
        botBombExplodes(w, e);
    });
}

void discharge(World& w, EnemyUnit& e) {
    platform::Group* effects = w.layer(&Layers::main2Group);
    platform::Group* world = w.layer(&Layers::worldLayer);
    if (!effects || !world) return;
    // The sheet is one row of frames, so its width must stay frame width times frame count: 6 x
    // 177 = 1062.
    auto sheet = platform::newImageSheet("Characters/EnemyEffects/lightning.png",
                                         {.frameWidth = 177,
                                          .frameHeight = 60,
                                          .numFrames = 6,
                                          .sheetContentWidth = 1062,
                                          .sheetContentHeight = 60});
    auto sprite = platform::newSprite(*effects, sheet,
                                      {{.name = "blast", .count = 6, .time = 500, .loopCount = 1}});
    sprite->x = e.x;
    sprite->y = e.y;
    sprite->debugName = "spiderLightning";
    sprite->setSequence("blast");
    sprite->play();
    w.ctx.sounds.playSound("electro");
    shakeCameraAll(w, 300, 2);
    shakeCamera(w, 400, 2);
    // Centred on the spider, it reaches 45 units to the left and right and 35 up and down.
    auto area = hitArea(*world, e.x, e.y, 90, 70);
    area->debugName = "spiderDischarge";
    addSensorBody(*area);
    // A strong reference on purpose: the area outlives the spider's death by up to 500 ms, and a
    // contact in that time still reads the spider's values for the damage roll.
    std::shared_ptr<EnemyUnit> spider = e.as<EnemyUnit>();
    // It hurts although the spider dies with it.
    onContactBegan(w, *area, [spider](World& w, const platform::CollisionEvent& ev) {
        Hero* hero = heroStruck(ev);
        if (!hero || hero->dashing()) return;
        heroTakeDamage(w, *hero, rollContactDamage(*spider, *hero));
        applyLagEffect(w, 100, 0.05);
        pushBackHero(w, ev.self, 100);
    });
    removeAfter(w, *sprite, 500);
    removeAfter(w, *area, 500);
    // Comes last, after the spider's position has been used and the area is armed.
    selfDestruct(w, e);
}

void spider(World& w, EnemyUnit& e, const std::string& sequence) {
    e.setSequence(sequence);
    // Going back to the first frame makes the sequence start over even if the round is already
    // showing it.
    e.setFrame(1);
    e.play();
    rushAtHero(w, e, 250);
    setRushing(e, true);
    // No contact listener is attached during the rush, so the spider's harm comes from the
    // discharge after these 300 ms.
    armEnemyTimer(w, e, "resetTank5", 300, [](World& w, EnemyUnit& e) {
        if (!techniqueMayRun(w, e)) return;
        setRushing(e, false);
        stopBody(&e);
        discharge(w, e);
    });
}

}  // namespace

void enemyChargeAttack(World& w, EnemyUnit& e, const std::string& sequence) {
    const Charge* row = rowOf(e).charge;
    if (!row) return;
    // A burrow begins with just a living, present enemy; the full check, hero included, waits
    // until the tick goes under 500 ms later.
    if (row->family == ChargeFamily::burrow) {
        if (!e.isDead && !e.isRemoved()) burrow(w, e, *row);
        return;
    }
    if (!techniqueMayRun(w, e)) return;
    switch (row->family) {
        case ChargeFamily::dash:
            dash(w, e, *row);
            break;
        case ChargeFamily::lunge:
            lunge(w, e, *row);
            break;
        case ChargeFamily::ballTank:
            ballTank(w, e);
            break;
        case ChargeFamily::botBomb:
            botBomb(w, e);
            break;
        case ChargeFamily::spider:
            spider(w, e, sequence);
            break;
        // Handled above and not reached here; the case keeps the switch complete over the
        // families.
        case ChargeFamily::burrow:
            break;
    }
}

}  // namespace game
