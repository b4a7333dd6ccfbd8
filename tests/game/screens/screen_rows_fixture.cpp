/*
 * Turns the screen definitions into plain rows and checks them, returning each fault as a line of
 * text, with no screen built. The row checks flatten a definition with rowsOf and look at
 * constructor names, save keys and places. The walking checks need an Atlas built first from the
 * whole set of definitions: it holds a walk grid per screen and the places where the hero can come
 * in, which depend on the neighbouring screens' exits. Fault lines share one shape, screen name,
 * row, then the fault, and withoutQuirks matches the front of that shape to drop the faults listed
 * as known.
 */
#include "game/screens/screen_rows_fixture.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "game/bosses/boss_rows.hpp"
#include "game/core/save_record.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/constructor_table.hpp"
#include "game/screens/world_graph.hpp"
#include "game/shell/content_folder.hpp"

namespace screens_test {
namespace {

using game::MapPoint;
using game::ScreenDef;
using Kind = game::Constructor::Kind;
using Places = DefRow::Places;

// An arrival this near an exit would take the hero straight back.
constexpr double kExitClearance = 10;
// A gate seals when, with its posts standing, a walk that meets them is cut off from an exit or
// from at least this much ground (a room of some 30 by 30 units): less is the pockets a row of
// posts leaves at its own feet.
constexpr int kLeastCutOff = 36;

// Stream formatting keeps the texts short: 380.0 prints as 380. It also keeps six significant
// digits, so 1234.567 prints as 1234.57.
std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
std::string at(const MapPoint& p) {
    return "(" + num(p.x) + ", " + num(p.y) + ")";
}

// Gathers the faults of one screen. The text "screen, row: what" is relied on outside this class:
// withoutQuirks rebuilds its first part and compares it with the start of the line, so a change of
// separator here has to be made there too.
class Faults {
  public:
    explicit Faults(const ScreenDef& def) : screen_(screenName(def)) {}
    void add(const std::string& row, const std::string& what) {
        lines.push_back(screen_ + ", " + row + ": " + what);
    }
    std::vector<std::string> lines;

