/*
 * Places groups of scenery props from a table, so that a new group is a matter of data. A named
 * function passes its own name to placeBundle, which finds the row and gives it to spawnBundle;
 * that walks the points and either places the row's fixed pieces or lets scatter draw a random
 * patch. Both ways end in placeNamed, once for each prop. Apart from the random draws nothing is
 * kept between calls, so calling twice with the same points places the props twice.
 */
#include "game/props/bundles.hpp"

#include <algorithm>
#include <string>

#include "game/props/map_prop.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

// Named once because many rows below share it.
constexpr std::string_view kRedGrass = "createBgRedGrass";

// A piece reads constructor, dx, dy and then the jitter range, which is added to dx alone.
// {kRedGrass, -70, 1, -20, 10} at the point (500, 300) lands at y 301 and at an x between 500 - 70
// - 20 = 410 and 500 - 70 + 10 = 440. Pieces are placed in the order written, so moving one
// changes the order of creation and of the random draws. Rows with a ScatterRule leave the piece
// list empty, and fields they do not name keep the defaults of the struct.
const BundleRow kRows[] = {
    {"createCactusBundles",
     {{"createBgCactus", 0, -25}, {"createBgCactus", 20, 0}, {"createBgCactus", -15, -15}}},
    {"createCactusBundles2",
     {{"createBgCactus", 0, -15}, {"createBgCactus", -18, 5}, {"createBgCactus", 20, -5}}},
    {"createSmallTreeBundles",
     {{"createBgTreeSmall", -5, 15}, {"createBgSmallTree", 50, 12}, {"createBgSmallTree", 20, -4}}},
    {"createSmallTreeBundles2",
     {{"createBgSmallTree", 50, -4}, {"createBgSmallTree", -40, -11}, {"createBgTreeSmall", 0, 0}}},
    {"createBigTreeBundles",
     {{"createBgTree1", 10, 0},
      {"createBgTreeSmall", 68, 25},
      {"createBgTree1", -75, 10},
      {"createBgSmallTree", -28, 26},
      {"createBgSmallTree", 30, 23},
      {kRedGrass, -70, 1, -20, 10},
      {kRedGrass, -70, 3, 15, 30}}},
    {"createBigTreeBundles2",
     {{"createBgTreeMedium2", 0, 0},
      {"createBgTree1", 70, -10},
      {"createBgTreeBig", -75, -5},
      {kRedGrass, -70, 2, -20, 10},
      {kRedGrass, -70, 3, 10, 30},
      {"createBgTree1", 35, -35}}},
    {"createBigTreeBundles3",
     {{"createBgTreeMedium", -5, 5},
      {"createBgTreeMedium", 30, -30},
      {"createBgTree1", 65, 15},
      {"createBgTreeBig", -75, 0},
      {kRedGrass, -70, 3, -20, 10},
      {kRedGrass, -70, 2, 10, 30}}},
    {"createBigTreeBundlesOrange",
     {{"createBgTree1Orange", 10, -11},
      {"createBgTreeMedium", -28, 0},
      {"createBgTree2Orange2", -60, -5},
      {"createBgTreeMedium2", 78, -1},
      {"createBgTreeSmallOrange2", 40, -4},
      {kRedGrass, 0, 3, -30, 10},
      {kRedGrass, 0, 1, 15, 30}}},
    {"createBigTreeBundles2Orange",
     {{"createBgTreeMedium2Orange", 0, -10},
      {"createBgTree2", 50, 0},
      {"createBgTreeMediumOrange2", 95, -6},
      {kRedGrass, 0, 3, -20, 10},
      {kRedGrass, 0, 2, 15, 30},
      {"createBgTree2Orange2", -40, -5}}},
    {"createBigTreeBundles3Orange",
     {{"createBgTreeMediumOrange", -20, 10},
      {"createBgTreeMediumOrange2", 15, -10},
      {"createBgTree2", 60, 15},
      {kRedGrass, 0, 3, -20, 10},
      {kRedGrass, 0, 1, 15, 30}}},
    {"createBigTreeBundlesGreen",
     {{"createBgTree1Green3", -75, -4},
      {"createBgTreeMediumGreen2", -28, 0},
      {"createBgTree2Green", 0, -11},
      {"createBgTreeMedium2Green3", 35, -2},
      {"createBgTreeSmallGreen2", 71, -5},
      {kRedGrass, 0, 2, -30, 10},
      {kRedGrass, 0, 3, 15, 30}}},
    {"createBigTreeBundles2Green",
     {{"createBgTreeMedium2Green", 0, 0},
      {"createBgTree1Green2", 55, -9},
      {kRedGrass, 0, 3, -20, 10},
      {kRedGrass, 0, 2, 15, 30},
      {"createBgTree2Green3", -50, -6}}},
    {"createBigTreeBundles3Green",
     {{"createBgTreeMediumGreen", -110, -3},
      {"createBgTree2Green2", -63, -8},
      {"createBgTreeBigGreen3", 0, -5},
      {"createBgTreeSmallGreen", 48, 0},
      {"createBgTreeMedium2Green2", 85, -7},
      {kRedGrass, 0, 2, -30, 1},
      {kRedGrass, 0, 1, 2, 25},
      {kRedGrass, 0, 3, 26, 50}}},
    {"createCampTreeBundles",
     {{"createBgCampTree2", -16, 0},
      {"createBgCampGrass", -5, 0},
      {"createBgCampTree", 45, -15},
      {"createBgCampGrass", 37, -5},
      {"createBgCampTree", 15, 5}}},
    {"createCampTree2Bundles",
     {{"createBgCampTree2", -18, 0},
      {"createBgCampTree2", 37, 10},
      {"createBgCampTree", 20, -15},
      {"createBgCampGrass", -10, -14},
      {"createBgCampGrass", 5, 3},
      {"createBgCampGrass", 29, -9}}},
    {"createSwordBundles",
     {{"createBgSword1", -20, 0},
      {"createBgSword2", 47, 15},
      {"createBgSword3", 15, 45},
      {kRedGrass, 5, 5}}},
    {"createPillarBundles",
     {{"createBgPillar", 0, 0}, {"createBgPillar", 60, 0}, {kRedGrass, 5, 5}}},
    {"bundlePole",
     {{"createBgPole1", -30, -5},
      {"createBgPole1", 30, -15},
      {"createBgPole1", 30, 15},
      {"createBgPole3", 0, 0}}},
    {"bundlePole2",
     {{"createBgPole1", -30, -5}, {"createBgPole1", 30, 20}, {"createBgPole2", 0, 0}}},
    {"createGrassBundles2", {{kRedGrass, 0, 0}, {"createBgRedGrass2", 10, 5}}},
    {"createStickSkullBundles", {{"createBgStickSkull", 0, 0}, {"createBgStickSkull", 19, 8}}},
    {"createCampGrassBundles",
     {{"createBgCampGrass", 0, 0}, {"createBgCampGrass", 19, 8}, {"createBgCampGrass", -17, 5}}},
    {"createCampGrassBundles2",
     {{"createBgCampGrass", 28, -7},
      {"createBgCampGrass", 0, 0},
      {"createBgCampGrass", 17, 7},
      {"createBgCampGrass", 42, -3}}},
    {"createGrassBundles",
     {},
     ScatterRule{.constructor = kRedGrass, .otherLook = "createBgRedGrass2"}},
    {"createBrownGrassMiniBundles",
     {},
     ScatterRule{.extra = 3,
                 .dxFrom = -20,
                 .dxTo = 15,
                 .dyFrom = -10,
                 .dyTo = 10,
                 .constructor = "createBgBrownGrassMini"}},
    {"createBrownGrassBundles", {}, ScatterRule{.extra = 3, .constructor = "createBgBrownGrass"}},
    {"createBrownGrass2Bundles", {}, ScatterRule{.extra = 3, .constructor = "createBgBrownGrass2"}},
    {"createGreenGrassBundles",
     {},
     ScatterRule{.dxFrom = -25,
                 .dxTo = 35,
                 .dyFrom = -10,
                 .dyTo = 10,
                 .constructor = "createBgGreenGrass"}},
};

