#pragma once
#include <string_view>

namespace game {

struct World;

// The keyed gates of the world and what using their keys does.

// A ring gate: its ring (a key of `keyItems`), the number of its activator, its two flags in
// `blockers` (the key flag true until the ring is taken, the gate flag true while it stands),
// how it opens, the reinforcement wave that answers its opening, and what its activator says
// while the ring is still to be found and once it is found but not used.
struct RingGate {
    std::string_view ring;
    int activatorNumber;
    std::string_view keyFlag, gateFlag;
    void (*unlock)(World&);
    void (*wave)(World&);  // none for the red ring's gate
    std::string_view notFound, found;
};
// The gate of the ring, or of the activator numbered so; nullptr when there is none.
const RingGate* ringGateOf(std::string_view ring);
const RingGate* ringGateAt(int activatorNumber);

// A bone gate by the number of its lock (`boneNumber`): its gate and key flags in `blockers`.
struct BoneLock {
    int boneNumber;
    std::string_view gateFlag, keyFlag;
};
const BoneLock* boneLockNumbered(int boneNumber);

// The end of a talk at an activator while its key is carried (the dialogue's hand-over). Each
// gives the world back that the talk paused.
//
// The carried ring at the screen's ring activator: when the ring is held, it is spent, its gate
// opens, the ring shows on the activator and, but for the red ring, the screen's wave comes and
// the talk ends. The carry ends either way; saved.
void activate(World& w);
// The carried bone soul at the screen's bone gate: the lock's flags clear, one soul is spent
// (saved), and 100 ms later the soul goes, the gate opens and the world comes back. Nothing
// without a carried soul.
void boneSoulActivate(World& w);
// The carried blue fire at a branch gate: 100 ms later the fire goes, the branches burn into
// lava and the world comes back. Nothing is saved: until the lava is frozen, leaving the screen
// brings the gate and the fire back.
void branchActivate(World& w);
// The circuit activator charges a held circuit into an energized one (saved).
void energizeCircuit(World& w);
// The energized circuit opens the circuit gate (saved).
void useCircuit(World& w);

}  // namespace game
