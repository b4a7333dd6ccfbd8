// The wall-shape modules: reading a module's file, the fresh shape set of every physicsData call,
// and the records that are not usable fixtures, skipped and named.
#include "game/screens/wall_shapes.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace {

using game::RoofFixture;
using game::RoofModule;

// A label for the log lines: the parser is handed the text itself, and no such file is created in
// these tests.
constexpr const char* kFile = "test/roofTest.json";

// A polygon record of the export's layout with the given shape (written as JSON).
std::string record(const std::string& shape, const std::string& id = "") {
    // The shape goes in without quotes, which lets a case pass something that is not a list, such
    // as 12. The id goes between quotes unescaped, so it must not contain a quote or a backslash
    // itself.
    return R"({"pe_fixture_id": ")" + id +
           R"(", "density": 2, "friction": 0, "bounce": 0,
               "filter": {"categoryBits": 1, "maskBits": 65535, "groupIndex": 0},
               "shape": )" +
           shape + "}";
}

// Joins the records with commas as they come, without looking at them, so broken ones reach the
// parser untouched. No records give an empty list.
std::string moduleText(const std::vector<std::string>& records) {
    std::string text = R"({"mapTestRoof": [)";
    for (std::size_t i = 0; i < records.size(); ++i) text += (i ? ", " : "") + records[i];
    return text + "]}";
}

// Both outlines are convex, so they add no line of their own to logs that a test expects to be
// empty or to hold one line.
const std::string kTriangle = "[0, 0, 30, 10, 0, 20]";
const std::string kSquare = "[-10, -10, 10, -10, 10, 10, -10, 10]";

// Follows one polygon and one circle through scales 1 and 2, and checks that neither call alters
// the module they were built from.
TEST(WallShapes, PhysicsDataBuildsAFreshSetAtEveryScale) {
    testing_support::LogCapture log;
    auto module = game::parseRoofModule(
        moduleText({record(kTriangle, "first"), R"({"pe_fixture_id": "round", "radius": 4.5})"}),
        kFile);
    ASSERT_TRUE(module);
    // The circle record has just an id and a radius, so this also shows that leaving out density,
    // friction and filter is not worth a log line.
    EXPECT_TRUE(log.lines().empty());

    const game::RoofShapeSet plain = module->physicsData();
    EXPECT_EQ(plain, module->physicsData(1));
    EXPECT_EQ(plain, module->base);

    const game::RoofShapeSet doubled = module->physicsData(2);
    const auto& list = doubled.get("mapTestRoof");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].shape, (std::vector<double>{0, 0, 60, 20, 0, 40}));
    // The radius scales like the corners, 4.5 * 2 = 9. Both values are exact in a double, so plain
    // equality will do.
    EXPECT_EQ(list[1].radius, 9);
    EXPECT_EQ(list[0].density, 2);  // only the geometry scales

    // Scaling never reaches the module's own data, so a later call starts from scale 1 again.
    EXPECT_EQ(module->physicsData(1), plain);
    // Taken before the doubled set was built, this one must still hold its old numbers: two sets
    // share no data.
    EXPECT_EQ(plain.get("mapTestRoof")[0].shape, (std::vector<double>{0, 0, 30, 10, 0, 20}));
}

// Mixes the two ways of counting: the list is indexed from 0, fixture ids from 1, so list[1] and
// id 2 are the same record.
TEST(WallShapes, GetGivesTheListInOrderAndFixtureIdsCountFromOne) {
    auto module = game::parseRoofModule(
        moduleText({record(kTriangle, ""), record(kSquare, "second"), record(kTriangle, "third")}),
        kFile);
    ASSERT_TRUE(module);
    const game::RoofShapeSet set = module->physicsData(1);

    const auto& list = set.get("mapTestRoof");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].shape.size(), 6u);
    EXPECT_EQ(list[1].pe_fixture_id, "second");
    EXPECT_EQ(list[2].pe_fixture_id, "third");
    // Asking for an unknown name gives an empty list rather than a failure, so a caller that needs
    // walls has to check for it.
    EXPECT_TRUE(set.get("mapOtherRoof").empty());

    EXPECT_EQ(set.getFixtureId("mapTestRoof", 1), "");
    EXPECT_EQ(set.getFixtureId("mapTestRoof", 2), "second");
    EXPECT_EQ(set.getFixtureId("mapTestRoof", 3), "third");
    // With three records the valid numbers are 1 to 3; these lie below the first and just past the
    // last.
    for (int outside : {0, -1, 4}) EXPECT_EQ(set.getFixtureId("mapTestRoof", outside), "");
    EXPECT_EQ(set.getFixtureId("mapOtherRoof", 1), "");

    // Straight from a fresh set, as a screen builder asks for its walls: the list outlives it.
    const auto& fromFreshSet = module->physicsData(1).get("mapTestRoof");
    ASSERT_EQ(fromFreshSet.size(), 3u);
    EXPECT_EQ(fromFreshSet[2].pe_fixture_id, "third");
}

