#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct World;
struct EnemyUnit;

// What lands at the end of an attack round's wind-up. One registry runs them all.
enum class Technique {
    none,
    shot,       // the aimed shot of the type
    laser,      // the beam
    radial,     // a ring of shards, or the caster's lightning
    hitBox,     // a melee blow
    charge,     // a dash, burrow, lunge or self-destruction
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

// The dispatch of the enemy's type (with its level, subtype, kind and health) for a round of
// attack kind `kind` (1, 2, or 3 and more). Nothing for a type without a row.
Dispatch dispatchFor(const EnemyUnit& enemy, int kind);

// The wind-up of a round: the ms from the attack sequence to the technique, for kinds 1 and 2 and
// for 3 and more (none: `speedBox` keeps what it holds), and the sound at the round's start.
struct WindUp {
    std::optional<double> ms;
    const char* sound = nullptr;
};
WindUp windUpFor(std::string_view type, int kind);

// The types whose technique plays its own sequences: the round leaves their sprite alone.
bool playsItsOwnAttack(std::string_view type);

// Runs a technique on the enemy with the round's attack sequence name. The shot and the second
// strikes are skipped for an enemy that is dead, frozen or pulled, or while the screen is being
// left; every technique makes its own checks besides.
void runTechnique(World& w, EnemyUnit& enemy, Technique technique, const std::string& sequence);

// The technique's name, for logs and tests ("shot", "hitBox", ...).
std::string_view techniqueName(Technique t);

}  // namespace game
