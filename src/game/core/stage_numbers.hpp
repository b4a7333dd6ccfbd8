#pragma once

namespace game {

// The map screens are numbered by stage, 1 to 26: 1 to 20 on the surface, 21 to 26 underground.
inline constexpr int kFirstScreen = 1, kLastScreen = 26;

}  // namespace game
