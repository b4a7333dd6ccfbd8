/*
 * Turns a ScreenDef into a playable screen. buildScreen records the def and the map size, then
 * runs the placing steps in a fixed order; most of them share one Build with the world, the def,
 * the wall outlines and the unit level. Spots name their constructor as text, which is resolved to
 * a unit, prop or bundle row, and a name that does not fit is logged and skipped. Save flags
 * decide through holds whether a conditional spot is filled. The outlines must exist before the
 * roof and the scatter, and the level before the first unit.
 */
#include "game/screens/build_screen.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/place_ring.hpp"
#include "game/hud/objective_marker.hpp"
#include "game/props/area_locks.hpp"
#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/constructor_table.hpp"
#include "game/screens/level_base.hpp"
#include "game/screens/map_exit.hpp"
#include "game/screens/scatter.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/world_graph.hpp"
#include "game/services/hearthstone.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using platform::Point;

constexpr const char* kMapsFolder = "Background/Maps/";
constexpr double kMiniMapMargin = 5, kMiniMapDot = 20;

// How a screen reads without its art.
constexpr platform::Color kSurfaceGround{0.18f, 0.26f, 0.2f}, kCaveGround{0.24f, 0.21f, 0.18f};
constexpr platform::Color kSurfaceWall{0.34f, 0.3f, 0.24f, 0.9f},
    kCaveWall{0.07f, 0.06f, 0.07f, 0.95f};
constexpr platform::Color kSurfaceMini{0.3f, 0.4f, 0.3f}, kCaveMini{0.25f, 0.22f, 0.2f};
constexpr platform::Color kExitMark{1, 0.85f, 0.2f, 0.45f};
constexpr double kLabelSize = 8, kLabelInset = 4;

// The scatter keeps this far from walls, exits and the places where the hero arrives.
constexpr double kScatterWallClearance = 20, kScatterExitClearance = 40,
                 kScatterArrivalClearance = 48, kScatterEdge = 30;

std::string mapImage(const ScreenDef& def, std::string_view suffix) {
    return std::string(kMapsFolder) + std::string(def.stem) + std::string(suffix);
}

// Asks only for the file's size, so a missing picture can be noticed before anything tries to draw
// it.
bool artFound(const std::string& path) {
    return platform::imageFileSize(path).has_value();
}

// Every value but effects means the ground layer. The result can be null, so callers test it
// before placing anything.
platform::Group* layerOf(World& w, ScreenLayer layer) {
    return w.layer(layer == ScreenLayer::effects ? &Layers::main2Group : &Layers::groundLayer);
}

void paint(platform::DisplayObject& obj, platform::Color c) {
    obj.setFillColor(c.r, c.g, c.b, c.a);
}

// Everything one build needs to hand around.
struct Build {
    // Both are references: a Build is good only for the buildScreen call that made it.
    World& w;
    const ScreenDef& def;
    bool artless = false;  // the background's image is missing: mark what the art would show
    std::vector<RoofFixture> module;
    std::vector<WallOutline> walls;
    // A placeholder until buildScreen stores the level base; a unit placed before that would be
    // levelled from 1.
    int level = 1;

    // The key contains the map name, so the same problem is reported once for each screen and not
    // just once for the whole run.
    void logOnce(const std::string& what) const {
        platform::logOnce("screen:" + std::string(def.mapName) + ":" + what,
                          "Screen " + std::string(def.mapName) + ": " + what);
    }
};

// ---- 2 to 5: the head

void placeBackground(Build& b, platform::Group& ground) {
    const std::string path = mapImage(b.def, ".png");
    std::shared_ptr<platform::DisplayObject> bg;
    if (!b.artless) {
        bg = platform::newImageRect(ground, path, b.def.width, b.def.height);
    } else {
        bg = platform::newRect(ground, 0, 0, b.def.width, b.def.height);
        paint(*bg, b.def.underGround ? kCaveGround : kSurfaceGround);
    }
    // Map coordinates start at the top left corner. With the default centre anchor, three quarters
    // of the picture would lie outside the map.
    bg->anchorX = bg->anchorY = 0;
    bg->x = bg->y = 0;
    bg->debugName = "mapBackground";
    b.w.screen.mapBackground = bg;
}

