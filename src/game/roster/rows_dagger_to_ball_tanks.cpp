// The dagger mushroom, the tribe hunter and warrior, the caster, the gunner, the ghouls, the
// spitters, the summoner, the wasp, the bat and the ball tanks. The three minis that fights
// summon share their plain form's sheet, carry `spawnType` (no loot, no experience) and keep one
// pace in both modes; the spitter mini and the ball-tank mini fight as their plain forms.
#include "game/roster/constructors.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

using T = Technique;

// ---- What the kinds of this group do in a fight

constexpr AttackPlan kDaggerAttacks{.cells = all(T::dagger), .playsItsOwnAttack = true};

// The number before the list is the size of the die and is kept apart from the count of names.
// Here it is 4 against two names, while kClayOrFeather pairs 2 with two names and kRock pairs 1
// with one. Whoever adds or removes a name has to look at the number too, because neither follows
// from the other.
constexpr MaterialDie kSpinelOrGem{4, {"spinel", "gem"}};

// Each cell starts with a shot. The middle one gains a second shot from level 19, the last has it
// at any level, and both pass 450. The level for the second shot is separate from the row's
// LevelVariant, which sets no fromLevel and so keeps the default. With that default at 18, a level
// 18 hunter has power 23 and defence 12 but still the single shot in the middle cell.
constexpr AttackPlan kHunterAttacks{.cells = {just(T::shot),
                                              secondFromLevel(just(T::shot), 19, T::shot, 450),
                                              then(just(T::shot), T::shot, 450)}};

// The six muzzle points form three pairs, and within each pair only the sign of x changes: -16 and
// 16 at the sides, -3 and 3 for the highest points, 2 and -2 for the lowest. Negative y lies
// higher on the screen. The order is positional, so swapping two entries moves the bullet's start
// to the wrong side of the sheet's gun.
constexpr AimedShot kHunterShot{
    .image = kBullet,
    .bigImage = kBulletBig,
    .muzzle = {{{-16, -13}, {16, -13}, {-3, -21}, {3, -21}, {2, 3}, {-2, 3}}},
    .aimOffset = 2,
    .speed = 230,
    .bigSpeed = 270,
    .sound = "gunShot",
    .bigShotResetsKind = true};

constexpr MaterialDie kClayOrFeather{2, {"clay", "feather"}};

// Every cell charges, so the row must supply `.charge`; a `.shot` or `.hitBox` would have no cell
// that uses it. The warrior, wasp and bat rows, whose plans charge in all cells, also set
// `pushedByLaser` to false. The ball tank charges only at low health and leaves that field at its
// default.
constexpr AttackPlan kWarriorAttacks{
    .cells = all(T::charge), .windUp = {.ms = 200}, .laterWindUp = {.ms = 150}};

// The only charge of the lunge family in this group. Its marks are spaced on purpose of the
// numbers: the stop is at 200 and the detach at 300, so 100 lies between them, where the wasp and
// the bat use 200 for both. Its resetAfter is a plain positive 200 and does not set
// resetAddsWindUp, so changing the plan's wind-ups does not call for a change here.
constexpr Charge kWarriorLunge{.family = ChargeFamily::lunge,
                               .speed = 200,
                               .sound = "slam",
                               .keys = kLungeKeys,
                               .stopAt = 200,
                               .detachAt = 300,
                               .resetAfter = 200,
                               .circleOffset = 20,
                               .pushBack = 110,
                               .shakesAtStart = true,
                               .invincibleUntilCircle = true};

constexpr MaterialDie kRock{1, {"rock"}};

// The first cell bursts once; the other two add a second burst with 400. The later wind-up is 50
// ms shorter than the first, 350 against 400.
constexpr AttackPlan kCasterAttacks{
    .cells = {just(T::radial), then(just(T::radial), T::radial, 400),
              then(just(T::radial), T::radial, 400)},
    .windUp = {.ms = 400},
    .laterWindUp = {.ms = 350}};

// Only the lightning flag is set, so directions, speed, sound and the rest stay at RadialBurst's
// defaults; a change to those defaults changes the caster as well. The row keeps a pointer to this
// object, which is why it must stay at namespace scope and outlive the table.
const RadialBurst kCasterLightning{.lightning = true};

