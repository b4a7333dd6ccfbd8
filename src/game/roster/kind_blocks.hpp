#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/geometry.hpp"

namespace game {

// What a kind does in a fight, as data its roster row points to. The behaviour reads these
// blocks and nothing else about the kind: a kind that shoots names its shot here, a kind that
// charges its charge. Kinds that share a block point to one named constant.

// ---- The attack rounds

// What lands at the end of an attack round's wind-up. One registry (behaviour/enemy_techniques)
// runs them all.
enum class Technique {
    none,
    shot,       // the row's aimed shot
    laser,      // the row's beam
    radial,     // the row's ring of shards, or its lightning
    hitBox,     // the row's melee blow
    charge,     // the row's dash, burrow, lunge or self-destruction
    arrowBomb,  // the explosive arrow
    lob,        // the lobbed bomb
    summon,     // the summoner's ghoul mini
    blaster,
    assassin,
    dagger,
};

// A second strike of the same round, a few hundred ms after the first: the attack sequence again,
// then after `speedBox` ms its technique under `shoot2`, `slash2` or `blast`.
struct FollowUp {
    Technique technique = Technique::none;  // shot, hitBox or radial; none: no second strike
    double ms = 0;
    const char* key = "attacking";
};

// The dispatch of one round: the attack kind set back to 0 first or not, the technique, and the
// second strike.
struct Dispatch {
    bool zeroFirst = false;
    Technique technique = Technique::none;
    FollowUp follow;
};

// One attack kind's cell: the dispatch, with the level at or above which another technique or
// second strike replaces it.
struct AttackCell {
    Dispatch dispatch;
    int gate = 0;  // 0: no level gate
    Technique atGate = Technique::none;
    FollowUp followAtGate;
};

constexpr AttackCell just(Technique t) {
    return {.dispatch = {.technique = t}};
}
constexpr AttackCell zeroThen(Technique t) {
    return {.dispatch = {.zeroFirst = true, .technique = t}};
}
constexpr AttackCell then(AttackCell c, Technique second, double ms,
                          const char* key = "attacking") {
    c.dispatch.follow = {second, ms, key};
    return c;
}
constexpr AttackCell fromLevel(AttackCell c, int level, Technique instead) {
    c.gate = level;
    c.atGate = instead;
    return c;
}
constexpr AttackCell secondFromLevel(AttackCell c, int level, Technique second, double ms) {
    c.gate = level;
    c.followAtGate = {second, ms, "attacking"};
    return c;
}

// The cells of attack kinds 1, 2, and 3 and more.
using AttackCells = std::array<AttackCell, 3>;
constexpr AttackCells all(Technique t) {
    return {just(t), just(t), just(t)};
}

// The wait from a round's attack sequence to its technique, and the sound at the round's start.
// No wait: `speedBox` keeps what it holds (the speed of the last shot, for some kinds).
struct AttackWindUp {
    std::optional<double> ms;
    const char* sound = nullptr;
};

// How a kind's attack rounds go.
struct AttackPlan {
    AttackCells cells;
    // At 30 % health or less these cells take over (the ball tank rushes in).
    std::optional<AttackCells> atLowHealth;
    AttackWindUp windUp;       // attack kinds 1 and 2
    AttackWindUp laterWindUp;  // attack kinds 3 and more
    // At attack kind 3 and more the round shows "throw" instead of "attack2_" and the facing (the
    // storm head and the warden).
    bool throwsLater = false;
    // The technique plays its own sequences: the round leaves the sprite alone (the duellists).
    bool playsItsOwnAttack = false;
};

// ---- Aimed shots

enum class MuzzleBy { xScale, facing, sequence };

// Muzzle offsets: left, right, up (mirrored), up, down (mirrored), down. Mirrored means the
// enemy's `xScale` is -1; by `xScale` only the first two count.
using Muzzle = std::array<platform::Point, 6>;
constexpr Muzzle fixedMuzzle(platform::Point p) {
    return {p, p, p, p, p, p};
}

struct ShotImage {
    const char* path = nullptr;
    double width = 0, height = 0;
};

// The missiles several kinds fire.
inline constexpr ShotImage kBullet{"Background/bullet2.png", 8, 3};
inline constexpr ShotImage kBulletBig{"Background/bulletBig.png", 10, 3};
inline constexpr ShotImage kBall{"Background/ball.png", 6, 6};

// The aimed shot of a kind: a deflectable missile at the hero.
struct AimedShot {
    ShotImage image;
    ShotImage bigImage;  // width 0: the small one
    bool inEffects = false;
    MuzzleBy muzzleBy = MuzzleBy::facing;
    Muzzle muzzle{};
    double aimOffset = 0;
    double speed = 0, bigSpeed = 0;  // bigSpeed 0: always `speed`
    const char* sound = nullptr;
    bool mirrored = true;
    bool bigShotResetsKind = false;
    bool flame = false;  // the toad's animated flame: a small circle, never turned
};

// The beam of a kind's laser: where it starts beside the enemy (mirrored with it) and its colour.
struct LaserLook {
    double x = 5, y = -5;
    float r = 1, g = 0, b = 0;
};

// The plain red beam.
inline constexpr LaserLook kRedLaser{};

// ---- Radial bursts

// A ring of shards round the thrower, or the caster's lightning on the hero's spot.
struct RadialBurst {
    bool lightning = false;  // the caster: the rest of the block is unused
    ShotImage image;
    double above = 0;  // the release point above the thrower
    std::vector<double> directions;
    double speed = 0;
    bool spins = false;  // else turned to its direction + 180, fixed
    double smackableAfter = 0;
    bool wallsEnd = false;
    double releaseAfter = 0;  // 0: at once; else under `blast`
    const char* sound = nullptr;
    bool soundWithRelease = false;
    double resetAfter = 0;
};

// ---- Melee hit boxes

enum class BoxShape {
    effect,  // the effect sprite itself, centred on the offset, turned to up and down
    reach,   // an invisible rectangle whose near short end sits on the offset
    around,  // an invisible rectangle centred on the offset whatever the direction
};

struct EffectSheet {
    const char* path = nullptr;
    int frameWidth = 0, frameHeight = 0, frames = 0;
    double time = 0;  // ms for the whole run
    // A boss's effects name their run and may repeat it; an enemy's plays "blast" once.
    const char* sequence = "blast";
    int loops = 1;
    // A run of part of the sheet (count 0: all its frames), on a sheet of several rows
    // (columns 0: one row).
    int first = 1, count = 0;
    int columns = 0;
};

// When the enemy walks back to its walking pose: a fixed time, or its wind-up plus some.
struct ResetAt {
    double ms = 0;
    bool afterWindUp = false;
};

struct HitBox {
    BoxShape shape = BoxShape::reach;
    double width = 0, height = 0;  // invisible boxes; effects take their frame
    // Offsets from the enemy by direction: right, left, up, down.
    std::array<platform::Point, 4> offsets{};
    std::optional<EffectSheet> effect;
    // A mirrored enemy striking up or down puts its effect at this x instead.
    std::optional<double> mirroredUpDownX;
    double turned = 0;  // the around-boxes' own turn (the storm's diamond)
    const char* sound = nullptr;
    double armAt = 0;  // 0: armed when made
    const char* armSound = nullptr;
    bool fast = false;  // continuous collision detection
    double removeAt = 100;
    ResetAt reset{0, true};
};

constexpr std::array<platform::Point, 4> sides(platform::Point side, platform::Point up,
                                               platform::Point down) {
    return {side, side, up, down};
}
constexpr std::array<platform::Point, 4> everywhere(platform::Point p) {
    return {p, p, p, p};
}

// ---- Charges

enum class ChargeFamily { dash, burrow, lunge, ballTank, botBomb, spider };

// The three timer keys of a charge: the stop, the contact's end, the reset.
struct ChargeKeys {
    const char* stop = nullptr;
    const char* detach = nullptr;
    const char* reset = nullptr;
};

// The lunges of the guards and the tribe warrior.
inline constexpr ChargeKeys kLungeKeys{"resetEye6", "resetEye7", "resetEye4"};

struct Charge {
    ChargeFamily family = ChargeFamily::dash;
    double speed = 350;
    const char* sound = nullptr;
    ChargeKeys keys{};
    double stopAt = 0;      // dash and lunge
    double detachAt = 0;    // dash: the contact's end; lunge: the circle's removal
    double resetAfter = 0;  // after the detaching (dashes add the wind-up)
    bool resetAddsWindUp = false;
    double circleOffset = 0, pushBack = 60;
    bool shakesAtStart = false;
    bool invincibleUntilCircle = false;  // the warrior: off after its circle is placed
};

// The sequences a charge of this family plays on its enemy's sheet (the spider replays its
// round's attack sequence, which the round names itself).
inline std::vector<std::string_view> chargeSequences(ChargeFamily family) {
    switch (family) {
        case ChargeFamily::burrow:
            return {"burrow", "under", "arise"};
        case ChargeFamily::ballTank:
            return {"toExplode"};
        case ChargeFamily::botBomb:
            return {"up", "explode"};
        case ChargeFamily::dash:
        case ChargeFamily::lunge:
        case ChargeFamily::spider:
            break;
    }
    return {};
}

// ---- The state machine

// How a kind goes about the state machine: what it does on patrol, whether the state step moves
// it at all, which stand-off points it keeps to and whether it fights. The defaults are the
// common enemy's.
struct Conduct {
    enum class OnPatrol {
        walk,       // walks its patrol square
        standIdle,  // stands, showing "idle" once
    };
    // The activators are targets, not fighters: they never turn aggressive, chase, go home or
    // attack, whatever hits them; each weapon treats the two kinds in its own way.
    enum class Activator { none, ballTank, rocket };

