// Archers, guards, minions, eye balls, the bot bomb, the ball, the warden, the shotgunners and
// the sci-fi archers. The guard is the template itself: its row sets almost nothing.
#include <algorithm>
#include <iterator>

#include "game/bosses/boss_rows.hpp"
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

using T = Technique;

// ---- What the kinds of this group do in a fight

constexpr AttackPlan kArcherAttacks{
    .cells = {just(T::shot), just(T::arrowBomb), then(zeroThen(T::shot), T::shot, 400)}};

// The two muzzle points differ only in the sign of x, so an arrow leaves 3 to either side at the
// same height. Both facings must be kept in step: moving one point without the other would make
// left and right shots start differently.
constexpr AimedShot kArcherShot{.image = {"Background/arrow.png", 12, 3},
                                .muzzleBy = MuzzleBy::xScale,
                                .muzzle = {{{-3, -10}, {3, -10}}},
                                .aimOffset = 1,
                                .speed = 210,
                                .bigSpeed = 250,
                                .sound = "arrow"};

// A plan only names techniques; the data for each comes from the row that uses it. For shot,
// hitBox, charge and radial, a row in this group sets the pointer of the same name whenever its
// plan mentions that technique. Here T::charge needs kGuardLunge and T::hitBox needs kGuardBox, so
// a technique added to a plan usually means a pointer added to the row.
constexpr AttackPlan kGuardAttacks{.cells = {just(T::charge), just(T::charge), just(T::hitBox)},
                                   .windUp = {.ms = 100},
                                   .laterWindUp = {.ms = 200}};

// Shared by the guard and the dark guard, so a change to its size or offsets alters both. It sets
// neither removeAt nor reset and takes the HitBox defaults for them, unlike the ball's box.
constexpr HitBox kGuardBox{.shape = BoxShape::reach,
                           .width = 50,
                           .height = 20,
                           .offsets = sides({0, -4}, {0, -12}, {0, -15}),
                           .sound = "slash"};

// Also shared by both guards. The times must keep their order: the lunge stops at 220 and detaches
// at 300, which leaves 80 between the two.
constexpr Charge kGuardLunge{.family = ChargeFamily::lunge,
                             .speed = 250,
                             .sound = "slash",
                             .keys = kLungeKeys,
                             .stopAt = 220,
                             .detachAt = 300,
                             .resetAfter = 100,
                             .circleOffset = 30,
                             .pushBack = 190};

// Same wind-ups and first two cells as the plain guard. Only the last cell differs, where a second
// T::hitBox follows with a delay of 600, well inside the dark guard's attack speed of 1800, or
// 1750 in hard mode.
constexpr AttackPlan kGuardDarkAttacks{
    .cells = {just(T::charge), just(T::charge), then(just(T::hitBox), T::hitBox, 600)},
    .windUp = {.ms = 100},
    .laterWindUp = {.ms = 200}};

// Each cell comes down to T::hitBox, so the minion's row needs no shot or charge data.
constexpr AttackPlan kMinionAttacks{
    .cells = {just(T::hitBox), just(T::hitBox), zeroThen(T::hitBox)},
    .windUp = {.ms = 450},
    .laterWindUp = {.ms = 350}};

// Kept as its own constant because kMinionBox copies it below; as both are constexpr, it has to be
// defined first.
constexpr EffectSheet kMinionBeam{"Characters/EnemyEffects/blast.png", 85, 24, 10, 600};

// The beam is placed 40 out to the sides but 42 up and down, and the side positions sit 2 higher
// than the origin. It arms at 200 and is removed at 400, so removeAt has to stay above armAt or no
// time would be left between them.
constexpr HitBox kMinionBox{.shape = BoxShape::effect,
                            .offsets = {{{40, -2}, {-40, -2}, {0, -42}, {0, 42}}},
                            .effect = kMinionBeam,
                            .armAt = 200,
                            .armSound = "minionBeam",
                            .fast = true,
                            .removeAt = 400,
                            .reset = {250}};

