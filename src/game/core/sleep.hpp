#pragma once
#include <cstdint>

namespace game {

// A sleeper stands still until the hero comes near, wakes, and falls asleep again once it is back
// home; every other unit never sleeps.
enum class Sleep : std::uint8_t { never, asleep, awake };

}  // namespace game
