#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

struct World;

// A map point of a bundle, in map units.
struct MapPoint {
    double x = 0, y = 0;
};

// A bundle places a fixed group of props, or a scattered patch of tufts, at every point of a
// list, in list order. Every prop it places is an ordinary prop of its own kind.
using Points = std::span<const MapPoint>;

// One prop of a fixed bundle: a constructor at the point plus (dx + r(jitter), dy), where r draws
// a whole number from the jitter's range afresh at each use (none when both ends are 0).
struct BundlePiece {
    std::string_view constructor;
    double dx = 0, dy = 0;
    int jitterFrom = 0, jitterTo = 0;
};

// A scattered bundle: per point, base + r(0, extra) tufts, each at (r(dx range), r(dy range)),
// of `constructor` or, where `otherLook` is given, of either at even odds.
struct ScatterRule {
    int base = 2, extra = 2;
    int dxFrom = -20, dxTo = 20, dyFrom = -20, dyTo = 10;
    std::string_view constructor, otherLook;
};

struct BundleRow {
    std::string_view name;
    std::vector<BundlePiece> pieces;     // a fixed bundle
    std::optional<ScatterRule> scatter;  // a scattered one
};

std::span<const BundleRow> bundleRows();
const BundleRow* bundleRow(std::string_view name);
// Places `row` at every point; placeBundle does the same by name (nothing for an unknown one).
void spawnBundle(World& w, const BundleRow& row, Points points);
void placeBundle(World& w, std::string_view name, Points points);

// ---- The named bundles
void createCactusBundles(World& w, Points points);
void createCactusBundles2(World& w, Points points);
void createSmallTreeBundles(World& w, Points points);
void createSmallTreeBundles2(World& w, Points points);
void createBigTreeBundles(World& w, Points points);
void createBigTreeBundles2(World& w, Points points);
void createBigTreeBundles3(World& w, Points points);
void createBigTreeBundlesOrange(World& w, Points points);
void createBigTreeBundles2Orange(World& w, Points points);
void createBigTreeBundles3Orange(World& w, Points points);
void createBigTreeBundlesGreen(World& w, Points points);
void createBigTreeBundles2Green(World& w, Points points);
void createBigTreeBundles3Green(World& w, Points points);
void createCampTreeBundles(World& w, Points points);
void createCampTree2Bundles(World& w, Points points);
void createSwordBundles(World& w, Points points);
void createPillarBundles(World& w, Points points);
void bundlePole(World& w, Points points);
void bundlePole2(World& w, Points points);
void createGrassBundles2(World& w, Points points);
void createStickSkullBundles(World& w, Points points);
void createCampGrassBundles(World& w, Points points);
void createCampGrassBundles2(World& w, Points points);
void createGrassBundles(World& w, Points points);
void createBrownGrassMiniBundles(World& w, Points points);
void createBrownGrassBundles(World& w, Points points);
void createBrownGrass2Bundles(World& w, Points points);
void createGreenGrassBundles(World& w, Points points);

}  // namespace game