platform::FixtureDef fixtureOf(const RoofFixture& f) {
    platform::FixtureDef d;
    if (!f.shape.empty()) {
        std::vector<Point> corners;
        // The shape is a flat list of x, y pairs: {0, 0, 40, 0, 40, 20} gives three corners. The
        // bound i + 1 leaves out a last number that has no partner.
        for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2) {
            corners.push_back({f.shape[i], f.shape[i + 1]});
        }
        d = platform::FixtureDef::polygon(std::move(corners));
    } else {
        // A fixture without a shape is a circle, and one without a radius either gets radius 0.
        d = platform::FixtureDef::circle(f.radius.value_or(0));
    }
    d.density = f.density;
    d.friction = f.friction;
    d.bounce = f.bounce;
    d.filter = {f.filter.categoryBits, f.filter.maskBits, f.filter.groupIndex};
    return d;
}

std::vector<platform::FixtureDef> roofFixtures(const Build& b) {
    std::vector<platform::FixtureDef> fixtures;
    const double cx = b.def.width / 2, cy = b.def.height / 2;
    switch (b.def.walls) {
        case WallForm::module:
            // Module shapes are passed on as they are, so they must already be measured from the
            // roof's centre, unlike the map-pixel shapes of the next case.
            for (const RoofFixture& f : b.module) fixtures.push_back(fixtureOf(f));
            break;
        case WallForm::rectangles:
            // Polygons in map pixels, measured from the roof's centre where its body hangs.
            for (const RoofShape& s : b.def.roofShapes) {
                std::vector<Point> corners;
                // An outline wins over the box; the box is used only when the outline is empty.
                if (s.outline.empty()) {
                    const MapRect& r = s.box;
                    corners = {{r.x, r.y},
                               {r.x, r.y + r.height},
                               {r.x + r.width, r.y + r.height},
                               {r.x + r.width, r.y}};
                } else {
                    for (std::size_t i = 0; i + 1 < s.outline.size(); i += 2) {
                        corners.push_back({s.outline[i], s.outline[i + 1]});
                    }
                }
                // On a map of 960 by 640 the centre is (480, 320), so a corner at (100, 50)
                // becomes (-380, -270). Without this shift the walls would sit half a map too far
                // right and down.
                for (Point& p : corners) p = {p.x - cx, p.y - cy};
                fixtures.push_back(platform::FixtureDef::polygon(std::move(corners)));
            }
            break;
        // Yields no fixtures, and placeRoof then gives the roof no body at all; such a screen is
        // walled by its wall boxes.
        case WallForm::separate:
            break;
    }
    return fixtures;
}

// An invisible map prop: walls must be props for the patrols and shots that test their flags.
std::shared_ptr<MapProp> wallProp(platform::Group& layer, const std::string& image, double width,
                                  double height) {
    auto sheet = platform::newImageSheet(image, {.frameWidth = static_cast<int>(width),
                                                 .frameHeight = static_cast<int>(height),
                                                 .numFrames = 1});
    auto prop = platform::newSprite<MapProp>(layer, sheet, {});
    setCategory(*prop, Category::prop);
    // The sheet's frame size was cut to whole numbers above; this restores the exact size.
    prop->width = width;
    prop->height = height;
    // Cleared here so that a wall counts as a map object only if its caller says so, as
    // placeWallBoxes does from the box's row.
    prop->isMapObject = prop->objectCollider = false;
    return prop;
}

void drawOutline(platform::Group& layer, const WallOutline& wall, platform::Color c) {
    const auto& p = wall.corners;
    // Reads two corners without a test, so an outline must have at least that many. The line is
    // closed afterwards by going back to the first corner.
    auto line = platform::newLine(layer, p[0].x, p[0].y, p[1].x, p[1].y);
    for (std::size_t i = 2; i < p.size(); ++i) line->append(p[i].x, p[i].y);
    line->append(p[0].x, p[0].y);
    line->filled = true;
    paint(*line, c);
    line->setStrokeColor(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f);
    line->debugName = "wallShape";
}