// A range of 0 to 0 returns without a draw, so pieces with a fixed place do not use up random
// numbers.
int jitter(int from, int to) {
    return from == 0 && to == 0 ? 0 : platform::random(from, to);
}

// The count first, then for each tuft its dx, its dy and, where there are two looks, the look.
void scatter(World& w, const ScatterRule& rule, MapPoint at) {
    // base is the least number of tufts and the draw adds to it: with the default 2 and 2, a draw
    // of 1 gives 3 tufts.
    const int count = rule.base + platform::random(0, rule.extra);
    for (int i = 0; i < count; ++i) {
        // The draws are separate statements to fix their order; as arguments of one call they
        // could be evaluated in either order.
        const int dx = platform::random(rule.dxFrom, rule.dxTo);
        const int dy = platform::random(rule.dyFrom, rule.dyTo);
        std::string_view look = rule.constructor;
        // With a single look the first test fails and no number is drawn. With two, a draw below
        // 0.5 keeps `constructor`.
        if (!rule.otherLook.empty() && platform::random() >= 0.5) look = rule.otherLook;
        placeNamed(w, look, at.x + dx, at.y + dy);
    }
}

}  // namespace

// The span views the static table, so it stays valid for as long as the program runs.
std::span<const BundleRow> bundleRows() {
    return kRows;
}

