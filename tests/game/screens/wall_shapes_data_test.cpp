// The wall-shape modules the game ships: each loads whole, holds polygons the solver takes as
// they are written (convex, clockwise on screen, 3 to 8 corners, on the roof image), and leaves
// the places a screen sends the hero to or stands its gates on in open ground.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "game/screens/wall_shapes.hpp"
#include "game/shell/content_folder.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"
#include "support/log_capture.hpp"

namespace {

using platform::Point;

// Corner counts of the first records of each module, as the screens' roof art was traced.
struct ShippedModule {
    // The key to a whole row: it names the module that load reads, must equal the loaded module's
    // name, and tells roofShapeName which list to look up, so the row roofCenter is checked
    // against the list mapCenterRoof.
    const char* module;
    // Corners, not numbers: a record of 5 corners holds 10 numbers in its shape. This list may be
    // shorter than the module's own, and the records past its end still go through the general
    // shape checks. Redrawing, reordering or inserting a record among the first ones means editing
    // these counts too.
    std::vector<std::size_t> firstCorners;
};

// The first test walks this table, so a new module gets no shape check until it has a row here,
// and its places need a row of their own in kScreens. The order of the rows does not matter, since
// each module is loaded by name.
const ShippedModule kModules[] = {
    {"roofLeftCenter", {8, 8, 8, 7, 5, 8, 5, 7}},
    {"roofCenter", {5, 6, 5, 6, 6, 4, 3, 4, 4}},
    {"roofCenterDown", {4, 4, 5, 6, 3, 4, 4, 3, 3}},
    {"roofRightCenter", {3, 7, 3, 4, 3, 3, 5, 4, 5}},
    {"roofCenterUp", {3, 5, 3, 4, 7, 3, 3, 5, 4}},
    {"roofLeftUp", {4, 4, 5, 4, 4, 5, 6, 5, 4}},
    {"roofLeftDown", {5, 5, 4, 8, 4, 6, 4, 4, 6}},
    {"roofRightUp", {5, 5, 4, 5, 6, 6, 5, 6, 6}},
    {"roofRightDown", {8, 7, 5, 7, 5, 5, 3, 5}},
    {"roofFarRightCenter", {4, 6, 8, 4, 3, 4, 3}},
    {"roofFarRightDown", {3, 7, 3, 5, 3, 7, 7, 3}},
    {"roofFarRightUp", {5, 5, 5, 6, 3, 8, 6, 5, 3}},
    {"roofLeftUpAbove", {4, 5, 4, 4, 5, 4, 4, 4, 7}},
    {"roofCenterUpAbove", {4, 4, 4, 7, 5, 5, 5, 6, 5}},
    {"roofRightUpAbove", {4, 5, 6, 6, 4, 5, 4, 5, 5}},
    {"roofFarRightUpAbove", {6, 7, 3, 3, 4, 4, 4, 3, 3}},
};

// The map is 1620 by 1080 and the shapes are measured from its centre; a wall may reach a little
// past the image's edge, never far.
constexpr double kMapW = 1620, kMapH = 1080, kReachX = 835, kReachY = 560;

// Pairs up the flat number list: {0, 0, 30, 10, 0, 20} becomes (0, 0), (30, 10), (0, 20). The
// points stay in the fixture's own frame, measured from the map's centre, and keep their order, on
// which both polygon checks below depend.
std::vector<Point> corners(const game::RoofFixture& f) {
    std::vector<Point> out;
    // With the bound written as i + 1 < size an empty shape never enters the loop, where size - 1
    // would wrap round to a huge unsigned value. It also stops before a lone last number, which
    // has no partner to make a point with.
    for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2)
        out.push_back({f.shape[i], f.shape[i + 1]});
    return out;
}

// Turning at every corner the same way as a clockwise walk on screen (y grows downward).
bool convexClockwise(const std::vector<Point>& p) {
    // Each corner takes its turn as the start and the modulo wraps the last ones back to the
    // beginning, so with 4 corners i = 3 looks at corners 3, 0 and 1. An empty list passes without
    // a single check, which is why the test below also requires at least 3 corners.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // The cross product of two successive edges, positive for a clockwise turn because y grows
        // downward. In a square from -10 to 10 the edges (20, 0) and (0, 20) give 20 * 20 - 0 * 0
        // = 400. Three corners in line or a corner repeated in a row give 0 and are refused like a
        // turn the other way.
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return false;
    }
    return true;
}