void placeRoof(Build& b) {
    platform::Group* layer = layerOf(b.w, b.def.roofLayer);
    if (!layer) return;
    const std::string path = mapImage(b.def, "Roof.png");
    // The roof prop is made with or without its picture, because the walls' collision hangs on it;
    // the picture decides only whether it is seen and whether the walls are drawn instead.
    const bool art = artFound(path);
    auto roof = wallProp(*layer, path, b.def.width, b.def.height);
    roof->x = b.def.width / 2;
    roof->y = b.def.height / 2;
    roof->debugName = "roof";
    roof->type = PropType::roof;
    roof->wall = b.def.roofWall;
    roof->isMapObject2 = b.def.roofIsMapObject2;
    // Without its image the roof would be one box over the whole map: its walls show instead.
    roof->isVisible = art;
    std::vector<platform::FixtureDef> fixtures = roofFixtures(b);
    if (!fixtures.empty()) {
        platform::physics().addBody(*roof, platform::BodyType::Static, std::move(fixtures));
    }
    if (art) return;
    const platform::Color c = b.def.underGround ? kCaveWall : kSurfaceWall;
    auto shapes = platform::newGroup(*layer);
    shapes->debugName = "roofWalls";
    // The roof's own shapes come first in the screen's walls; the wall boxes draw themselves.
    const std::size_t roofOnly = b.walls.size() - b.def.wallBoxes.size();
    for (std::size_t i = 0; i < roofOnly; ++i) drawOutline(*shapes, b.walls[i], c);
}

void placeWallBoxes(Build& b) {
    for (const WallBox& box : b.def.wallBoxes) {
        platform::Group* layer = layerOf(b.w, box.layer);
        if (!layer) continue;
        const MapRect& r = box.area;
        auto wall = wallProp(*layer, std::string(kMapsFolder) + "wall", r.width, r.height);
        // Both branches cover the same area while the rotation is 0; they differ in the point the
        // prop turns about. A box at (100, 50) sized 40 by 20 turns about (100, 50) with the
        // corner form and about (120, 60) otherwise.
        if (box.aboutCorner) {
            wall->anchorX = wall->anchorY = 0;
            wall->x = r.x;
            wall->y = r.y;
        } else {
            wall->x = r.x + r.width / 2;
            wall->y = r.y + r.height / 2;
        }
        wall->rotation = box.rotation;
        wall->debugName = "wallBox";
        wall->type = PropType::wall;
        wall->wall = box.wall;
        wall->isMapObject = box.isMapObject;
        wall->isMapObject2 = box.isMapObject2;
        wall->isVisible = false;
        platform::physics().addBody(*wall, platform::BodyType::Static,
                                    {platform::FixtureDef::box(r.width, r.height)});
        if (b.artless) {
            drawOutline(*layer, {.corners = wallBoxCorners(box)},
                        b.def.underGround ? kCaveWall : kSurfaceWall);
        }
    }
}

void placeSecondRoof(Build& b) {
    const std::string path = mapImage(b.def, "Roof2.png");
    platform::Group* effects = b.w.layer(&Layers::main2Group);
    // A missing overlay has nothing to add but a box over the whole map.
    if (!b.def.secondRoof || !effects || !artFound(path)) return;
    auto overlay = platform::newImageRect(*effects, path, b.def.width, b.def.height);
    overlay->anchorX = overlay->anchorY = 0;
    overlay->debugName = "roof2";
}