// The last cell opens with a lob and follows it with a shot. The row gives no separate description
// for the lob, only `.shot`, so an edit to kGunnerShot should be checked against both techniques.
constexpr AttackPlan kGunnerAttacks{
    .cells = {just(T::shot), then(just(T::shot), T::shot, 450), then(just(T::lob), T::shot, 450)},
    .windUp = {.ms = 450},
    .laterWindUp = {.ms = 350}};

// The same layout as the hunter's muzzle table. The upper and lower pairs repeat one point, since
// the gun sits on the centre line there: x is 0 and only the side pair, -9 and 9, needs mirroring.
// The big shot is faster by 50, 280 against 230, while the hunter's gains 40.
constexpr AimedShot kGunnerShot{.image = kBullet,
                                .bigImage = kBulletBig,
                                .muzzle = {{{-9, -5}, {9, -5}, {0, -8}, {0, -8}, {0, 4}, {0, 4}}},
                                .aimOffset = 2,
                                .speed = 230,
                                .bigSpeed = 280,
                                .sound = "gunShot",
                                .bigShotResetsKind = true};

// Shared by the ghoul and its mini, so a change here reaches both. They differ in pace through the
// rows: the ghoul waits 2720, 2180 in hard mode, and the mini has 2820 with no hard value.
constexpr AttackPlan kGhoulAttacks{
    .cells = {just(T::hitBox), just(T::hitBox), then(just(T::hitBox), T::hitBox, 400)},
    .windUp = {.ms = 300},
    .laterWindUp = {.ms = 200}};

// One box description serves both ghoul rows, although their feet differ. Their hurt boxes are
// equal, which keeps the shared offsets fitting for both. The first offset sits at -11, the other
// two 4 higher at -15.
constexpr HitBox kGhoulBox{.shape = BoxShape::reach,
                           .width = 50,
                           .height = 20,
                           .offsets = sides({0, -11}, {0, -15}, {0, -15}),
                           .sound = "ghoul"};

// The middle cell uses the laser, so a row with this plan needs both `.shot` and `.laser`. Both
// spitter rows set the two. The last cell passes 250 for its second shot, the shortest such number
// in this group; the others use 400 or 450.
constexpr AttackPlan kSpitterAttacks{
    .cells = {just(T::shot), just(T::laser), then(zeroThen(T::shot), T::shot, 250)}};

// fixedMuzzle gives one point, 20 above the origin, whichever way the spitter faces, so no
// six-entry table is needed. No bigImage is set; the big shot differs in speed, 255 against 215.
constexpr AimedShot kSpitterShot{.image = {"Background/orb.png", 6, 6},
                                 .inEffects = true,
                                 .muzzle = fixedMuzzle({0, -20}),
                                 .aimOffset = 15,
                                 .speed = 215,
                                 .bigSpeed = 255,
                                 .sound = "pewpew"};

constexpr LaserLook kSpitterLaser{.x = 8, .y = 0};

// The later wind-up is longer than the first, 800 ms against 300, and it alone carries the
// "summon" sound. In the other plans here that set both, the later one is shorter, so this order
// is not a slip to be evened out. The plan says that something is summoned but not what.
constexpr AttackPlan kSummonerAttacks{.cells = {just(T::shot), just(T::shot), zeroThen(T::summon)},
                                      .windUp = {.ms = 300},
                                      .laterWindUp = {.ms = 800, .sound = "summon"}};

constexpr AimedShot kSummonerShot{.image = {"Characters/EnemyEffects/fireGlow.png", 6, 6},
                                  .inEffects = true,
                                  .muzzle = fixedMuzzle({0, -20}),
                                  .aimOffset = 15,
                                  .speed = 210,
                                  .bigSpeed = 260,
                                  .sound = "pewpew"};

// Both wind-ups name the sound, so the wasp is heard before it flies; kWaspCharge therefore has no
// sound of its own. The bat does it the other way round, with silent wind-ups and "fly" on the
// charge.
constexpr AttackPlan kWaspAttacks{.cells = all(T::charge),
                                  .windUp = {.ms = 350, .sound = "wasp"},
                                  .laterWindUp = {.ms = 250, .sound = "wasp"}};

// These are positional, and the name ending in 3 stands before the one ending in 2. Sorting them
// would hand two of the keys to the wrong members of ChargeKeys. kBatCharge uses the same set, so
// a renamed key affects the bat too.
constexpr ChargeKeys kWaspKeys{"resetWasp", "resetWasp3", "resetWasp2"};