// A map point strictly inside a clockwise convex polygon given in map coordinates.
bool inside(Point q, const std::vector<Point>& p) {
    // A point is inside when it lies on the inner side of every edge, the closing one from the
    // last corner to the first included. That holds just for convex, clockwise polygons, so the
    // answer leans on what the first test checks about the same modules.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        // A point exactly on an edge gives 0 and counts as outside. For the edge (-10, -10) to
        // (10, -10), the point (0, 0) gives 20 * 10 - 0 * 10 = 200 and stays in the running, while
        // (0, -10) gives 0 and is turned down.
        if ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x) <= 0) return false;
    }
    return true;
}

// Reads the module from the content folder of the source tree, so the tests see the shipped data.
// A failed load comes back as an empty module instead of stopping here; each caller has to notice
// it, the first test by the name, the second by the empty list.
game::RoofModule load(const char* module) {
    auto loaded = game::loadRoofModule(game::sourceTreeContentFolder(), module);
    return loaded ? *loaded : game::RoofModule{};
}

// Takes each module through two stages: the records as data (name, counts, corners, reach), then
// the same records as fixtures of one static body. The ASSERT lines leave the whole test, so after
// one of them fails the remaining modules are not looked at.
TEST(ShippedWallShapes, EveryModuleLoadsWholeAndTheSolverTakesEveryRecord) {
    // One engine and one world serve every module in the table. The world is built on the engine,
    // so it is declared second and, by the reverse order of destruction, goes first.
    platform::Engine engine;
    platform::PhysicsWorld world{engine};
    for (const ShippedModule& m : kModules) {
        SCOPED_TRACE(m.module);
        // A capture for each module, so that a line logged for one is not counted against the
        // next. It stays open through the making of the body and is checked twice, after loading
        // and after the solver has had the shapes.
        testing_support::LogCapture log;
        const game::RoofModule module = load(m.module);
        EXPECT_EQ(module.name, m.module);
        const std::string shape = game::roofShapeName(m.module);
        // The module must hold exactly one list; a second one, perhaps under a misspelt name,
        // would otherwise go unseen by the lookup that follows.
        ASSERT_EQ(module.base.data.size(), 1u);
        const auto& list = module.physicsData(1).get(shape);
        // At least as many, not equally many, because the table gives counts for the first records
        // alone. Stopping here also catches a list cut short, whose missing records the loop below
        // would pass over in silence.
        ASSERT_GE(list.size(), m.firstCorners.size());
        // The streamed message is evaluated when the check has failed, so front() is not reached
        // with an empty log. The same holds for the check after the body is made.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();

        std::vector<platform::FixtureDef> fixtures;
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE("record " + std::to_string(i + 1));
            const game::RoofFixture& f = list[i];
            // The right-hand side sets the shape alone and leaves every other member at its
            // default, so a record passes if its remaining settings, such as density or filter,
            // equal those defaults.
            EXPECT_EQ(f, (game::RoofFixture{.shape = f.shape}));  // the export's settings
            const std::vector<Point> p = corners(f);
            if (i < m.firstCorners.size()) {
                // Guarded by the index, since the module may hold more records than the row has
                // counts for.
                EXPECT_EQ(p.size(), m.firstCorners[i]);
            }
            EXPECT_GE(p.size(), 3u);
            EXPECT_LE(p.size(), 8u);
            EXPECT_TRUE(convexClockwise(p));
            for (Point c : p) {
                // Half the map is 810 by 540, so the limits let a corner stand 25 past the side
                // edges and 20 past the top and bottom. A larger value points to a shape measured
                // from another origin or at another scale.
                EXPECT_LE(std::abs(c.x), kReachX);
                EXPECT_LE(std::abs(c.y), kReachY);
            }
            // Kept in list order, so that fixture i becomes element i + 1 of the body and a
            // failing element can be traced back to its record.
            fixtures.push_back(game::toFixtureDef(f));
        }

        // The roof image's body, as a screen makes it: every record an element, none left out.
        auto roof = platform::newRect(engine.stage().root(), kMapW / 2, kMapH / 2, kMapW, kMapH);
        // The rectangle has the map's size and is centred at (810, 540), which puts the
        // centre-based corners where they lie on the map. All records go in as fixtures of this
        // single body.
        ASSERT_TRUE(world.addBody(*roof, platform::BodyType::Static, fixtures));
        // This has to match before the elements are walked, because the loop pairs them with the
        // records by number.
        ASSERT_EQ(world.elementCount(*roof), list.size());
        for (std::size_t n = 1; n <= list.size(); ++n) {
            // Elements count from 1, hence the loop from 1 up to and including the size. The
            // lookup result is asserted before el->made is read through it.
            auto el = world.element(*roof, static_cast<int>(n));
            ASSERT_TRUE(el);
            EXPECT_TRUE(el->made) << "element " << n;
        }
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        // Takes the rectangle off the stage before the next module adds its own, as the stage is
        // shared by the whole loop.
        roof->removeSelf();
    }
}

