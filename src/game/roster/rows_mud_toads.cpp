// Mud creatures, toads, the wheel, the trash creatures, the storm head, the mech, the blaster and
// the assassin. Every one starts "idle"; four of them face either way at random.
#include "game/roster/constructors.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

using T = Technique;

// ---- What the kinds of this group do in a fight

constexpr AttackPlan kMudAttacks{.cells = {just(T::hitBox), just(T::hitBox), zeroThen(T::hitBox)},
                                 .windUp = {.ms = 400},
                                 .laterWindUp = {.ms = 200}};

// The values after the path are positional, so check EffectSheet's order of members before
// changing one. kMudBox takes this sheet by value, which is why it has to be defined first.
constexpr EffectSheet kMud{"Characters/EnemyEffects/mudBlast.png", 42, 20, 5, 400};

// No width or height is given, because the box is of the effect shape and brings its sheet along.
// The four offsets are, by their signs, +x, -x, up and down. That is the reverse of the muzzle
// tables, which begin with negative x, so points cannot be copied across unchanged. The side pair
// is symmetrical at 31 and -31; the up and down pair shares x = -3, with mirroredUpDownX giving 2
// for the mirrored case. Removal at 200 comes before the reset at 300.
constexpr HitBox kMudBox{.shape = BoxShape::effect,
                         .offsets = {{{31, -2}, {-31, -2}, {-3, -38}, {-3, 38}}},
                         .effect = kMud,
                         .mirroredUpDownX = 2,
                         .sound = "mud",
                         .fast = true,
                         .removeAt = 200,
                         .reset = {300}};

// Used by the red toad and the thrown mini toad. The toad that hides has its own plan below, which
// adds a second shot with 300 in the last cell, so a change here leaves the hider alone.
constexpr AttackPlan kToadAttacks{.cells = {just(T::shot), just(T::shot), zeroThen(T::shot)}};

// One flame serves all three toad rows, so speed or muzzle changes reach each of them. At 180 it
// is the slowest aimed shot in this table. No bigSpeed is given, so AimedShot's default applies.
constexpr AimedShot kToadShot{.image = {"Characters/EnemyEffects/flame.png", 17, 16},
                              .inEffects = true,
                              .muzzle = fixedMuzzle({0, -25}),
                              .aimOffset = 20,
                              .speed = 180,
                              .sound = "fireBall",
                              .flame = true};

constexpr AttackPlan kToadHiderAttacks{
    .cells = {just(T::shot), just(T::shot), then(zeroThen(T::shot), T::shot, 300)}};

// From level 17 the middle cell becomes a laser, which is why the row carries kWheelLaser beside
// its shot. The row's LevelVariant starts at 15, so a wheel of level 15 or 16 already has power 22
// and defence 12 but still shoots in that cell.
constexpr AttackPlan kWheelAttacks{.cells = {just(T::shot), fromLevel(just(T::shot), 17, T::laser),
                                             then(zeroThen(T::shot), T::shot, 450)},
                                   .windUp = {.ms = 300},
                                   .laterWindUp = {.ms = 200}};

// Side points mirror each other at -15 and 15, the upper pair repeats one point, and the lower
// pair mirrors at -3 and 3. The lower pair starts with the negative x, unlike the hunter's, so the
// tables are not interchangeable entry by entry.
constexpr AimedShot kWheelShot{
    .image = kBall,
    .muzzle = {{{-15, -12}, {15, -12}, {0, -21}, {0, -21}, {-3, 2}, {3, 2}}},
    .aimOffset = 5,
    .speed = 200,
    .bigSpeed = 250,
    .sound = "shotGun"};

// All three colour channels are equal at 1, which makes the tint neutral. The mech does not use
// this look; its row points to kRedLaser.
constexpr LaserLook kWheelLaser{.x = 2, .y = -5, .r = 1, .g = 1, .b = 1};

// The first cell gains a second shot from level 18, the second has one at any level, and the last
// strikes with the box. The row therefore sets both `.shot` and `.hitBox`.
constexpr AttackPlan kTrashAttacks{.cells = {secondFromLevel(just(T::shot), 18, T::shot, 500),
                                             then(just(T::shot), T::shot, 500), just(T::hitBox)},
                                   .windUp = {.ms = 400},
                                   .laterWindUp = {.ms = 200}};

