#pragma once

namespace game {

struct World;

// The reinforcement waves, each defined by the screen whose ring gate it follows (stages 5, 8
// and 19) and sent by the ring's activation right after the gate opens: the wave's enemies,
// aggressive at the hero's level, each at its start point and gliding to its end point at once
// where it has one. On any other screen they do nothing. Nothing is saved: the ring is spent, so
// a wave never comes twice.
void callAdditionalEnemies(World& w);
void callAdditionalEnemies2(World& w);
void callAdditionalEnemies3(World& w);

}  // namespace game
