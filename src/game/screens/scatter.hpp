#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/screens/screen_def.hpp"

namespace game {

// Places the screen Parts leave to us, the same on every build: `count` points spread evenly over
// `within` by a low-discrepancy sequence started from `seed`, taking only points that `isOpen`
// accepts and that lie at least `spacing` from the points taken before. Fewer points come back
// when the area holds no more (after a bounded number of tries). The game's random generator is
// not drawn from.
std::vector<MapPoint> scatterPoints(int count, const MapRect& within, std::uint32_t seed,
                                    const std::function<bool(const MapPoint&)>& isOpen,
                                    double spacing = 24);

}  // namespace game
