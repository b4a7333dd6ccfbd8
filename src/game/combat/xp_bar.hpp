#pragma once
#include <memory>

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

namespace game {

struct World;

// An experience bar: a black frame with a dark red outline and an amber fill growing from the
// frame's left edge. The HUD has one (`mainGameXPBar`), the menu's status page a twin.
struct XPBar : platform::Group {
    double barWidth = 0;
    std::weak_ptr<platform::Rect> frame, fillBar;

    // The fill from the hero's experience: (width - 4) x exp / xpToNextLevel, at most full; a
    // threshold of 0 or less draws the bar empty.
    void update(World& w);
};

// A bar of `width` by `height` centred at (x, y) in `parent`, filled from the hero at once.
std::shared_ptr<XPBar> createXPBar(World& w, platform::Group& parent, double x, double y,
                                   double width, double height);

}  // namespace game
