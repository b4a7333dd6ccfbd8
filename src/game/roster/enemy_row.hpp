#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/enemy_state_kind.hpp"
#include "game/core/unit_kind.hpp"
#include "game/core/unit_type.hpp"
#include "game/roster/kind_blocks.hpp"
#include "platform/display/sprite.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {

struct World;
struct EnemyUnit;
struct SpawnArgs;
struct BossRow;

// Fixture values a row leaves open. One set for the whole roster: a body element that gives no
// density, friction or bounce weighs 1, grips at 0.3 and does not bounce, so no dynamic body is
// ever weightless.
struct FixtureDefaults {
    double density = 1, friction = 0.3, bounce = 0;
};
inline constexpr FixtureDefaults kFixtureDefaults{};

// One body element as a row gives it, measured from the unit's feet (y grows downward). Boxes
// are given by half sizes. `sensor` unset takes the form's rule (see EnemyRow::Role).
struct BodyPart {
    enum class Shape { circle, box } shape = Shape::circle;
    double radius = 0;
    double halfWidth = 0, halfHeight = 0;
    double x = 0, y = 0;
    std::optional<double> density, friction, bounce;
    std::optional<bool> sensor;
};

inline BodyPart circle(double r, std::optional<double> density = {},
                       std::optional<double> friction = {}, std::optional<double> bounce = {}) {
    return {.radius = r, .density = density, .friction = friction, .bounce = bounce};
}
inline BodyPart box(double halfWidth, double halfHeight, double x, double y,
                    std::optional<double> density = {}, std::optional<double> friction = {},
                    std::optional<double> bounce = {}) {
    return {.shape = BodyPart::Shape::box,
            .halfWidth = halfWidth,
            .halfHeight = halfHeight,
            .x = x,
            .y = y,
            .density = density,
            .friction = friction,
            .bounce = bounce};
}
inline BodyPart asSensor(BodyPart p, bool sensor = true) {
    p.sensor = sensor;
    return p;
}

// Where a unit's level comes from when the caller gives none. A level given is always taken as
// it is, 0 and below included.
enum class LevelRule {
    hero,                 // the hero's level
    heroMinus2,           // the hero's level - 2 (mini toad, ghoul mini, ball-tank mini)
    heroMinusRandom1to2,  // the hero's level - 1 or - 2 at random (slime mini)
    alwaysOne,            // activators: 1, whatever the caller gives
};

// The state a unit starts in.
enum class StartState {
    patrol,
    fromArgument,  // the caller's initial state (builders pass idle), else patrol
    idle,
    notpatrol,  // the thrown mini toad
    none,       // the bot bomb, animals and townspeople
};

// The patrol square around the spawn point: corners halfWidth x halfHeight away, each coordinate
// jittered by a whole number from -jitter to jitter.
struct PatrolSquare {
    double halfWidth = 20, halfHeight = 20;
    int jitter = 10;
};

// Values hard mode puts in place of the base values (before scaling).
struct HardValues {
    std::optional<double> attackSpeed;
    std::optional<int> str, gear, def;
};

// Base values replaced from a level on (before scaling, after hard mode, so a variant's attack
// speed holds in both modes).
struct LevelVariant {
    int fromLevel = 18;
    bool orStronger = false;  // the red trash: also when placed as the stronger variant
    std::optional<double> attackSpeed;
    std::optional<int> power, str, def, gear, maxHealth;
};

// A step of its own that a row runs at a fixed point of the template.
using RowHook = void (*)(World& w, EnemyUnit& unit, const SpawnArgs& args);

// One kind of character as data: everything that varies by kind. The defaults are the common
// template (the guard's body and statistics, the common enemy's conduct and rewards); a row sets
// only what differs. spawnEnemy runs the template's steps with a row's values, and the unit it
// places points to its row for good: the behaviour, the fight and the bars read the row. Blocks
// that several kinds share are named constants the rows point to.
struct EnemyRow {
    // The three forms of the template: fighters (enemies and bosses: statistics, a bar, the
    // patrol; feet solid, hurt element a sensor), animals (health 1, both elements sensors, no
    // bar, wander from creation) and townspeople (static; a talk-range sensor and a solid base;
    // no statistics; not slowed by a hit-stop).
    enum class Role { Enemy, Animal, Townsperson };

