#include "game/combat/sword_moves.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "game/combat/sword_hits.hpp"
#include "game/hero/hero_animation.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using platform::ButtonPhase;

// Where a combo box lands from the hero's position for each facing (y grows downward), and the
// direction of that facing for a move given no vector of its own.
struct FacingRow {
    Direction direction;
    double boxX, boxY;
    double angleDeg;
};
constexpr std::array<FacingRow, 8> kFacingRows = {{
    {Direction::right, 27, -6, 0},
    {Direction::left, -27, -6, 180},
    {Direction::down, 0, 13, 90},
    {Direction::up, 0, -23, -90},
    {Direction::upright, 21, -22, -45},
    {Direction::upleft, -21, -22, -135},
    {Direction::downright, 17, 10, 45},
    {Direction::downleft, -17, 10, 135},
}};

const FacingRow& facingRow(Direction direction) {
    for (const FacingRow& row : kFacingRows) {
        if (row.direction == direction) return row;
    }
    return kFacingRows.front();
}

// The three combo steps. The third sets the counter back; the first arms the reset to a first
// step 950 ms later, which only a third step cancels.
struct ComboStep {
    const char* action;  // the hero's sequence, joined with his facing
    double shapeRadius;  // the box as drawn
    double bodyRadius;   // its sensor
    double boxMs;        // the box goes after this long
    double stepMs;       // the step ends after this long
    bool firstAttack;    // the swing may strike a shot back without `deflectLv2`
    bool armsReset;      // first step: arms the 950 ms fall-back to a first step
    bool resetsCounter;  // third step: back to 0 and the fall-back cancelled
};
constexpr std::array<ComboStep, 3> kComboSteps = {{
    {"attack", 23, 22, 100, 220, true, true, false},
    {"attack2", 23, 22, 175, 230, false, false, false},
    {"attack3", 24, 24, 150, 370, false, false, true},
}};

// The step a counter (already raised) stands for: divisible by 3 the third, by 2 the second,
// any other the first.
const ComboStep& comboStepFor(int counter) {
    if (counter % 3 == 0) return kComboSteps[2];
    if (counter % 2 == 0) return kComboSteps[1];
    return kComboSteps[0];
}

constexpr double kLungeSpeed = 80;
constexpr double kLungeStopMs = 12;
constexpr double kComboResetMs = 950;
constexpr const char* kComboResetTag = "comboCancel";
constexpr double kBufferMs = 210;

constexpr double kStrikeSpeed = 500;
constexpr double kStrikeBladeAtMs = 50, kStrikeBladeMs = 200, kStrikeDashMs = 100;
constexpr double kStrikeEndMs = 220;
constexpr double kStrikeLength = 70, kStrikeWidth = 40, kStrikeRaise = 5;
constexpr double kStrikeAnchor = 0.1;  // of its length, from its rear end, on the hero
constexpr int kStrikeAfterimages = 7;
constexpr double kStrikeAfterimageStepMs = 15;

constexpr double kAfterimageAlpha = 0.7, kAfterimageEndAlpha = 0.1, kAfterimageFadeMs = 300;

bool heroStopped(const World& w, const Hero* hero) {
    return !hero || hero->isDead || w.ctx.app.leavingStage;
}

// While the hero's sword swings or he dashes, the robot lets him through.
void setRobotSensor(World& w, bool sensor) {
    auto robot = w.robot();
    if (!robot || !platform::PhysicsWorld::hasCurrent()) return;
    if (platform::physics().hasBody(*robot)) platform::physics().setSensor(*robot, sensor);
}

void setHeroVelocity(Hero& hero, double vx, double vy) {
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().setLinearVelocity(hero, vx, vy);
}

// Runs `fn(world, hero)` after `ms` on a plain timer owned by the hero, which a hit-stop does not
// hold up, while the visit and the hero last.
template <class F>
void afterMs(World& w, Hero& hero, double ms, F fn) {
    std::weak_ptr<Hero> ref = hero.as<Hero>();
    platform::timers().performWithDelay(hero, ms, whileVisiting(w, [ref, fn](World& w) {
                                            if (auto h = ref.lock()) fn(w, *h);
                                        }));
}

// The same on a transition of the hero with no properties, which a hit-stop lengthens.
template <class F>
platform::TransitionHandle afterTransition(World& w, Hero& hero, double ms, F fn,
                                           std::string tag = {}) {
    std::weak_ptr<Hero> ref = hero.as<Hero>();
    platform::Tween wait;
    wait.time = ms;
    wait.tag = std::move(tag);
    wait.onComplete = whileVisiting(w, [ref, fn](World& w) {
        if (auto h = ref.lock()) fn(w, *h);
    });
    return platform::transitions().to(hero, std::move(wait));
}