// resetAfter is negative because resetAddsWindUp brings in the plan's wind-up. With the wasp's 350
// the sum is 250, with the later 250 it is 150. A wind-up below 100 would make the sum negative,
// so shorten kWaspAttacks with that in mind.
constexpr Charge kWaspCharge{.family = ChargeFamily::dash,
                             .keys = kWaspKeys,
                             .stopAt = 200,
                             .detachAt = 200,
                             .resetAfter = -100,
                             .resetAddsWindUp = true};

constexpr AttackPlan kBatAttacks{
    .cells = all(T::charge), .windUp = {.ms = 350}, .laterWindUp = {.ms = 250}};

// Equal to kWaspCharge apart from the sound, and written out in full, so a change of timing to one
// does not reach the other. The bat's wind-ups are also 350 and 250, which gives the same sums of
// 250 and 150.
constexpr Charge kBatCharge{.family = ChargeFamily::dash,
                            .sound = "fly",
                            .keys = kWaspKeys,
                            .stopAt = 200,
                            .detachAt = 200,
                            .resetAfter = -100,
                            .resetAddsWindUp = true};

// atLowHealth is a second set of cells, filled with charges alone, beside the usual shots. A row
// with this plan therefore needs `.charge` as well as `.shot`, even though no ordinary cell
// charges.
constexpr AttackPlan kBallTankAttacks{
    .cells = {just(T::shot), just(T::shot), then(zeroThen(T::shot), T::shot, 450)},
    .atLowHealth = all(T::charge)};

constexpr AimedShot kBallTankShot{.image = {"Characters/EnemyEffects/glow.png", 10, 10},
                                  .muzzle = fixedMuzzle({0, -7}),
                                  .aimOffset = 5,
                                  .speed = 230,
                                  .bigSpeed = 270,
                                  .sound = "minionBeam"};

// Only the family is chosen; every number stays at Charge's default. Timing values from the dash
// charges above should not be copied in without checking what the ballTank family reads.
constexpr Charge kBallTankCharge{.family = ChargeFamily::ballTank};

using Mirror = EnemyRow::Mirror;