// Compares the names one by one and returns a pointer into the static table, which the caller must
// not free; nullptr means that no row has this name.
const BundleRow* bundleRow(std::string_view name) {
    auto it = std::find_if(std::begin(kRows), std::end(kRows),
                           [name](const BundleRow& r) { return r.name == name; });
    return it == std::end(kRows) ? nullptr : &*it;
}

void spawnBundle(World& w, const BundleRow& row, Points points) {
    for (const MapPoint& at : points) {
        // The scatter rule wins: if a row had both, its pieces would not be placed. An empty list
        // of points places nothing.
        if (row.scatter) {
            scatter(w, *row.scatter, at);
            continue;
        }
        for (const BundlePiece& piece : row.pieces) {
            // Drawn anew for each piece at each point, so the same bundle looks a little different
            // from place to place. Without jitter the sum is plain: a piece at (-15, -15) for the
            // point (100, 200) stands at (85, 185).
            const double dx = piece.dx + jitter(piece.jitterFrom, piece.jitterTo);
            placeNamed(w, piece.constructor, at.x + dx, at.y + piece.dy);
        }
    }
}

void placeBundle(World& w, std::string_view name, Points points) {
    const BundleRow* row = bundleRow(name);
    if (!row) {
        // The name is part of the log key, so each unknown name has its own message instead of
        // sharing one.
        platform::logOnce("bundle-unknown:" + std::string(name),
                          "Prop: no bundle named " + std::string(name));
        return;
    }
    spawnBundle(w, *row, points);
}