void placeMiniMap(Build& b, platform::Group& ui) {
    World& w = b.w;
    const double mw = b.def.width * kMiniMapScale, mh = b.def.height * kMiniMapScale;
    const std::string path = mapImage(b.def, "Mini.png");
    std::shared_ptr<platform::DisplayObject> mini;
    if (artFound(path)) {
        mini = platform::newImageRect(ui, path, mw, mh);
    } else {
        mini = platform::newRect(ui, 0, 0, mw, mh);
        paint(*mini, b.def.underGround ? kCaveMini : kSurfaceMini);
    }
    // The picture is anchored at its centre, hence the halves. With the screen's right edge at 480
    // and a width of 96, x is 480 - 48 - 5 = 427, and the map ends 5 short of the edge.
    mini->x = w.screenRight - mw / 2 - kMiniMapMargin;
    mini->y = w.screenTop + mh / 2 + kMiniMapMargin;
    mini->alpha = b.def.miniMapAlpha;
    mini->debugName = "miniMap";
    w.hud.miniMap = mini;
    auto hero = w.hero();
    // The build can run before there is a hero; the dot then starts at 0, 0. Its size is given in
    // map pixels and scaled like its position.
    const double hx = hero ? hero->x : 0, hy = hero ? hero->y : 0;
    auto dot = platform::newCircle(ui, hx * kMiniMapScale, hy * kMiniMapScale,
                                   kMiniMapDot * kMiniMapScale);
    dot->setFillColor(0.2f, 0.6f, 0.5f);
    dot->debugName = "miniMapPlayer";
    w.hud.miniMapPlayer = dot;
}

// ---- 6: exits, and the labels of a screen without art

// A text kept whole on the map, however near an edge its point lies.
void label(Build& b, platform::Group& layer, const std::string& text, double x, double y,
           double size) {
    platform::TextOptions o{
        .text = text, .x = x, .y = y, .fontSize = size, .align = platform::TextAlign::Center};
    auto t = platform::newText(layer, o);
    t->debugName = "screenLabel";
    // The text's size is known only once it exists, so it is created at the wanted point and then
    // moved. On a map 960 wide, a text 100 wide has hw = 50 + 4 = 54 and x stays within 54 to 906.
    // On a map 80 wide the upper bound would be 26, below the lower one, which std::clamp does not
    // allow; std::max raises it to 54.
    const double hw = t->width / 2 + kLabelInset, hh = t->height / 2 + kLabelInset;
    t->x = std::clamp(x, hw, std::max(hw, b.def.width - hw));
    t->y = std::clamp(y, hh, std::max(hh, b.def.height - hh));
}

void placeExits(Build& b, platform::Group& ground) {
    platform::Group* effects = b.w.layer(&Layers::main2Group);
    for (const ExitRow& row : b.def.exits) {
        auto exit = placeMapExit(b.w, ground, row);
        // The exit itself is placed on every screen; only the coloured mark and the label depend
        // on the missing art.
        if (!b.artless || !effects) continue;
        exit->alpha = 1;
        paint(*exit, kExitMark);
        // A stage without a definition is labelled with its number.
        const ScreenDef* to = screenDefFor(b.w.ctx, row.toStage);
        const std::string name = to ? std::string(to->mapName) : std::to_string(row.toStage);
        label(b, *effects, "to " + name, row.area.x + row.area.width / 2,
              row.area.y + row.area.height / 2, kLabelSize);
    }
}

// ---- 7 to 10: what stands on the screen

void placeUnit(Build& b, const UnitSpot& spot) {
    if (!holds(b.w, spot.when)) return;
    const Constructor c = resolveConstructor(spot.constructor);
    if (c.kind != Constructor::Kind::unit) {
        b.logOnce("no unit constructor named " + std::string(spot.constructor));
        return;
    }
    // The unit keeps a pointer to this row. That works because c merely points at the row, so the
    // row does not die with the local c.
    spawnEnemy(b.w, *c.unit, spot.at.x, spot.at.y,
               {.aggressive = spot.aggressive,
                .level = placedLevel(spot.level, b.level),
                .initialState = spot.state,
                .isStronger = spot.isStronger,
                .number = spot.number});
}