// Designated initialisers must follow the order in which EnemyRow declares its fields, and a field
// left out takes its default. The pointers refer to constants of static lifetime. A technique
// named in a plan has its description set in the same row: shot, laser, radial, hitBox or charge.
// UnitType does not identify a row, since spitter and ballTank occur twice; the constructor string
// does. A lower attackSpeed is the harsher setting: the hunter goes from 2800 to 2200 in hard mode
// and 2000 in its variant.
const EnemyRow kRows[] = {
    {.type = UnitType::dagger,
     .constructor = "createEnemyDagger",
     .sheet = "dagger",
     .startSequence = "idle",
     .anchorX = 0.16,
     .anchorY = 0.8,
     .feet = circle(12, 20, 1, 0.1),
     .hurt = box(8, 10, 0, -10, 1),
     .power = 17,
     .str = 21,
     .def = 13,
     .gear = 8,
     .maxHealth = 115,
     .xpValue = 15,
     .density = 1.8,
     .attackSpeed = 1740,
     .moveSpeed = 0.6,
     .speedBox = 600,
     .hard = {.attackSpeed = 1650},
     .attacks = &kDaggerAttacks,
     .material = &kSpinelOrGem},
    // Hunters, warriors and gunners that guard a camp's chest are placed standing ("idle") and
    // face either way at random.
    {.type = UnitType::hunter,
     .constructor = "createEnemyHunter",
     .start = StartState::fromArgument,
     .sheet = "hunter",
     .startSequence = "right",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.55,
     .anchorY = 0.72,
     .feet = circle(12, 11, 11, 0.1),
     .hurt = box(6, 10, 0, -9, 1),
     .power = 21,
     .str = 17,
     .def = 10,
     .gear = 9,
     .maxHealth = 97,
     .xpValue = 11,
     .density = 1.4,
     .attackSpeed = 2800,
     .moveSpeed = 0.38,
     .speedBox = 600,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 23, .def = 12},
     .conduct = {.keepsFar = true},
     .attacks = &kHunterAttacks,
     .shot = &kHunterShot,
     .material = &kClayOrFeather},
    {.type = UnitType::warrior,
     .constructor = "createEnemyWarrior",
     .start = StartState::fromArgument,
     .sheet = "warrior",
     .startSequence = "right",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.47,
     .anchorY = 0.64,
     .feet = circle(11, 11, 11, 0.1),
     .hurt = box(5, 6, 0, -7, 1),
     .power = 18,
     .str = 20,
     .def = 10,
     .gear = 10,
     .maxHealth = 108,
     .xpValue = 13,
     .density = 1.6,
     .attackSpeed = 2890,
     .moveSpeed = 0.41,
     .speedBox = 600,
     .hard = {.attackSpeed = 2230},
     .variant = LevelVariant{.attackSpeed = 2100, .power = 20, .def = 11},
     .attacks = &kWarriorAttacks,
     .charge = &kWarriorLunge,
     .pushedByLaser = false,
     .material = &kRock},
    {.type = UnitType::caster,
     .constructor = "createEnemyCaster",
     .sheet = "caster",
     .startSequence = "right",
     .anchorX = 0.47,
     .anchorY = 0.84,
     .feet = circle(11, 11, 11, 0.1),
     .hurt = box(5, 7, 0, -7, 1),
     .power = 19,
     .str = 20,
     .def = 9,
     .gear = 12,
     .maxHealth = 114,
     .xpValue = 13,
     .density = 1.6,
     .attackSpeed = 1730,
     .moveSpeed = 0.35,
     .speedBox = 600,
     .hard = {.attackSpeed = 1680},
     .attacks = &kCasterAttacks,
     .radial = &kCasterLightning,
     .material = &kLithium},
    {.type = UnitType::gunner,
     .constructor = "createEnemyGunner",
     .start = StartState::fromArgument,
     .sheet = "gunner",
     .startSequence = "right",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.47,
     .anchorY = 0.74,
     .feet = circle(11, 11, 11, 0.1),
     .hurt = box(5, 7, 0, -7, 1),
     .power = 20,
     .str = 19,
     .def = 10,
     .gear = 11,
     .maxHealth = 112,
     .xpValue = 13,
     .density = 1.6,
     .attackSpeed = 1710,
     .moveSpeed = 0.38,
     .speedBox = 600,
     .hard = {.attackSpeed = 1670},
     .attacks = &kGunnerAttacks,
     .shot = &kGunnerShot},
    // A sleeper: it stands where it was placed until something wakes it.
    {.type = UnitType::ghoul,
     .kind = UnitKind::melee,
     .sleeper = true,
     .constructor = "createEnemyGhoul",
     .sheet = "ghoul",
     .startSequence = "idle",
     .anchorX = 0.38,
     .anchorY = 0.66,
     .feet = circle(11, 11, 11, 0.1),
     .hurt = box(5, 11, 0, -11, 1),
     .power = 16,
     .str = 23,
     .def = 10,
     .gear = 10,
     .maxHealth = 99,
     .xpValue = 13,
     .density = 1.1,
     .attackSpeed = 2720,
     .moveSpeed = 0.39,
     .speedBox = 600,
     .hard = {.attackSpeed = 2180},
     .variant = LevelVariant{.attackSpeed = 1900, .power = 18, .def = 12, .maxHealth = 110},
     .attacks = &kGhoulAttacks,
     .hitBox = &kGhoulBox},
    // Summoned beside the hero, it shows its appearance ("spawn") before its first step.
    {.type = UnitType::ghoulMini,
     .kind = UnitKind::melee,
     .constructor = "createEnemyGhoulMini",
     .spawnType = true,
     .levelRule = LevelRule::heroMinus2,
     .sheet = "ghoulMini",
     .startSequence = "spawn",
     .anchorX = 0.38,
     .anchorY = 0.66,
     .feet = circle(11, 10, 1, 0.1),
     .hurt = box(5, 11, 0, -11, 1),
     .power = 12,
     .str = 24,
     .def = 7,
     .gear = 11,
     .maxHealth = 45,
     .xpValue = 8,
     .density = 1,
     .attackSpeed = 2820,
     .moveSpeed = 0.4,
     .speedBox = 600,
     .attacks = &kGhoulAttacks,
     .hitBox = &kGhoulBox},
    {.type = UnitType::spitter,
     .constructor = "createEnemySpitter",
     .sheet = "spitter",
     .startSequence = "idle",
     .anchorX = 0.62,
     .anchorY = 0.86,
     .feet = circle(11, 11, 11, 0.1),
     .hurt = box(6, 12, 0, -10, 1),
     .power = 18,
     .str = 20,
     .def = 10,
     .gear = 7,
     .maxHealth = 102,
     .xpValue = 15,
     .density = 1.2,
     .attackSpeed = 2320,
     .moveSpeed = 0.38,
     .speedBox = 500,
     .hard = {.attackSpeed = 2000},
     .variant = LevelVariant{.attackSpeed = 1900, .power = 19, .def = 11},
     .conduct = {.keepsFar = true},
     .attacks = &kSpitterAttacks,
     .shot = &kSpitterShot,
     .laser = &kSpitterLaser,
     .material = &kIron,
     .barHeight = 28},
    // Unlike the other two minis it takes the hero's level as it is.
    {.type = UnitType::spitter,
     .constructor = "createEnemySpitterMini",
     .spawnType = true,
     .sheet = "spitter",
     .startSequence = "idle",
     .anchorX = 0.62,
     .anchorY = 0.86,
     .feet = circle(11, 11, 1, 0.1),
     .hurt = box(6, 12, 0, -10, 1),
     .power = 18,
     .str = 19,
     .def = 7,
     .gear = 10,
     .maxHealth = 61,
     .xpValue = 11,
     .density = 1.2,
     .attackSpeed = 2620,
     .moveSpeed = 0.32,
     .speedBox = 600,
     .conduct = {.keepsFar = true},
     .attacks = &kSpitterAttacks,
     .shot = &kSpitterShot,
     .laser = &kSpitterLaser,
     .material = &kIron,
     .barHeight = 28},
    {.type = UnitType::summoner,
     .constructor = "createEnemySummoner",
     .sheet = "summoner",
     .startSequence = "idle",
     .anchorX = 0.67,
     .anchorY = 0.86,
     .feet = circle(11, 11, 11, 0.1),
     .hurt = box(6, 13, 0, -10, 1),
     .power = 19,
     .str = 20,
     .def = 10,
     .gear = 10,
     .maxHealth = 110,
     .xpValue = 13,
     .density = 1.3,
     .attackSpeed = 2750,
     .moveSpeed = 0.39,
     .speedBox = 500,
     .hard = {.attackSpeed = 2300},
     .variant = LevelVariant{.attackSpeed = 2100, .str = 22, .def = 11, .maxHealth = 120},
     .conduct = {.keepsFar = true},
     .attacks = &kSummonerAttacks,
     .shot = &kSummonerShot,
     .material = &kCoal,
     .barHeight = 38},
    {.type = UnitType::wasp,
     .kind = UnitKind::melee,
     .constructor = "createEnemyWasp",
     .sheet = "wasp",
     .startSequence = "idle",
     .anchorX = 0.5,
     .anchorY = 0.31,
     .feet = circle(5, 5, 11, 0.1),
     .hurt = box(3, 4, 0, -2, 1),
     .power = 18,
     .str = 19,
     .def = 10,
     .gear = 7,
     .maxHealth = 94,
     .xpValue = 11,
     .density = 0.8,
     .attackSpeed = 2450,
     .moveSpeed = 0.4,
     .speedBox = 500,
     .hard = {.attackSpeed = 2050},
     .variant = LevelVariant{.attackSpeed = 1850, .str = 20, .def = 12, .maxHealth = 109},
     .attacks = &kWaspAttacks,
     .charge = &kWaspCharge,
     .pushedByLaser = false,
     .material = &kFeather},
    // A sleeper, like the ghoul.
    {.type = UnitType::bat,
     .kind = UnitKind::melee,
     .sleeper = true,
     .constructor = "createEnemyBat",
     .sheet = "bat",
     .startSequence = "idle",
     .anchorX = 0.35,
     .anchorY = 0.31,
     .feet = circle(6, 5, 11, 0.1),
     .hurt = box(5, 5, 0, -4, 1),
     .power = 19,
     .str = 19,
     .def = 10,
     .gear = 9,
     .maxHealth = 93,
     .xpValue = 12,
     .density = 0.8,
     .attackSpeed = 2450,
     .moveSpeed = 0.41,
     .speedBox = 500,
     .hard = {.attackSpeed = 2100},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 20, .def = 11},
     .attacks = &kBatAttacks,
     .charge = &kBatCharge,
     .pushedByLaser = false,
     .material = &kFeather},
    // Its patrol corners keep closer to the square than most.
    {.type = UnitType::ballTank,
     .constructor = "createEnemyBallTank",
     .sheet = "ballTank",
     .startSequence = "idle",
     .anchorX = 0.5,
     .anchorY = 0.65,
     .feet = circle(9, 18, 11, 0.1),
     .hurt = box(5, 5, 0, -5, 1, 1, 0),
     .power = 20,
     .str = 20,
     .def = 10,
     .gear = 9,
     .maxHealth = 91,
     .xpValue = 12,
     .density = 1.6,
     .attackSpeed = 2350,
     .moveSpeed = 0.39,
     .speedBox = 500,
     .hard = {.attackSpeed = 2110},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 21, .def = 11},
     .patrol = PatrolSquare{.jitter = 7},
     .attacks = &kBallTankAttacks,
     .shot = &kBallTankShot,
     .charge = &kBallTankCharge,
     .hitSound = "metal"},
    // The dark hunter's summon, one at a time: its death lets him call the next.
    {.type = UnitType::ballTank,
     .constructor = "createEnemyBallTankMini",
     .spawnType = true,
     .oneAtaTime = true,
     .levelRule = LevelRule::heroMinus2,
     .sheet = "ballTank",
     .startSequence = "idle",
     .anchorX = 0.5,
     .anchorY = 0.65,
     .feet = circle(9, 18, 1, 0.1),
     .hurt = box(5, 5, 0, -5, 1, 1, 0),
     .power = 25,
     .str = 11,
     .def = 9,
     .gear = 9,
     .maxHealth = 50,
     .xpValue = 10,
     .density = 1.5,
     .attackSpeed = 2550,
     .moveSpeed = 0.38,
     .speedBox = 600,
     .patrol = PatrolSquare{.jitter = 7},
     .attacks = &kBallTankAttacks,
     .shot = &kBallTankShot,
     .charge = &kBallTankCharge,
     .hitSound = "metal"},
};

