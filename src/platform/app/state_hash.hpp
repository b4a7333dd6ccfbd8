#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Engine;
class PhysicsWorld;

// A fingerprint of everything a run simulates, to tell whether two runs with the same seed and
// input came out the same: the simulated clock, the random generator's position, the current
// scene, every object of the display tree in drawing order (kind, name, placement, visibility,
// a sprite's sequence and frame, a text's words, an image's file) and every body's motion.
// Reading it changes nothing: no random number is drawn from the game's generator.
//
// Numbers are rounded to millionths before they count, so the value is the same on every run and
// every machine that simulates the same thing; it is 64-bit FNV-1a over the lines below.
std::uint64_t stateHash(Engine& engine, const PhysicsWorld* physics);
// The same with the current physics world, when there is one.
std::uint64_t stateHash(Engine& engine);

// The lines the hash is made of, one per object after a few for the engine, so that two runs
// whose hashes differ can be compared line by line.
std::vector<std::string> describeState(Engine& engine, const PhysicsWorld* physics);

// 16 lower-case hex digits.
std::string formatStateHash(std::uint64_t hash);

}  // namespace platform
