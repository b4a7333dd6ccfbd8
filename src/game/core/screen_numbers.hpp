#pragma once

namespace game {

// The map screens are numbered 1 to 26 (`whatStage`, the save's `mapStage.no`).
inline constexpr int kFirstScreen = 1, kLastScreen = 26;

}  // namespace game