    UnitType type = UnitType::none;
    UnitKind kind = UnitKind::range;  // a fighter's; animals are animals, townspeople have none
    std::string subType;
    bool sleeper = false;  // sleeps until the hero comes near, and again once back home
    Role role = Role::Enemy;
    bool isBoss = false;
    std::string_view constructor;  // the named constructor that places this row

    // ---- Identity
    bool spawnType = false, oneAtaTime = false;
    std::optional<bool> aggressive;  // set: fixed, whatever the caller passes (activators)
    LevelRule levelRule = LevelRule::hero;
    StartState start = StartState::patrol;
    bool isMapObject = true;
    bool raiseToFront = false;  // activators: above the world layer once, not depth-sorted

    // ---- Sprite
    std::string sheet = "guard";  // a sequence set (sequence_sets.hpp), shared between rows
    // Sequences of the row's own, instead of a set: `sheet` is then the image's path, one frame
    // of 32 x 32 a sequence unless the sequences say otherwise.
    std::vector<platform::SequenceData> sequences;
    std::string startSequence;  // empty: none at creation (the guard)
    enum class Mirror { never, halfTheTime, always } mirror = Mirror::never;
    std::optional<double> anchorX;  // unset: the sprite's centre
    double anchorY = 0.5;

    // ---- Body
    platform::BodyType body = platform::BodyType::Dynamic;
    BodyPart feet = circle(10, 5, 10, 0.1);
    BodyPart hurt = box(6, 8, 0, -8, 1);

    // ---- Statistics, as the row gives them before hard mode, level variants and scaling
    int power = 18, str = 20, def = 9, gear = 11, maxHealth = 100, xpValue = 16, luck = 5;
    bool luckIsLevel = false;  // the mud creature and the red toad
    std::optional<double> density;
    double attackSpeed = 1950;
    std::pair<int, int> attackSpeedRandom{0, 0};  // added, drawn once per unit (the warden)
    std::optional<double> moveSpeed = 0.42;
    std::optional<double> speedBox = 700;
    HardValues hard;
    std::optional<LevelVariant> variant;
    bool scaled = true;  // the bot bomb keeps its base values at every level

    // ---- The rest of the template
    std::optional<PatrolSquare> patrol = PatrolSquare{};
    bool listensToCollisions = true;
    RowHook beforeHealthBar = nullptr;  // after scaling (the minis' pop-in)

    // ---- How it fights: what its attack rounds land (none: its rounds land nothing) and the
    // blocks of the techniques they name
    Conduct conduct;
    const AttackPlan* attacks = nullptr;
    const AimedShot* shot = nullptr;
    const LaserLook* laser = nullptr;
    const RadialBurst* radial = nullptr;
    const HitBox* hitBox = nullptr;
    const Charge* charge = nullptr;
    Wander wander;  // animals

    // ---- How the fight treats it
    const char* hitSound = "meat";   // struck or killed: "metal", "garbage" or "meat"
    bool knockedBackByRobot = true;  // the robot's shots, the beam and the hook push it back
    bool pushedByLaser = true;       // and the laser too (bosses never)
    DeathReward reward = DeathReward::loot;
    const MaterialDie* material = &kCommonMaterial;
    const char* noticeSound = nullptr;  // an animal's, as it comes into the hero's aggro circle

    // ---- Its health bar
    double barHeight = 24;   // an ordinary bar's centre line above the unit's feet
    bool barHidden = false;  // the ball-tank activator's never shows
    const char* bossTitle = "Boss";

    // ---- A boss
    // Placed as a boss, the unit is of this row instead (the ball, which then fights as
    // "ballBoss").
    const EnemyRow* bossForm = nullptr;
    // The boss's own turn table (game/bosses), the place a boss's row hangs from its kind.
    const BossRow* bossRow = nullptr;
};

// The row a unit was placed from. A unit made outside the roster (a test's) reads a row of the
// template's defaults: it fights with nothing and is treated as the common enemy.
const EnemyRow& rowOf(const EnemyUnit& unit);

// What a caller passes beyond the position; each constructor fills what its shape has.
struct SpawnArgs {
    bool aggressive = true;
    std::optional<int> level;
    std::optional<EnemyState> initialState;
    bool isBoss = false;
    bool isStronger = false;
    std::optional<int> number;
};

}  // namespace game
