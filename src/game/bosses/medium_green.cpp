// The medium green, which fights with shared moves only. Its counter wraps to 1 in phase 2 and
// to 0 before; hard mode, read as its volley starts, makes the volley denser.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
// Shared by both phases at counts 3 to 5; the heal has a slam wind-up of its own, longer and with
// a sound.
constexpr WindUp kSlam{.sequence = "slam", .delay = 400};
// Hard mode packs the volley: in phase 2, three shots 150 ms apart span 300 ms, while four at 110
// span 330.
constexpr WindUp kVolley{.sequence = "attack2", .delay = 700};

// The heal must stay ahead of the eruptions row at count 5, which fits the same phase without the
// healed condition. No row answers 0, so the counter must step up before a turn is picked; a
// phase-2 wrap to 1 therefore goes on at 2, past the opening burst line.
constexpr BossTurn kTurns[] = {
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .counterTo = 1,
     .windUp = {.sequence = "slam", .sound = "swoosh", .delay = 600},
     .move = M::bossHeal},
    {.k = atLeast(5),
     .phase = Phase::two,
     .counterTo = 1,
     .windUp = kSlam,
     .move = M::bossEruptions,
     .args = {.variant = Variant::sequential}},
    {.k = atLeast(5),
     .phase = Phase::one,
     .windUp = kSlam,
     .move = M::bossBurstLine,
     .args = {.interval = 80}},
    {.k = between(3, 4),
     .phase = Phase::two,
     .windUp = kSlam,
     .move = M::bossEruptions,
     .args = {.variant = Variant::sequential}},
    {.k = between(3, 4), .phase = Phase::one, .windUp = kSlam, .move = M::bossBurstRings},
    {.k = at(2),
     .phase = Phase::two,
     .windUp = kVolley,
     .move = M::bossMultiShot,
     .args = {.count = 3, .interval = 150},
     .hardArgs = MoveArgs{.count = 4, .interval = 110}},
    {.k = at(2),
     .phase = Phase::one,
     .windUp = kVolley,
     .move = M::bossMultiShot,
     .args = {.count = 2, .interval = 200},
     .hardArgs = MoveArgs{.count = 3, .interval = 150}},
    {.k = at(1),
     .windUp = {.sequence = "attack", .delay = 500},
     .move = M::bossBurstLine,
     .args = {.interval = 120}},
};

}  // namespace

// The wrap to 0 serves phase 1, whose row at count 5 sets no counter of its own.
extern const BossRow kMediumGreenFight{.type = "mediumGreen",
                                       .turns = kTurns,
                                       .wrapAt = 5,
                                       .wrapTo = 0,
                                       .reward = {.item = "+Heal Potion"}};

}  // namespace game