constexpr AimedShot kTrashShot{.image = {"Characters/EnemyEffects/cross.png", 16, 7},
                               .muzzle = fixedMuzzle({0, -5}),
                               .speed = 210,
                               .sound = "spit"};

// At 130 wide it is 40 wider than kTrashBurst, with the same height of 70 and the same offset. It
// names no removeAt or reset, so HitBox's defaults time it.
constexpr HitBox kTrashShock{.shape = BoxShape::around,
                             .width = 130,
                             .height = 70,
                             .offsets = everywhere({0, -20}),
                             .sound = "shock"};

constexpr MaterialDie kClayOrRock{3, {"clay", "rock"}};

// Two cells dash and one bursts, so the row needs `.charge` and `.hitBox`. The red trash has the
// same cells but a later wind-up of 300 instead of 200, which also moves the reset of the shared
// dash.
constexpr AttackPlan kTrashDarkAttacks{.cells = {just(T::charge), just(T::charge), just(T::hitBox)},
                                       .windUp = {.ms = 400},
                                       .laterWindUp = {.ms = 200}};

// Used directly by the red trash and as the base of the dark one's box, so any change but the
// sound reaches both. The reset holds a second value, true, that kMudBox leaves at its default;
// keep the pair together when copying the timing.
constexpr HitBox kTrashBurst{.shape = BoxShape::around,
                             .width = 90,
                             .height = 70,
                             .offsets = everywhere({0, -20}),
                             .sound = "trash",
                             .removeAt = 300,
                             .reset = {200, true}};

// The dark trash strikes with the red trash's burst but the plain trash's sound.
constexpr HitBox kTrashDarkBurst = [] {
    // A copy is needed because kTrashBurst is constant. The lambda is called at once and runs at
    // compile time, so kTrashBurst must be defined above it, and whatever is not overwritten below
    // follows later edits to the original.
    HitBox box = kTrashBurst;
    box.sound = "shock";
    return box;
}();

// The same order as the wasp's keys, with the name ending in 3 before the one ending in 2. The
// members are filled by position, so leave the order as it is.
constexpr ChargeKeys kTrashKeys{"resetTrash", "resetTrash3", "resetTrash2"};

// Shared by the dark and the red trash. The reset of -100 is combined with the plan's wind-up: the
// first wind-up of 400 gives 300 for both, while the later one gives 100 for the dark trash and
// 200 for the red. The stop at 250 lies 50 before the detach at 300.
constexpr Charge kTrashDash{.family = ChargeFamily::dash,
                            .sound = "trash",
                            .keys = kTrashKeys,
                            .stopAt = 250,
                            .detachAt = 300,
                            .resetAfter = -100,
                            .resetAddsWindUp = true};

constexpr AttackPlan kTrashRedAttacks{.cells = {just(T::charge), just(T::charge), just(T::hitBox)},
                                      .windUp = {.ms = 400},
                                      .laterWindUp = {.ms = 300}};

// Both wind-ups last 500 ms, but only the first has the "electro" sound. Two cells use the box and
// one the ring, so the row sets `.hitBox` and `.radial`.
constexpr AttackPlan kStormAttacks{.cells = {just(T::hitBox), just(T::hitBox), just(T::radial)},
                                   .windUp = {.ms = 500, .sound = "electro"},
                                   .laterWindUp = {.ms = 500},
                                   .throwsLater = true};

// The six directions are the four diagonals and the two ends of the horizontal, with -180 standing
// for the same line as 180. Neighbours are 45 degrees apart except around 90 and -90, where no
// ball flies and the gap is 90 wide. Adding a ball there would close the two widest openings. The
// zeros and false values are written out because they replace defaults, so deleting them as empty
// settings may change the burst.
const RadialBurst kStormRing{.image = {"Characters/EnemyEffects/blueBall.png", 12, 12},
                             .above = 52,
                             .directions = {-45, 45, 135, -135, -180, 0},
                             .speed = 270,
                             .spins = true,
                             .smackableAfter = 0,
                             .wallsEnd = false,
                             .releaseAfter = 0,
                             .sound = "ballBeam",
                             .soundWithRelease = false,
                             .resetAfter = 200};

