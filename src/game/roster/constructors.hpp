#pragma once
#include <memory>
#include <optional>

#include "game/core/enemy_state_kind.hpp"

namespace game {

struct World;
struct EnemyUnit;

// The roster's named constructors, called by the screens, the boss moves and the summons. Each
// places the unit of its row (rows_*.cpp) at the map point of its feet and returns it; the
// arguments after the position are the caller's, in the shape of its kind.
using UnitPtr = std::shared_ptr<EnemyUnit>;
using Level = std::optional<int>;
using Start = std::optional<EnemyState>;  // idle from the builders; none: patrol

// ---- Archers, guards, minions, eye balls, bot bomb, ball, warden, shotgunners, sci-fi archers
UnitPtr createEnemyArcher(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyGuard(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyGuardDark(World& w, double x, double y, bool aggressive = true,
                             Level level = {});
UnitPtr createEnemyMinionDark(World& w, double x, double y, bool aggressive = true,
                              Level level = {}, Start initialState = {});
UnitPtr createEnemyEyeBall(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyEyeBallDark(World& w, double x, double y, bool aggressive = true,
                               Level level = {});
UnitPtr createEnemyBotBomb(World& w, double x, double y, bool aggressive = true, Level level = {});
// The boss form ("ballBoss") when isBoss is true.
UnitPtr createEnemyBall(World& w, double x, double y, bool aggressive = true, Level level = {},
                        bool isBoss = false);
UnitPtr createEnemyWarden(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyShotgun(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyShotgunDark(World& w, double x, double y, bool aggressive = true,
                               Level level = {});
UnitPtr createEnemyScifiArcher(World& w, double x, double y, bool aggressive = true,
                               Level level = {}, Start initialState = {});
UnitPtr createEnemyScifiArcherDark(World& w, double x, double y, bool aggressive = true,
                                   Level level = {});

// ---- Mud creatures, toads, wheel, trash creatures, storm head, mech, blaster, assassin
UnitPtr createEnemyMud(World& w, double x, double y, bool aggressive = true, Level level = {},
                       Start initialState = {});
UnitPtr createEnemyToadRed(World& w, double x, double y, bool aggressive = true, Level level = {},
                           Start initialState = {});
// Thrown by the huge boss; without a level it is the hero's - 2.
UnitPtr createEnemyMiniToad(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyToadHider(World& w, double x, double y, bool aggressive = true,
                             Level level = {});
// No initial state: a wheel always starts as a patrolling sleeper.
UnitPtr createEnemyWheel(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyTrash(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyTrashDark(World& w, double x, double y, bool aggressive = true,
                             Level level = {});
UnitPtr createEnemyTrashRed(World& w, double x, double y, bool aggressive = true, Level level = {},
                            bool isStronger = false);
UnitPtr createEnemyStorm(World& w, double x, double y, bool aggressive = true, Level level = {},
                         Start initialState = {});
UnitPtr createEnemyMech(World& w, double x, double y, bool aggressive = true, Level level = {},
                        Start initialState = {});
UnitPtr createEnemyBlaster(World& w, double x, double y, bool aggressive = true, Level level = {},
                           Start initialState = {});
UnitPtr createEnemyAssasin(World& w, double x, double y, bool aggressive = true, Level level = {},
                           Start initialState = {});

// ---- Dagger, tribe hunter and warrior, caster, gunner, ghouls, spitters, summoner, wasp, bat,
// ball tanks. The minis are summoned: without a level the ghoul mini and the ball-tank mini are
// the hero's - 2, the spitter mini the hero's.
UnitPtr createEnemyDagger(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyHunter(World& w, double x, double y, bool aggressive = true, Level level = {},
                          Start initialState = {});
UnitPtr createEnemyWarrior(World& w, double x, double y, bool aggressive = true, Level level = {},
                           Start initialState = {});
UnitPtr createEnemyCaster(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyGunner(World& w, double x, double y, bool aggressive = true, Level level = {},
                          Start initialState = {});
UnitPtr createEnemyGhoul(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyGhoulMini(World& w, double x, double y, bool aggressive = true,
                             Level level = {});
UnitPtr createEnemySpitter(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemySpitterMini(World& w, double x, double y, bool aggressive = true,
                               Level level = {});
UnitPtr createEnemySummoner(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyWasp(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyBat(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyBallTank(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyBallTankMini(World& w, double x, double y, bool aggressive = true,
                                Level level = {});

// ---- Activators, tooth walker, blob, tick, slimes, spiders. An activator takes only the number
// of the passage it opens (a ball-tank activator without one opens the hub's crate). The minis
// are spawned: without a level the slime mini is the hero's - 1 or - 2, the mini spider the
// hero's.
UnitPtr createEnemyBallTankActivator(World& w, double x, double y, std::optional<int> number = {});
UnitPtr createEnemyRocketActivator(World& w, double x, double y, int number);
UnitPtr createEnemyToothWalker(World& w, double x, double y, bool aggressive = true,
                               Level level = {});
UnitPtr createEnemyBlob(World& w, double x, double y, bool aggressive = true, Level level = {},
                        Start initialState = {});
UnitPtr createEnemyTick(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemySlime(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemySlimeMini(World& w, double x, double y, bool aggressive = true,
                             Level level = {});
UnitPtr createEnemySpider(World& w, double x, double y, bool aggressive = true, Level level = {});
UnitPtr createEnemyMiniSpider(World& w, double x, double y, bool aggressive = true,
                              Level level = {});

// ---- Bosses, one to a screen: placed with aggressive and isBoss true at the screen's level
UnitPtr createEnemyHeartHoarder(World& w, double x, double y, bool aggressive = true,
                                bool isBoss = true, Level level = {});
UnitPtr createEnemyEmperor(World& w, double x, double y, bool aggressive = true, bool isBoss = true,
                           Level level = {});
UnitPtr createEnemyDarkHunter(World& w, double x, double y, bool aggressive = true,
                              bool isBoss = true, Level level = {});
UnitPtr createEnemyGuardian(World& w, double x, double y, bool aggressive = true,
                            bool isBoss = true, Level level = {});
UnitPtr createEnemyPanda(World& w, double x, double y, bool aggressive = true, bool isBoss = true,
                         Level level = {});
UnitPtr createEnemyTarnished(World& w, double x, double y, bool aggressive = true,
                             bool isBoss = true, Level level = {});
UnitPtr createEnemyAncient(World& w, double x, double y, bool aggressive = true, bool isBoss = true,
                           Level level = {});
UnitPtr createEnemyBloodKing(World& w, double x, double y, bool aggressive = true,
                             bool isBoss = true, Level level = {});
UnitPtr createEnemyHuge(World& w, double x, double y, bool aggressive = true, bool isBoss = true,
                        Level level = {});
UnitPtr createEnemyCaged(World& w, double x, double y, bool aggressive = true, bool isBoss = true,
                         Level level = {});
UnitPtr createEnemyWarlock(World& w, double x, double y, bool aggressive = true, bool isBoss = true,
                           Level level = {});
// The green medium ("mediumGreen"); createEnemyMediumRed places the boss saved as "medium".
UnitPtr createEnemyMedium(World& w, double x, double y, bool aggressive = true, bool isBoss = true,
                          Level level = {});
UnitPtr createEnemyMediumRed(World& w, double x, double y, bool aggressive = true,
                             bool isBoss = true, Level level = {});
UnitPtr createEnemyWizardRed(World& w, double x, double y, bool aggressive = true,
                             bool isBoss = true, Level level = {});
UnitPtr createEnemyScavengerBlue(World& w, double x, double y, bool aggressive = true,
                                 bool isBoss = true, Level level = {});

// ---- Animals and the townspeople of the hub: a position only
UnitPtr createDeer(World& w, double x, double y);
UnitPtr createElk(World& w, double x, double y);
UnitPtr createFox(World& w, double x, double y);
UnitPtr createRat(World& w, double x, double y);
UnitPtr createEnemyMerchantGreen(World& w, double x, double y);
UnitPtr createEnemyMerchantFruit(World& w, double x, double y);
UnitPtr createEnemyMerchantBread(World& w, double x, double y);
UnitPtr createEnemyMerchantSkull(World& w, double x, double y);
UnitPtr createEnemyScavengerNpc(World& w, double x, double y);
UnitPtr createEnemyBlacksmith(World& w, double x, double y);
UnitPtr createEnemyBunnyLady(World& w, double x, double y);
UnitPtr createEnemyFlamer(World& w, double x, double y);
UnitPtr createEnemyOldMan(World& w, double x, double y);
UnitPtr createEnemyCrafter(World& w, double x, double y);

}  // namespace game
