// The heart hoarder, the last boss. It blinks about the arena: most of its moves make it vanish,
// reappear beside or above the hero, strike and come back. Its opening slam comes at its first
// turn only (the counter wraps back to 1, never to 0) and starts the fight's first scene; the
// vanish story, first reached in phase 2, starts the half-way scene.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_motion.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/boss_story.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/stage.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using M = MoveId;

// Asked at the start of the fighting moves: besides being alive, the heart must not be standing
// through its defeat.
constexpr Guard kStart{.bossAlive = true, .notFallen = true};
// Builds the guard for a later step of a move. Pass `hero` as true where that step goes on to read
// the hero's position, since those steps use the pointer without a check of their own.
constexpr Guard stepGuard(const char* line, bool hero = false) {
    return {.hero = hero, .bossAlive = true, .line = line};
}

// The heart's arena: the far edges of where it comes back after a slide, and the hero's x from
// which the vanish story puts it on his left.
constexpr int kSlideHomeFrom = 800, kSlideHomeTo = 1000;
constexpr double kStorySideAt = 880;
// Above the arena's top edge (world y 0) the heart floats 50, then 100 units down over a hero
// standing this near the top.
constexpr double kNearTop = 160, kTopEdge = 0;
constexpr int kMinionLevel = 25;

void play(World& w, EnemyUnit& boss, const char* pose, const char* sound) {
    bossPose(boss, pose);
    if (sound) w.ctx.sounds.playSound(sound);
}

// Vanishes (a sensor, blocking nothing) and, faded out, goes on with `then`.
void vanish(World& w, EnemyUnit& boss, double fadeMs, const Guard& guard, BossTask then) {
    // The guard is tested when the fade ends, not here, because boss or hero may be gone by then;
    // if it fails, `then` does not run. The heart is left a transparent sensor, so whatever runs
    // next has to bring it back, as reappear does.
    play(w, boss, "vanish", "windFast");
    bodyIsSensor(boss, true);
    fadeTo(w, boss, 0, fadeMs, [guard, then](World& w, EnemyUnit& b) {
        if (guardHolds(w, b, guard)) then(w, b);
    });
}

// Stands again at (x, y), solid and seen.
void reappear(World& w, EnemyUnit& boss, double x, double y, const char* pose) {
    boss.x = x;
    boss.y = y;
    boss.alpha = 1;
    // Made a std::string so that the text is compared; two plain char pointers would compare
    // addresses.
    play(w, boss, pose, pose == std::string("appear") ? "windFast" : "bloodShadow2");
    bodyIsSensor(boss, false);
}

// ---- The slam and its blasts

constexpr SheetLook kBlast{"Characters/EnemyEffects/tarnishedBeam.png", 52, 89, 7};
constexpr double kBlastMs = 700, kBlastBoxMs = 350;

struct BlastLook {
    double yScale, boxHeight;
};
// The pictures stand 133.5 and 178 units tall (89 times the scale), so each box is a little
// shorter than its blast. Change scale and height together.
constexpr BlastLook kSlamBlast{1.5, 120}, kSwordBlast{2, 160};

// A blast at (x, y): its sprite lasts `spriteMs`, its box (the hit, push-back 30) `boxMs`.
void blast(World& w, EnemyUnit& boss, const BlastLook& look, double x, double y, double spriteMs,
           double boxMs) {
    // Picture and box are independent: a sprite that could not be made does not stop the hit.
    if (auto s = sheetSprite(w, Layer::effects, kBlast,
                             {{.name = "blast", .count = 7, .time = kBlastMs, .loopCount = 1}}, x,
                             y, spriteMs)) {
        s->yScale = look.yScale;
    }
    // Happens in the slam, whose eighth blast comes at 350 ms and has 350 - 350 = 0 left for its
    // box.
    if (boxMs <= 0) return;  // gone the instant it comes
    bossHitBox(w, boss,
               {.x = x, .y = y, .width = 15, .height = look.boxHeight, .layer = Layer::effects},
               boxMs, {.speed = 30});
}

// Four blasts on each side, all at once, at 15, 60, 105 and 150 units from the heart.
void swordBeams(World& w, EnemyUnit& boss) {
    w.ctx.sounds.playSound("blastoid");
    // slamStep lowered the heart by 20, so this is again the line it slammed from.
    const double y = boss.y - 20;
    for (int i = 1; i <= 4; ++i) {
        for (int side : {-1, 1}) {
            blast(w, boss, kSwordBlast, boss.x + side * (45.0 * i - 30), y, kBlastMs, kBlastBoxMs);
        }
    }
    bossResetAfter(w, boss, kBlastMs, "swordBeamCleanup");
}