// Every record the solver could not take, or that is not a fixture at all, is left out with a
// line naming the file, the list and the record's number; its neighbours load as they are.
TEST(WallShapes, BadRecordsAreSkippedAndNamed) {
    struct Case {
        const char* what;
        std::string bad;
        const char* logged;
    };
    // Some cases sit close to a limit: 7 numbers are odd, 4 make 2 vertices and 18 make 9. Others
    // go past a range: 70000 exceeds 65535, the most 16 unsigned bits hold, and -40000 is below
    // -32768, the least for 16 signed bits.
    const Case cases[] = {
        {"an odd count of numbers", record("[0, 0, 30, 10, 0, 20, 5]"),
         "an odd count of numbers (7)"},
        {"two vertices", record("[0, 0, 30, 10]"), "2 vertices (3 to 8 allowed)"},
        {"nine vertices", record("[0, 0, 2, -1, 4, 0, 5, 2, 4, 4, 2, 5, 0, 4, -1, 2, -1, 1]"),
         "9 vertices (3 to 8 allowed)"},
        {"no area", record("[0, 0, 10, 10, 20, 20]"), "no area"},
        {"one point three times", record("[5, 5, 5, 5, 5, 5]"), "no area"},
        {"a number as text", record(R"([0, 0, "30", 10, 0, 20])"), "not a list of numbers"},
        {"a shape that is not a list", record("12"), "not a list of numbers"},
        {"neither shape nor radius", R"({"density": 2})", "neither \"shape\" nor \"radius\""},
        {"both shape and radius", R"({"shape": [0, 0, 30, 10, 0, 20], "radius": 3})",
         "both \"shape\" and \"radius\""},
        {"a radius of 0", R"({"radius": 0})", "\"radius\" that is not above 0"},
        {"a negative radius", R"({"radius": -2})", "\"radius\" that is not above 0"},
        {"a negative density", R"({"density": -1, "shape": [0, 0, 30, 10, 0, 20]})",
         "\"density\" below 0"},
        {"friction as text", R"({"friction": "none", "shape": [0, 0, 30, 10, 0, 20]})",
         "\"friction\" that is not a number"},
        {"a mask beyond 16 bits", R"({"filter": {"maskBits": 70000}, "radius": 3})",
         "filter \"maskBits\" out of range"},
        {"a group beyond 16 bits", R"({"filter": {"groupIndex": -40000}, "radius": 3})",
         "filter \"groupIndex\" out of range"},
        {"a category with a fraction", R"({"filter": {"categoryBits": 1.5}, "radius": 3})",
         "filter \"categoryBits\" that is not whole"},
        {"a filter that is not an object", R"({"filter": 1, "radius": 3})",
         "\"filter\" that is not an object"},
        {"an id that is not text", R"({"pe_fixture_id": 7, "radius": 3})",
         "\"pe_fixture_id\" that is not a string"},
        {"a record that is not an object", "[0, 0, 30, 10, 0, 20]", "is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        // The bad record stands between two good ones, so the test sees both that reading goes on
        // after it and that the order is kept.
        auto module = game::parseRoofModule(
            moduleText({record(kTriangle, "before"), c.bad, record(kSquare, "after")}), kFile);
        ASSERT_TRUE(module);
        const auto& list = module->base.get("mapTestRoof");
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].pe_fixture_id, "before");
        EXPECT_EQ(list[1].pe_fixture_id, "after");
        // Exactly one line for one bad record. It is an ASSERT because the message further down
        // reads lines()[0].
        ASSERT_EQ(log.lines().size(), 1u);
        // The number is the position in the file, counted from 1 with the bad record included. The
        // space after the 2 keeps a record 20 from matching.
        EXPECT_EQ(log.count(std::string(kFile) + ": \"mapTestRoof\" record 2 "), 1);
        EXPECT_EQ(log.count(c.logged), 1) << log.lines()[0];
        EXPECT_EQ(log.count("; skipped"), 1);
    }
}