    OnPatrol onPatrol = OnPatrol::walk;
    // Its own moves steer it (the panda and the dark hunter): no chase and no patrol step.
    bool movesByItsMoves = false;
    // Keeps to the far stand-off points (72 units from the hero) instead of the near ones.
    bool keepsFar = false;
    Activator activator = Activator::none;

    constexpr bool fights() const { return activator == Activator::none; }
};

// How an animal wanders: the length of its walk to the right and how long it takes (whole ms,
// both bounds included).
struct Wander {
    double length = 30;
    int fromMs = 1000, toMs = 2000;
};

// ---- Death

// A die of `sides` faces, the first faces naming what they give; the others give nothing.
struct MaterialDie {
    int sides = 1;
    std::array<const char*, 4> faces{};
};

// What an ordinary enemy may leave on a loot roll of 15 to 19, unless its row names its own.
inline constexpr MaterialDie kCommonMaterial{33, {"wood", "skull", "bone", "feather"}};
// An animal's pelt or skull, where it fell.
inline constexpr MaterialDie kAnimalPelt{7, {"leather", "leather", "leather", "skull"}};
inline constexpr MaterialDie kFeather{1, {"feather"}};
inline constexpr MaterialDie kIron{1, {"iron"}};
inline constexpr MaterialDie kCoal{1, {"coal"}};
inline constexpr MaterialDie kSilver{1, {"silver"}};
inline constexpr MaterialDie kLithium{3, {"lithium"}};

// What a unit leaves and opens when it dies.
enum class DeathReward {
    loot,           // the loot roll (nothing for a summoned mini)
    pelt,           // its material die alone (the animals; nothing for a summoned mini)
    bossReward,     // its boss reward: beaten for good, its gates open (combat/enemy_drops)
    activatorGate,  // the passage of its number opens
    coal,           // the bot bomb's coal
    split,          // the slime's two minis
};

}  // namespace game
