// Bundles place their props at every point of a list, in order; the scattered ones draw their
// counts and offsets afresh.
#include <string>
#include <vector>

#include "game/props/bundles.hpp"
#include "props_fixture.hpp"

namespace {

using game::MapPoint;
using props_test::PropsTest;

// The listed props placed since `from`, by their constructor.
std::vector<std::shared_ptr<game::MapProp>> placedSince(game::World& w, std::size_t from) {
    // Reads the tail of the screen's list, so `from` must be the list's length taken before
    // placing. The result owns the props, which lets callers remove them from the world while
    // walking it. An entry that has expired or is no MapProp comes out as null.
    std::vector<std::shared_ptr<game::MapProp>> out;
    const auto& list = w.screen.mapObjectList;
    for (std::size_t i = from; i < list.size(); ++i) {
        out.push_back(std::dynamic_pointer_cast<game::MapProp>(list[i].lock()));
    }
    return out;
}

TEST_F(PropsTest, EveryBundleNamesKnownConstructorsAndPlacesItsPiecesPerPoint) {
    // Pins the table's size: adding or dropping a bundle means changing this number too.
    EXPECT_EQ(game::bundleRows().size(), 28u);
    const std::vector<MapPoint> points = {{500, 300}, {900, 350}};
    for (const game::BundleRow& row : game::bundleRows()) {
        SCOPED_TRACE(std::string(row.name));
        // A scattered row has no fixed pieces to compare, so only its constructor names are looked
        // up here; an empty second look is allowed and skipped.
        if (row.scatter) {
            EXPECT_NE(game::propRow(row.scatter->constructor), nullptr);
            if (!row.scatter->otherLook.empty()) {
                EXPECT_NE(game::propRow(row.scatter->otherLook), nullptr);
            }
            continue;
        }
        for (const game::BundlePiece& piece : row.pieces) {
            EXPECT_NE(game::propRow(piece.constructor), nullptr) << piece.constructor;
        }
        // With the lowest draws each jitter comes out as its lower end, which makes the x
        // positions below exact.
        drawLowest();
        const std::size_t before = listedCount();
        game::placeBundle(w(), row.name, points);
        auto placed = placedSince(w(), before);
        ASSERT_EQ(placed.size(), 2 * row.pieces.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // Pieces are placed point by point: in a row of 7 pieces, entry 9 is piece 2 of the
            // second point (9 / 7 = 1, 9 % 7 = 2).
            const MapPoint& at = points[i / row.pieces.size()];
            const game::BundlePiece& piece = row.pieces[i % row.pieces.size()];
            EXPECT_EQ(placed[i]->debugName, piece.constructor);
            EXPECT_DOUBLE_EQ(placed[i]->x, at.x + piece.dx + piece.jitterFrom);
            EXPECT_DOUBLE_EQ(placed[i]->y, at.y + piece.dy);
        }
        for (auto& p : placed) game::removeProp(w(), *p);
    }
}

TEST_F(PropsTest, ABundleTuftsDrawnOffsetFallsWithinItsRange) {
    // The big tree bundle's first tuft lies 70 left of the point, give or take -20 to 10.
    const std::vector<MapPoint> at = {{600, 300}};
    for (bool low : {true, false}) {
        low ? drawLowest() : drawHighest();
        const std::size_t before = listedCount();
        game::createBigTreeBundles(w(), at);
        auto placed = placedSince(w(), before);
        ASSERT_EQ(placed.size(), 7u);
        // The two tufts are the last of the bundle's seven pieces. The first lands at 510 or 540.
        EXPECT_DOUBLE_EQ(placed[5]->x, 600 - 70 + (low ? -20 : 10));
        // The second tuft has a range of its own, 15 to 30, and so lands at 545 or 560.
        EXPECT_DOUBLE_EQ(placed[6]->x, 600 - 70 + (low ? 15 : 30));
        for (auto& p : placed) game::removeProp(w(), *p);
    }
}

TEST_F(PropsTest, ScatteredBundlesDrawTheirCountThenEachTuftsOffsets) {
    struct Case {
        const char* name;
        // The number of tufts per point under the lowest and the highest draws; the next line
        // holds the ends of both offset ranges in the same way.
        int fewest, most;
        int dxLow, dxHigh, dyLow, dyHigh;
        // Null stands for the grass patch, which has two looks instead of one fixed constructor.
        const char* constructor;
    };
    const Case cases[] = {
        {"createGrassBundles", 2, 4, -20, 20, -20, 10, nullptr},
        {"createBrownGrassMiniBundles", 2, 5, -20, 15, -10, 10, "createBgBrownGrassMini"},
        {"createBrownGrassBundles", 2, 5, -20, 20, -20, 10, "createBgBrownGrass"},
        {"createBrownGrass2Bundles", 2, 5, -20, 20, -20, 10, "createBgBrownGrass2"},
        {"createGreenGrassBundles", 2, 4, -25, 35, -10, 10, "createBgGreenGrass"},
    };
    const std::vector<MapPoint> points = {{500, 300}, {800, 320}};
    for (const Case& c : cases) {
        for (bool low : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (low ? " low" : " high"));
            low ? drawLowest() : drawHighest();
            const std::size_t before = listedCount();
            game::placeBundle(w(), c.name, points);
            auto placed = placedSince(w(), before);
            const int n = low ? c.fewest : c.most;
            ASSERT_EQ(placed.size(), static_cast<std::size_t>(2 * n));
            for (std::size_t i = 0; i < placed.size(); ++i) {
                // The draws are pinned, so both points get the same n tufts and the division finds
                // the point: with n = 5, entries 0 to 4 belong to the first and 5 to 9 to the
                // second.
                const MapPoint& at = points[i / n];
                EXPECT_DOUBLE_EQ(placed[i]->x, at.x + (low ? c.dxLow : c.dxHigh));
                EXPECT_DOUBLE_EQ(placed[i]->y, at.y + (low ? c.dyLow : c.dyHigh));
                // The grass patch is expected in its first look under the lowest and the highest
                // draws alike; the second look needs the scripted draw of the next test.
                EXPECT_EQ(placed[i]->debugName, c.constructor ? c.constructor : "createBgRedGrass");
            }
            for (auto& p : placed) game::removeProp(w(), *p);
        }
    }
}

// A fraction at or above one half gives the grass patch its second look.
TEST_F(PropsTest, TheGrassPatchTakesEitherLookByAFraction) {
    // Only a draw whose bounds are both 0 gets 500000. Every other draw gets its lower bound, so
    // the count stays at the fewest, 2, and the looks alone change.
    platform::rng().script([](int lo, int hi) { return lo == 0 && hi == 0 ? 500000 : lo; });
    const std::size_t before = listedCount();
    game::createGrassBundles(w(), std::vector<MapPoint>{{500, 300}});
    auto placed = placedSince(w(), before);
    ASSERT_EQ(placed.size(), 2u);
    for (auto& p : placed) EXPECT_EQ(p->debugName, "createBgRedGrass2");
}

TEST_F(PropsTest, AnEmptyListOrAnUnknownBundlePlacesNothing) {
    const std::size_t before = listedCount();
    for (const game::BundleRow& row : game::bundleRows()) game::spawnBundle(w(), row, {});
    // The point is valid here, so it is the unknown name alone that keeps anything from being
    // placed.
    game::placeBundle(w(), "createNoSuchBundles", std::vector<MapPoint>{{500, 300}});
    EXPECT_EQ(listedCount(), before);
    EXPECT_TRUE(h.log().contains("no bundle named createNoSuchBundles"));
}

}  // namespace
