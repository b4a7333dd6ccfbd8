/*
 * Builds a small modal panel asking the player for a rating and takes it down again. A saved value
 * decides up front whether anything is built; after that the tap handlers and the pulsing text run
 * on their own, holding weak references to the group or the text. Both ways out end in the same
 * removal, and the one that opens the store first records that in the save, so later calls build
 * nothing.
 */
#include "game/services/rate_popup.hpp"

#include "game/records/world.hpp"
#include "game/shell/title_links.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/time/easing.hpp"

namespace game {
namespace {

constexpr double kPulseMs = 500, kPulseScale = 1.2;
constexpr double kPanelWidth = 220, kPanelHeight = 100;

using GroupRef = std::weak_ptr<platform::Group>;

// "Rate Now" grows and shrinks for as long as it is shown (its transitions go with it).
void pulse(const std::weak_ptr<platform::Text>& ref, bool grow) {
    // The weak reference ends the loop: once the text is gone or marked removed, no further
    // transition starts.
    auto text = ref.lock();
    if (!text || text->isRemoved()) return;
    const double scale = grow ? kPulseScale : 1;
    // Each leg hands the opposite direction to the next, so the text goes from 1 to 1.2 and back
    // to 1 every 1000 ms.
    platform::transitions().to(*text, {.xScale = scale,
                                       .yScale = scale,
                                       .time = kPulseMs,
                                       .easing = platform::easing::inOutQuad,
                                       .onComplete = [ref, grow] { pulse(ref, !grow); }});
}

void close(const GroupRef& ref) {
    if (auto popup = ref.lock()) popup->removeSelf();
}

void rateNow(World& w, const GroupRef& ref) {
    platform::openUrl(titleLinks().storeUrl);
    // Set by the tap itself, whether or not a rating follows.
    w.gameData.set("extra", "extra1", 1);
    saveWorld(w);
    close(ref);
}

}  // namespace

std::shared_ptr<platform::Group> createRatePopup(World& w, platform::Group& parent) {
    // The close image leaves this value alone, so a dismissed popup can appear again with the next
    // announcement that asks for a rating.
    if (w.gameData.integer("extra", "extra1") >= 1) return nullptr;
    auto popup = platform::newGroup(parent);
    popup->debugName = "ratePopup";
    // Weak because the popup owns the children whose listeners capture it; a strong reference
    // would make the group keep itself alive.
    const GroupRef ref = popup;
    const double cx = w.centerX, cy = w.centerY;

    // The whole visible area, however wide the window.
    auto shade = platform::newRect(*popup, (w.screenLeft + w.screenRight) / 2,
                                   (w.screenTop + w.screenBottom) / 2, w.screenRight - w.screenLeft,
                                   w.screenBottom - w.screenTop);
    shade->setFillColor(0, 0, 0, 0.5f);
    shade->debugName = "rateShade";
    // Returning true ends the tap here, so the window beneath does not react. Created first, the
    // shade lies under the panel and its buttons.
    shade->addTapListener([](const platform::TapEvent&) { return true; });

    auto panel = platform::newRoundedRect(*popup, cx, cy, kPanelWidth, kPanelHeight, 2);
    panel->setFillColor(0.3f, 0.3f, 0.3f);
    panel->setStrokeColor(0, 0, 0);
    panel->strokeWidth = 1;

    auto star = platform::newImageRect(*popup, "Background/star.png", 27, 27);
    star->x = cx;
    star->y = cy;

    auto ask = platform::newText(*popup, {.text = "Enjoying the game?\nPlease rate us!",
                                          .x = cx,
                                          .y = cy - 30,
                                          .width = 200,
                                          .fontSize = 12,
                                          .align = platform::TextAlign::Center});
    ask->setFillColor(1, 1, 1);

    auto rate = platform::newText(*popup, {.text = "Rate Now",
                                           .x = cx,
                                           .y = cy + 28,
                                           .fontSize = 14,
                                           .align = platform::TextAlign::Center});
    rate->debugName = "rateNow";
    rate->gradient = platform::Gradient{.from = {1, 0.6f, 0, 1}, .to = {1, 0.2f, 0.1f, 1}};
    rate->addTapListener(whileVisiting(w, [ref](World& w, const platform::TapEvent&) {
        rateNow(w, ref);
        return true;
    }));
    pulse(rate, true);

    auto shut = platform::newImageRect(*popup, "Background/closeDark.png", 20, 20);
    shut->debugName = "rateClose";
    // Spans 80 to 100 right of the centre and 20 to 40 above it, inside the panel's corner at 110
    // and 50.
    shut->x = cx + 90;
    shut->y = cy - 30;
    shut->addTapListener([ref](const platform::TapEvent&) {
        close(ref);
        return true;
    });
    return popup;
}

}  // namespace game