// Where the screens put the hero (their exits and the arrival points of the ways in), their
// campfires, their puzzle pieces and bosses, and the posts and rocks of every gate: none of them
// inside a wall. Arrivals through an edge keep the other coordinate, so a way in is checked at
// both ends of its exit and in the middle.
struct Place {
    // Label for the failure message, which has to say whether an exit, a gate or something else
    // stands in the wall.
    const char* what;
    // Map coordinates from the top left corner, unlike the shapes, which are measured from the
    // centre. The centre of the map is (810, 540) here and (0, 0) there.
    std::vector<Point> points;
};
struct ScreenPlaces {
    const char* module;
    std::vector<Place> places;
};

const ScreenPlaces kScreens[] = {
    {"roofLeftCenter",
     {{"exits", {{1615, 165}, {5, 120}, {340, 1075}, {1347.5, 983}}},
      {"arrivals",
       {{1550, 30},
        {1550, 165},
        {1550, 300},
        {290, 1000},
        {340, 1000},
        {390, 1000},
        {50, 110},
        {1400, 1000}}},
      {"campfire", {{1150, 1000}}},
      {"puzzles and bosses", {{1450, 500}, {1200, 650}, {45, 440}}},
      {"gates",
       {{1427, 685},
        {1467, 688},
        {1600, 84},
        {1590, 124},
        {1600, 164},
        {1590, 204},
        // The last two posts before the hub's exit stand on the wall laid under their bodies,
        // which close the way beneath them.
        {1250, 696},
        {1260, 716},
        {1250, 736},
        {1260, 756},
        {1250, 776},
        {307, 1050},
        {330, 1055},
        {352, 1050},
        {376, 1055}}}}},
    {"roofCenter",
     {{"exits", {{5, 165}, {880, 5}, {1615, 485}, {215, 1075}, {1335, 1075}}},
      {"arrivals",
       {{90, 30},
        {90, 165},
        {90, 300},
        {733, 60},
        {885, 60},
        {1037, 60},
        {1560, 380},
        {1560, 490},
        {1560, 600},
        {50, 1020},
        {220, 1020},
        {390, 1020},
        {1244, 1020},
        {1354, 1020},
        {1449, 1020}}},
      {"campfire", {{1050, 670}}},
      {"puzzles and bosses", {{500, 850}}},
      {"gates",
       {{777, 60},
        {822, 65},
        {867, 60},
        {912, 65},
        {957, 70},
        {1001, 65},
        {1251, 1080},
        {1292, 1085},
        {1333, 1080},
        {1374, 1075},
        {1415, 1080},
        {425, 860}}}}},
    {"roofCenterDown",
     {{"exits", {{220, 5}, {1335, 5}}},
      {"arrivals", {{43, 60}, {215, 60}, {387, 60}, {1244, 60}, {1350, 60}, {1440, 60}}},
      {"campfire", {{1050, 730}}},
      {"puzzles and bosses", {{850, 420}, {1100, 220}}},
      {"gates",
       {{1040, 570},
        {1082, 570},
        {1124, 570},
        {1166, 570},
        {1208, 570},
        {1250, 60},
        {1294, 65},
        {1337, 60},
        {1380, 65},
        {1425, 70},
        {1205, 130},
        {1200, 160},
        {1195, 190},
        {1200, 220},
        {1205, 250}}}}},
    {"roofRightCenter",
     {{"exits", {{5, 490}, {1615, 750}, {1488, 1075}, {1508.5, 88}}},
      {"arrivals",
       {{60, 363},
        {60, 485},
        {60, 607},
        {1560, 675},
        {1560, 755},
        {1560, 835},
        {1383, 1020},
        {1490, 1020},
        {1597, 1020},
        {1560, 100}}},
      {"campfire", {{900, 1000}}},
      {"puzzles and bosses", {{850, 600}, {1490, 80}}},
      {"gates", {{1195, 450},  {1192, 490},  {1196, 530},  {1200, 570},  {1195, 610},  {1193, 650},
                 {1197, 690},  {1195, 730},  {685, 450},   {683, 490},   {681, 530},   {684, 570},
                 {681, 610},   {684, 650},   {687, 690},   {685, 730},   {1200, 490},  {1195, 530},
                 {1190, 570},  {1200, 650},  {1195, 690},  {1190, 730},  {682, 490},   {680, 530},
                 {675, 570},   {680, 610},   {685, 650},   {680, 690},   {1570, 700},  {1565, 730},
                 {1560, 760},  {1565, 790},  {1570, 820},  {1420, 1040}, {1445, 1037}, {1470, 1033},
                 {1495, 1030}, {1520, 1033}, {1545, 1036}, {1570, 1040}}}}},
    {"roofCenterUp",
     {{"exits", {{885, 1065}, {5, 370}, {1615, 380}}},
      {"arrivals",
       {{769, 1020}, {906, 1020}, {1028, 1020}, {60, 273}, {60, 383}, {60, 477}, {1560, 380}}},
      {"campfire", {{1000, 460}}},
      {"puzzles and bosses", {{210, 790}, {1000, 600}}},
      {"gates",
       {{1130, 570},
        {1180, 570},
        {1230, 570},
        {1280, 570},
        {55, 335},
        {60, 370},
        {50, 400},
        {55, 435},
        {310, 790},
        {340, 790},
        {370, 790},
        {400, 790},
        {430, 790},
        {460, 790},
        {490, 790},
        {520, 790}}}}},
    {"roofLeftUp",
     {{"exits", {{567.5, 15}, {1605, 375}, {17.5, 952.5}}},
      {"arrivals", {{547, 60}, {568, 60}, {588, 60}, {1560, 350}, {100, 950}}},
      {"campfire", {{180, 630}}},
      {"puzzles and bosses", {{200, 240}, {300, 710}}},
      {"gates",
       {{180, 440},
        {220, 440},
        {800, 935},
        {800, 965},
        {800, 995},
        {800, 1025},
        {550, 41},
        {580, 40},
        {550, 201},
        {580, 200},
        {50, 920},
        {60, 950},
        {55, 980}}}}},
    {"roofLeftDown",
     {{"exits", {{340, 15}}},
      {"arrivals", {{283, 60}, {348, 60}, {397, 60}}},
      {"campfire", {{1500, 700}}},
      {"puzzles and bosses", {{1410, 170}, {1280, 570}, {1550, 930}, {1550, 950}}},
      {"gates",
       {{1250, 510},
        {1290, 510},
        {1330, 510},
        {873, 480},
        {918, 480},
        {963, 480},
        {1008, 480},
        {1053, 480},
        {880, 790},
        {940, 790},
        {1000, 790},
        {1060, 790}}}}},
    {"roofRightUp",
     {{"exits", {{5, 370}, {699, 7.5}, {1487.5, 66}}},
      {"arrivals", {{50, 380}, {622, 60}, {704, 60}, {769, 60}, {1550, 110}}},
      {"campfire", {{730, 170}}},
      {"puzzles and bosses", {{1000, 530}, {1350, 290}, {1300, 50}, {250, 850}, {1470, 60}}},
      {"gates",
       {{1010, 310},
        {1055, 310},
        {1010, 250},
        {1060, 250},
        {50, 790},
        {80, 790},
        {110, 790},
        {140, 790},
        {170, 790},
        {200, 790},
        {230, 790}}}}},
    {"roofRightDown",
     {{"exits", {{1490, 5}}},
      {"arrivals", {{1409, 60}, {1503, 60}, {1581, 60}}},
      {"campfire", {{900, 1000}}},
      {"puzzles and bosses", {{460, 980}, {1190, 100}, {1190, 120}, {220, 180}}},
      {"gates",
       {{660, 850},
        {670, 890},
        {680, 930},
        {690, 970},
        {690, 1010},
        {680, 1050},
        {670, 810},
        {660, 1090},
        {1310, 730},
        {1370, 730},
        {1430, 730},
        {1490, 730},
        {390, 240},
        {435, 240},
        {480, 240},
        {525, 240},
        {570, 240},
        {615, 240},
        {660, 240}}}}},
    {"roofFarRightCenter",
     {{"exits", {{5, 755}, {1052.5, 1075}, {1475, 1075}, {1415, 5}}},
      {"arrivals",
       {{60, 750},
        {956, 1020},
        {1066, 1020},
        {1160, 1020},
        {1350, 1020},
        {1488, 1020},
        {1610, 1020},
        {1245, 60},
        {1428, 60},
        {1595, 60}}},
      {"campfire", {{1560, 600}}},
      {"puzzles and bosses", {{780, 940}, {1390, 320}, {1450, 395}}},
      {"gates",
       {{935, 950},
        {982, 950},
        {1029, 950},
        {1076, 950},
        {1123, 950},
        {1170, 950},
        {1390, 440},
        {1415, 420},
        {1440, 400},
        {1470, 400},
        {1495, 420},
        {1520, 440}}}}},
    {"roofFarRightDown",
     {{"exits", {{1480, 5}, {1052.5, 5}}},
      {"arrivals", {{1350, 60}, {1473, 60}, {1580, 60}, {956, 60}, {1066, 60}, {1160, 60}}},
      {"campfire", {{150, 400}}},
      {"puzzles and bosses", {{650, 150}, {90, 900}, {390, 950}, {390, 925}}},
      {"gates",
       {{440, 70},
        {427, 110},
        {411, 150},
        {421, 190},
        {431, 230},
        {1370, 100},
        {1410, 105},
        {1450, 95},
        {1490, 90},
        {1530, 100},
        {1570, 105},
        {84, 290},
        {146, 290},
        {208, 290},
        {270, 290}}}}},
    {"roofFarRightUp",
     {{"exits", {{1092.5, 15}, {1420, 1070}, {137.5, 928}}},
      {"arrivals",
       {{1230, 1020}, {1415, 1020}, {1600, 1020}, {975, 60}, {1100, 60}, {1210, 60}, {200, 940}}},
      {"campfire", {{190, 180}}},
      {"puzzles and bosses",
       {{300, 740},
        {120, 920},
        {605, 1010},
        {750, 410},
        {750, 385},
        {1130, 530},
        {750, 920},
        {1510, 90}}},
      {"gates",
       {{50, 320},   {90, 320},   {130, 320},  {170, 320},  {210, 320},  {130, 950}, {165, 952},
        {1002, 100}, {1044, 105}, {1086, 100}, {1128, 110}, {1170, 100}, {1440, 84}, {1440, 142},
        {1480, 170}, {1500, 200}, {1560, 200}, {60, 315},   {132, 315},  {204, 315}, {605, 940}}}}},
    {"roofLeftUpAbove",
     {{"exits", {{567.5, 1070}, {1615, 110.5}, {1615, 897.5}, {1206.5, 67.5}}},
      {"arrivals",
       {{543, 1010},
        {576, 1010},
        {592, 1010},
        {1580, 93},
        {1580, 110},
        {1580, 128},
        {1580, 770},
        {1580, 905},
        {1580, 1025},
        {1250, 110}}},
      {"campfire", {{1020, 920}}},
      {"puzzles and bosses", {{660, 499}, {1040, 530}, {1400, 80}, {1190, 60}}},
      {"gates",
       {{1038, 630},
        {1150, 345},
        {1190, 345},
        {1230, 345},
        {1150, 390},
        {1190, 390},
        {1230, 390},
        {1240, 220}}}}},
    {"roofCenterUpAbove",
     {{"exits", {{5, 110.5}, {5, 897.5}, {1615, 109.5}, {1615, 845}}},
      {"arrivals",
       {{60, 93},
        {60, 110},
        {60, 128},
        {60, 770},
        {60, 905},
        {60, 1025},
        {1580, 93},
        {1580, 110},
        {1580, 128},
        {1580, 770},
        {1580, 845},
        {1580, 920}}},
      {"campfire", {{540, 1020}}},
      {"puzzles and bosses", {{880, 900}, {1180, 380}}},
      {"gates",
       {{641, 750},
        {683, 750},
        {725, 750},
        {970, 945},
        {1590, 800},
        {1585, 838},
        {1590, 875},
        {1595, 910},
        {1220, 440},
        {1280, 440}}}}},
    {"roofRightUpAbove",
     {{"exits", {{699, 1075}, {15, 110.5}, {5, 845}}},
      {"arrivals",
       {{60, 92},
        {60, 110},
        {60, 127},
        {60, 770},
        {60, 845},
        {60, 920},
        {622, 1030},
        {704, 1030},
        {769, 1030}}},
      {"campfire", {{1000, 400}}},
      {"puzzles and bosses", {{1350, 850}}},
      {"gates", {{1122, 650}, {642, 990}, {704, 990}, {766, 990}, {1125, 540}}}}},
    {"roofFarRightUpAbove",
     {{"exits", {{1092.5, 1065}}},
      {"arrivals", {{975, 1020}, {1100, 1020}, {1210, 1020}}},
      {"campfire", {{440, 450}}},
      {"puzzles and bosses", {{900, 180}, {950, 370}}},
      {"gates", {{860, 380}, {900, 380}, {880, 330}, {880, 360}}}}},
};

