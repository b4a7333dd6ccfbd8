// The two activators, the tooth walker, the blob, the tick, the slimes and the spiders.
//
// An activator is a target, not a fighter: it stands on a static body beside a passage that its
// screen has walled, at level 1 whatever the caller gives (one health point, which scaling keeps
// in both modes, so the first damaging hit destroys it), never aggressive, outside the depth
// sort and raised above the world layer once. Its `number` names the passage its death opens.
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/shell/game_context.hpp"
#include "platform/time/timers.hpp"

namespace game {
namespace {

using T = Technique;

// ---- What the kinds of this group do in a fight

constexpr AttackPlan kToothAttacks{
    .cells = all(T::radial), .windUp = {.ms = 500}, .laterWindUp = {.ms = 200}};

const RadialBurst kToothRing{.image = {"Characters/EnemyEffects/tooth.png", 9, 6},
                             .above = 15,
                             .directions = {-45, 45, 135, -135, -180, 0, 90, 270},
                             .speed = 220,
                             .spins = false,
                             .smackableAfter = 0,
                             .wallsEnd = true,
                             .releaseAfter = 100,
                             .sound = "punch",
                             .soundWithRelease = true,
                             .resetAfter = 500};

constexpr MaterialDie kFeatherOften{2, {"feather"}};

constexpr AttackPlan kBlobAttacks{
    .cells = {just(T::shot), just(T::lob), then(just(T::shot), T::shot, 450)},
    .windUp = {.ms = 500},
    .laterWindUp = {.ms = 400}};

constexpr AimedShot kBlobShot{.image = {"Background/soil.png", 10, 8},
                              .muzzle = fixedMuzzle({0, -5}),
                              .aimOffset = 2,
                              .speed = 230,
                              .sound = "spit"};

constexpr AttackPlan kTickAttacks{.cells = {secondFromLevel(just(T::shot), 19, T::shot, 500),
                                            just(T::charge), then(just(T::shot), T::shot, 500)},
                                  .windUp = {.ms = 300},
                                  .laterWindUp = {.ms = 280}};

constexpr AimedShot kTickShot{.image = {"Background/soil.png", 9, 8},
                              .muzzle = fixedMuzzle({0, -5}),
                              .aimOffset = 2,
                              .speed = 220,
                              .sound = "spit"};

constexpr Charge kTickCharge{.family = ChargeFamily::burrow, .speed = 300};

constexpr AttackPlan kSlimeAttacks{
    .cells = all(T::hitBox), .windUp = {.ms = 500}, .laterWindUp = {.ms = 200}};

constexpr EffectSheet kRocks{"Characters/EnemyEffects/rocks.png", 59, 13, 13, 600};

constexpr HitBox kSlimeBox{.shape = BoxShape::effect,
                           .offsets = {{{40, -2}, {-40, -2}, {0, -42}, {0, 42}}},
                           .effect = kRocks,
                           .sound = "soilBurst",
                           .armAt = 100,
                           .fast = true,
                           .removeAt = 350,
                           .reset = {150}};

constexpr AttackPlan kSpiderAttacks{.cells = all(T::charge), .windUp = {.ms = 200}};

constexpr Charge kSpiderCharge{.family = ChargeFamily::spider, .speed = 250};

using Mirror = EnemyRow::Mirror;

// Runs `restore` on the mini `ms` after its creation, if it is still there. A plain delay, not
// one of its `timers`: pausing the game does not hold the mini's look back.
template <class F>
void restoreLookAfter(World& w, EnemyUnit& mini, double ms, F restore) {
    std::weak_ptr<EnemyUnit> ref = mini.as<EnemyUnit>();
    auto step = [ref, restore](World& w) {
        auto e = ref.lock();
        if (!platform::alive(e) || w.ctx.app.leavingStage) return;
        restore(*e);
    };
    platform::timers().performWithDelay(mini, ms, whileVisiting(w, step));
}

// A slime mini pops out of its dying parent: unseen and tiny for its first 300 ms.
void slimeMiniPopIn(World& w, EnemyUnit& mini, const SpawnArgs&) {
    mini.xScale = mini.yScale = 0.1;
    mini.alpha = 0;
    restoreLookAfter(w, mini, 300, [](EnemyUnit& e) { e.xScale = e.yScale = e.alpha = 1; });
}

// A summoned mini spider lies flat and half transparent for its first 600 ms.
void miniSpiderPopIn(World& w, EnemyUnit& mini, const SpawnArgs&) {
    mini.yScale = 0.01;
    mini.alpha = 0.5;
    restoreLookAfter(w, mini, 600, [](EnemyUnit& e) { e.yScale = e.alpha = 1; });
}

// The two activators differ in type, sheet, start sequence and in how the weapons treat them;
// the rocket activator is a sleeper, whose bar shows only while it is the current target, and
// the ball-tank activator's bar never shows: its death opens the passage of its number.
EnemyRow activator(UnitType type, std::string_view constructor, bool sleeper,
                   std::string_view startSequence, Conduct::Activator kind) {
    const bool ballTank = kind == Conduct::Activator::ballTank;
    return {.type = type,
            .sleeper = sleeper,
            .constructor = constructor,
            .spawnType = true,
            .aggressive = false,
            .levelRule = LevelRule::alwaysOne,
            .start = StartState::idle,
            .isMapObject = false,
            .raiseToFront = true,
            .sheet = std::string(unitTypeName(type)),
            .startSequence = std::string(startSequence),
            .anchorX = 0.5,
            .anchorY = 0.65,
            .body = platform::BodyType::Static,
            .feet = circle(9, 18, 1, 0.1),
            .hurt = box(5, 5, 0, -5, 1, 1, 0),
            .power = 25,
            .str = 10,
            .def = 9,
            .gear = 9,
            .maxHealth = 1,
            .xpValue = 1,
            .density = 1.5,
            .attackSpeed = 2550,
            .moveSpeed = 0.38,
            .speedBox = 500,
            .patrol = std::nullopt,
            .conduct = {.activator = kind},
            .reward = ballTank ? DeathReward::activatorGate : DeathReward::loot,
            .barHidden = ballTank};
}

const EnemyRow kRows[] = {
    activator(UnitType::ballTankActivator, "createEnemyBallTankActivator", false, "toExplode",
              Conduct::Activator::ballTank),
    activator(UnitType::rocketActivator, "createEnemyRocketActivator", true, "idle",
              Conduct::Activator::rocket),
    {.type = UnitType::tooth,
     .constructor = "createEnemyToothWalker",
     .sheet = "tooth",
     .startSequence = "idle",
     .anchorX = 0.47,
     .anchorY = 0.87,
     .feet = circle(11, 1, 10, 0.1),
     .hurt = box(6, 19, 0, -19, 1, 1, 0),
     .power = 19,
     .str = 19,
     .def = 10,
     .gear = 9,
     .maxHealth = 95,
     .xpValue = 12,
     .density = 1.4,
     .attackSpeed = 2800,
     .moveSpeed = 0.38,
     .speedBox = 600,
     .hard = {.attackSpeed = 2300},
     .variant = LevelVariant{.attackSpeed = 2100, .power = 20, .def = 11},
     .conduct = {.keepsFar = true},
     .attacks = &kToothAttacks,
     .radial = &kToothRing,
     .material = &kFeatherOften,
     .barHeight = 45},
    // Placed standing ("idle") in groups that wait for the hero, and home again after a chase.
    {.type = UnitType::blob,
     .constructor = "createEnemyBlob",
     .start = StartState::fromArgument,
     .sheet = "blob",
     .startSequence = "idle",
     .mirror = Mirror::halfTheTime,
     .anchorX = 0.45,
     .anchorY = 0.75,
     .feet = circle(10, 11, 11, 0.1),
     .hurt = box(6, 8, 0, -8, 1),
     .power = 20,
     .str = 19,
     .def = 10,
     .gear = 8,
     .maxHealth = 96,
     .xpValue = 12,
     .density = 1.1,
     .attackSpeed = 1900,
     .moveSpeed = 0.38,
     .speedBox = 500,
     .hard = {.attackSpeed = 1800},
     .attacks = &kBlobAttacks,
     .shot = &kBlobShot},
    // Its variant starts a level later than most, at 19.
    {.type = UnitType::tick,
     .constructor = "createEnemyTick",
     .sheet = "tick",
     .startSequence = "right",
     .anchorX = 0.45,
     .anchorY = 0.8,
     .feet = circle(9, 11, 11, 0.1),
     .hurt = box(7, 5, 0, -5, 1),
     .power = 19,
     .str = 20,
     .def = 14,
     .gear = 6,
     .maxHealth = 96,
     .xpValue = 12,
     .density = 1.1,
     .attackSpeed = 2170,
     .moveSpeed = 0.4,
     .speedBox = 800,
     .hard = {.attackSpeed = 2000},
     .variant =
         LevelVariant{
             .fromLevel = 19, .attackSpeed = 1850, .power = 21, .def = 16, .maxHealth = 106},
     .conduct = {.keepsFar = true},
     .attacks = &kTickAttacks,
     .shot = &kTickShot,
     .charge = &kTickCharge,
     .material = &kSilver},
    // Its death splits it into two slime minis (the damage handler's doing).
    {.type = UnitType::slime,
     .kind = UnitKind::melee,
     .constructor = "createEnemySlime",
     .sheet = "slime",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(8, 11, 11, 0.1),
     .hurt = box(5, 4, -1, -4, 1),
     .power = 18,
     .str = 19,
     .def = 10,
     .gear = 9,
     .maxHealth = 89,
     .xpValue = 12,
     .density = 0.9,
     .attackSpeed = 2260,
     .moveSpeed = 0.38,
     .speedBox = 700,
     .hard = {.attackSpeed = 2030},
     .variant = LevelVariant{.attackSpeed = 1900, .power = 20, .def = 11, .maxHealth = 99},
     .attacks = &kSlimeAttacks,
     .hitBox = &kSlimeBox,
     .reward = DeathReward::split},
    // A type of its own, so that it does not split again; the attack code fights it as a slime.
    {.type = UnitType::slimeMini,
     .kind = UnitKind::melee,
     .constructor = "createEnemySlimeMini",
     .spawnType = true,
     .levelRule = LevelRule::heroMinusRandom1to2,
     .sheet = "slime",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(8, 11, 1, 0.1),
     .hurt = box(5, 4, -1, -4, 1, 1, 0),
     .power = 18,
     .str = 18,
     .def = 8,
     .gear = 10,
     .maxHealth = 73,
     .xpValue = 9,
     .density = 0.9,
     .attackSpeed = 2660,
     .moveSpeed = 0.38,
     .speedBox = 900,
     .beforeHealthBar = slimeMiniPopIn,
     .attacks = &kSlimeAttacks,
     .hitBox = &kSlimeBox},
    {.type = UnitType::spider,
     .constructor = "createEnemySpider",
     .sheet = "spider",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(9, 11, 1, 0.1),
     .hurt = box(5, 4, -1, -4, 1, 1, 0),
     .power = 19,
     .str = 20,
     .def = 10,
     .gear = 7,
     .maxHealth = 68,
     .xpValue = 10,
     .density = 0.9,
     .attackSpeed = 2560,
     .moveSpeed = 0.4,
     .speedBox = 600,
     .attacks = &kSpiderAttacks,
     .charge = &kSpiderCharge},
    // Summoned by the caged boss; the spider's type, so everything else treats it as a spider.
    {.type = UnitType::spider,
     .constructor = "createEnemyMiniSpider",
     .spawnType = true,
     .sheet = "spider",
     .startSequence = "right",
     .anchorY = 0.8,
     .feet = circle(9, 11, 1, 0.1),
     .hurt = box(5, 4, -1, -4, 1, 1, 0),
     .power = 17,
     .str = 18,
     .def = 9,
     .gear = 8,
     .maxHealth = 30,
     .xpValue = 10,
     .density = 0.9,
     .attackSpeed = 2660,
     .moveSpeed = 0.38,
     .speedBox = 600,
     .beforeHealthBar = miniSpiderPopIn,
     .attacks = &kSpiderAttacks,
     .charge = &kSpiderCharge},
};

SpawnArgs fighter(bool aggressive, Level level, Start initialState = {}) {
    return {.aggressive = aggressive, .level = level, .initialState = initialState};
}

}  // namespace

std::span<const EnemyRow> activatorToSpiderRows() {
    return kRows;
}

UnitPtr createEnemyBallTankActivator(World& w, double x, double y, std::optional<int> number) {
    return spawnNamed(w, "createEnemyBallTankActivator", x, y, {.number = number});
}
UnitPtr createEnemyRocketActivator(World& w, double x, double y, int number) {
    return spawnNamed(w, "createEnemyRocketActivator", x, y, {.number = number});
}
UnitPtr createEnemyToothWalker(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyToothWalker", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyBlob(World& w, double x, double y, bool aggressive, Level level, Start start) {
    return spawnNamed(w, "createEnemyBlob", x, y, fighter(aggressive, level, start));
}
UnitPtr createEnemyTick(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyTick", x, y, fighter(aggressive, level));
}
UnitPtr createEnemySlime(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemySlime", x, y, fighter(aggressive, level));
}
UnitPtr createEnemySlimeMini(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemySlimeMini", x, y, fighter(aggressive, level));
}
UnitPtr createEnemySpider(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemySpider", x, y, fighter(aggressive, level));
}
UnitPtr createEnemyMiniSpider(World& w, double x, double y, bool aggressive, Level level) {
    return spawnNamed(w, "createEnemyMiniSpider", x, y, fighter(aggressive, level));
}

}  // namespace game