void removeLater(World& w, Hero& hero, const std::shared_ptr<AttackBox>& box, double ms,
                 bool unlessStopped) {
    std::weak_ptr<AttackBox> ref = box;
    afterTransition(w, hero, ms, [ref, unlessStopped](World& w, Hero& h) {
        if (unlessStopped && heroStopped(w, &h)) return;
        if (auto b = ref.lock()) b->removeSelf();
    });
}

// An invisible red box at the hero's position in the world layer; armBox gives it its dynamic
// sensor body and the sword's contact handler.
std::shared_ptr<AttackBox> spawnBox(World& w, const Hero& hero, double width, double height) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer || !platform::PhysicsWorld::hasCurrent()) return nullptr;
    auto box = platform::newRect<AttackBox>(*layer, hero.x, hero.y, width, height);
    setCategory(*box, Category::effect);
    box->debugName = "AttackBox";
    box->name = "isAttackBox";
    box->setFillColor(1, 0, 0, static_cast<float>(kEnemyBoxAlpha));
    return box;
}

void armBox(World& w, AttackBox& box, const platform::FixtureDef& shape) {
    platform::physics().addBody(box, platform::BodyType::Dynamic, {shape});
    platform::physics().addCollisionListener(
        box, whileVisiting(
                 w, [](World& w, const platform::CollisionEvent& e) { onAttackCollision(w, e); }));
}

void playHeroAction(Hero& hero, const std::string& action) {
    hero.setSequence(getSequence(action, hero.direction));
    hero.play();
}

void spawnComboBox(World& w, Hero& hero, const ComboStep& step, platform::Point lunge) {
    if (heroStopped(w, &hero)) return;
    platform::FixtureDef shape = platform::FixtureDef::circle(step.bodyRadius);
    shape.isSensor = true;
    auto box = spawnBox(w, hero, 2 * step.shapeRadius, 2 * step.shapeRadius);
    if (!box) return;
    placeAttackBox(w, *box);
    armBox(w, *box, shape);
    playHeroAction(hero, step.action);
    w.ctx.sounds.playSound("attack");
    setHeroVelocity(hero, lunge.x * kLungeSpeed, lunge.y * kLungeSpeed);
    setRobotSensor(w, true);
    removeLater(w, hero, box, step.boxMs, false);
}

void spawnStrikeBlade(World& w, Hero& hero, double angleDeg) {
    if (heroStopped(w, &hero)) return;
    platform::FixtureDef shape = platform::FixtureDef::box(kStrikeLength, kStrikeWidth);
    shape.isSensor = true;
    auto box = spawnBox(w, hero, kStrikeLength, kStrikeWidth);
    if (!box) return;
    box->y = hero.y - kStrikeRaise;
    box->anchorX = kStrikeAnchor;
    armBox(w, *box, shape);
    box->rotation = angleDeg;  // turns the body with it, about the anchor on the hero
    playHeroAction(hero, "attack3");
    hero.firstAttack = false;
    hero.action = HeroAction::attacking;
    w.ctx.sounds.playSound("attack");
    removeLater(w, hero, box, kStrikeBladeMs, true);
}

const char* afterimagePath(Direction direction) {
    using enum Direction;
    if (direction == right || direction == left) return "Characters/heroRight.png";
    if (direction == downright || direction == down || direction == downleft) {
        return "Characters/heroDown.png";
    }
    return "Characters/heroUp.png";
}

void spawnAfterimages(World& w, Hero& hero, int count, double stepMs) {
    for (int i = 1; i <= count; ++i) {
        afterMs(w, hero, i * stepMs, [](World& w, Hero&) { spawnHeroAfterimage(w); });
    }
}

}  // namespace

platform::Point directionOr(const Hero& hero, double dx, double dy) {
    const double length = std::hypot(dx, dy);
    if (length > 0 && std::isfinite(length)) return {dx / length, dy / length};
    const double a = facingRow(hero.direction).angleDeg * std::numbers::pi / 180;
    return {std::cos(a), std::sin(a)};
}

void placeAttackBox(World& w, platform::DisplayObject& box) {
    auto hero = w.hero();
    if (!hero) return;
    const FacingRow& row = facingRow(hero->direction);
    box.x = hero->x + row.boxX;
    box.y = hero->y + row.boxY;
}

void onAttackButton(World& w, const platform::ButtonEvent& event) {
    auto hero = w.hero();
    if (!hero) return;
    switch (event.phase) {
        case ButtonPhase::Began:
            hero->chargeAttack = true;
            return;
        case ButtonPhase::Cancelled:
            hero->chargeAttack = false;
            hero->chargeAttackLevel = 0;
            hero->chargeAttackFull = false;
            return;
        case ButtonPhase::Ended:
            break;
        case ButtonPhase::Moved:
            return;
    }
    hero->chargeAttack = false;
    hero->chargeAttackLevel = 0;
    if (hero->chargeAttackFull && w.gameData.flag("ability", "comboLv2")) {
        hero->chargeAttackFull = false;
        performChargeStrike(w);
    } else if (!hero->isAttacking()) {
        performAttack(w);
    } else {
        // Each buffered press has its own expiry; whichever comes first clears the flag.
        w.fight.attackBuffered = true;
        afterMs(w, *hero, kBufferMs, [](World& w, Hero&) { w.fight.attackBuffered = false; });
    }
}