// Turned by 45 degrees, the square stands on a corner: its 90 by 90 sides give a diagonal of about
// 127, so it reaches about 64 along the axes instead of 45. It is armed at 50 and removed at 250,
// which leaves 200 in between; keep armAt below removeAt when tuning.
constexpr HitBox kStormBox{.shape = BoxShape::around,
                           .width = 90,
                           .height = 90,
                           .offsets = everywhere({0, -17}),
                           .turned = 45,
                           .armAt = 50,
                           .removeAt = 250};

constexpr AttackPlan kMechAttacks{
    .cells = {just(T::shot), just(T::laser), then(just(T::shot), T::shot, 450)}};

// The muzzle is chosen by sequence here, not by the default rule. The first four entries are all
// 27 above the origin and the last two 5 below it, so only the step from the fourth to the fifth
// entry matters, and x stays 0 throughout.
constexpr AimedShot kMechShot{.image = {"Background/bullet3.png", 10, 5},
                              .inEffects = true,
                              .muzzleBy = MuzzleBy::sequence,
                              .muzzle = {{{0, -27}, {0, -27}, {0, -27}, {0, -27}, {0, 5}, {0, 5}}},
                              .aimOffset = 20,
                              .speed = 250,
                              .sound = "shotGun"};

// The blaster and the assassin play their own attack, as the flag says, and their rows set none of
// the shot, laser, radial, hitBox or charge pointers. Their plans give no wind-ups either, so
// timing is not tuned here.
constexpr AttackPlan kBlasterAttacks{.cells = all(T::blaster), .playsItsOwnAttack = true};

constexpr AttackPlan kAssassinAttacks{.cells = all(T::assassin), .playsItsOwnAttack = true};

// Leather is listed twice on a die of 3, so the list fills every side: one silver and two leather.
// Removing the repeated name would leave a side without an entry, as in kClayOrRock, which has 3
// sides and two names.
constexpr MaterialDie kSilverOrLeather{3, {"silver", "leather", "leather"}};

using Mirror = EnemyRow::Mirror;