// What the export leaves out takes the export's own values; a concave outline still walls the
// screen (as its hull), and the log says so.
TEST(WallShapes, MissingSettingsTakeTheExportsValuesAndAConcaveOutlineIsKept) {
    testing_support::LogCapture log;
    // The fourth corner, (10, 5), is a notch: the edges (-10, -15) and (-10, 15) meeting there
    // give a cross product of -300, against 200 at the corner before it.
    auto module = game::parseRoofModule(
        R"({"mapTestRoof": [{"shape": [0, 0, 20, 0, 20, 20, 10, 5, 0, 20]}]})", kFile);
    ASSERT_TRUE(module);
    const auto& list = module->base.get("mapTestRoof");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], (RoofFixture{.shape = {0, 0, 20, 0, 20, 20, 10, 5, 0, 20}}));
    EXPECT_EQ(list[0].density, 2);
    EXPECT_EQ(list[0].filter.maskBits, 0xFFFF);
    EXPECT_EQ(log.count("\"mapTestRoof\" record 1 is not convex"), 1);

    const platform::FixtureDef def = game::toFixtureDef(list[0]);
    EXPECT_EQ(def.shape, platform::FixtureShape::Polygon);
    // Ten numbers make five vertices, so the notch is still there in the definition; the
    // conversion does not reduce the outline to its hull.
    EXPECT_EQ(def.vertices.size(), 5u);
    EXPECT_EQ(def.density, 2);
    EXPECT_EQ(def.friction, 0);
    EXPECT_EQ(def.filter.categoryBits, 1);
}

TEST(WallShapes, TextThatIsNotAModuleGivesNothingAndABadListIsSkipped) {
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    // These refuse the whole text, where a bad record costs just itself. The NUL case passes its
    // length, 19 characters and the NUL, because a string built from the bare literal would end
    // before it. 1e999 is beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"not JSON", "{\"mapTestRoof\": [", "Could not decode test/roofTest.json"},
        {"a list at the top", "[" + record(kTriangle) + "]", "expected an object of fixture lists"},
        {"a NUL byte", std::string("{\"mapTestRoof\": []}\0", 20), "NUL byte"},
        {"a number past what a double holds", moduleText({record("[0, 0, 1e999, 0, 0, 20]")}),
         "number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        EXPECT_FALSE(game::parseRoofModule(c.text, kFile));
        EXPECT_EQ(log.count(c.logged), 1);
    }

    testing_support::LogCapture log;
    auto module = game::parseRoofModule(
        R"({"mapOddRoof": 5, "mapTestRoof": [)" + record(kTriangle) + "]}", kFile);
    ASSERT_TRUE(module);
    // Asks the map itself, since get would give an empty list for a missing name and for an empty
    // entry alike.
    EXPECT_EQ(module->base.data.count("mapOddRoof"), 0u);
    EXPECT_EQ(module->base.get("mapTestRoof").size(), 1u);
    EXPECT_EQ(log.count("\"mapOddRoof\" is not a list of fixtures; skipped"), 1);
}

TEST(WallShapes, LoadingReadsTheModulesFileAndNamesItWhenItFails) {
    testing_support::TempDir content("gloam-walls");
    std::filesystem::create_directories(content / "body");
    // The stream is a temporary, closed at the end of the statement, so the file is fully written
    // before anything loads it.
    std::ofstream(content / "body" / "roofTest.json") << moduleText({record(kSquare, "a")});
    std::ofstream(content / "body" / "roofElse.json") << moduleText({record(kSquare)});
    // A folder with a module's file name: the path exists but cannot be read as a file, and must
    // fail like a missing one.
    std::filesystem::create_directories(content / "body" / "roofFolder.json");

    testing_support::LogCapture log;
    auto loaded = game::loadRoofModule(content.path(), "roofTest");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "roofTest");
    EXPECT_EQ(loaded->physicsData(1).getFixtureId("mapTestRoof", 1), "a");
    // Checked before the failing loads, which write to this same capture.
    EXPECT_TRUE(log.lines().empty());

    const std::string body = (content / "body").string();
    EXPECT_FALSE(game::loadRoofModule(content.path(), "roofMissing"));
    EXPECT_EQ(log.count(body + "/roofMissing.json: cannot read the wall-shape module"), 1);
    EXPECT_FALSE(game::loadRoofModule(content.path(), "roofFolder"));
    EXPECT_EQ(log.count(body + "/roofFolder.json: cannot read the wall-shape module"), 1);

    // A module without its own screen's list loads, and says what the screen will miss.
    auto other = game::loadRoofModule(content.path(), "roofElse");
    ASSERT_TRUE(other);
    EXPECT_EQ(log.count(body + "/roofElse.json: no fixture list \"mapElseRoof\""), 1);
}

// The prefix roof gives way to map and Roof is added at the end. A name with nothing after the
// prefix, or without it, yields no list name.
TEST(WallShapes, AModulesShapeNameIsItsRoofImagesStem) {
    EXPECT_EQ(game::roofShapeName("roofCenter"), "mapCenterRoof");
    EXPECT_EQ(game::roofShapeName("roofFarRightUpAbove"), "mapFarRightUpAboveRoof");
    EXPECT_EQ(game::roofShapeName("roof"), "");
    EXPECT_EQ(game::roofShapeName("center"), "");
}

}  // namespace