// The slam lands: one box on the heart at once, then the row of blasts, then the clean-up, which
// either ends the move or goes on to the swords. With swords the whole move runs 400 + 700 + 100 +
// 500 ms up to the sword blasts and 700 more to the reset.
void slamStep(World& w, EnemyUnit& boss, bool withSwords) {
    const double line = boss.y;  // every box and blast stands on the line it slammed from
    // Must come after `line` is taken, or the box and the blasts would sink with the heart.
    boss.y += 20;
    bossHitBox(w, boss,
               {.x = boss.x, .y = line, .width = 40, .height = 60, .layer = Layer::effects},
               kBlastBoxMs, {.speed = 30});
    w.ctx.sounds.playSound("blastoid");
    // Four blasts to the left 50 ms apart, then four to the right; each box goes with the slam's
    // own box at 350 ms, each blast at 700.
    for (int i = 1; i <= 8; ++i) {
        // Lateness in ms; it sets the start and is taken off both lifetimes, so that the blasts
        // end together. For i = 6 it is 250: the second blast on the right, 90 units out, with 450
        // ms of picture and 100 of box.
        const double at = 50.0 * (i - 1);
        const int side = i <= 4 ? -1 : 1;
        const int n = i <= 4 ? i : i - 4;
        auto place = [line, side, n, at](World& w, EnemyUnit& b) {
            blast(w, b, kSlamBlast, b.x + side * 45.0 * n, line, kBlastMs - at, kBlastBoxMs - at);
        };
        // The first blast belongs to the instant of the slam, so it is placed directly and not
        // through a timer.
        if (at == 0) {
            place(w, boss);
        } else {
            bossLater(w, boss, at, place, kNoGuard);
        }
    }
    bossStep(
        w, boss, "beamCleanup", kBlastMs,
        [withSwords](World& w, EnemyUnit& b) {
            // slamBurn made the heart a sensor; it turns solid again here, 1100 ms later, once the
            // blasts have gone.
            b.alpha = 1;
            bodyIsSensor(b, false);
            bossStep(
                w, b, "slamReset", 100,
                [withSwords](World& w, EnemyUnit& b) {
                    if (!withSwords) {
                        bossReset(w, b);
                        return;
                    }
                    play(w, b, "4Swords", "bloodShadow1");
                    bossStep(w, b, "swordBeams", 500, swordBeams,
                             stepGuard("Boss missing or dead during sword beam spawn"));
                },
                kNoGuard);
        },
        kNoGuard);
}

// Shared by the plain slam move and the opening one. It can follow a vanish or a scene, so it
// makes the heart visible itself before posing.
void slamBurn(World& w, EnemyUnit& boss, bool withSwords) {
    if (!guardHolds(w, boss, kStart)) return;
    boss.alpha = 1;
    play(w, boss, "slam", "crash");
    bodyIsSensor(boss, true);
    bossStep(
        w, boss, "slam", 400, [withSwords](World& w, EnemyUnit& b) { slamStep(w, b, withSwords); },
        stepGuard("Boss missing or dead during beam spawn"));
}

void bossSlamBurn(World& w, EnemyUnit& boss, const MoveArgs& args) {
    // The flag asks for the sword blasts after the slam.
    slamBurn(w, boss, args.flag);
}

void bossHeartOpeningSlam(World& w, EnemyUnit& boss, const MoveArgs&) {
    // The fight is on whatever the counter: on a retry the closing of the half-way scene must
    // still find this heart and let it go on.
    markStoryFight(w, boss);
    // The counter goes to 2 before the scene is played, so a later fight finds it past 1 and goes
    // straight to the slam.
    if (storyCounter(w, boss) == 1) {
        setStoryCounter(w, boss, 2);
        playStoryScene(w, boss, "scenarioHeart1");
    }
    bossPose(boss, "idle");
    // Due with the scene's hold, and made after it: the hold catches the slam, which comes after
    // the scene.
    bossStep(
        w, boss, "slice12", 400, [](World& w, EnemyUnit& b) { slamBurn(w, b, false); }, kNoGuard);
}

// ---- Double slash