// Three rows are of UnitType::toad, so the constructor string is what tells them apart. A
// LevelVariant without fromLevel keeps the default level; the wheel sets 15, and the mech and the
// blaster set 20. Only the red trash sets orStronger, which lets the caller's flag bring on the
// variant below that level. The thrown mini toad is a spawnType but, unlike the minis among the
// ball tanks and ghouls, does have a hard pace, 2200 against 2700.
const EnemyRow kRows[] = {
    // Its luck is its level, unscaled.
    {.type = UnitType::mud,
     .constructor = "createEnemyMud",
     .start = StartState::fromArgument,
     .sheet = "mud",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.48,
     .anchorY = 0.6,
     .feet = circle(11, 10, 11, 0.1),
     .hurt = box(5, 6, 0, -6, 1),
     .power = 20,
     .str = 15,
     .def = 10,
     .gear = 8,
     .maxHealth = 89,
     .xpValue = 12,
     .luckIsLevel = true,
     .density = 1,
     .attackSpeed = 3050,
     .moveSpeed = 0.38,
     .speedBox = 500,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 22, .def = 12},
     .attacks = &kMudAttacks,
     .hitBox = &kMudBox},
    {.type = UnitType::toad,
     .constructor = "createEnemyToadRed",
     .start = StartState::fromArgument,
     .sheet = "toadRed",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.43,
     .anchorY = 0.88,
     .feet = circle(10, 10, 11, 0.1),
     .hurt = box(5, 6, 0, -6, 1, 1, 0),
     .power = 18,
     .str = 18,
     .def = 9,
     .gear = 9,
     .maxHealth = 85,
     .xpValue = 11,
     .luckIsLevel = true,
     .density = 1.1,
     .attackSpeed = 3000,
     .moveSpeed = 0.31,
     .speedBox = 1000,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 21, .def = 11},
     .conduct = {.keepsFar = true},
     .attacks = &kToadAttacks,
     .shot = &kToadShot,
     .barHeight = 32},
    // Thrown by the huge boss: sensor feet so nothing stops it in flight, and no step of its own
    // ("notpatrol") until the throw ends.
    {.type = UnitType::toad,
     .constructor = "createEnemyMiniToad",
     .spawnType = true,
     .levelRule = LevelRule::heroMinus2,
     .start = StartState::notpatrol,
     .sheet = "toad",
     .startSequence = "idle",
     .anchorX = 0.43,
     .anchorY = 0.88,
     .feet = asSensor(circle(11, 5, 11, 0.1)),
     .hurt = box(5, 6, 0, -6, 1),
     .power = 16,
     .str = 17,
     .def = 6,
     .gear = 10,
     .maxHealth = 40,
     .xpValue = 10,
     .density = 1.1,
     .attackSpeed = 2700,
     .moveSpeed = 0.25,
     .speedBox = 600,
     .hard = {.attackSpeed = 2200},
     .patrol = PatrolSquare{.jitter = 5},
     .conduct = {.keepsFar = true},
     .attacks = &kToadAttacks,
     .shot = &kToadShot,
     .barHeight = 32},
    {.type = UnitType::toad,
     .kind = UnitKind::hider,
     .sleeper = true,
     .constructor = "createEnemyToadHider",
     .sheet = "toadHider",
     .startSequence = "idle",
     .anchorX = 0.43,
     .anchorY = 0.88,
     .feet = circle(10, 11, 11, 0.1),
     .hurt = box(5, 6, 0, -6, 1, 1, 0),
     .power = 18,
     .str = 19,
     .def = 10,
     .gear = 9,
     .maxHealth = 91,
     .xpValue = 11,
     .density = 1.1,
     .attackSpeed = 2500,
     .moveSpeed = 0.36,
     .speedBox = 600,
     .hard = {.attackSpeed = 2000},
     .variant = LevelVariant{.attackSpeed = 1800, .power = 20, .def = 12},
     .conduct = {.keepsFar = true},
     .attacks = &kToadHiderAttacks,
     .shot = &kToadShot,
     .barHeight = 32},
    {.type = UnitType::wheel,
     .sleeper = true,
     .constructor = "createEnemyWheel",
     .sheet = "wheel",
     .startSequence = "idle",
     .anchorX = 0.38,
     .anchorY = 0.85,
     .feet = circle(12, 11, 11, 0.1),
     .hurt = box(6, 8, 0, -9, 1),
     .power = 20,
     .str = 19,
     .def = 10,
     .gear = 11,
     .maxHealth = 92,
     .xpValue = 12,
     .density = 1.5,
     .attackSpeed = 2700,
     .moveSpeed = 0.4,
     .speedBox = 600,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.fromLevel = 15, .attackSpeed = 2000, .power = 22, .def = 12},
     .conduct = {.keepsFar = true},
     .attacks = &kWheelAttacks,
     .shot = &kWheelShot,
     .laser = &kWheelLaser,
     .hitSound = "metal",
     .material = &kCoal},
    {.type = UnitType::trash,
     .sleeper = true,
     .constructor = "createEnemyTrash",
     .sheet = "trash",
     .startSequence = "idle",
     .anchorX = 0.51,
     .anchorY = 0.78,
     .feet = circle(14, 20, 10, 0.1),
     .hurt = box(17, 14, 0, -13, 1),
     .power = 20,
     .str = 19,
     .def = 10,
     .gear = 11,
     .maxHealth = 105,
     .xpValue = 13,
     .density = 2,
     .attackSpeed = 2220,
     .moveSpeed = 0.41,
     .speedBox = 600,
     .hard = {.attackSpeed = 2000},
     .variant = LevelVariant{.attackSpeed = 1850, .power = 22, .def = 12},
     .patrol = PatrolSquare{.jitter = 20},
     .attacks = &kTrashAttacks,
     .shot = &kTrashShot,
     .hitBox = &kTrashShock,
     .hitSound = "garbage",
     .knockedBackByRobot = false,
     .material = &kClayOrRock,
     .barHeight = 38},
    {.type = UnitType::trashDark,
     .kind = UnitKind::melee,
     .sleeper = true,
     .constructor = "createEnemyTrashDark",
     .sheet = "trashDark",
     .startSequence = "idle",
     .anchorX = 0.51,
     .anchorY = 0.79,
     .feet = circle(14, 20, 10, 0.1),
     .hurt = box(17, 14, 0, -13, 1, 1, 0),
     .power = 20,
     .str = 19,
     .def = 9,
     .gear = 11,
     .maxHealth = 98,
     .xpValue = 12,
     .density = 2,
     .attackSpeed = 2620,
     .moveSpeed = 0.42,
     .speedBox = 600,
     .hard = {.attackSpeed = 2060},
     .variant = LevelVariant{.attackSpeed = 1800, .power = 22, .def = 11},
     .patrol = PatrolSquare{.jitter = 20},
     .attacks = &kTrashDarkAttacks,
     .hitBox = &kTrashDarkBurst,
     .charge = &kTrashDash,
     .hitSound = "garbage",
     .knockedBackByRobot = false,
     .material = &kClayOrRock,
     .barHeight = 38},
    // The stronger variant (or level 18) raises its health, strength and defence, not power.
    {.type = UnitType::trashRed,
     .kind = UnitKind::melee,
     .sleeper = true,
     .constructor = "createEnemyTrashRed",
     .sheet = "trashRed",
     .startSequence = "idle",
     .anchorX = 0.51,
     .anchorY = 0.81,
     .feet = circle(14, 20, 11, 0.1),
     .hurt = box(17, 14, 0, -13, 1),
     .power = 20,
     .str = 19,
     .def = 9,
     .gear = 11,
     .maxHealth = 96,
     .xpValue = 12,
     .density = 1.4,
     .attackSpeed = 2620,
     .moveSpeed = 0.45,
     .speedBox = 600,
     .hard = {.attackSpeed = 2120},
     .variant =
         LevelVariant{
             .orStronger = true, .attackSpeed = 2020, .str = 21, .def = 11, .maxHealth = 115},
     .attacks = &kTrashRedAttacks,
     .hitBox = &kTrashBurst,
     .charge = &kTrashDash,
     .hitSound = "garbage",
     .knockedBackByRobot = false,
     .barHeight = 38},
    {.type = UnitType::storm,
     .constructor = "createEnemyStorm",
     .start = StartState::fromArgument,
     .sheet = "storm",
     .startSequence = "idle",
     .anchorX = 0.47,
     .anchorY = 0.81,
     .feet = circle(12, 11, 11, 0.1),
     .hurt = box(6, 10, 0, -9, 1),
     .power = 19,
     .str = 19,
     .def = 10,
     .gear = 10,
     .maxHealth = 106,
     .xpValue = 11,
     .density = 1.6,
     .attackSpeed = 1920,
     .moveSpeed = 0.42,
     .speedBox = 600,
     .hard = {.attackSpeed = 1820},
     .variant = LevelVariant{.attackSpeed = 1720, .str = 20, .gear = 11, .maxHealth = 112},
     .attacks = &kStormAttacks,
     .radial = &kStormRing,
     .hitBox = &kStormBox,
     .material = &kSilver,
     .barHeight = 42},
    {.type = UnitType::mech,
     .constructor = "createEnemyMech",
     .start = StartState::fromArgument,
     .sheet = "mech",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.5,
     .anchorY = 0.88,
     .feet = circle(12, 20, 11, 0.1),
     .hurt = box(11, 10, 0, -9, 1),
     .power = 22,
     .str = 17,
     .def = 14,
     .gear = 6,
     .maxHealth = 101,
     .xpValue = 13,
     .density = 1.8,
     .attackSpeed = 2120,
     .moveSpeed = 0.38,
     .speedBox = 600,
     .hard = {.attackSpeed = 1900},
     .variant = LevelVariant{.fromLevel = 20, .attackSpeed = 1800, .power = 23, .def = 15},
     .conduct = {.keepsFar = true},
     .attacks = &kMechAttacks,
     .shot = &kMechShot,
     .laser = &kRedLaser,
     .hitSound = "metal",
     .material = &kLithium,
     .barHeight = 42},
    {.type = UnitType::blaster,
     .constructor = "createEnemyBlaster",
     .start = StartState::fromArgument,
     .sheet = "blaster",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.19,
     .anchorY = 0.8,
     .feet = circle(11, 20, 11, 0.1),
     .hurt = box(6, 11, 0, -11, 1),
     .power = 19,
     .str = 20,
     .def = 10,
     .gear = 10,
     .maxHealth = 106,
     .xpValue = 12,
     .density = 1.8,
     .attackSpeed = 1920,
     .moveSpeed = 0.52,
     .speedBox = 600,
     .hard = {.attackSpeed = 1800},
     .variant = LevelVariant{.fromLevel = 20, .attackSpeed = 1700, .power = 21, .def = 12},
     .attacks = &kBlasterAttacks,
     .material = &kLithium},
    {.type = UnitType::assassin,
     .constructor = "createEnemyAssasin",
     .start = StartState::fromArgument,
     .sheet = "assassin",
     .startSequence = "idle",
     .anchorX = 0.19,
     .anchorY = 0.8,
     .feet = circle(11, 20, 11, 0.1),
     .hurt = box(6, 8, 0, -8, 1),
     .power = 16,
     .str = 22,
     .def = 9,
     .gear = 10,
     .maxHealth = 110,
     .xpValue = 14,
     .density = 1.3,
     .attackSpeed = 1750,
     .moveSpeed = 0.61,
     .speedBox = 600,
     .hard = {.attackSpeed = 1650},
     .attacks = &kAssassinAttacks,
     .material = &kSilverOrLeather},
};

