#pragma once
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/core/enemy_state_kind.hpp"
#include "game/props/bundles.hpp"
#include "game/records/screen_state.hpp"

namespace game {

struct World;

// A map screen as data. One ScreenDef per stage (screens/stages/), read by one builder
// (buildScreen): what the frame of every screen needs (its names, size, walls, exits, music, the
// blood moon's test, the level rule) and the rows of what stands on it. A screen is added by
// filling in its def. Everything here is constant data: spans
// point at arrays of the def's own file, names are the game's constructor names, resolved once
// per build through one table (screens/constructor_table.hpp).
//
// Positions are map pixels from the top-left corner of the screen's background image, y down.

// A rectangle by its top-left corner and size.
struct MapRect {
    double x = 0, y = 0, width = 0, height = 0;
};
// The same from the two x and the two y of its sides, as the screens' wall lists give them.
constexpr MapRect sides(double x1, double x2, double y1, double y2) {
    return {x1, y1, x2 - x1, y2 - y1};
}

enum class ScreenLayer { ground, effects };  // groundLayer, main2Group

// How the roof carries the walls.
enum class WallForm {
    module,      // the wall-shape module's polygons (data/body/<module>.json)
    rectangles,  // polygons in map pixels, one per roof shape
    separate,    // no body on the roof: the walls are wall boxes of their own
};

// One polygon of the roof's body: a box, or an outline of 3 to 8 vertices (x1, y1, x2, y2 ...).
struct RoofShape {
    MapRect box;
    std::span<const double> outline;
};

// An invisible wall of its own: a static solid box, turned clockwise by `rotation` degrees about
// its centre, or about its top-left corner.
struct WallBox {
    MapRect area;
    double rotation = 0;
    bool aboutCorner = false;
    bool wall = true, isMapObject = false, isMapObject2 = false;
    ScreenLayer layer = ScreenLayer::ground;
};

// An exit rectangle and where it leads. An exit in a left or right edge sets only x (the other
// coordinate is kept), one in a top or bottom edge only y; holes and entrances set both.
struct ExitRow {
    MapRect area;
    int toStage = 0;
    std::optional<double> heroX, heroY, robotX, robotY;
    bool setsUnderGround = false;  // the way between the surface and the underground
};

// A test of the save record: `table.key` is `is` (an empty table always holds).
struct SaveFlag {
    std::string_view table, key;
    bool is = true;
};
// Every test holds.
struct When {
    SaveFlag first, second, third;
};
constexpr When bossAlive(std::string_view boss) {
    return {{"boss", boss}};
}
constexpr When bossBeaten(std::string_view boss) {
    return {{"boss", boss, false}};
}
constexpr When gateClosed(std::string_view blocker) {
    return {{"blockers", blocker}};
}

// The level of a placed enemy: the screen's base plus a whole number drawn from `from` to `to`, a
// fixed level, or none (the constructor's own rule: the hero's level).
struct LevelChoice {
    enum class Kind { base, fixed, none } kind = Kind::base;
    int from = 0, to = 0;
    int level = 0;
};
constexpr LevelChoice base(int from = 0, int to = 0) {
    return {.from = from, .to = to};
}
constexpr LevelChoice fixedLevel(int level) {
    return {.kind = LevelChoice::Kind::fixed, .level = level};
}
constexpr LevelChoice noLevel() {
    return {.kind = LevelChoice::Kind::none};
}

// An enemy, animal or townsperson by its named constructor.
struct UnitSpot {
    std::string_view constructor;
    MapPoint at;
    bool aggressive = true;
    LevelChoice level{};
    std::optional<EnemyState> state;  // "idle" for camp guards; none: the constructor's
    bool isStronger = false;
    std::optional<int> number;  // activators: the passage they open
    When when{};
};

// A sign board over the townsperson it names.
struct BoardSpot {
    MapPoint at;
    std::string_view text;
};

// What the build keeps a placed prop as: the door posts of a floor button are the two it opens.
enum class Keep {
    none,
    ringActivator,
    blueFireCarried,
    leftUpAboveMiddleBlocker,
    leftUpAboveMiddleBlocker2,
};

// A prop by its named constructor, with the arguments its kind takes.
struct PropSpot {
    std::string_view constructor;
    MapPoint at;
    std::optional<int> number;
    std::string_view color;
    std::optional<double> mirror;
    bool isCarried = false, isDead = false, fireBreather = false;
    std::string_view treasure, treasureKey;  // a chest's material and its key in `treasure`
    std::optional<std::array<float, 3>> tint;
    Keep keep = Keep::none;
    bool ringInIt = false;  // a ring activator that shows the ring it took
    When when{};
};

// Scenery over its points: a bundle's group at each point, or one prop of a prop constructor at
// each point.
struct BundleSpot {
    std::string_view bundle;
    std::span<const MapPoint> points;
    When when{};
};

// `count` of a constructor (unit, prop or bundle) where the screen's own Part leaves the places
// to us: spread over `within` (the whole map when empty) in open ground by the deterministic
// scatter (screens/scatter.hpp), the same places on every build.
struct ScatterSpot {
    std::string_view constructor;
    int count = 1;
    MapRect within{};
    bool aggressive = true;
    LevelChoice level{};
};

// An enemy camp: the tent always; while the chest's key in `treasure` is true, the chest and its
// guards. A camp without a chest keeps its guards on every build.
struct CampRow {
    PropSpot tent;
    PropSpot chest;
    std::span<const UnitSpot> guards;
};

// A boss, placed while its key in `boss` is true (alive), with the mini-map's objective marker
// unless `markerOnceBeaten` names a boss still alive.
struct BossSpot {
    std::string_view constructor;
    std::string_view key;
    int level = 1;
    MapPoint at;
    std::string_view markerOnceBeaten;
};

// One gate: the lock function of its family with its posts, defined while `when` holds, and
// called by the build at once except the boss wall (which setAggro raises).
struct GateRow {
    AreaLock lock = AreaLock::area;
    When when{};
    std::string_view constructor;
    std::span<const MapPoint> points;
    int number = 0;                    // bone and branch posts
    bool setsWalledUp = false;         // a boss wall raised once per fight
    std::span<const PropSpot> extras;  // placed by the lock after its posts (the blue fire ...)
};

// The reinforcement waves, each sent once a ring has opened its screen's gate.
enum class Wave { callAdditionalEnemies, callAdditionalEnemies2, callAdditionalEnemies3 };
struct WaveUnit {
    std::string_view constructor;
    MapPoint from;
    std::optional<MapPoint> to;  // glides here in a straight line at constant speed
    double glideMs = 0;
};
struct WaveRow {
    Wave wave;
    std::span<const WaveUnit> units;
};

// Whether the dispatch starts the blood moon before the build.
struct BloodMoonTest {
    enum class Kind {
        never,
        always,
        whenBeaten,  // every boss of `beaten` is beaten
        // the huge boss is beaten; otherwise every boss of `beaten` is and a whole number drawn
        // from 0 to `drawTo` is 1 (drawTo 0: only the huge boss counts)
        afterHuge,
    } kind = Kind::never;
    std::array<std::string_view, 3> beaten{};
    int drawTo = 0;
};

// The screen's level base L: `base`, `baseOnceBeaten` once `baseUntilBeaten` is beaten; the
// hero's level always (`heroLevel`) or while the blood moon is on, then only once
// `bloodMoonOnceBeaten` is beaten (when named). The blood-moon guards stand exactly when the
// blood moon raises L.
struct LevelBaseRule {
    int base = 1;
    std::string_view baseUntilBeaten;
    int baseOnceBeaten = 0;
    bool heroLevel = false;
    std::string_view bloodMoonOnceBeaten;
};

// A story counter of `mapStage` moved on at the screen's entry, and saved.
struct StoryStep {
    std::string_view counter;
    int from = 0, to = 0;
};

struct HookRow {
    ScreenHook hook;
    void (*run)(World&);
};

struct ScreenDef {
    // ---- The frame
    int stage = 0;
    std::string_view builder;  // the name the game's builder of this screen goes by
    std::string_view mapName;
    std::string_view stem;  // "Background/Maps/" + stem + ".png", "Roof.png", "Mini.png"
    std::string_view word;  // the stage word: campfire "word", visited "map" + word
    double width = 1620, height = 1080;
    std::string_view music;
    bool underGround = false;
    WallForm walls = WallForm::module;
    std::string_view module;  // the wall-shape module, for WallForm::module
    ScreenLayer roofLayer = ScreenLayer::ground;
    bool roofWall = true, roofIsMapObject2 = true;
    bool secondRoof = false;  // stem + "Roof2.png" above the walkers, no body
    double miniMapAlpha = 0.8;
    std::span<const RoofShape> roofShapes;  // WallForm::rectangles
    std::span<const WallBox> wallBoxes;     // further walls of their own
    std::span<const ExitRow> exits;
    BloodMoonTest bloodMoon{};
    LevelBaseRule level{};
    std::optional<StoryStep> storyOnEntry;
    // Where the hero may stand on arrival besides the exits' entry points (a new game's start).
    std::span<const MapPoint> arrivals;

    // ---- What stands on it, in the builder's order
    std::span<const UnitSpot> bloodMoonGuards;  // levels as written, from L
    std::span<const CampRow> camps;
    std::span<const UnitSpot> enemies;
    std::optional<BossSpot> boss;
    std::span<const GateRow> gates;
    std::span<const PropSpot> keyItems;  // activators, ships, pole tanks, puzzle pieces
    std::span<const UnitSpot> townspeople;
    std::span<const BoardSpot> boards;
    std::optional<MapPoint> campfire;  // the fire pit, numbered with the stage
    std::span<const PropSpot> props;
    std::span<const BundleSpot> bundles;
    std::span<const ScatterSpot> scattered;
    std::span<const UnitSpot> animals;
    std::span<const WaveRow> waves;
    std::span<const HookRow> hooks;
    // What no row can say, run last.
    void (*extra)(World&) = nullptr;
};

}  // namespace game