void slashBoxes(World& w, EnemyUnit& boss) {
    // One box on each side, so the slash strikes behind the heart as well. Each lasts 500 ms and
    // is armed at 100, which leaves 400 in which it can hurt.
    for (int side : {-1, 1}) {
        auto box = unarmedBox(w,
                              {.x = boss.x + side * 60,
                               .y = boss.y - 10,
                               .width = 100,
                               .height = 40,
                               .layer = Layer::effects},
                              500);
        if (!box) continue;
        // Held weakly, as the box may be gone before it is armed.
        std::weak_ptr<platform::DisplayObject> ref = box;
        bossLater(
            w, boss, 100,
            [ref](World& w, EnemyUnit& b) {
                if (auto box = ref.lock()) armHitBox(w, b, *box, {.speed = 50});
            },
            kNoGuard);
    }
}

// Reads the hero without a check, so it may run only behind a guard that asks for him; both
// vanishes that lead here do.
void slashBeside(World& w, EnemyUnit& boss, double dx) {
    auto hero = w.hero();
    reappear(w, boss, hero->x + dx, hero->y, "attack");
    slashBoxes(w, boss);
}

// A chain in which each step books the next: vanish, slash from the left at 300 ms, vanish at 800,
// slash from the right at 1100, home at 1600, reset at 1900. The hero's place is read anew for
// each slash. With him at x 500 the heart stands at 420, its boxes at 360 and 480, and then at
// 600, its boxes at 540 and 660.
void bossHeartDoubleSlash(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStart)) return;
    const platform::Point home{boss.x, boss.y};
    vanish(w, boss, 300, stepGuard("Boss missing or dead after first vanish", true),
           [home](World& w, EnemyUnit& b) {
               slashBeside(w, b, -80);
               bossStep(
                   w, b, "attack1", 500,
                   [home](World& w, EnemyUnit& b) {
                       vanish(w, b, 300,
                              stepGuard("Boss missing or dead after second vanish", true),
                              [home](World& w, EnemyUnit& b) {
                                  slashBeside(w, b, 100);
                                  bossStep(
                                      w, b, "attack2", 500,
                                      [home](World& w, EnemyUnit& b) {
                                          // No call to reappear is needed: the second slash
                                          // already left the heart solid, so it jumps home without
                                          // fading.
                                          play(w, b, "appear", "windFast");
                                          b.x = home.x;
                                          b.y = home.y;
                                          b.alpha = 1;
                                          bossResetAfter(w, b, 300, "attackReset");
                                      },
                                      kNoGuard);
                              });
                   },
                   kNoGuard);
           });
}

// ---- Summon

void bossHeartSummonMinions(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kStart)) return;
    // Taken before the vanish, as the heart's own x is overwritten while it is parked. The minions
    // are scattered around this point too.
    const platform::Point home{boss.x, boss.y};
    // Any variant but the ghoul summons spitters.
    const bool ghouls = args.variant == Variant::ghoul;
    vanish(w, boss, 300, stepGuard("Boss missing or dead after vanish"),
           [home, ghouls](World& w, EnemyUnit& b) {
               // Parked out of the way beyond the content's right edge while its minions fight.
               b.x = platform::stage().contentWidth() + 100;
               b.alpha = 0;
               const bool hard = w.isHardMode;
               // Ghouls come one more than spitters: 3 against 2 in hard mode, 2 against 1
               // otherwise.
               const int count = ghouls ? (hard ? 3 : 2) : (hard ? 2 : 1);
               for (int i = 0; i < count; ++i) {
                   const double x = home.x + platform::random(-50, 50);
                   const double y = home.y + platform::random(-10, 10);
                   if (ghouls) {
                       createEnemyGhoulMini(w, x, y, true, kMinionLevel);
                   } else {
                       createEnemySpitterMini(w, x, y, true, kMinionLevel);
                   }
               }
               // The heart comes back after 3 seconds whether or not its minions still live. Until
               // then it stays a sensor, as vanish left it.
               bossStep(
                   w, b, "minionReset", 3000,
                   [home](World& w, EnemyUnit& b) {
                       reappear(w, b, home.x, home.y, "appear");
                       bossResetAfter(w, b, 200, "minionReset");
                   },
                   stepGuard("Boss missing or dead during reappear"));
           });
}

// ---- Slide

// The heart's own body hurts the hero while it slides (the hit, push-back 40 from the heart).
int slideHurts(World& w, EnemyUnit& boss) {
    // The returned id is needed to take the listener off again, so the caller has to carry it to
    // the end of the slide.
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    return onContactBegan(w, boss, [ref](World& w, const platform::CollisionEvent& e) {
        if (auto b = ref.lock()) hitOnHero(w, *b, e, *b, {.speed = 40, .fromBoss = true});
    });
}

