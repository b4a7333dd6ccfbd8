#pragma once
// A boss is a row: its turn table, its counter's wrap, its second phase, the moves it builds and
// the reward of its death. One scheduler (boss_attack.hpp) reads every row; nothing about a boss
// lives anywhere else. The list of boss rows is the roster's: a boss's roster row points to its
// row (`bossRow`), and a new game's save record must know its type (the boss rows' test names a
// boss it lacks).
//
// How to add a boss's moves (every boss's turn table is already written, in its own file):
//  1. Open the boss's file, bosses/<boss>.cpp. Its row names each move of its turns by MoveId
//     with the arguments the turn passes (MoveArgs).
//  2. Write each move there as `void move(World& w, EnemyUnit& boss, const MoveArgs& args)` and
//     list it in the row's `moves` ({MoveId::bossXxx, move}). Build it from the conventions in
//     boss_moves.hpp (start and step guards, hitOnHero and its knock, the reset, keyed steps,
//     deflectable shots, probes, hit boxes, effects that own their end, watchers): the move
//     itself should hold only what is its own (positions, times, sounds, sequences).
//  3. Until a move is listed, a turn that names it logs once and does nothing.
//  4. Take the boss off the list of bosses still to come in tests/game/bosses/boss_rows_test.cpp;
//     from then on a turn of that boss naming a move with no body fails the test.
//  5. Test the moves in tests/game/bosses/<boss>_test.cpp with the boss fixture
//     (tests/game/bosses/boss_fixture.hpp), which places the real boss beside the hero.
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/bosses/move_id.hpp"
#include "game/core/name_table.hpp"

namespace game {

struct World;
struct EnemyUnit;
struct StoryBoss;

// The form a move takes, where one move has several: its shots together or one after another,
// the guardian's beam or ring, the emperor's strike, the heart's minions. Named only in log lines.
enum class Variant : std::uint8_t {
    none,
    simultaneous,
    sequential,
    beam,
    ring,
    attack,
    stomp,
    electricity,
    ghoul,
    spitter,
};
inline constexpr NameTable<Variant, 10> kVariantNames = {{
    {Variant::none, ""},
    {Variant::simultaneous, "simultaneous"},
    {Variant::sequential, "sequential"},
    {Variant::beam, "beam"},
    {Variant::ring, "ring"},
    {Variant::attack, "attack"},
    {Variant::stomp, "stomp"},
    {Variant::electricity, "electricity"},
    {Variant::ghoul, "ghoul"},
    {Variant::spitter, "spitter"},
}};
constexpr std::string_view variantName(Variant v) {
    return nameIn(kVariantNames, v);
}

// What a turn passes to its move besides the boss (the hero is the visit's). Each move reads the
// fields it has a use for; a field left at its default means "the move's own default".
struct MoveArgs {
    int count = 0;                    // how many: shots, waves, throws, beams, rings
    double interval = 0;              // ms between them
    Variant variant = Variant::none;  // which form of the move, for a move that has several
    bool flag = false;  // a yes or no of the move's own (the heart's slam with its swords)
};

using MoveFn = void (*)(World& w, EnemyUnit& boss, const MoveArgs& args);
struct MoveEntry {
    MoveId id;
    MoveFn run;
};

// The counter values (`attackKind` after the turn's increment, before any wrap) a row answers.
struct Counter {
    int from, to;
};
constexpr Counter at(int k) {
    return {k, k};
}
constexpr Counter between(int from, int to) {
    return {from, to};
}
constexpr Counter atLeast(int k) {
    return {k, INT_MAX};
}
inline constexpr Counter kAnyCount{INT_MIN, INT_MAX};

enum class Phase { any, one, two };     // the boss's `phase2` unset, set
enum class Mode { any, normal, hard };  // the visit's hard mode, read when the row is tried
enum class Coin { any, heads, tails };  // a draw of 1 or 0, made once a turn, when a row asks
// The one-time flags a row may test. `unless` holds while the flag is false; `when` while set.
enum class BossFlag { none, story, healed, buffed, shielded, oneMini, boneChaseUsed };

// How a turn puts the boss into its attack state before the move.
enum class AttackState {
    pose,       // setEnemyAttackState: the state and its pose
    stateOnly,  // the state without refreshing the pose
    none,
};

struct Shake {
    double ms = 0, magnitude = 0;  // no shake at 0 ms
};

// What the boss does before its move: all at once, then the move after `delay`.
struct WindUp {
    AttackState state = AttackState::pose;
    const char* sequence = nullptr;  // shown and played at once
    bool byFacing = false;           // the sequence is `sequence` + "_" + the boss's facing
    const char* sound = nullptr;
    Shake shake;
    // The move waits this long, on a plain timer of the boss (it runs on through a pause) unless
    // `key` keeps it in the boss's timers.
    double delay = 0;
    const char* key = nullptr;
};

using TurnHook = void (*)(World& w, EnemyUnit& boss);

// One row of a boss's turn table. The rows are tried from the top; the first whose conditions
// all hold runs, and exactly one runs a turn.
struct BossTurn {
    Counter k;
    Phase phase = Phase::any;
    Mode mode = Mode::any;
    Coin coin = Coin::any;
    BossFlag unless = BossFlag::none;
    BossFlag when = BossFlag::none;
    double healthAtMost = 0;       // a fraction of `maxHealth`; 0: health is not asked
    std::optional<int> counterTo;  // the counter is set to this at once (besides the wrap)
    WindUp windUp;
    MoveId move;
    MoveArgs args;
    // In place of `args` when hard mode holds as the move starts (after the wind-up).
    std::optional<MoveArgs> hardArgs;
    // In place of `args` when the boss is in phase 2 as the move starts (after the wind-up): a
    // turn of a boss engaged again can bring phase 2 inside another turn's wind-up.
    std::optional<MoveArgs> phase2Args;
    Shake shakeWithMove;
    TurnHook then = nullptr;  // right after the move has been started
};

// Where a boss's reward lands beside it.
enum class RewardSide { left, right, leftUpTo5 };

// What a boss leaves when it dies: beaten for good (its key in the save's `boss` cleared and
// saved), its gates opened, and its gift dropped beside it.
struct BossReward {
    using Gate = void (*)(World& w);
    std::array<Gate, 2> gates{};    // opened in this order
    const char* blocker = nullptr;  // a flag of `blockers` cleared too, if any
    const char* item = nullptr;     // the gift: an ability, a larger potion belt or a story gem
    RewardSide side = RewardSide::left;
    bool saveAfterDrop = false;  // saved once the gift has been dropped, not before
};

struct BossRow {
    std::string_view type;  // the boss's `type`: its key in the save's `boss` record
    std::span<const BossTurn> turns;
    // A turn whose counter reaches `wrapAt` sets it to `wrapTo` at once, before its wind-up; the
    // row for the counter reached still runs, so the next turn counts on from `wrapTo` + 1.
    int wrapAt = INT_MAX, wrapTo = 0;
    // In phase 2 the counter is never wrapped and the phase-2 rows take any counter (the
    // warlock, the guardian and the wizard).
    bool phase2IgnoresCounter = false;
    // Phase 2 for good from the first turn that finds `health` at or below this share.
    double phase2At = 0.5;
    std::optional<double> phase2AttackSpeed;  // the pace from the first phase-2 turn on
    std::span<const MoveEntry> moves;         // the moves this boss's file builds
    // The scenes, counter and hooks of a boss whose fight the story interrupts
    // (bosses/story_bosses.hpp); none for every other boss.
    const StoryBoss* story = nullptr;
    BossReward reward;
};

}  // namespace game