// Covers level, aggression and start state but not isStronger, which is why the red trash's
// constructor builds its SpawnArgs itself. For kinds without a Start parameter the default value
// is passed.
SpawnArgs fighter(bool aggressive, Level level, Start initialState = {}) {
    return {.aggressive = aggressive, .level = level, .initialState = initialState};
}

}  // namespace

// The table is static, so callers may keep the span for the whole run. Its name differs from the
// function in the ball tank file while kRows does not, because only this function is visible
// outside.
std::span<const EnemyRow> mudToadRows() {
    return kRows;
}

// Takes a Start since the mud row says StartState::fromArgument. The red toad, storm, mech,
// blaster and assassin rows do so too, and their constructors have the same parameter.
UnitPtr createEnemyMud(World& w, double x, double y, bool aggressive, Level level, Start start) {
    return spawnNamed(w, "createEnemyMud", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyToadRed(World& w, double x, double y, bool aggressive, Level level,
                           Start start) {
    return spawnNamed(w, "createEnemyToadRed", x, y, fighter(aggressive, level, start));
}
// No Start parameter, because the row itself fixes the state to notpatrol. The level is likewise
// subject to the row's heroMinus2 rule.
UnitPtr createEnemyMiniToad(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyMiniToad", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyToadHider(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyToadHider", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyWheel(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyWheel", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyTrash(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyTrash", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyTrashDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyTrashDark", x, y, fighter(aggressive, level));
}
// The only constructor here with isStronger. It works together with orStronger in the row's
// variant: when set, a red trash below the variant's level gets 115 health, strength 21 and
// defence 11 instead of 96, 19 and 9.
UnitPtr createEnemyTrashRed(World& w, double x, double y, bool aggressive, Level level,
                            bool isStronger) {
    // initialState is left out of the braces and so takes SpawnArgs' own default.
    return spawnNamed(w, "createEnemyTrashRed", x, y,
                      {.aggressive = aggressive, .level = level, .isStronger = isStronger});
}
UnitPtr createEnemyStorm(World& w, double x, double y, bool aggressive, Level level, Start start) {
    return spawnNamed(w, "createEnemyStorm", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyMech(World& w, double x, double y, bool aggressive, Level level, Start start) {
    return spawnNamed(w, "createEnemyMech", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyBlaster(World& w, double x, double y, bool aggressive, Level level,
                           Start start) {
    return spawnNamed(w, "createEnemyBlaster", x, y, fighter(aggressive, level, start));
}
// The name has a single s in the middle, while the sheet and the UnitType have two. The row's
// constructor string uses the same spelling as this function, so correct neither alone or the
// lookup by name no longer matches.
UnitPtr createEnemyAssasin(World& w, double x, double y, bool aggressive, Level level,
                           Start start) {
    return spawnNamed(w, "createEnemyAssasin", x, y, fighter(aggressive, level, start));
}

}  // namespace game