// This function and those below differ only in the name they pass. It must match a row of kRows
// letter for letter; the compiler does not check it, and a mismatch shows up only as the log line
// of placeBundle.
void createCactusBundles(World& w, Points points) {
    placeBundle(w, "createCactusBundles", points);
}
void createCactusBundles2(World& w, Points points) {
    placeBundle(w, "createCactusBundles2", points);
}
// The rows for the small trees use both createBgTreeSmall and createBgSmallTree; these are two
// different constructor names, so keep them apart when editing.
void createSmallTreeBundles(World& w, Points points) {
    placeBundle(w, "createSmallTreeBundles", points);
}
void createSmallTreeBundles2(World& w, Points points) {
    placeBundle(w, "createSmallTreeBundles2", points);
}
// The two tufts keep to the left of the point: -70 with -20 to 10 gives -90 to -60, and -70 with
// 15 to 30 gives -55 to -40.
void createBigTreeBundles(World& w, Points points) {
    placeBundle(w, "createBigTreeBundles", points);
}
void createBigTreeBundles2(World& w, Points points) {
    placeBundle(w, "createBigTreeBundles2", points);
}
void createBigTreeBundles3(World& w, Points points) {
    placeBundle(w, "createBigTreeBundles3", points);
}
void createBigTreeBundlesOrange(World& w, Points points) {
    placeBundle(w, "createBigTreeBundlesOrange", points);
}
void createBigTreeBundles2Orange(World& w, Points points) {
    placeBundle(w, "createBigTreeBundles2Orange", points);
}
void createBigTreeBundles3Orange(World& w, Points points) {
    placeBundle(w, "createBigTreeBundles3Orange", points);
}
void createBigTreeBundlesGreen(World& w, Points points) {
    placeBundle(w, "createBigTreeBundlesGreen", points);
}
void createBigTreeBundles2Green(World& w, Points points) {
    placeBundle(w, "createBigTreeBundles2Green", points);
}
// The three tufts have ranges that follow one another, -30 to 1, 2 to 25 and 26 to 50, so they
// spread from left to right and no two get the same x.
void createBigTreeBundles3Green(World& w, Points points) {
    placeBundle(w, "createBigTreeBundles3Green", points);
}
void createCampTreeBundles(World& w, Points points) {
    placeBundle(w, "createCampTreeBundles", points);
}
void createCampTree2Bundles(World& w, Points points) {
    placeBundle(w, "createCampTree2Bundles", points);
}
// The grass piece here has no jitter range, so the whole group is the same at every point.
void createSwordBundles(World& w, Points points) {
    placeBundle(w, "createSwordBundles", points);
}
void createPillarBundles(World& w, Points points) {
    placeBundle(w, "createPillarBundles", points);
}
// The middle pole, at the point itself, is the last piece of the row and so is placed after the
// three around it.
void bundlePole(World& w, Points points) {
    placeBundle(w, "bundlePole", points);
}
void bundlePole2(World& w, Points points) {
    placeBundle(w, "bundlePole2", points);
}
// A fixed pair of tufts in spite of the name it shares with createGrassBundles, which scatters a
// random number of them.
void createGrassBundles2(World& w, Points points) {
    placeBundle(w, "createGrassBundles2", points);
}
void createStickSkullBundles(World& w, Points points) {
    placeBundle(w, "createStickSkullBundles", points);
}
void createCampGrassBundles(World& w, Points points) {
    placeBundle(w, "createCampGrassBundles", points);
}
void createCampGrassBundles2(World& w, Points points) {
    placeBundle(w, "createCampGrassBundles2", points);
}
// The one scattered bundle with two looks, so each tuft costs three draws: dx, dy and the look.
void createGrassBundles(World& w, Points points) {
    placeBundle(w, "createGrassBundles", points);
}
// The first of three bundles with an extra of 3: a draw of 0 gives 2 tufts and a draw of 3 gives
// 5.
void createBrownGrassMiniBundles(World& w, Points points) {
    placeBundle(w, "createBrownGrassMiniBundles", points);
}
// Keeps the default ranges: around the point (100, 50) the tufts fall at x 80 to 120 and y 30 to
// 60, further up than down.
void createBrownGrassBundles(World& w, Points points) {
    placeBundle(w, "createBrownGrassBundles", points);
}
void createBrownGrass2Bundles(World& w, Points points) {
    placeBundle(w, "createBrownGrass2Bundles", points);
}
// Wider to the right than to the left: around the point (100, 50) the tufts fall at x 75 to 135
// and y 40 to 60.
void createGreenGrassBundles(World& w, Points points) {
    placeBundle(w, "createGreenGrassBundles", points);
}

}  // namespace game
