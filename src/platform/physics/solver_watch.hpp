#pragma once

class b2Body;

namespace platform {

// What the physics world does to its solver world, in the order it does it.
enum class SolverChange {
    Made,           // a body and all its fixtures, with the motion it was given at once
    Going,          // a body about to be destroyed
    Placed,         // a body put somewhere (by the game, or back where its sweep first touched)
    Motion,         // a body's velocity or spin set, or an impulse applied
    Retyped,        // static, dynamic or kinematic
    Enabled,        // switched on or off
    Sensors,        // one or more of its fixtures made a sensor or back
    FixedRotation,  // its rotation fixed or freed
    Bullet,         // its bullet flag
    Damping,        // its linear damping
    Paired,         // the solver's moved proxies paired (before a body goes or is switched off)
    Stepped,        // one step of the solver world
    Fresh,          // the solver world made anew (every body went first)
};

// Hears every change as it is made: what a benchmark's bare twin replays straight in the solver,
// to do the very work the engine had the solver do. `body` is the body as it stands just after
// the change (just before it goes, for Going); null for Paired, Stepped and Fresh.
class SolverWatch {
  public:
    virtual ~SolverWatch() = default;
    virtual void solverChanged(SolverChange change, const b2Body* body) = 0;
};

}  // namespace platform