// The paler eye ball opens with a shot and the dark one below opens with a charge. Both plans use
// the same wind-ups, 450 and then 250, and both rows point at the same shot and charge data.
constexpr AttackPlan kEyeBallAttacks{
    .cells = {just(T::shot), just(T::charge), then(zeroThen(T::shot), T::shot, 400)},
    .windUp = {.ms = 450},
    .laterWindUp = {.ms = 250}};

// One fixed muzzle point serves every direction, so this shot needs no table of points like the
// archers' and shotgunners'.
constexpr AimedShot kEyeBallShot{.image = {"Characters/EnemyEffects/eyeBall.png", 6, 6},
                                 .muzzle = fixedMuzzle({0, -5}),
                                 .speed = 200,
                                 .sound = "throwRock"};

// These names are positional, and the one ending in 3 comes before the one ending in 2. Sorting
// them would swap the roles of the last two keys.
constexpr ChargeKeys kEyeKeys{"resetEye", "resetEye3", "resetEye2"};

// Stopping and detaching share the same moment, 300, where the guards' lunge keeps them 80 apart.
// No speed is given, so the default of Charge applies to both eye balls.
constexpr Charge kEyeBallCharge{.family = ChargeFamily::dash,
                                .sound = "swoosh",
                                .keys = kEyeKeys,
                                .stopAt = 300,
                                .detachAt = 300,
                                .resetAfter = 0,
                                .resetAddsWindUp = true};

constexpr AttackPlan kEyeBallDarkAttacks{
    .cells = {just(T::charge), then(just(T::shot), T::shot, 400), zeroThen(T::charge)},
    .windUp = {.ms = 450},
    .laterWindUp = {.ms = 250}};

// A single technique fills the whole table, so the bomb's row carries charge data and nothing for
// the other techniques.
constexpr AttackPlan kBotBombAttacks{.cells = all(T::charge), .windUp = {.ms = 100}};

// Only the family is set; the remaining fields keep the defaults of Charge. Check those defaults
// before giving this family a use for a speed or a time.
constexpr Charge kBotBombCharge{.family = ChargeFamily::botBomb};

// The last cell brings in T::shot together with level 16, which is why the ball's row carries
// kBallShot beside kBallBox although its other cells name only T::hitBox.
constexpr AttackPlan kBallAttacks{
    .cells = {just(T::hitBox), just(T::hitBox),
              secondFromLevel(then(just(T::hitBox), T::hitBox, 500), 16, T::shot, 500)},
    .windUp = {.ms = 250},
    .laterWindUp = {.ms = 200}};

constexpr AimedShot kBallShot{.image = {"Characters/EnemyEffects/throwBall.png", 6, 6},
                              .muzzle = fixedMuzzle({0, -5}),
                              .speed = 210,
                              .sound = "throwRock"};

// The box is removed at 150 and its reset is 300, so the two are 150 apart. Both are written out
// here, whereas the guards' and the warden's boxes leave them to the defaults.
constexpr HitBox kBallBox{.shape = BoxShape::reach,
                          .width = 50,
                          .height = 23,
                          .offsets = sides({0, -5}, {0, -15}, {0, -15}),
                          .sound = "chain",
                          .removeAt = 150,
                          .reset = {300}};

constexpr MaterialDie kClay{2, {"clay"}};

// T::radial appears only in this plan, and the warden's row is the only one here that sets a
// radial pointer.
constexpr AttackPlan kWardenAttacks{.cells = {just(T::hitBox), just(T::hitBox), just(T::radial)},
                                    .windUp = {.ms = 400},
                                    .laterWindUp = {.ms = 200},
                                    .throwsLater = true};

