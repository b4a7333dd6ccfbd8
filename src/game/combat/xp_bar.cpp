#include "game/combat/xp_bar.hpp"

#include <algorithm>

#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {
constexpr double kFillInset = 4;
}  // namespace

void XPBar::update(World& w) {
    auto bar = fillBar.lock();
    auto hero = w.hero();
    if (!bar || !hero) return;
    // A threshold of 0 or less (a damaged record) has no fraction to show: the bar stays empty
    // rather than full. The comparisons also keep a NaN out of the width.
    const double threshold = hero->xpToNextLevel, exp = hero->exp;
    const double fraction = threshold > 0 && exp > 0 ? std::min(exp / threshold, 1.0) : 0;
    bar->width = std::max(0.0, barWidth - kFillInset) * fraction;
}

std::shared_ptr<XPBar> createXPBar(World& w, platform::Group& parent, double x, double y,
                                   double width, double height) {
    auto group = platform::newGroup<XPBar>(parent);
    group->debugName = "xpBar";
    group->barWidth = width;
    auto frame = platform::newRect(*group, x, y, width, height);
    frame->setFillColor(0, 0, 0);
    frame->setStrokeColor(0.7f, 0.2f, 0.2f);
    frame->strokeWidth = 1;
    auto fill = platform::newRect(*group, x - width / 2, y, 0, height);
    fill->anchorX = 0;
    fill->setFillColor(0.9f, 0.7f, 0.4f);
    group->frame = frame;
    group->fillBar = fill;
    group->update(w);
    return group;
}

}  // namespace game
