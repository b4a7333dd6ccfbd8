/*
 * Puts a ring above an activator, either after a blink when it is placed now or at once when it
 * was placed earlier. Both ways end in setRing(), which picks the picture by the screen's
 * activatorNumber; that number must therefore be set before either call.
 */
#include "game/combat/place_ring.hpp"

#include <array>
#include <memory>

#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kBlinkStepMs = 100;
constexpr platform::Color kLightRed{1, 0.8f, 0.8f, 1}, kWhite{1, 1, 1, 1};
// The tint at each step: the call, then 100, 200 and 300 ms later.
constexpr std::array<platform::Color, 4> kBlink = {kLightRed, kWhite, kLightRed, kWhite};
constexpr double kRingSize = 14, kRingAbove = 21;

struct RingRow {
    int activatorNumber;
    const char* image;
    const char* scenario;  // or nullptr
};
// Searched by number, not by index, so the order of the rows is free.
constexpr std::array<RingRow, 4> kRings = {{
    {1, "Background/mapItems/redRing.png", nullptr},
    {2, "Background/mapItems/greenRing.png", nullptr},
    {3, "Background/mapItems/blueRing.png", "scenarioActivatorUsedBlue"},
    {4, "Background/mapItems/yellowRing.png", nullptr},
}};

// The ring goes into another layer than worldLayer and copies the activator's position once; it
// would not follow if the activator moved. A number without a row places nothing.
void setRing(World& w, const platform::ObjRef& activatorRef, bool justPlaced) {
    auto activator = activatorRef.lock();
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!platform::alive(activator) || !layer) return;
    for (const RingRow& row : kRings) {
        if (row.activatorNumber != w.screen.activatorNumber) continue;
        auto ring = platform::newImageRect(*layer, row.image, kRingSize, kRingSize);
        ring->debugName = "placedRing";
        ring->x = activator->x;
        ring->y = activator->y - kRingAbove;
        if (justPlaced && row.scenario) w.ctx.story.startScenario(row.scenario);
        return;
    }
}

}  // namespace

void placeTheRing(World& w) {
    auto activator = w.screen.ringActivator.lock();
    if (!platform::alive(activator)) return;
    activator->fill = kBlink[0];
    platform::ObjRef ref = activator;
    // Starts at 1 because step 0 was shown by the call itself. It is shared so that copies of the
    // callback count together: ticks 1 to 3 show tints 1 to 3, and tick 4 finds the counter at 4
    // and sets the ring.
    auto blink = std::make_shared<std::size_t>(1);
    // Three more tints, then the ring: four steps of one timer owned by the activator, so that
    // all of it stops if the activator goes.
    auto step = [ref, blink](World& w) {
        auto a = ref.lock();
        if (!a) return;
        if (*blink < kBlink.size()) {
            a->fill = kBlink[(*blink)++];
        } else {
            setRing(w, ref, true);
        }
    };
    // The repeat count equals the table's size: one tick fewer than that would leave out the ring.
    platform::timers().performWithDelay(*activator, kBlinkStepMs, whileVisiting(w, step),
                                        static_cast<int>(kBlink.size()));
}

void showPlacedRing(World& w, const platform::ObjRef& activator) {
    setRing(w, activator, false);
}

}  // namespace game
