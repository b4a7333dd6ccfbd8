#pragma once
// The conventions every boss move keeps, written once. A move is a function that starts timers
// and returns at once; nothing waits for it. Its steps are owned by the boss (they go when the
// boss goes), the objects it makes own their own end, and nothing of it runs once the visit is
// over or the scene is being left.
#include <functional>
#include <memory>
#include <string>

#include "game/behaviour/enemy_projectile.hpp"
#include "game/bosses/boss_row.hpp"
#include "game/roster/kind_blocks.hpp"
#include "platform/display/sprite.hpp"
#include "platform/physics/collision_event.hpp"
#include "platform/time/frame_listeners.hpp"

namespace platform {
class Group;
}

namespace game {

struct World;
struct EnemyUnit;
struct Hero;

inline constexpr const char* kInvalidAtStart = "Boss or hero invalid at start";

// ---- Guards

// What a move asks before it starts, or a step before it runs: the boss and (unless told not
// to) the hero still on the display, and whatever else is asked. When the guard fails its line
// is logged (none: silently) and the move or step does nothing. A step's timer already ends with
// its boss, the visit or the scene being left, so a step's guard asks only the rest.
struct Guard {
    bool hero = true;        // the hero on the display
    bool bossAlive = false;  // the boss not dead
    bool heroAlive = false;  // the hero not dead
    bool notLeaving = false;
    bool notFallen = false;  // a story boss not past its first fall
    const char* line = kInvalidAtStart;
};
// A move's start: the boss and the hero there, "Boss or hero invalid at start" otherwise.
inline constexpr Guard kStartGuard{};
// A step's default: the boss alive, silent otherwise.
inline constexpr Guard kStepGuard{.hero = false, .bossAlive = true, .line = nullptr};
// Nothing asked at all.
inline constexpr Guard kNoGuard{.hero = false, .line = nullptr};
// A story boss standing through its defeat scene takes no heal, buff or half-way scene: it must
// still fall to its final blow. The refusal says so with the start line.
inline constexpr Guard kNotFallenGuard{.hero = false, .notFallen = true};

// Whether the guard holds; logs its line when it does not.
bool guardHolds(World& w, const EnemyUnit& boss, const Guard& guard);

// ---- Steps and timers

using BossTask = std::function<void(World& w, EnemyUnit& boss)>;

// A step of a move, kept in the boss's `timers` under `key`, so that the game's pause holds it
// and the clean-up reaches it. A later step under the same key takes the entry: pause, resume and
// cancel then reach only the latest (the earlier one runs on, out of the table's reach). The
// boss owns the timer, so it goes with the boss; the step runs only while the visit lasts and
// the scene is not being left, and only when `guard` holds.
void bossStep(World& w, EnemyUnit& boss, const std::string& key, double ms, BossTask step,
              const Guard& guard = kStepGuard);
// The same on a plain timer of the boss, kept in no table: it runs on through a pause.
void bossLater(World& w, EnemyUnit& boss, double ms, BossTask step,
               const Guard& guard = kStepGuard);

// ---- The reset

// The end of a move: `attackAnimation` false and the walk state (which stops a living boss's
// body and refreshes its pose; nothing while the scene is being left).
void bossReset(World& w, EnemyUnit& boss);
// The reset after `ms`, kept under `key` (nullptr: a plain timer). It runs whatever became of
// the boss unless the move asks a guard of it.
void bossResetAfter(World& w, EnemyUnit& boss, double ms, const char* key,
                    const Guard& guard = kNoGuard);
// The end the dark hunter's and the panda's own moves use instead: "idle", unless the boss died.
void bossIdleAfter(World& w, EnemyUnit& boss, double ms, const char* key);
// Shows and plays a sequence of the boss's own; `holdsPose` also sets `attackAnimation`, so that
// the attack state's automatic pose leaves the sprite alone until the reset.
void bossPose(EnemyUnit& boss, const std::string& sequence, bool holdsPose = false);

// ---- The hit on the hero

// The strong throws of the hero away from a hit box (shared_moves.hpp).
enum class Throw { none, wayBack, wayBack2, wayBack3 };

// How a blow moves the hero once it has struck: pushed back at `speed` from the hurting object
// (or from the boss itself), or thrown.
struct Knock {
    double speed = 60;
    bool fromBoss = false;
    Throw hurl = Throw::none;
    // The knock comes before the blow, so that a blow that kills him still sends him flying.
    bool beforeBlow = false;
};

// What becomes of a hurting object once it has struck.
enum class AfterHit {
    stays,  // it hurts again on the next contact
    goes,   // it is removed
    spent,  // it stays, harmless from then on
};

// The boss's blow: floor(str + power + r - guard), r a whole number from 1 to its luck, at least
// 1, stored in its `dps`.
int rollBossBlow(EnemyUnit& boss, double guard);
// The hero a blow of `boss` lands on: `e` begins on his hurt box, he is not dodging, and the
// boss is still there and alive; nullptr otherwise.
Hero* heroHitBy(const EnemyUnit* boss, const platform::CollisionEvent& e);
// The blow on the hero when `e` is a contact beginning on his hurt box while the boss lives, he
// is hittable and not dodging: rolled against his `def` + `gear`, dealt (his armour comes off,
// and he is unhittable for 200 ms), and the knock from `source`. Returns whether it struck.
bool hitOnHero(World& w, EnemyUnit& boss, const platform::CollisionEvent& e,
               const platform::DisplayObject& source, const Knock& knock = {});
// Makes `obj` (which has its body) a hurting object of the boss.
void hurtsHero(World& w, EnemyUnit& boss, platform::DisplayObject& obj, const Knock& knock = {},
               AfterHit after = AfterHit::stays);

// ---- Objects a move makes; each owns its own end

// A layer of the visit: the depth-sorted world layer, or the effects layer above it.
enum class Layer { world, effects };
platform::Group* layerOf(World& w, Layer layer);

// Removes the object `ms` from now if it is still there, by a timer of its own: the end comes
// whatever becomes of the boss that made it, and never after the visit.
void removeAfterLife(World& w, platform::DisplayObject& obj, double ms);

// A sprite playing one sequence of a sheet, centred on (x, y), removed after `lifetime` (0: the
// caller ends it).
std::shared_ptr<platform::Sprite> playEffect(World& w, Layer layer, const EffectSheet& sheet,
                                             double x, double y, double lifetime);

// An invisible rectangle; it hurts only once it is armed.
struct BossBox {
    double x, y, width, height;
    double rotation = 0;
    double anchorX = 0.5, anchorY = 0.5;
    Layer layer = Layer::world;
    bool bullet = false;
};
std::shared_ptr<platform::DisplayObject> unarmedBox(World& w, const BossBox& box, double lifetime);
// Gives the box its sensor body and makes it hurt the hero.
void armHitBox(World& w, EnemyUnit& boss, platform::DisplayObject& box, const Knock& knock = {},
               AfterHit after = AfterHit::stays);
// Both at once.
std::shared_ptr<platform::DisplayObject> bossHitBox(World& w, EnemyUnit& boss, const BossBox& box,
                                                    double lifetime, const Knock& knock = {},
                                                    AfterHit after = AfterHit::stays);

// What a smacked shot does to the boss that fired it.
enum class Revenge {
    power,       // its `power`
    rolledBlow,  // the boss's blow against its own `def` + `gear`
    none,        // it passes through the boss
};

// A shot of the boss: a fast sensor flying at (vx, vy), removed at the end of its lifetime.
// It hurts the hero by hitOnHero (an explosion first when `explodesOnHero`); a deflectable shot
// (from `smackableAfter` ms on) that the sword sent back and that reaches its boss alive deals
// the revenge, nudges the boss away from the robot, flashes and goes; from `wallsAfter` ms on
// the first wall ends it with a flash.
struct BossShot {
    const char* image;
    double width, height;
    double x, y;
    double vx, vy;
    double rotation = 0;
    Layer layer = Layer::world;
    double bodyRadius = 0;                 // a circle in place of the image's rectangle
    double bodyWidth = 0, bodyHeight = 0;  // or a box of this size
    bool mirrored = false;
    double smackableAfter = -1;  // -1: never deflectable
    double wallsAfter = -1;      // -1: flies through walls
    double lifetime = 1000;
    Knock knock{.speed = 60};
    bool explodesOnHero = false;
    AfterHit afterHit = AfterHit::goes;
    Revenge revenge = Revenge::power;
};
std::shared_ptr<EnemyProjectile> launchBossShot(World& w, EnemyUnit& boss, const BossShot& shot);

// The velocity from (x, y) towards the hero at `speed` (along +x from his own spot), and its
// angle in degrees.
struct Aim {
    double vx, vy, degrees;
};
Aim aimAtHero(const Hero& hero, double x, double y, double speed);

// ---- Close or far

// What makes a touch of the hero's hurt box on a probe count.
enum class Notice {
    hittable,    // he is hittable (a dodge still counts)
    notDashing,  // the boss lives and he is not dodging, hittable or not
    any,         // any touch at all
};
// An invisible sensor box relative to the boss, there for 100 ms; then `decide` runs as a step
// under `key` (when `guard` holds), told whether the hero's hurt box touched it.
struct Probe {
    double dx, dy, width, height;
    double rotation = 0;
    Notice notice = Notice::hittable;
    Layer layer = Layer::world;
};
void probeAhead(World& w, EnemyUnit& boss, const Probe& probe, const std::string& key,
                std::function<void(World&, EnemyUnit&, bool touched)> decide,
                const Guard& guard = kStepGuard);
// The hero farther to the side of the boss than above or below it.
bool heroToTheSide(const EnemyUnit& boss, const Hero& hero);

// ---- Watchers

// `fn` runs every frame while `owner` is on the display, the visit lasts and the scene is not
// being left; it returns false to stop watching.
platform::FrameHandle watchEachFrame(World& w, platform::DisplayObject& owner,
                                     std::function<bool(World&)> fn);

}  // namespace game