// Read as degrees, the six directions are 0, 45, 135, 180, 225 and 315, so nothing flies along 90
// or -90. This object is const and not constexpr like its neighbours; the row below stores only
// its address, which is valid whatever the order of initialisation.
const RadialBurst kWardenRing{.image = {"Characters/EnemyEffects/card.png", 9, 14},
                              .above = 0,
                              .directions = {-45, 45, 135, -135, -180, 0},
                              .speed = 260,
                              .spins = true,
                              .smackableAfter = 200,
                              .wallsEnd = true,
                              .releaseAfter = 0,
                              .sound = "kunai",
                              .soundWithRelease = false,
                              .resetAfter = 400};

constexpr HitBox kWardenBox{.shape = BoxShape::reach,
                            .width = 55,
                            .height = 25,
                            .offsets = sides({0, -5}, {0, -15}, {0, -15}),
                            .sound = "flameThrow"};

constexpr MaterialDie kLeather{1, {"leather"}};

constexpr AttackPlan kShotGunAttacks{
    .cells = {just(T::shot), just(T::shot), then(zeroThen(T::shot), T::shot, 500)},
    .windUp = {.ms = 250},
    .laterWindUp = {.ms = 200}};

// The six muzzle points come in three pairs, and within a pair the points mirror each other in x:
// -17 and 17, then 0 twice, then -5 and 5. MuzzleBy::sequence makes the position in this table
// matter, so points must not be reordered.
constexpr AimedShot kShotGunShot{
    .image = kBall,
    .inEffects = true,
    .muzzleBy = MuzzleBy::sequence,
    .muzzle = {{{-17, -7}, {17, -7}, {0, -16}, {0, -16}, {-5, 7}, {5, 7}}},
    .speed = 210,
    .bigSpeed = 250,
    .sound = "shotGun",
    .mirrored = false};

// The plan mixes T::lob and T::shot, yet the row sets only a shot pointer, since T::lob has no
// data pointer in this group. The second cell is the only one here that hands a sequence name to
// its follow-up.
constexpr AttackPlan kShotGunDarkAttacks{
    .cells = {just(T::lob), then(just(T::lob), T::shot, 500, "attacking2"),
              then(zeroThen(T::shot), T::shot, 500)},
    .windUp = {.ms = 250},
    .laterWindUp = {.ms = 200}};

// Matches kShotGunShot in everything but speed, 260 against 210. A change to the muzzle table has
// to be made in both.
constexpr AimedShot kShotGunDarkShot{
    .image = kBall,
    .inEffects = true,
    .muzzleBy = MuzzleBy::sequence,
    .muzzle = {{{-17, -7}, {17, -7}, {0, -16}, {0, -16}, {-5, 7}, {5, 7}}},
    .speed = 260,
    .bigSpeed = 250,
    .sound = "shotGun",
    .mirrored = false};

// Level 16 is also the threshold in the ball's plan. T::arrowBomb needs no extra pointer in the
// row; kScifiArcherShot is the only technique data set there.
constexpr AttackPlan kScifiArcherAttacks{
    .cells = {just(T::shot), just(T::shot), fromLevel(zeroThen(T::shot), 16, T::arrowBomb)},
    .windUp = {.ms = 600},
    .laterWindUp = {.ms = 300}};

// Used by both sci-fi archers, whose sheets share the same anchors, so the muzzle points fit both.
// No muzzleBy is given and the default rule picks the point.
constexpr AimedShot kScifiArcherShot{
    .image = {"Background/arrow.png", 12, 4},
    .muzzle = {{{-6, -6}, {6, -6}, {0, -23}, {0, -23}, {1, 0}, {1, 0}}},
    .speed = 200,
    .bigSpeed = 240,
    .sound = "arrow"};

// The cells equal those of kArcherAttacks; only the wind-ups, 300 both times, are added. The plain
// sci-fi archer winds up for 600 first and 300 later.
constexpr AttackPlan kScifiArcherDarkAttacks{
    .cells = {just(T::shot), just(T::arrowBomb), then(zeroThen(T::shot), T::shot, 400)},
    .windUp = {.ms = 300},
    .laterWindUp = {.ms = 300}};

// The ball placed as a boss is a form of its own (below).
extern const EnemyRow kBallBoss;

