#pragma once

namespace game {

// What a boss's fight has used up: its one-time moves and, for a story boss, its first fall.
// Made afresh with the unit at every visit and never saved; every other unit keeps it unset.
struct BossState {
    bool alreadyHealed = false;  // its one heal is spent
    bool alreadyBuffed = false;  // its one buff is spent
    bool alreadyStory = false;   // its vanish for the half-way scene has played
    // A story boss past its first fall, standing at 1 health through its defeat scene (one flag
    // for each of the three, set only on a boss of that type).
    bool heartDead = false, bloodKingDead = false, scavengerDead = false;
    bool boneChaseUsed = false;  // the bone chase has run: its turns go to the chase's follow-up
    bool oneMini = false;        // its one-at-a-time summon is in the field

    // A story boss standing through its defeat scene: its moves, heal and buffs do nothing.
    bool hasFallenOnce() const { return heartDead || bloodKingDead || scavengerDead; }
};

}  // namespace game