// Moves each module's walls into map coordinates, then tries every listed point against every
// wall. The points are copies of what the screens use, so moving a gate or an exit in a screen
// means moving it in kScreens too.
TEST(ShippedWallShapes, EveryScreensWaysInExitsCampfireAndGatesStandInOpenGround) {
    for (const ScreenPlaces& screen : kScreens) {
        SCOPED_TRACE(screen.module);
        const game::RoofModule module = load(screen.module);
        // The base set is already at scale 1, the scale the points are given in, so no scaled copy
        // is needed.
        const auto& list = module.base.get(game::roofShapeName(screen.module));
        // Without this stop, a failed load or a wrong list name would leave no walls at all, and
        // every point would pass as open ground.
        ASSERT_FALSE(list.empty());
        std::vector<std::vector<Point>> walls;
        for (const game::RoofFixture& f : list) {
            std::vector<Point> p = corners(f);
            // Shifts from the centre-based frame to the map's: (-810, -540) becomes (0, 0) and (0,
            // 0) becomes (810, 540). The corners are changed in a copy, and a plain shift keeps
            // their winding, which inside needs.
            for (Point& c : p) c = {c.x + kMapW / 2, c.y + kMapH / 2};
            walls.push_back(std::move(p));
        }
        for (const Place& place : screen.places) {
            for (Point q : place.points) {
                for (std::size_t i = 0; i < walls.size(); ++i) {
                    // Being strict, inside lets a point on a wall's very edge pass. The record
                    // number in the message counts from 1, like the record traces of the first
                    // test.
                    EXPECT_FALSE(inside(q, walls[i]))
                        << place.what << " (" << q.x << ", " << q.y << ") inside record " << i + 1;
                }
            }
        }
    }
}

}  // namespace