// The constructor string is the key of a row: the functions at the end pass the same text to
// spawnNamed, so both must change together. The type cannot serve as key, because both eye balls
// are UnitType::eyeBall and differ by subType. Designated initialisers must follow the order in
// which EnemyRow declares its members, so a new field cannot be put just anywhere in a row. A
// field left out keeps its default, which is how the guard gets nearly all its values.
const EnemyRow kRows[] = {
    {.type = UnitType::archer,
     .constructor = "createEnemyArcher",
     .sheet = "archer",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(10, 10, 10, 0.1),
     .hurt = box(5, 7, 0, -6, 1, 1, 0),
     .power = 20,
     .str = 20,
     .def = 10,
     .gear = 5,
     .maxHealth = 145,
     .xpValue = 12,
     .attackSpeed = 1850,
     .moveSpeed = 0.45,
     .speedBox = 500,
     .hard = {.attackSpeed = 1800},
     .attacks = &kArcherAttacks,
     .shot = &kArcherShot,
     .material = &kFeather},
    {.type = UnitType::guard,
     .constructor = "createEnemyGuard",
     .anchorX = 0.21,
     .anchorY = 0.61,
     .density = 1.2,
     .hard = {.attackSpeed = 1870},
     .conduct = {.onPatrol = Conduct::OnPatrol::standIdle},
     .attacks = &kGuardAttacks,
     .hitBox = &kGuardBox,
     .charge = &kGuardLunge,
     .pushedByLaser = false,
     .material = &kIron},
    {.type = UnitType::guardDark,
     .constructor = "createEnemyGuardDark",
     .sheet = "guardDark",
     .anchorX = 0.21,
     .anchorY = 0.61,
     .power = 19,
     .str = 20,
     .def = 11,
     .gear = 9,
     .maxHealth = 110,
     .xpValue = 16,
     .density = 1.2,
     .attackSpeed = 1800,
     .moveSpeed = 0.46,
     .speedBox = 700,
     .hard = {.attackSpeed = 1750},
     .attacks = &kGuardDarkAttacks,
     .hitBox = &kGuardBox,
     .charge = &kGuardLunge},
    {.type = UnitType::minion,
     .constructor = "createEnemyMinionDark",
     .start = StartState::fromArgument,
     .sheet = "minionDark",
     .startSequence = "idle",
     .anchorX = 0.46,
     .anchorY = 0.65,
     .feet = circle(11, 11, 10, 0.1),
     .hurt = box(6, 9, 0, -4, 1, 1, 0),
     .power = 18,
     .str = 19,
     .def = 10,
     .gear = 9,
     .maxHealth = 87,
     .xpValue = 11,
     .attackSpeed = 1900,
     .moveSpeed = 0.45,
     .speedBox = 400,
     .hard = {.attackSpeed = 1800},
     .conduct = {.keepsFar = true},
     .attacks = &kMinionAttacks,
     .hitBox = &kMinionBox},
    {.type = UnitType::eyeBall,
     .constructor = "createEnemyEyeBall",
     .sheet = "eyeBall",
     .startSequence = "idle",
     .anchorX = 0.45,
     .anchorY = 0.74,
     .feet = circle(10, 6, 11, 0.1),
     .hurt = box(6, 7, 0, -3, 1),
     .power = 18,
     .str = 19,
     .def = 9,
     .gear = 9,
     .maxHealth = 88,
     .xpValue = 12,
     .density = 1,
     .attackSpeed = 2600,
     .moveSpeed = 0.33,
     .speedBox = 600,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 20, .def = 11},
     .attacks = &kEyeBallAttacks,
     .shot = &kEyeBallShot,
     .charge = &kEyeBallCharge},
    {.type = UnitType::eyeBall,
     .subType = "dark",
     .constructor = "createEnemyEyeBallDark",
     .sheet = "eyeBallDark",
     .startSequence = "idle",
     .anchorX = 0.45,
     .anchorY = 0.74,
     .feet = circle(10, 5, 11, 0.1),
     .hurt = box(6, 7, 0, -3, 1),
     .power = 17,
     .str = 20,
     .def = 10,
     .gear = 9,
     .maxHealth = 99,
     .xpValue = 14,
     .density = 1,
     .attackSpeed = 1800,
     .moveSpeed = 0.43,
     .speedBox = 600,
     .hard = {.attackSpeed = 1700},
     .attacks = &kEyeBallDarkAttacks,
     .shot = &kEyeBallShot,
     .charge = &kEyeBallCharge},
    // A sleeper that never walks: no patrol, no state, no contact handler, and its statistics
    // stay at the base values at every level. Its wide hurt circle lets the hero's aggro sensor
    // wake it from up to 90 away.
    {.type = UnitType::botBomb,
     .kind = UnitKind::melee,
     .sleeper = true,
     .constructor = "createEnemyBotBomb",
     .start = StartState::none,
     .sheet = "botBomb",
     .startSequence = "idle",
     .anchorX = 0.5,
     .anchorY = 0.95,
     .feet = circle(9, 10, 0, 0.1),
     .hurt = circle(25, 1, 0, 0.1),
     .power = 20,
     .str = 20,
     .def = 10,
     .gear = 5,
     .maxHealth = 1,
     .xpValue = 9,
     .attackSpeed = 100,
     .moveSpeed = 0.6,
     .speedBox = 100,
     .scaled = false,
     .patrol = std::nullopt,
     .listensToCollisions = false,
     .conduct = {.onPatrol = Conduct::OnPatrol::standIdle},
     .attacks = &kBotBombAttacks,
     .charge = &kBotBombCharge,
     .reward = DeathReward::coal},
    {.type = UnitType::ball,
     .constructor = "createEnemyBall",
     .sheet = "ball",
     .startSequence = "idle",
     .anchorX = 0.29,
     .anchorY = 0.62,
     .feet = circle(12, 10, 11, 0.1),
     .hurt = box(7, 11, 0, -9, 1),
     .power = 20,
     .str = 17,
     .def = 9,
     .gear = 10,
     .maxHealth = 90,
     .xpValue = 13,
     .density = 1.3,
     .attackSpeed = 2550,
     .moveSpeed = 0.38,
     .speedBox = 550,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 22, .def = 11},
     .attacks = &kBallAttacks,
     .shot = &kBallShot,
     .hitBox = &kBallBox,
     .material = &kClay,
     .bossForm = &kBallBoss},
    // Each warden draws its own pace once: 1700 + 50..200 ms; hard mode makes it 1700 flat.
    {.type = UnitType::warden,
     .constructor = "createEnemyWarden",
     .sheet = "warden",
     .startSequence = "idle",
     .anchorX = 0.27,
     .anchorY = 0.58,
     .feet = circle(12, 11, 11, 0.1),
     .hurt = box(7, 14, 0, -9, 1),
     .power = 20,
     .str = 19,
     .def = 10,
     .gear = 10,
     .maxHealth = 94,
     .xpValue = 16,
     .density = 2,
     .attackSpeed = 1700,
     .attackSpeedRandom = {50, 200},
     .moveSpeed = 0.31,
     .speedBox = 1000,
     .hard = {.attackSpeed = 1700},
     .attacks = &kWardenAttacks,
     .radial = &kWardenRing,
     .hitBox = &kWardenBox,
     .material = &kLeather,
     .barHeight = 32},
    {.type = UnitType::shotGun,
     .constructor = "createEnemyShotgun",
     .sheet = "shotGun",
     .startSequence = "idle",
     .anchorX = 0.35,
     .anchorY = 0.83,
     .feet = circle(12, 20, 11, 0.1),
     .hurt = box(7, 10, 0, -8, 1),
     .power = 19,
     .str = 19,
     .def = 9,
     .gear = 8,
     .maxHealth = 88,
     .xpValue = 13,
     .density = 1.3,
     .attackSpeed = 2700,
     .moveSpeed = 0.36,
     .speedBox = 650,
     .hard = {.attackSpeed = 2170},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 21, .def = 11},
     .patrol = PatrolSquare{.jitter = 5},
     .conduct = {.keepsFar = true},
     .attacks = &kShotGunAttacks,
     .shot = &kShotGunShot},
    {.type = UnitType::shotGunDark,
     .constructor = "createEnemyShotgunDark",
     .sheet = "shotGunDark",
     .startSequence = "idle",
     .anchorX = 0.35,
     .anchorY = 0.83,
     .feet = circle(12, 20, 11, 0.1),
     .hurt = box(7, 10, 0, -8, 1),
     .power = 21,
     .str = 18,
     .def = 9,
     .gear = 10,
     .maxHealth = 104,
     .xpValue = 14,
     .density = 1.3,
     .attackSpeed = 1900,
     .moveSpeed = 0.38,
     .speedBox = 650,
     .hard = {.attackSpeed = 1800},
     .patrol = PatrolSquare{.jitter = 5},
     .conduct = {.keepsFar = true},
     .attacks = &kShotGunDarkAttacks,
     .shot = &kShotGunDarkShot},
    {.type = UnitType::scifiArcher,
     .constructor = "createEnemyScifiArcher",
     .start = StartState::fromArgument,
     .sheet = "scifiArcher",
     .startSequence = "idle",
     .anchorX = 0.38,
     .anchorY = 0.9,
     .feet = circle(12, 11, 10, 0.1),
     .hurt = box(6, 10, 0, -8, 1),
     .power = 19,
     .str = 17,
     .def = 10,
     .gear = 8,
     .maxHealth = 85,
     .xpValue = 12,
     .density = 1.2,
     .attackSpeed = 2950,
     .moveSpeed = 0.4,
     .speedBox = 500,
     .hard = {.attackSpeed = 2200},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 21, .def = 12},
     .conduct = {.keepsFar = true},
     .attacks = &kScifiArcherAttacks,
     .shot = &kScifiArcherShot,
     .material = &kFeather},
    {.type = UnitType::scifiArcherDark,
     .kind = UnitKind::black,
     .constructor = "createEnemyScifiArcherDark",
     .sheet = "scifiArcherDark",
     .startSequence = "idle",
     .anchorX = 0.38,
     .anchorY = 0.9,
     .feet = circle(12, 10, 11, 0.1),
     .hurt = box(6, 10, 0, -8, 1),
     .power = 19,
     .str = 18,
     .def = 10,
     .gear = 9,
     .maxHealth = 90,
     .xpValue = 13,
     .density = 1.3,
     .attackSpeed = 2650,
     .moveSpeed = 0.38,
     .speedBox = 400,
     .hard = {.attackSpeed = 2150},
     .variant = LevelVariant{.attackSpeed = 2000, .power = 21, .def = 12},
     .conduct = {.keepsFar = true},
     .attacks = &kScifiArcherDarkAttacks,
     .shot = &kScifiArcherShot},
};

