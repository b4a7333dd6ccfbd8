#pragma once

namespace game {

struct World;
struct EnemyUnit;
struct EnemyRow;

// What a dead unit leaves and opens, as its row's reward says: a boss's fixed reward (its key in
// the save's `boss` cleared, its gates opened, saved); a ball-tank activator's passage by its
// number (saved); the bot bomb's coal; the slime's two minis; an animal's leather or skull; the
// loot roll of any other enemy; nothing for a summoned mini.
void dropEnemyRewards(World& w, EnemyUnit& enemy);

// Whether the row's boss row gives a fixed reward.
bool hasBossReward(const EnemyRow& row);

// The loot roll of an ordinary enemy: a heal potion, a vial or the enemy's material, the odds
// set by the potions and vials the hero carries.
void dropOrdinaryLoot(World& w, EnemyUnit& enemy);

}  // namespace game