void placeUnits(Build& b, std::span<const UnitSpot> spots) {
    for (const UnitSpot& s : spots) placeUnit(b, s);
}

// Copies the spot's texts into strings the placement owns. Note that treasureNumber is filled from
// the spot's treasureKey.
PropPlacement placementOf(const PropSpot& spot) {
    return {.mirror = spot.mirror,
            .number = spot.number,
            .color = std::string(spot.color),
            .isCarried = spot.isCarried,
            .isDead = spot.isDead,
            .treasure = std::string(spot.treasure),
            .treasureNumber = std::string(spot.treasureKey),
            .fireBreather = spot.fireBreather};
}

// Takes the World and not the Build, because a gate's lock function places its extras through here
// long after the build may have ended.
void placeProp(World& w, const PropSpot& spot) {
    if (!holds(w, spot.when)) return;
    const Constructor c = resolveConstructor(spot.constructor);
    if (c.kind != Constructor::Kind::prop) {
        const std::string screen = w.screen.def ? std::string(w.screen.def->mapName) : "?";
        platform::logOnce(
            "screen-prop:" + std::string(spot.constructor),
            "Screen " + screen + ": no prop constructor named " + std::string(spot.constructor));
        return;
    }
    auto prop = spawnProp(w, *c.prop, spot.at.x, spot.at.y, placementOf(spot));
    if (!prop) return;
    if (spot.tint) prop->setFillColor((*spot.tint)[0], (*spot.tint)[1], (*spot.tint)[2]);
    // Puts the prop where other code can find it by name. Each slot holds one prop, so a second
    // spot with the same keep value replaces the first.
    switch (spot.keep) {
        case Keep::ringActivator:
            w.screen.ringActivator = prop;
            break;
        case Keep::blueFireCarried:
            w.screen.blueFireCarried = prop;
            break;
        case Keep::leftUpAboveMiddleBlocker:
            w.screen.leftUpAboveMiddleBlocker = prop;
            break;
        case Keep::leftUpAboveMiddleBlocker2:
            w.screen.leftUpAboveMiddleBlocker2 = prop;
            break;
        case Keep::none:
            break;
    }
    if (spot.ringInIt) showPlacedRing(w, prop);
}

void placeProps(World& w, std::span<const PropSpot> spots) {
    for (const PropSpot& s : spots) placeProp(w, s);
}

void placeBundles(Build& b) {
    for (const BundleSpot& spot : b.def.bundles) {
        if (!holds(b.w, spot.when)) continue;
        const Constructor c = resolveConstructor(spot.bundle);
        // The name may also be that of a single prop: it is then spawned once at each point with
        // default placement, whereas a bundle receives all its points in one call.
        if (c.kind == Constructor::Kind::prop) {
            for (const MapPoint& p : spot.points) spawnProp(b.w, *c.prop, p.x, p.y);
            continue;
        }
        if (c.kind != Constructor::Kind::bundle) {
            b.logOnce("no bundle or prop named " + std::string(spot.bundle));
            continue;
        }
        spawnBundle(b.w, *c.bundle, spot.points);
    }
}

void placeCamps(Build& b) {
    for (const CampRow& camp : b.def.camps) {
        placeProp(b.w, camp.tent);
        const bool hasChest = !camp.chest.constructor.empty();
        // The "treasure" flag stands for a chest not yet taken. Once it is cleared, the camp keeps
        // its tent but loses chest and guards; a camp without a chest has its guards on every
        // visit.
        if (hasChest && !b.w.gameData.flag("treasure", camp.chest.treasureKey)) continue;
        if (hasChest) placeProp(b.w, camp.chest);
        placeUnits(b, camp.guards);
    }
}