// Packs the arguments that the constructors below have in common. The default initialState lets
// kinds without a Start parameter leave it out. The name also exists in the mud and toad file; the
// unnamed namespace keeps the two apart, as it does for both kRows tables.
SpawnArgs fighter(bool aggressive, Level level, Start initialState = {}) {
    return {.aggressive = aggressive, .level = level, .initialState = initialState};
}

}  // namespace

// The span takes its length from the array, so a new row is included without a count to update. It
// refers to static storage and stays valid for the whole run, but the rows cannot be changed
// through it.
std::span<const EnemyRow> daggerToBallTankRows() {
    return kRows;
}

// Like its neighbours, this wrapper holds no numbers of its own. The string has to equal the row's
// `.constructor` letter for letter, and the compiler does not compare them, so rename both
// together.
UnitPtr createEnemyDagger(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyDagger", x, y, fighter(aggressive, level));
}
// The hunter, warrior and gunner take a Start because their rows say StartState::fromArgument. A
// new row with that setting needs the parameter here too, or it would receive the empty default
// from fighter.
UnitPtr createEnemyHunter(World& w, double x, double y, bool aggressive, Level level,
                          Start initialState) {
    return spawnNamed(w, "createEnemyHunter", x, y, fighter(aggressive, level, initialState));
}
UnitPtr createEnemyWarrior(World& w, double x, double y, bool aggressive, Level level,
                           Start initialState) {
    return spawnNamed(w, "createEnemyWarrior", x, y, fighter(aggressive, level, initialState));
}
UnitPtr createEnemyCaster(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyCaster", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyGunner(World& w, double x, double y, bool aggressive, Level level,
                          Start initialState) {
    return spawnNamed(w, "createEnemyGunner", x, y, fighter(aggressive, level, initialState));
}
UnitPtr createEnemyGhoul(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyGhoul", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyGhoulMini(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyGhoulMini", x, y, fighter(aggressive, level));
}
UnitPtr createEnemySpitter(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemySpitter", x, y, fighter(aggressive, level));
}
// Shares UnitType::spitter with the plain spitter, so only the name passed here selects the weaker
// row, with 61 health instead of 102.
UnitPtr createEnemySpitterMini(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemySpitterMini", x, y, fighter(aggressive, level));
}
UnitPtr createEnemySummoner(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemySummoner", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyWasp(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyWasp", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyBat(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyBat", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyBallTank(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyBallTank", x, y, fighter(aggressive, level));
}
// As with the spitter mini, the name is what separates this row from the plain ball tank. The
// level passed in is subject to the row's heroMinus2 rule, and oneAtaTime is likewise set in the
// row, not by the caller.
UnitPtr createEnemyBallTankMini(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyBallTankMini", x, y, fighter(aggressive, level));
}

}  // namespace game