  private:
    std::string screen_;
};

// Nests for lists within lists: indexed(indexed("waves", 1) + ".units", 0) gives
// "waves[1].units[0]".
std::string indexed(std::string_view list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The rows borrow rather than copy the save test: `when` points into the definition's own unit, so
// the definition has to outlive the rows made from it.
void addUnits(std::vector<DefRow>& rows, std::string_view list,
              std::span<const game::UnitSpot> units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        const game::UnitSpot& u = units[i];
        rows.push_back({.name = indexed(list, i) + " " + std::string(u.constructor),
                        .constructor = u.constructor,
                        .places = Places::unit,
                        .points = {u.at},
                        .when = &u.when});
    }
}

// Takes the prop by reference because the row keeps the address of its `when`. Pass an element
// that lives in the definition; a temporary would leave the row pointing at nothing.
DefRow propRow(std::string name, const game::PropSpot& p) {
    return {.name = std::move(name) + " " + std::string(p.constructor),
            .constructor = p.constructor,
            .places = Places::prop,
            .points = {p.at},
            .when = &p.when,
            .treasureKey = p.treasureKey};
}

void addProps(std::vector<DefRow>& rows, std::string_view list,
              std::span<const game::PropSpot> props) {
    for (std::size_t i = 0; i < props.size(); ++i)
        rows.push_back(propRow(indexed(list, i), props[i]));
}

// Null both when the table is missing and when the entry of that name is not an object, so callers
// can look keys up in the result without a further type check.
const nlohmann::json* defaultSection(std::string_view table) {
    const nlohmann::json& record = game::defaultGameDataJson();
    auto it = record.find(std::string(table));
    return it == record.end() || !it->is_object() ? nullptr : &*it;
}

// What a new game's record says of `table.key`: nothing when it lacks it.
const nlohmann::json* defaultValue(std::string_view table, std::string_view key) {
    // A missing table and a missing key both come back as null here. checkFlag tells them apart by
    // asking for the section first.
    const nlohmann::json* section = defaultSection(table);
    if (!section) return nullptr;
    auto it = section->find(std::string(key));
    return it == section->end() ? nullptr : &*it;
}

// The boss a roster constructor fights as when the screen places it as its boss.
std::string_view fightsAs(std::string_view constructor) {
    // The boss form, where there is one, replaces the roster row before the boss row is read. A
    // name outside the roster, or a row without a boss row, gives an empty text, which
    // saveKeyFaults words as "no boss".
    const game::EnemyRow* row = game::rosterRow(constructor);
    if (!row) return {};
    if (row->bossForm) row = row->bossForm;
    return row->bossRow ? row->bossRow->type : std::string_view{};
}

void checkFlag(Faults& f, const std::string& row, const game::SaveFlag& flag) {
    // An empty table marks an unused slot of a save test, so it passes without a fault unless a
    // key was filled in beside it.
    if (flag.table.empty()) {
        if (!flag.key.empty()) f.add(row, "tests " + std::string(flag.key) + " without a table");
        return;
    }
    const std::string name = std::string(flag.table) + "." + std::string(flag.key);
    // Returns after a missing table, since looking up the key as well would report the same
    // mistake twice.
    if (!defaultSection(flag.table)) {
        f.add(row, "tests " + name + ", but a new game's record has no table " +
                       std::string(flag.table));
        return;
    }
    const nlohmann::json* value = defaultValue(flag.table, flag.key);
    if (!value) {
        f.add(row, "tests " + name + ", a key a new game's record lacks");
    } else if (!value->is_boolean()) {
        f.add(row, "tests " + name + ", which is not a flag");
    }
    // Runs whatever the record said above, so a misspelt boss key can give two faults: one for the
    // save record and one for the boss table.
    if (flag.table == "boss" && !game::bossRowOf(flag.key)) {
        f.add(row, "tests " + name + ", which is not a boss of the boss table");
    }
}

// An empty name means the definition names no boss in that place, and passes. Unlike checkFlag
// this gives at most one fault per name, the boss table being asked before the record.
void checkBossName(Faults& f, const std::string& row, std::string_view boss) {
    if (boss.empty()) return;
    if (!game::bossRowOf(boss)) {
        f.add(row, std::string(boss) + " is not a boss of the boss table");
    } else if (const nlohmann::json* v = defaultValue("boss", boss); !v || !v->is_boolean()) {
        f.add(row, std::string(boss) + " is not a flag of a new game's boss record");
    }
}

// Expects at least one point, as front() is read at once; the Atlas gives each arrival one or
// more. Points (50, 300), (50, 320) and (50, 340) become "(50, 300..340)": an axis on which they
// all agree prints as a single number.
std::string arrivalRange(const std::vector<MapPoint>& points) {
    if (points.size() == 1) return at(points.front());
    double x0 = points.front().x, x1 = x0, y0 = points.front().y, y1 = y0;
    for (const MapPoint& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    auto span = [](double a, double b) { return a == b ? num(a) : num(a) + ".." + num(b); };
    return "(" + span(x0, x1) + ", " + span(y0, y1) + ")";
}

// A save test as one text, so that two tests compare by what they test.
std::string whenName(const game::When& w) {
    // Unused slots are skipped, so an empty test gives an empty text. The slots are written in
    // their own order: the same two flags in swapped slots give different texts and count as
    // different tests. One slot reads like "blockers.rightUpMiddle=1;".
    std::string out;
    for (const game::SaveFlag& f : {w.first, w.second, w.third}) {
        if (f.table.empty()) continue;
        out += std::string(f.table) + "." + std::string(f.key) + (f.is ? "=1;" : "=0;");
    }
    return out;
}

// A screen's ground as its build walls it: the painted walls of its module (read from the source
// tree's data), its rectangles and its wall boxes; gates open.
game::WalkGrid walkGridOf(const ScreenDef& def) {
    return game::WalkGrid(
        def, game::wallOutlines(def, game::moduleWalls(game::sourceTreeContentFolder(), def)));
}

// The edges count as inside: a point at x equal to the width passes.
bool insideMap(const ScreenDef& def, const MapPoint& p) {
    return p.x >= 0 && p.y >= 0 && p.x <= def.width && p.y <= def.height;
}

}  // namespace

// Gives, for example, "stage 8 mapRightUp". It opens the fault lines and is built again by
// withoutQuirks to find them, so both have to go through this function.
std::string screenName(const ScreenDef& def) {
    return "stage " + std::to_string(def.stage) + " " + std::string(def.mapName);
}

// Flattens a definition into one list, so that the checks need not know its many kinds of row.
// Something placed by a new list of ScreenDef goes unchecked until it gets its rows here. The rows
// point into `d`, which must therefore outlive them.
std::vector<DefRow> rowsOf(const ScreenDef& d) {
    std::vector<DefRow> rows;
    addUnits(rows, "bloodMoonGuards", d.bloodMoonGuards);
    for (std::size_t i = 0; i < d.camps.size(); ++i) {
        const game::CampRow& camp = d.camps[i];
        const std::string name = indexed("camps", i);
        rows.push_back(propRow(name + ".tent", camp.tent));
        // A camp without a chest has an empty constructor name. A row for it would send that empty
        // name to the constructor lookup as if something were to be placed.
        if (!camp.chest.constructor.empty()) rows.push_back(propRow(name + ".chest", camp.chest));
        addUnits(rows, name + ".guards", camp.guards);
    }
    addUnits(rows, "enemies", d.enemies);
    // The boss row carries no save test; saveKeyFaults checks the boss's key and marker by
    // themselves.
    if (d.boss) {
        rows.push_back({.name = "boss " + std::string(d.boss->constructor),
                        .constructor = d.boss->constructor,
                        .places = Places::unit,
                        .points = {d.boss->at}});
    }
    for (std::size_t i = 0; i < d.gates.size(); ++i) {
        const game::GateRow& g = d.gates[i];
        const std::string name = indexed("gates", i);
        // One row holds all the posts of a gate. isPost lets placementFaults accept points that
        // lie on a wall, while the gate's extras below are ordinary props and get no such leave.
        rows.push_back({.name = name + " " + std::string(g.constructor),
                        .constructor = g.constructor,
                        .places = Places::prop,
                        .points = {g.points.begin(), g.points.end()},
                        .when = &g.when,
                        .isPost = true});
        addProps(rows, name + ".extras", g.extras);
    }
    addProps(rows, "keyItems", d.keyItems);
    addUnits(rows, "townspeople", d.townspeople);
    addProps(rows, "props", d.props);
    for (std::size_t i = 0; i < d.bundles.size(); ++i) {
        const game::BundleSpot& b = d.bundles[i];
        rows.push_back({.name = indexed("bundles", i) + " " + std::string(b.bundle),
                        .constructor = b.bundle,
                        .places = Places::sceneryOrProp,
                        .points = {b.points.begin(), b.points.end()},
                        .when = &b.when});
    }
    // Scattered things have no fixed points, so the place checks find nothing to look at in these
    // rows; the constructor name is what gets checked.
    for (std::size_t i = 0; i < d.scattered.size(); ++i) {
        rows.push_back(
            {.name = indexed("scattered", i) + " " + std::string(d.scattered[i].constructor),
             .constructor = d.scattered[i].constructor,
             .places = Places::anything});
    }
    addUnits(rows, "animals", d.animals);
    for (std::size_t i = 0; i < d.waves.size(); ++i) {
        const auto& units = d.waves[i].units;
        for (std::size_t j = 0; j < units.size(); ++j) {
            DefRow row{.name = indexed(indexed("waves", i) + ".units", j) + " " +
                               std::string(units[j].constructor),
                       .constructor = units[j].constructor,
                       .points = {units[j].from}};
            // A unit that moves from one place to another gives two points, and both are then
            // checked for lying on the map.
            if (units[j].to) row.points.push_back(*units[j].to);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// ---- The atlas

Atlas::Atlas(std::span<const ScreenDef* const> defs) : defs_(defs) {
    // The work goes in three passes over all the screens, and the order matters: first the grids,
    // then the walks on them, then the arrivals. An arrival can depend on where the hero walks on
    // the neighbouring screen he leaves, whichever stage number that one has. The posts are pushed
    // in gate order, so posts[g] belongs to gates[g] in all later checks.
    for (const ScreenDef* def : defs) {
        Screen s{.def = def, .grid = walkGridOf(*def)};
        for (const game::GateRow& g : def->gates) s.posts.push_back(game::gatePostOutlines(g));
        screens_.emplace(def->stage, std::move(s));
    }
    // Where the hero can stand touching each exit: from the places he arrives at by the middle of
    // the ways in (gates open), or anywhere beside it where nothing walls the feet.
    std::map<int, game::WalkGrid::Cells> walked;
    for (auto& [stage, s] : screens_) {
        std::vector<MapPoint> starts;
        for (const game::Arrival& a : game::arrivalsOn(*s.def, defs)) starts.push_back(a.at);
        walked.emplace(stage, s.grid.reach(starts));
    }
    for (auto& [stage, s] : screens_) {
        for (const ScreenDef* from : defs) {
            // Not null: `from` comes from the same definitions that the first pass entered by
            // their stage.
            const Screen* source = screen(from->stage);
            for (std::size_t i = 0; i < from->exits.size(); ++i) {
                const game::ExitRow& e = from->exits[i];
                if (e.toStage != stage) continue;
                Arrival a{
                    .from = "the way in by " + indexed("exits", i) + " of " + screenName(*from),
                    .fromStage = from->stage,
                    .fromExit = i};
                // Compares whether each is set, not the values. The other branch is thus left with
                // exactly one fixed coordinate and one that the hero brings with him.
                if (e.heroX.has_value() == e.heroY.has_value()) {
                    // Both set, or neither (a fault of the exit's own): one place.
                    a.points.push_back(game::entryPoint(e));
                } else {
                    // He keeps the coordinate along the exit that he touched it at.
                    auto touch = source->grid.touching(walked.at(from->stage), e.area);
                    // Falls back in steps: the places he can walk to, then any open place touching
                    // the exit, then the row's own entry point. The last step keeps the arrival
                    // from having no points at all, which arrivalRange could not print.
                    if (touch.empty()) touch = source->grid.touching(source->grid.open(), e.area);
                    if (touch.empty()) touch.push_back(game::entryPoint(e));
                    // The set drops repeats, as many touching places share a coordinate. With
                    // heroX 1250 and touches at (0, 300), (0, 310) and (5, 310), the kept values
                    // are 300 and 310, giving arrivals at (1250, 300) and (1250, 310).
                    std::set<double> kept;
                    for (const MapPoint& p : touch) kept.insert(e.heroX ? p.y : p.x);
                    for (double v : kept) {
                        a.points.push_back(e.heroX ? MapPoint{*e.heroX, v} : MapPoint{v, *e.heroY});
                    }
                }
                s.arrivals.push_back(std::move(a));
            }
        }
        // These starting places belong to no exit and set no fromStage. takenWhile begins its
        // search from the arrivals whose fromStage is 0.
        for (std::size_t i = 0; i < s.def->arrivals.size(); ++i) {
            s.arrivals.push_back({.from = indexed("arrivals", i), .points = {s.def->arrivals[i]}});
        }
    }
}

const Atlas::Screen* Atlas::screen(int stage) const {
    auto it = screens_.find(stage);
    return it == screens_.end() ? nullptr : &it->second;
}

// Tells whether the hero can come in by this arrival while the gates under the save test `when`
// still stand. It spreads from the starting places across the whole world until nothing new is
// reached. The result covers all screens at once, so it is kept under the text of the test and
// later questions with an equal test are only looked up.
bool Atlas::takenWhile(int stage, std::size_t arrival, const game::When& when) const {
    const std::string key = whenName(when);
    auto cached = taken_.find(key);
    if (cached == taken_.end()) {
        std::map<int, std::vector<bool>> taken;
        for (const auto& [n, s] : screens_) {
            std::vector<bool>& mine = taken[n];
            for (const Arrival& a : s.arrivals) mine.push_back(a.fromStage == 0);
        }
        // Repeats because a way in found late can open ground on a screen already passed in this
        // round. It ends because a flag is only ever turned from false to true, and a round that
        // turns none is the last.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [n, s] : screens_) {
                std::vector<MapPoint> starts;
                for (std::size_t i = 0; i < s.arrivals.size(); ++i) {
                    if (taken[n][i])
                        starts.insert(starts.end(), s.arrivals[i].points.begin(),
                                      s.arrivals[i].points.end());
                }
                // No way into this screen has been found so far; a later round comes back to it if
                // one turns up.
                if (starts.empty()) continue;
                std::vector<game::WallOutline> standing;
                for (std::size_t g = 0; g < s.def->gates.size(); ++g) {
                    // Gates with the same test stand together, on whichever screens they are.
                    // Gates with another test are taken as open, so the walk is as generous as it
                    // can be for this one test.
                    if (whenName(s.def->gates[g].when) != key) continue;
                    standing.insert(standing.end(), s.posts[g].begin(), s.posts[g].end());
                }
                const auto walk = s.grid.reach(starts, s.grid.openWithout(standing));
                for (std::size_t e = 0; e < s.def->exits.size(); ++e) {
                    const Screen* to = screen(s.def->exits[e].toStage);
                    if (!to || !s.grid.touches(walk, s.def->exits[e].area)) continue;
                    for (std::size_t i = 0; i < to->arrivals.size(); ++i) {
                        const Arrival& a = to->arrivals[i];
                        // Leaving by an exit marks the arrival made from that very exit, not other
                        // ways in from the same stage. Skipping those already marked keeps `grew`
                        // honest; without that the loop would not end.
                        if (a.fromStage != n || a.fromExit != e || taken[to->def->stage][i])
                            continue;
                        taken[to->def->stage][i] = true;
                        grew = true;
                    }
                }
            }
        }
        cached = taken_.emplace(key, std::move(taken)).first;
    }
    // A stage outside the world, or an arrival index past its list, answers false.
    auto it = cached->second.find(stage);
    return it != cached->second.end() && arrival < it->second.size() && it->second[arrival];
}

// ---- The checks

std::vector<std::string> constructorFaults(const ScreenDef& def) {
    Faults f(def);
    for (const DefRow& row : rowsOf(def)) {
        const Kind kind = game::resolveConstructor(row.constructor).kind;
        // Stops at this fault, since the kind of a name that was not found would only be reported
        // again as unfit below.
        if (kind == Kind::none) {
            f.add(row.name, "no constructor of that name in the constructor table");
            continue;
        }
        const bool fits =
            row.places == Places::anything || (row.places == Places::unit && kind == Kind::unit) ||
            (row.places == Places::prop && kind == Kind::prop) ||
            (row.places == Places::sceneryOrProp && (kind == Kind::bundle || kind == Kind::prop));
        if (!fits) {
            // Indexed by the number of the kind, so the texts have to stay in the order of
            // Constructor::Kind, with an entry for each value. "nothing" fills the place of
            // Kind::none, which has already been dealt with above.
            static constexpr const char* kKinds[] = {"nothing", "a unit", "a prop", "a bundle"};
            f.add(row.name, std::string("names ") + kKinds[static_cast<int>(kind)] +
                                ", not what the row places");
        }
    }
    // The move is spelled out because a member of a local object is not moved by a plain return;
    // it would be copied.
    return std::move(f.lines);
}

std::vector<std::string> saveKeyFaults(const ScreenDef& def) {
    Faults f(def);
    for (const DefRow& row : rowsOf(def)) {
        if (row.when) {
            for (const game::SaveFlag& flag : {row.when->first, row.when->second, row.when->third})
                checkFlag(f, row.name, flag);
        }
        if (!row.treasureKey.empty()) {
            // A chest's key names an entry of the treasure table, so it is held to the same rules
            // as a save test: present in a new game's record and a boolean.
            checkFlag(f, row.name, {"treasure", row.treasureKey});
        }
    }
    checkFlag(f, "word", {"whatStage", def.word});
    // A screen's word needs two flags in the whatStage table, the bare word and the word with
    // "map" before it. The joined string lives until this call returns, so checkFlag must not hold
    // on to the flag.
    checkFlag(f, "word", {"whatStage", "map" + std::string(def.word)});
    if (def.storyOnEntry) {
        const nlohmann::json* v = defaultValue("mapStage", def.storyOnEntry->counter);
        // A story counter is a number, not a flag, which is why it does not go through checkFlag.
        if (!v || !v->is_number()) {
            f.add("storyOnEntry", "moves mapStage." + std::string(def.storyOnEntry->counter) +
                                      ", which is no story counter of a new game's record");
        }
    }
    if (def.boss) {
        const std::string row = "boss " + std::string(def.boss->constructor);
        checkBossName(f, row, def.boss->key);
        checkBossName(f, row + " marker", def.boss->markerOnceBeaten);
        const std::string_view as = fightsAs(def.boss->constructor);
        // The constructor decides whom the hero fights, while the key decides whether the boss
        // stands there. If they differ, beating the one would not be recorded under the key that
        // places the other.
        if (as != def.boss->key) {
            f.add(row, "fights as " + (as.empty() ? std::string("no boss") : std::string(as)) +
                           ", but stands by the key " + std::string(def.boss->key));
        }
    }
    checkBossName(f, "level", def.level.baseUntilBeaten);
    checkBossName(f, "level", def.level.bloodMoonOnceBeaten);
    for (std::string_view b : def.bloodMoon.beaten) checkBossName(f, "bloodMoon", b);
    return std::move(f.lines);
}

std::vector<std::string> bossOnOneScreenFaults(std::span<const ScreenDef* const> defs) {
    std::vector<std::string> out;
    std::map<std::string_view, const ScreenDef*> first;
    for (const ScreenDef* d : defs) {
        if (!d->boss) continue;
        // emplace leaves the first screen in place when the key is taken. With a boss on three
        // screens, the second and the third are each reported against the first.
        auto [it, fresh] = first.emplace(d->boss->key, d);
        if (!fresh) {
            out.push_back(screenName(*d) + ", boss " + std::string(d->boss->constructor) + ": " +
                          std::string(d->boss->key) + " stands on " + screenName(*it->second) +
                          " too");
        }
    }
    return out;
}

std::vector<std::string> worldGraphFaults(const ScreenDef& def, const Atlas& atlas) {
    Faults f(def);
    for (std::size_t i = 0; i < def.exits.size(); ++i) {
        const game::ExitRow& e = def.exits[i];
        const std::string row = indexed("exits", i) + " to " + std::to_string(e.toStage);
        const Atlas::Screen* to = atlas.screen(e.toStage);
        if (!to) {
            f.add(row, "leads to no screen of the world");
            continue;
        }
        const auto& back = to->def->exits;
        // Any exit that leads back will do; whether it lies near the place of arrival is not
        // looked at.
        if (std::none_of(back.begin(), back.end(),
                         [&](const game::ExitRow& b) { return b.toStage == def.stage; })) {
            f.add(row, "leads to " + screenName(*to->def) + ", which has no exit back");
        }
        if (!e.heroX && !e.heroY) f.add(row, "sets neither of the hero's coordinates");
        // Checked one axis at a time: an exit that sets the hero's x and keeps his y must do the
        // same for the robot.
        if (e.heroX.has_value() != e.robotX.has_value() ||
            e.heroY.has_value() != e.robotY.has_value()) {
            f.add(row, "sets other coordinates of the robot than of the hero");
        }
    }
    return std::move(f.lines);
}

std::vector<std::string> exitReachFaults(const ScreenDef& def, const Atlas& atlas) {
    Faults f(def);
    const Atlas::Screen* s = atlas.screen(def.stage);
    if (!s) return {screenName(def) + ": not in the world"};
    std::vector<game::WalkGrid::Cells> walks;
    // One walk per arrival, in the same order, so that walks[a] can be named by arrivals[a].
    // Walking from all arrivals together would hide an exit that is cut off from just one of them.
    for (const Atlas::Arrival& a : s->arrivals) walks.push_back(s->grid.reach(a.points));
    for (std::size_t i = 0; i < def.exits.size(); ++i) {
        const game::ExitRow& e = def.exits[i];
        const std::string row = indexed("exits", i) + " to " + std::to_string(e.toStage);
        // Asked before the walks: an exit no open place touches would otherwise be reported again
        // for each arrival.
        if (!s->grid.touches(s->grid.open(), e.area)) {
            f.add(row, "lies inside a wall: nowhere do the feet touch it");
            continue;
        }
        for (std::size_t a = 0; a < walks.size(); ++a) {
            if (!s->grid.touches(walks[a], e.area)) {
                f.add(row, "cannot be reached arriving by " + s->arrivals[a].from);
            }
        }
    }
    return std::move(f.lines);
}

std::vector<std::string> placementFaults(const ScreenDef& def, const Atlas& atlas) {
    Faults f(def);
    const Atlas::Screen* s = atlas.screen(def.stage);
    if (!s) return {screenName(def) + ": not in the world"};
    const auto& walls = s->grid.walls();
    // Things placed are tested as points, at distance 0. The arrivals below need kHeroFeet of room
    // instead, because the hero's feet take up space.
    auto inWall = [&](const MapPoint& p) { return game::wallDistance(walls, p.x, p.y) == 0; };

    for (std::size_t ai = 0; ai < s->arrivals.size(); ++ai) {
        const Atlas::Arrival& a = s->arrivals[ai];
        const std::string row = "arrival by " + a.from;
        const std::string range = arrivalRange(a.points);
        // Counts over all points of the arrival, so that a long edge gives one line such as "2 of
        // 5 places (50, 300..340) put the feet in a wall" rather than a line per point.
        int outside = 0, walled = 0;
        std::vector<int> onPosts(def.gates.size());
        std::set<std::size_t> onExits;
        for (const MapPoint& p : a.points) {
            if (!insideMap(def, p)) {
                ++outside;
                continue;
            }
            walled += game::wallDistance(walls, p.x, p.y) < game::kHeroFeet;
            for (std::size_t g = 0; g < s->posts.size(); ++g) {
                onPosts[g] += game::wallDistance(s->posts[g], p.x, p.y) < game::kHeroFeet;
            }
            for (std::size_t e = 0; e < def.exits.size(); ++e) {
                // A set, so an exit that several of the points lie near is reported once.
                if (game::nearRect(def.exits[e].area, p.x, p.y, kExitClearance)) onExits.insert(e);
            }
        }
        const std::string of = " of " + std::to_string(a.points.size()) + " places " + range;
        if (outside) f.add(row, std::to_string(outside) + of + " lie outside the map");
        if (walled) f.add(row, std::to_string(walled) + of + " put the feet in a wall");
        for (std::size_t g = 0; g < onPosts.size(); ++g) {
            // Posts matter where he can come in while they stand.
            if (onPosts[g] && atlas.takenWhile(def.stage, ai, def.gates[g].when)) {
                f.add(row, std::to_string(onPosts[g]) + of + " put the feet in the posts of " +
                               indexed("gates", g));
            }
        }
        for (std::size_t e : onExits) {
            f.add(row, range + " lies on " + indexed("exits", e) + ", which would take him on");
        }
    }

    if (def.campfire) {
        if (!insideMap(def, *def.campfire)) {
            f.add("campfire", at(*def.campfire) + " lies outside the map");
        } else if (inWall(*def.campfire)) {
            f.add("campfire", at(*def.campfire) + " lies inside a wall");
        }
    }
    // Scenery may stand on a painted wall; so may a post's point, the foot of an image whose body
    // stands above it (on the wall that closes the way beneath it): the seal check walks the body.
    for (const DefRow& row : rowsOf(def)) {
        // Units, props and wave rows have to stand clear of the walls, but all rows alike have to
        // lie on the map.
        const bool mayStandOnAWall = row.places == Places::sceneryOrProp || row.isPost;
        for (const MapPoint& p : row.points) {
            if (!insideMap(def, p)) {
                f.add(row.name, at(p) + " lies outside the map");
            } else if (!mayStandOnAWall && inWall(p)) {
                f.add(row.name, at(p) + " stands inside a wall");
            }
        }
    }
    return std::move(f.lines);
}

// Closes one gate at a time, with the others open, and compares two walks from each arrival: one
// without the posts and one with them. The gate holds if the second walk loses an exit or enough
// ground.
std::vector<std::string> gateSealFaults(const ScreenDef& def, const Atlas& atlas) {
    Faults f(def);
    const Atlas::Screen* s = atlas.screen(def.stage);
    if (!s) return {screenName(def) + ": not in the world"};
    const game::WalkGrid& grid = s->grid;
    const game::WalkGrid::Cells& open = grid.open();
    for (std::size_t g = 0; g < def.gates.size(); ++g) {
        const game::GateRow& gate = def.gates[g];
        const std::string row = indexed("gates", g) + " " + std::string(gate.constructor) + " (" +
                                std::string(game::nameIn(game::kLockFunctionNames, gate.lock)) +
                                ")";
        // Without a body there is nothing to close the way, and the comparison below would find no
        // walk that meets the posts and blame the gate's place instead.
        if (s->posts[g].empty()) {
            f.add(row, "has no posts with a body");
            continue;
        }
        const game::WalkGrid::Cells closed = grid.openWithout(s->posts[g]);
        bool met = false;
        for (const Atlas::Arrival& a : s->arrivals) {
            const game::WalkGrid::Cells walk = grid.reach(a.points, open);
            bool meets = false;
            // The walk meets the posts when it covers a cell that they take away. An arrival whose
            // walk does not come to them says nothing about the seal and is skipped.
            for (std::size_t i = 0; i < walk.size() && !meets; ++i) meets = walk[i] && !closed[i];
            if (!meets) continue;
            met = true;
            const game::WalkGrid::Cells shut = grid.reach(a.points, closed);
            int cut = 0;
            // Cells under the posts themselves are left out, as `closed` lacks them. If the open
            // walk has 500 cells, the posts cover 12 of them and the shut walk keeps 470, the cut
            // is 18: below 36, so a fault unless an exit was lost too.
            for (std::size_t i = 0; i < walk.size(); ++i) cut += walk[i] && closed[i] && !shut[i];
            bool exitCut = false;
            for (const game::ExitRow& e : def.exits) {
                // An exit counts as cut only if the open walk touched it; one that was out of
                // reach anyway is the matter of exitReachFaults.
                exitCut = exitCut || (grid.touches(walk, e.area) && !grid.touches(shut, e.area));
            }
            if (!exitCut && cut < kLeastCutOff) {
                f.add(row, "does not seal: arriving by " + a.from +
                               ", the hero walks past its posts standing (they cut off " +
                               std::to_string(cut) + " cells and no exit)");
            }
        }
        if (!met) f.add(row, "stands where no way in walks up to its posts");
    }
    return std::move(f.lines);
}

// Drops the faults that a quirk excuses and adds a line for each quirk that excused none, so the
// list cannot outlive the faults. Pass quirks together with the faults of the checks they belong
// to: a quirk whose check was not run would be reported as gone.
std::vector<std::string> withoutQuirks(std::vector<std::string> faults,
                                       std::span<const ScreenDef* const> defs,
                                       std::span<const KnownQuirk> quirks) {
    std::vector<std::string> out;
    std::vector<bool> used(quirks.size());
    auto prefixOf = [&](const KnownQuirk& q) {
        for (const ScreenDef* d : defs) {
            if (d->stage == q.stage) return screenName(*d) + ", " + std::string(q.row);
        }
        // For a stage not among the definitions the prefix is just its number. The space after it
        // keeps "stage 1 " from matching "stage 15".
        return std::string("stage ") + std::to_string(q.stage) + " ";
    };
    for (std::string& line : faults) {
        bool excused = false;
        for (std::size_t i = 0; i < quirks.size(); ++i) {
            // Matches by the start of the line, so a quirk's row may be shortened and one quirk
            // may excuse several faults of its row. The loop goes on after a match so that all
            // quirks that fit are marked as used.
            if (line.starts_with(prefixOf(quirks[i]))) excused = used[i] = true;
        }
        if (!excused) out.push_back(std::move(line));
    }
    for (std::size_t i = 0; i < quirks.size(); ++i) {
        if (!used[i]) {
            out.push_back(prefixOf(quirks[i]) + ": listed as a known quirk (" +
                          std::string(quirks[i].reason) + "), but the fault is gone");
        }
    }
    return out;
}

}  // namespace screens_test