// The ball placed as a boss fights as "ballBoss" through the boss turns, with the boss's values
// over the ball's: its attack speed is 1650 in both modes (a level variant's still wins), and
// none of the ball's own techniques come with it.
EnemyRow ballBossForm() {
    // The ball is looked up by key and not by index, so rows can be added or reordered without
    // disturbing the boss form.
    const auto ball = std::find_if(std::begin(kRows), std::end(kRows), [](const EnemyRow& r) {
        // This text has to equal the key in the ball's row and the one used by createEnemyBall;
        // renaming it means changing all three.
        return r.constructor == "createEnemyBall";
    });
    // The search must have found its row, because the result is dereferenced directly. The copy
    // leaves the table untouched and carries over whatever is not reassigned below: sheet, boxes,
    // power 20, def 9, gear 10, density 1.3, speedBox 550 and the level variant.
    EnemyRow boss = *ball;
    boss.type = UnitType::ballBoss;
    boss.isBoss = true;
    boss.xpValue = 150;
    // The copied variant still holds an attack speed of 2000, so where it applies the boss strikes
    // every 2000 and not every 1650.
    boss.attackSpeed = 1650;
    // Without this line the ball's own hard value of 2200 would carry over and make the boss
    // slower in hard mode than in normal mode.
    boss.hard.attackSpeed = 1650;
    boss.moveSpeed = 0.55;
    boss.maxHealth = 200;
    // Equal to the ball's present value, so it changes nothing today, but it keeps the boss at 17
    // if the ball is retuned.
    boss.str = 17;
    // The plan and its data are cleared together. The charge and radial pointers need no line
    // here, since the ball's row never sets them.
    boss.attacks = nullptr;
    boss.shot = nullptr;
    boss.hitBox = nullptr;
    boss.material = &kCommonMaterial;
    boss.reward = DeathReward::bossReward;
    boss.bossTitle = "Boolero, Soldier of Blood King";
    // The copied pointer leads to kBallBoss, the very object being built, so it is cleared to keep
    // the form from naming itself.
    boss.bossForm = nullptr;
    // Takes the place of the cleared plan: the boss turns are reached through this pointer.
    boss.bossRow = &kBallBossFight;
    return boss;
}
// Must stay below kRows. Within one source file, globals that need run-time initialisation are set
// up from top to bottom, and ballBossForm reads the finished table. The ball's row can hold the
// address earlier, through the extern declaration, because an address is valid before its object
// is filled.
const EnemyRow kBallBoss = ballBossForm();

