// Polygon outlines: what the solver would abort on is refused or repaired before a body is made.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/props/constructors.hpp"
#include "game/props/prop_outline.hpp"
#include "props_fixture.hpp"

namespace {

using platform::Point;
using props_test::PropsTest;

// Compares two outlines as sets of corners, so neither the starting vertex nor the winding
// matters. Both lists are taken by value because they are sorted here, and the sizes are compared
// first so that std::equal cannot run past the end of b.
bool sameCorners(std::vector<Point> a, std::vector<Point> b) {
    // Orders by x and then by y; without the second key, corners straight above one another could
    // end up in a different order in the two lists.
    auto less = [](Point p, Point q) { return p.x != q.x ? p.x < q.x : p.y < q.y; };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](Point p, Point q) {
               return std::abs(p.x - q.x) < 1e-4 && std::abs(p.y - q.y) < 1e-4;
           });
}

TEST(PropOutline, ValidOutlinesComeBackAsTheirHullInEitherWinding) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<double> numbers;
        // The corners expected back, in any order.
        std::vector<Point> hull;  // empty: refused
        // concave is expected whenever the hull drops a vertex, so also for a point on an edge or
        // a repeated one. unpaired marks an odd count of numbers, whose last one is left out.
        bool concave = false, unpaired = false;
    };
    // In the dent, the hull's edge from (-27, -9) to (18, 0) passes x = 0 at y = -3.6, so (0, -3)
    // lies inside and is dropped, while the other five corners stay. Eight vertices are the most
    // accepted: the nine-vertex outline is refused although it is convex too.
    const std::vector<Case> cases = {
        {"a diamond", {-9, 0, 0, 6, 9, 0, 0, -6}, {{-9, 0}, {0, 6}, {9, 0}, {0, -6}}},
        {"the same turned the other way",
         {0, -6, 9, 0, 0, 6, -9, 0},
         {{-9, 0}, {0, 6}, {9, 0}, {0, -6}}},
        {"a dent",
         {-27, -9, -15, 0, 0, 6, 18, 6, 18, 0, 0, -3},
         {{-27, -9}, {-15, 0}, {0, 6}, {18, 6}, {18, 0}},
         true},
        {"a point on an edge", {0, 0, 5, 0, 10, 0, 10, 10}, {{0, 0}, {10, 0}, {10, 10}}, true},
        {"a vertex twice", {0, 0, 10, 0, 10, 0, 10, 10}, {{0, 0}, {10, 0}, {10, 10}}, true},
        {"nine numbers",
         {-2, 0, -2, 6, 22, 16, 21, 0, 0},
         {{-2, 0}, {-2, 6}, {22, 16}, {21, 0}},
         false,
         true},
        {"eight vertices",
         {0, 0, 2, -1, 4, 0, 5, 2, 4, 4, 2, 5, 0, 4, -1, 2},
         {{0, 0}, {2, -1}, {4, 0}, {5, 2}, {4, 4}, {2, 5}, {0, 4}, {-1, 2}}},
        {"two vertices", {0, 0, 10, 0}, {}},
        {"nine vertices", {0, 0, 2, -1, 4, 0, 5, 2, 4, 4, 2, 5, 0, 4, -1, 2, -1, 1}, {}},
        {"no numbers", {}, {}},
        {"a vertex that is not a number", {0, 0, nan, 0, 10, 10}, {}},
        {"an endless vertex", {0, 0, inf, 0, 10, 10}, {}},
        {"a straight line", {0, 0, 5, 5, 10, 10}, {}},
        {"all in one point", {3, 3, 3, 3, 3, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const game::OutlineCheck got = game::checkOutline(c.numbers);
        EXPECT_TRUE(sameCorners(got.vertices, c.hull));
        // A problem is given exactly when the outline is refused, and a refused outline comes back
        // without vertices.
        EXPECT_EQ(got.problem.empty(), !c.hull.empty());
        EXPECT_EQ(got.unpaired, c.unpaired);
        // For a refused outline the concave flag is left unchecked, as there is no hull it could
        // describe.
        if (!c.hull.empty()) {
            EXPECT_EQ(got.concave, c.concave);
        }
    }
}

// The four concave camp outlines load as their hull, logged once however often they are placed,
// and the mirrored back cover's nine numbers read as its four whole vertices.
TEST_F(PropsTest, ConcaveAndUnpairedCampOutlinesLoadAndAreLoggedOnce) {
    // Three rounds, so that a message logged at every placing would count 3 below. The mirrored
    // covers are logged under a name of their own, apart from the plain ones.
    for (int i = 0; i < 3; ++i) {
        game::createCampBoneBig(w(), 900, 400);
        game::createCampCoverFront(w(), 900, 400);
        game::createCampCoverFront(w(), 900, 400, -1);
        game::createCampCoverBack(w(), 900, 400);
        game::createCampCoverBack(w(), 900, 400, -1);
    }
    EXPECT_EQ(h.log().count("createCampBoneBig element 1: concave outline"), 1);
    EXPECT_EQ(h.log().count("createCampCoverFront element 1: concave outline"), 1);
    EXPECT_EQ(h.log().count("createCampCoverFront mirrored element 1: concave outline"), 1);
    EXPECT_EQ(h.log().count("createCampCoverBack element 1: concave outline"), 1);
    EXPECT_EQ(h.log().count("createCampCoverBack mirrored element 1: an odd count"), 1);
    // With its ninth number left out, the mirrored back cover is already convex, unlike the plain
    // one, so only the odd count is reported.
    EXPECT_EQ(h.log().count("createCampCoverBack mirrored element 1: concave"), 0);
    EXPECT_EQ(h.log().count("Physics:"), 0);  // the solver is only given what it takes

    auto back = listed("createCampCoverBack");
    ASSERT_NE(back, nullptr);
    auto el = physics().element(*back, 1);
    ASSERT_TRUE(el && el->made);
    // These are the corners of the "nine numbers" case above, now read back from the body's
    // element, so the repair is seen to reach the solver.
    EXPECT_TRUE(sameCorners(el->vertices, {{-2, 0}, {-2, 6}, {22, 16}, {21, 0}}));
}

// A row with a bad outline keeps its other elements and their numbers.
TEST_F(PropsTest, ARefusedOutlineIsLeftOutAndTheOtherElementsKeepTheirNumbers) {
    // The polygon has only two vertices and is refused; the circle after it is sound and must stay
    // element 2.
    const game::PropRow row{
        .constructor = "badOutline",
        .image = "Test/bad.png",
        .body = {game::PropElement::polygon({0, 0, 10, 0}), game::PropElement::circle(3)}};
    auto p = game::spawnProp(w(), row, 900, 400);
    // A second prop from the same row must not log the refusal again, hence the count of 1 at the
    // end.
    auto again = game::spawnProp(w(), row, 950, 400);
    // The refused outline keeps its place as an element with made unset. If it were dropped from
    // the list, the circle would become element 1 and contacts that go by element number would
    // mean the wrong part.
    ASSERT_EQ(physics().elementCount(*p), 2u);
    EXPECT_FALSE(physics().element(*p, 1)->made);
    EXPECT_TRUE(physics().element(*p, 2)->made);
    EXPECT_EQ(h.log().count("badOutline element 1: outline refused: 2 vertices"), 1);
}

}  // namespace