void placeBoss(Build& b) {
    const GameData& record = b.w.gameData;
    // A cleared flag means the boss is beaten, and neither boss nor marker appears.
    if (!b.def.boss || !record.flag("boss", b.def.boss->key)) return;
    const BossSpot& boss = *b.def.boss;
    const Constructor c = resolveConstructor(boss.constructor);
    if (c.kind != Constructor::Kind::unit) {
        b.logOnce("no boss constructor named " + std::string(boss.constructor));
        return;
    }
    // isBoss also makes spawnEnemy switch to the row's boss form if it has one. The level is the
    // spot's own and does not go through the screen's base.
    spawnEnemy(b.w, *c.unit, boss.at.x, boss.at.y,
               {.aggressive = true, .level = boss.level, .isBoss = true});
    // Without a named condition the marker shows at once; with one, it waits until that other
    // boss's flag is cleared.
    if (boss.markerOnceBeaten.empty() || !record.flag("boss", boss.markerOnceBeaten)) {
        destinationMinibeat(b.w);
    }
}

// Every family's lock function is the same algorithm over the gate's row; the row lives as long
// as the program, so the function keeps a pointer to it.
void defineGate(World& w, const GateRow& gate) {
    const GateRow* row = &gate;
    w.screen.lockSlot(gate.lock) = [row](World& w) {
        if (row->setsWalledUp) w.fight.walledUp = true;
        relockPosts(
            w, row->lock,
            {.constructor = row->constructor, .points = row->points, .number = row->number});
        // The extras' own conditions are tested each time the lock closes, not when the gate is
        // defined.
        placeProps(w, row->extras);
    };
}

void placeGates(Build& b) {
    for (const GateRow& gate : b.def.gates) {
        // A gate whose condition fails leaves its slot untouched. Several gates can therefore
        // share a lock under different conditions; if more than one holds, the later definition
        // replaces the earlier.
        if (!holds(b.w, gate.when)) continue;
        defineGate(b.w, gate);
        // The boss wall waits for its boss to turn (setAggro).
        if (gate.lock != AreaLock::bossArea) callLock(b.w, gate.lock);
    }
}

void placeCampfire(Build& b) {
    if (!b.def.campfire) return;
    createBgCampFirePit(b.w, b.def.campfire->x, b.def.campfire->y, b.def.stage);
    // The pit stands in any case, but it burns only when the record has this screen's word
    // flagged.
    if (!b.w.gameData.flag("whatStage", b.def.word)) return;
    if (auto fire = b.w.screen.campFire.lock()) {
        fire->setSequence("fire");
        fire->play();
    }
}

void placeScattered(Build& b) {
    if (b.def.scattered.empty()) return;
    const std::vector<Arrival> arrivals = arrivalsOn(b.def, screenDefs());
    auto isOpen = [&](const MapPoint& p) {
        // A point must pass all three tests: one 30 from a wall and clear of the exits is still
        // refused if it lies 47 from an arrival, since 48 is needed there.
        if (wallDistance(b.walls, p.x, p.y) < kScatterWallClearance) return false;
        for (const ExitRow& e : b.def.exits) {
            if (nearRect(e.area, p.x, p.y, kScatterExitClearance)) return false;
        }
        return std::none_of(arrivals.begin(), arrivals.end(), [&](const Arrival& a) {
            return std::hypot(a.at.x - p.x, a.at.y - p.y) < kScatterArrivalClearance;
        });
    };
    // A map of 960 by 640 leaves the area from (30, 30) with a size of 900 by 580. It serves every
    // row that gives no width of its own.
    const MapRect whole{kScatterEdge, kScatterEdge, b.def.width - 2 * kScatterEdge,
                        b.def.height - 2 * kScatterEdge};
    for (std::size_t i = 0; i < b.def.scattered.size(); ++i) {
        const ScatterSpot& s = b.def.scattered[i];
        const MapRect within = s.within.width > 0 ? s.within : whole;
        // A fixed seed puts the same things in the same places on every visit. Stage 12, row 3
        // gives 12003, so rows of one screen differ. Inserting or reordering rows changes the
        // index and moves whatever the later rows scatter.
        const auto seed = static_cast<std::uint32_t>(b.def.stage * 1000 + static_cast<int>(i));
        const std::vector<MapPoint> points = scatterPoints(s.count, within, seed, isOpen);
        // Too little room is only reported; the points that were found are still used.
        if (static_cast<int>(points.size()) < s.count) {
            b.logOnce("room for only " + std::to_string(points.size()) + " of " +
                      std::to_string(s.count) + " " + std::string(s.constructor));
        }
        const Constructor c = resolveConstructor(s.constructor);
        switch (c.kind) {
            case Constructor::Kind::unit:
                for (const MapPoint& p : points) {
                    spawnEnemy(
                        b.w, *c.unit, p.x, p.y,
                        {.aggressive = s.aggressive, .level = placedLevel(s.level, b.level)});
                }
                break;
            case Constructor::Kind::prop:
                for (const MapPoint& p : points) spawnProp(b.w, *c.prop, p.x, p.y);
                break;
            case Constructor::Kind::bundle:
                spawnBundle(b.w, *c.bundle, points);
                break;
            case Constructor::Kind::none:
                b.logOnce("no constructor named " + std::string(s.constructor));
                break;
        }
    }
}

}  // namespace