// Two slides through the hero, first leftwards, then rightwards. The heart vanishes, starts the
// first at 400 ms and the second at 1200, ends it at 1900, appears at 2200 and resets at 2500. One
// listener serves both slides, and its id is handed from callback to callback.
void bossSlideAttack(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStart)) return;
    // The height alone is kept: the heart comes back at a random x inside the arena.
    const double homeY = boss.y;
    play(w, boss, "vanish", "windFast");
    bodyIsSensor(boss, true);
    bossLater(
        w, boss, 400,
        [homeY](World& w, EnemyUnit& b) {
            auto hero = w.hero();
            const double heroX = hero->x;
            // For a hero at x 500 the first slide runs from 750 to 250. Its end is fixed here, so
            // stepping aside does not bend it.
            b.x = heroX + 250;
            b.y = hero->y;
            b.xScale = -1;
            b.alpha = 0.5;
            // Lasts through both slides and the return, until after the reset.
            b.isInvinsible = true;
            play(w, b, "moveAttack", "dash");
            const int listener = slideHurts(w, b);
            glideTo(w, b, heroX - 250, b.y, 800, [homeY, listener](World& w, EnemyUnit& b) {
                if (!guardHolds(w, b, stepGuard("Boss missing or dead after left slide", true)))
                    return;
                // The hero is looked up again, as he has had 800 ms to move. The heart jumps to
                // 250 left of where he is now and slides to 300 right of it.
                auto hero = w.hero();
                b.x = hero->x - 250;
                b.y = hero->y;
                b.xScale = 1;
                play(w, b, "moveAttack", "dash");
                glideTo(w, b, hero->x + 300, b.y, 700, [homeY, listener](World& w, EnemyUnit& b) {
                    if (!guardHolds(w, b, stepGuard("Boss missing or dead after right slide")))
                        return;
                    bossLater(
                        w, b, 300,
                        [homeY, listener](World& w, EnemyUnit& b) {
                            b.x = platform::random(kSlideHomeFrom, kSlideHomeTo);
                            b.y = homeY;
                            b.alpha = 1;
                            play(w, b, "appear", "windFast");
                            // Off before the body turns solid, so that touching the standing heart
                            // no longer counts as a slide hit. A listener left on would also add
                            // to the one the next slide makes.
                            platform::physics().removeCollisionListener(listener);
                            bodyIsSensor(b, false);
                            bossStep(
                                w, b, "slideReset2", 300,
                                [](World& w, EnemyUnit& b) {
                                    bossReset(w, b);
                                    b.isInvinsible = false;
                                },
                                kNoGuard);
                        },
                        kNoGuard);
                });
            });
        },
        stepGuard("Boss missing or dead after vanish", true));
}

// ---- Slice volley

constexpr SheetLook kSlice{"Characters/EnemyEffects/slices.png", 90, 39, 9};
// Range over speed is 2.2, which `lifeFactor` turns into ms: 1980 for the first fan and 2200 for
// the second. At 250 units a second the slices fly 495 and 550 units.
constexpr double kSliceSpeed = 250, kSliceRange = 550;

struct Fan {
    std::array<double, 4> degrees;
    double boxWidth, boxHeight;
    double lifeFactor;  // the range over the speed, times this
};
// The angles have a positive sine, so the slices fly towards larger y, down from the heart to the
// hero below it. The second fan aims between the paths of the first: 55 lies between 35 and 75, 95
// between 75 and 115, so the gap that saved the hero once does not save him again.
constexpr Fan kFirstFan{{35, 75, 115, 155}, 60, 28, 900};
constexpr Fan kSecondFan{{25, 55, 95, 135}, 70, 30, 1000};

constexpr Guard kFanGuard{.bossAlive = true, .notLeaving = true};

