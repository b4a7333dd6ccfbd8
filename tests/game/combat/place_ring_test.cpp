// A ring set on its activator: the blink, the ring's image by activator, the blue ring's scene.
#include "game/combat/place_ring.hpp"

#include <gtest/gtest.h>

#include "combat_fixture.hpp"
#include "game/visit/pause.hpp"

namespace {

using combat_test::CombatTest;
using combat_test::findByName;

constexpr platform::Color kLightRed{1, 0.8f, 0.8f, 1}, kWhite{1, 1, 1, 1};

// One world serves all the rows in turn, so each pass has to undo what it placed before the next
// one starts.
TEST_F(CombatTest, TheActivatorBlinksTwiceAndTakesItsRingAfter400Ms) {
    struct Row {
        int activatorNumber;
        // Number 7 stands for an activator that blinks but gets no ring.
        const char* image;  // nullptr: no ring
        bool blueScene;
    };
    const Row rows[] = {
        {1, "Background/mapItems/redRing.png", false},
        {2, "Background/mapItems/greenRing.png", false},
        {3, "Background/mapItems/blueRing.png", true},
        {4, "Background/mapItems/yellowRing.png", false},
        {7, nullptr, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.activatorNumber);
        auto activator = platform::newRect(*w().layers.worldLayer.lock(), 300, 200, 16, 16);
        w().screen.ringActivator = activator;
        w().screen.activatorNumber = r.activatorNumber;
        // The count carries over from row to row, so the check below compares the difference with
        // this starting value.
        const int scenes = scenarioRequests("scenarioActivatorUsedBlue");
        game::pauseGame(w());  // the key item's use holds the world meanwhile; the blink runs on

        game::placeTheRing(w());
        // The first tint is taken before any time passes, so the light red must be set within the
        // call itself.
        std::vector<platform::Color> tints = {activator->fill};
        for (int step = 0; step < 3; ++step) {
            // Steps of 110 ms sample at 0, 110, 220 and 330 ms, a little after each 100 ms change
            // rather than right on it.
            h.advanceMs(110);
            tints.push_back(activator->fill);
        }
        EXPECT_EQ(tints, (std::vector<platform::Color>{kLightRed, kWhite, kLightRed, kWhite}));
        EXPECT_EQ(findByName(*w().layers.main2Group.lock(), "placedRing"), nullptr);

        // This brings the total to 440 ms, past the 400 ms mark; at 330 ms there was still no
        // ring.
        h.advanceMs(110);
        auto* ring =
            dynamic_cast<platform::Image*>(findByName(*w().layers.main2Group.lock(), "placedRing"));
        if (r.image) {
            ASSERT_NE(ring, nullptr);
            EXPECT_EQ(ring->path(), r.image);
            EXPECT_DOUBLE_EQ(ring->width, 14);
            EXPECT_DOUBLE_EQ(ring->x, 300);
            // The ring shares the activator's x and sits 21 units from its y of 200.
            EXPECT_DOUBLE_EQ(ring->y, 179);
            // A ring left here would be found by name in the next row and break its check for none
            // at 330 ms.
            ring->removeSelf();
        } else {
            EXPECT_EQ(ring, nullptr);
        }
        EXPECT_EQ(scenarioRequests("scenarioActivatorUsedBlue") - scenes, r.blueScene ? 1 : 0);
        game::resumeGame(w());
        activator->removeSelf();
    }
}

}  // namespace
