#pragma once
#include "platform/display/sprite.hpp"
#include "platform/time/timers.hpp"

namespace game {

struct World;
struct EnemyUnit;
struct Hero;

// The three duellists choose their form when called: up close when the hero stands more to
// their side than above or below them (|dx| > |dy|), at range otherwise.
//
// The blaster's electric blow beside it, or its lightning on the hero's spot.
void blasterAttack(World& w, EnemyUnit& enemy, Hero& hero);
// The assassin's rush and slash (a sensor and invincible meanwhile), or its kunai.
void assassinAttack(World& w, EnemyUnit& enemy, Hero& hero);
// The dagger's rush and slash, or its spark.
void daggerAttack(World& w, EnemyUnit& enemy, Hero& hero);

// An explosive arrow flying at 220 units a second to where the hero stood and blowing up there;
// it hurts in flight and in the blast (push-back 100). The sword cannot send it back.
void shootArrowBomb(World& w, EnemyUnit& enemy, Hero& hero);

// A ticking bomb lobbed onto the hero's spot along a curve, one step a frame.
struct LobbedBomb : platform::Sprite {
    using Sprite::Sprite;
    bool isDead = false;             // exploded
    platform::TimerHandle arcTimer;  // its next flight step
};
// The bomb thrown 500 ms after the call: it explodes at the end of its 49th step (where the 48th
// put it, just short of the spot) or on touching the hero; its blast, armed 100 ms later, hurts
// once. The end of the attack at 900 ms.
void lobEnemyBomb(World& w, EnemyUnit& enemy, Hero& hero);

// The summoner's ghoul mini at the hero's height, 30 units to his right when it faces right,
// else to his left.
void summonGhoulMini(World& w, EnemyUnit& enemy);

}  // namespace game