// Each slice is a sprite with a body of its own that moves by velocity, so it flies on without
// further steps until its lifetime ends.
void sliceFan(World& w, EnemyUnit& boss, const Fan& fan) {
    w.ctx.sounds.playSound("wind");
    for (double deg : fan.degrees) {
        auto slice = sheetSprite(w, Layer::effects, kSlice,
                                 {{.name = "slice", .count = 9, .time = 900, .loopCount = 1}},
                                 boss.x, boss.y, kSliceRange / kSliceSpeed * fan.lifeFactor);
        if (!slice) continue;
        slice->rotation = deg;
        platform::FixtureDef body = platform::FixtureDef::box(fan.boxWidth, fan.boxHeight);
        // A sensor reports the touch but pushes nothing, so slices pass through what they meet.
        body.isSensor = true;
        body.density = 6;
        auto& physics = platform::physics();
        physics.addBody(*slice, platform::BodyType::Dynamic, {body});
        // The angle that turns the picture also gives the flight, so a slice points along its
        // path. At 35 degrees the velocity is about (205, 143).
        const double rad = deg * 3.14159265358979323846 / 180;
        physics.setLinearVelocity(*slice, kSliceSpeed * std::cos(rad), kSliceSpeed * std::sin(rad));
        hurtsHero(w, boss, *slice, {.speed = 30});
    }
}

// Over a hero near the top edge the heart keeps to the edge's fixed heights instead.
double above(const Hero& hero, double offset, double fromTop) {
    // With an offset of 75, a hero at y 300 puts the heart at 225. At y 40 the same sum would give
    // -35, beyond the edge, so there it takes the fixed height, 50.
    return hero.y <= kNearTop ? kTopEdge + fromTop : hero.y - offset;
}

// Two fans from one place above the hero. The heart vanishes, hangs over him at 400 ms, fires at
// 800, strikes its pose again at 1200, fires at 1600, reappears at 2000 and resets at 2300.
void bossHeartSliceVolley(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStart)) return;
    play(w, boss, "vanish", "windFast");
    bodyIsSensor(boss, true);
    bossLater(
        w, boss, 400,
        [](World& w, EnemyUnit& b) {
            auto hero = w.hero();
            // Read once for both fans: the heart does not follow a hero who walks out from under
            // it.
            b.x = hero->x;
            b.y = above(*hero, 75, 50);
            b.alpha = 0.5;
            play(w, b, "attack", "bloodShadow2");
            bodyIsSensor(b, false);
            // The body is solid again but takes no harm until the move has reset, 1900 ms later.
            b.isInvinsible = true;
            bossStep(
                w, b, "slice1", 400, [](World& w, EnemyUnit& b) { sliceFan(w, b, kFirstFan); },
                kFanGuard);
            bossStep(
                w, b, "slice4", 800,
                [](World& w, EnemyUnit& b) {
                    play(w, b, "attack", "bloodShadow2");
                    bossStep(
                        w, b, "slice2", 400,
                        [](World& w, EnemyUnit& b) { sliceFan(w, b, kSecondFan); }, kFanGuard);
                    bossStep(
                        w, b, "reappear", 800,
                        [](World& w, EnemyUnit& b) {
                            // Looked up again, as 1600 ms have gone by since the heart took its
                            // place.
                            auto hero = w.hero();
                            reappear(w, b, hero->x, above(*hero, 50, 100), "appear");
                            bossStep(
                                w, b, "reset", 300,
                                [](World& w, EnemyUnit& b) {
                                    bossReset(w, b);
                                    b.isInvinsible = false;
                                },
                                kNoGuard);
                        },
                        stepGuard("Boss missing or dead during reappear", true));
                },
                kNoGuard);
        },
        stepGuard("Boss missing or dead after vanish", true));
}

// ---- Vanish story

void bossHeartVanishStory(World& w, EnemyUnit& boss, const MoveArgs&) {
    // A heart standing through its defeat scene takes no half-way scene any more.
    if (!guardHolds(w, boss, kNotFallenGuard)) return;
    // Marked as the move begins and not when the scene plays, so a move cut short is marked as
    // well.
    boss.bossState.alreadyStory = true;
    // Holds for the vanish and the appearance, 700 ms in all, so that no blow falls just before
    // the scene.
    boss.isInvinsible = true;
    play(w, boss, "vanish", "windFast");
    bossLater(w, boss, 400,
              [](World& w, EnemyUnit& b) {
                  auto hero = w.hero();
                  // A hero at x 880 finds the heart at 1050, one at 900 finds it at 730: it takes
                  // the side with more room. The scale below turns it to face him.
                  const bool onHisRight = hero->x <= kStorySideAt;
                  b.x = hero->x + (onHisRight ? 170 : -170);
                  b.y = hero->y;
                  b.xScale = onHisRight ? -1 : 1;
                  play(w, b, "appear", "windFast");
                  bossLater(
                      w, b, 300,
                      [](World& w, EnemyUnit& b) {
                          b.isInvinsible = false;
                          // Past 2 the scene has been seen, so on a retry the heart appears, skips
                          // it and goes on with the reset. The halfway mark is set before the
                          // scene starts.
                          if (storyCounter(w, b) <= 2) {
                              markStoryHalfway(w, b);
                              playStoryScene(w, b, "scenarioHeart2");
                          }
                          bossReset(w, b);
                          bossPose(b, "idle");
                      },
                      kNoGuard);
              },
              {.line = nullptr});
}