void performAttack(World& w) {
    auto hero = w.hero();
    if (!hero || hero->isAttacking()) return;
    if (hero->stamina < hero->attackStaminaCost) return;
    hero->stamina = std::max(0.0, hero->stamina - hero->attackStaminaCost);
    hero->action = HeroAction::attacking;
    hero->attackCounter += 1;
    const platform::Point lunge = directionOr(*hero, hero->dx, hero->dy);

    afterMs(w, *hero, kLungeStopMs, [](World& w, Hero& h) {
        if (heroStopped(w, &h)) return;
        // A push under way keeps going only when both kinds of push run at once.
        if (h.pushBack && h.pushWayback) return;
        setHeroVelocity(h, 0, 0);
        setRobotSensor(w, false);
    });

    const ComboStep& step = comboStepFor(hero->attackCounter);
    if (step.resetsCounter) {
        hero->attackCounter = 0;
        platform::transitions().cancel(kComboResetTag);
    }
    hero->firstAttack = step.firstAttack;
    if (step.armsReset) {
        afterTransition(
            w, *hero, kComboResetMs, [](World&, Hero& h) { h.attackCounter = 0; }, kComboResetTag);
    }
    spawnComboBox(w, *hero, step, lunge);
    afterTransition(w, *hero, step.stepMs, [](World& w, Hero&) {
        endHeroAttack(w);
        checkBuffer(w);
    });
}

void checkBuffer(World& w) {
    if (!w.fight.attackBuffered) return;
    w.fight.attackBuffered = false;
    performAttack(w);
}

void performChargeStrike(World& w) {
    auto hero = w.hero();
    if (heroStopped(w, hero.get())) return;
    if (hero->stamina < hero->attackStaminaCost) return;
    hero->stamina = std::max(0.0, hero->stamina - hero->attackStaminaCost);
    hero->flashAttack = true;

    const platform::Point u = directionOr(*hero, hero->dx, hero->dy);
    const double angleDeg = std::atan2(u.y, u.x) * 180 / std::numbers::pi;
    w.ctx.sounds.playSound("dash");
    setHeroVelocity(*hero, u.x * kStrikeSpeed, u.y * kStrikeSpeed);
    setRobotSensor(w, true);
    hero->isDashing = true;
    shakeCameraAll(w, 150, 2);

    afterMs(w, *hero, kStrikeBladeAtMs,
            [angleDeg](World& w, Hero& h) { spawnStrikeBlade(w, h, angleDeg); });
    afterMs(w, *hero, kStrikeDashMs, [](World& w, Hero& h) {
        if (heroStopped(w, &h)) return;
        setHeroVelocity(h, 0, 0);
        setRobotSensor(w, false);
        h.isDashing = false;
        h.flashAttack = false;
    });
    afterTransition(w, *hero, kStrikeEndMs, [](World& w, Hero&) {
        endHeroAttack(w);
        checkBuffer(w);
    });
    spawnAfterimages(w, *hero, kStrikeAfterimages, kStrikeAfterimageStepMs);
}

void endHeroAttack(World& w) {
    auto hero = w.hero();
    if (!hero) return;
    if (hero->isAttacking()) hero->action = HeroAction::idle;
    playHeroIdle(w);
}

void spawnHeroAfterimage(World& w) {
    if (w.ctx.app.leavingStage) return;
    auto hero = w.hero();
    platform::Group* layer = w.layer(&Layers::groundLayer);
    if (!hero || !layer) return;
    auto image = platform::newImage(*layer, afterimagePath(hero->direction));
    image->debugName = "heroAfterimage";
    image->x = hero->x;
    image->y = hero->y - kStrikeRaise;
    image->alpha = kAfterimageAlpha;
    image->setFillColor(0.1f, 0.1f, 0.7f);
    platform::Tween fade;
    fade.alpha = kAfterimageEndAlpha;
    fade.time = kAfterimageFadeMs;
    fade.onComplete = [ref = std::weak_ptr<platform::Image>(image)] {
        if (auto i = ref.lock()) i->removeSelf();
    };
    platform::transitions().to(*image, std::move(fade));
}

void spawnHeroAfterimages(World& w, int count, double stepMs) {
    if (auto hero = w.hero()) spawnAfterimages(w, *hero, count, stepMs);
}

}  // namespace game