bool holds(const World& w, const When& when) {
    // All used conditions must match. An empty table name marks an unused slot, so a When with
    // none set always holds; a condition whose "is" is false asks for a flag that is not set.
    for (const SaveFlag& f : {when.first, when.second, when.third}) {
        if (!f.table.empty() && w.gameData.flag(f.table, f.key) != f.is) return false;
    }
    return true;
}

void buildScreen(World& w, const ScreenDef& def) {
    ScreenState& screen = w.screen;
    // Only the address is kept, and the hooks and gates come from the same def, so it must outlive
    // the visit.
    screen.def = &def;
    screen.stageWord = std::string(def.word);
    // 1. The map size.
    screen.mapWidth = def.width;
    screen.mapHeight = def.height;
    platform::Group* ground = w.layer(&Layers::groundLayer);
    platform::Group* ui = w.layer(&Layers::uiGroup);
    // Without these layers the screen keeps its def and size but nothing is placed.
    if (!ground || !ui) return;

    Build b{.w = w, .def = def};
    b.artless = !artFound(mapImage(def, ".png"));
    b.module = moduleWalls(w.ctx.contentFolder, def);
    b.walls = wallOutlines(def, b.module);

    // 2 to 6. The head and the exits.
    placeBackground(b, *ground);
    placeRoof(b);
    placeWallBoxes(b);
    placeSecondRoof(b);
    placeMiniMap(b, *ui);
    placeExits(b, *ground);

    // 7. The level base, and the guards of a blood moon that raised it.
    auto hero = w.hero();
    // Reads bloodMoonOn, so the blood moon must be settled before the build starts for it to count
    // here.
    const LevelBase base =
        levelBase(def.level, w.gameData, screen.bloodMoonOn, hero ? hero->level : 1);
    b.level = base.level;
    if (base.bloodMoonGuards) placeUnits(b, def.bloodMoonGuards);

    // 8. Camps, enemies, the boss, the gates, the key-item objects, the townspeople.
    placeCamps(b);
    placeUnits(b, def.enemies);
    placeBoss(b);
    placeGates(b);
    placeProps(w, def.keyItems);
    placeUnits(b, def.townspeople);
    for (const BoardSpot& board : def.boards) {
        createBgBoard(w, board.at.x, board.at.y, std::string(board.text));
    }

    // 9. The campfire, then the hearthstone's arrival beside it.
    placeCampfire(b);
    if (w.ctx.app.usedHearthstone) teleIn(w);

    // 10. Scenery and animals; the screen's hooks and its own last step.
    placeProps(w, def.props);
    placeBundles(b);
    placeScattered(b);
    placeUnits(b, def.animals);
    // Indexed by the hook's enum value; two rows for the same hook leave only the later one.
    for (const HookRow& h : def.hooks) screen.hooks[static_cast<std::size_t>(h.hook)] = h.run;
    // Runs last so that it finds everything above already in place.
    if (def.extra) def.extra(w);
}

}  // namespace game