constexpr MoveEntry kMoves[] = {
    {M::bossHeartOpeningSlam, bossHeartOpeningSlam},
    {M::bossSlamBurn, bossSlamBurn},
    {M::bossHeartDoubleSlash, bossHeartDoubleSlash},
    {M::bossHeartSummonMinions, bossHeartSummonMinions},
    {M::bossSlideAttack, bossSlideAttack},
    {M::bossHeartSliceVolley, bossHeartSliceVolley},
    {M::bossHeartVanishStory, bossHeartVanishStory},
};
constexpr WindUp kBuff300{.sequence = "buff", .sound = "swoosh", .delay = 300};
constexpr WindUp kBuff600{.sequence = "buff", .sound = "swoosh", .delay = 600};

// At 7 and up four phase-two rows overlap, so their order matters: the story first, then the heal,
// then the second heal, which also waits for half health or less, and last the slam with swords,
// which has no condition beyond the phase. Placed higher, the slam would keep the others from
// their turn.
constexpr BossTurn kTurns[] = {
    {.k = atLeast(7),
     .phase = Phase::two,
     .unless = BossFlag::story,
     .windUp = kBuff300,
     .move = M::bossHeartVanishStory},
    {.k = atLeast(7),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kBuff600,
     .move = M::bossHeal},
    {.k = atLeast(7),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .healthAtMost = 0.5,
     .windUp = kBuff600,
     .move = M::bossHeal,
     .then = markBuffed},
    {.k = atLeast(7), .phase = Phase::two, .move = M::bossSlamBurn, .args = {.flag = true}},
    {.k = atLeast(7), .phase = Phase::one, .move = M::bossSlamBurn, .args = {.flag = false}},
    {.k = at(6), .phase = Phase::two, .move = M::bossHeartSliceVolley},
    {.k = at(6), .phase = Phase::one, .move = M::bossHeartDoubleSlash},
    {.k = at(5), .move = M::bossSlideAttack},
    {.k = at(4),
     .phase = Phase::two,
     .move = M::bossHeartSummonMinions,
     .args = {.variant = Variant::spitter}},
    {.k = at(4),
     .phase = Phase::one,
     .move = M::bossHeartSummonMinions,
     .args = {.variant = Variant::ghoul}},
    {.k = at(3), .phase = Phase::two, .move = M::bossSlamBurn, .args = {.flag = true}},
    {.k = at(3), .phase = Phase::one, .move = M::bossHeartDoubleSlash},
    {.k = at(2), .move = M::bossHeartDoubleSlash},
    {.k = at(1), .move = M::bossHeartOpeningSlam},
};

// Its own turns start its scenes: the aggro engages nothing. Beaten at its first fall, it idles.
constexpr StoryBoss kStory{.slot = kHeartSlot,
                           .type = UnitType::heart,
                           .counter = "hearthhoarderStory",
                           .engagement = std::nullopt,
                           .firstFall = {.fallen = &BossState::heartDead,
                                         .bound = 3,
                                         .becomes = 4,
                                         .scenario = "scenarioHeart3",
                                         .robot = RobotCalms::no,
                                         .pose = "beat",
                                         .stopsRobot = false},
                           .firstFallPose = "idle",
                           .finalBlowAt = 4,
                           .finalBlowNext = 5,
                           .robot = RobotReaction::none};

}  // namespace

// After 7 the counter returns to 1, so the next turn counts 2 and the row at 1 is not met again.
// The first fall in `kStory` sets the story counter to 4, the value at which the final blow is
// taken, so those two numbers must stay equal.
extern const BossRow kHeartHoarderFight{
    .type = "heart",
    .turns = kTurns,
    .wrapAt = 7,
    .wrapTo = 1,
    .moves = kMoves,
    .story = &kStory,
    .reward = {.item = "heart", .side = RewardSide::leftUpTo5, .saveAfterDrop = true}};

}  // namespace game