// Leaves isBoss at its default. Only the minion and the plain sci-fi archer pass an initial state,
// and theirs are the two rows marked StartState::fromArgument; the others get an empty Start.
SpawnArgs fighter(bool aggressive, Level level, Start initialState = {}) {
    return {.aggressive = aggressive, .level = level, .initialState = initialState};
}

}  // namespace

// The span views the static table and owns nothing, so it stays valid while the program runs. It
// does not include kBallBoss, which is reached only through the ball's row.
std::span<const EnemyRow> archerGuardRows() {
    return kRows;
}

UnitPtr createEnemyArcher(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyArcher", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyGuard(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyGuard", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyGuardDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyGuardDark", x, y, fighter(aggressive, level));
}
// To give another enemy a chosen start, its row needs StartState::fromArgument and its function
// this extra parameter.
UnitPtr createEnemyMinionDark(World& w, double x, double y, bool aggressive, Level level,
                              Start initialState) {
    return spawnNamed(w, "createEnemyMinionDark", x, y, fighter(aggressive, level, initialState));
}
UnitPtr createEnemyEyeBall(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyEyeBall", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyEyeBallDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyEyeBallDark", x, y, fighter(aggressive, level));
}
// The level is passed on as for the others, though the row turns scaling off.
UnitPtr createEnemyBotBomb(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyBotBomb", x, y, fighter(aggressive, level));
}
// Builds its arguments directly because fighter() has no place for isBoss. That flag comes last
// here, after the level, while the boss constructors in their own table take it before the level.
UnitPtr createEnemyBall(World& w, double x, double y, bool aggressive, Level level, bool isBoss) {
    return spawnNamed(w, "createEnemyBall", x, y,
                      {.aggressive = aggressive, .level = level, .isBoss = isBoss});
}
// As an example of the random pace, a draw of 120 gives this warden an attack speed of 1820.
UnitPtr createEnemyWarden(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyWarden", x, y, fighter(aggressive, level));
}
// The key spells "Shotgun" with a small g, while the type and the sheet use "shotGun".
UnitPtr createEnemyShotgun(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyShotgun", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyShotgunDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyShotgunDark", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyScifiArcher(World& w, double x, double y, bool aggressive, Level level,
                               Start initialState) {
    return spawnNamed(w, "createEnemyScifiArcher", x, y, fighter(aggressive, level, initialState));
}
UnitPtr createEnemyScifiArcherDark(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyScifiArcherDark", x, y, fighter(aggressive, level));
}

}  // namespace game
