/*
 * Reads the running game's lists and layers, the save folder and the scenario table for the bot.
 * The lookups walk the screen's object lists or the world layer afresh on each call, pass over
 * what is removed, dead or taken, and hand back shared pointers that keep the object alive while
 * the caller holds them. props is the common source for nearestProp, obstacles and obstaclesKey,
 * and boss picks from foes, so a change to either filter reaches those too.
 */
#include "bot_world.hpp"

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/core/unit_type.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/props/map_prop.hpp"
#include "platform/display/group.hpp"

namespace bot {
namespace {

double dist(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

// Gives nothing for an object that is gone, removed or of another record type. The pointer
// returned points at the record but shares ownership of the display object.
template <class T>
std::shared_ptr<T> lockAs(const platform::ObjRef& ref) {
    auto obj = ref.lock();
    if (!obj || obj->isRemoved()) return nullptr;
    auto* rec = game::recordAs<T>(obj.get());
    if (!rec) return nullptr;
    return std::shared_ptr<T>(obj, rec);
}

}  // namespace

// Compares whole names: in "rock|tree", "tree" matches on the second round and "tre" never does.
// An empty list matches nothing.
bool namedIn(std::string_view name, std::string_view names) {
    while (!names.empty()) {
        const std::size_t bar = names.find('|');
        if (names.substr(0, bar) == name) return true;
        if (bar == std::string_view::npos) break;
        names.remove_prefix(bar + 1);
    }
    return false;
}

// Depth first, a parent before its children. A hidden or removed group ends the search below it,
// so a visible child inside it is not found.
platform::DisplayObject* findNamed(platform::DisplayObject& root, std::string_view name) {
    if (root.isRemoved() || !root.isVisible) return nullptr;
    if (root.debugName == name) return &root;
    if (auto* group = dynamic_cast<platform::Group*>(&root)) {
        for (const auto& child : group->children()) {
            if (auto* found = findNamed(*child, name)) return found;
        }
    }
    return nullptr;
}

platform::Point contentCentre(platform::DisplayObject& obj) {
    // The object's own origin is taken as its centre.
    return obj.localToContent(0, 0);
}

std::vector<std::shared_ptr<game::EnemyUnit>> foes(game::World& w) {
    std::vector<std::shared_ptr<game::EnemyUnit>> out;
    for (const auto& ref : w.screen.enemyList) {
        auto u = ref.lock();
        if (!u || u->isRemoved() || u->isDead || u->isFriendly || !u->hasHealthBar) continue;
        out.push_back(u);
    }
    return out;
}

// Being picked from foes, a boss that is friendly or has no health bar is not found.
std::shared_ptr<game::EnemyUnit> boss(game::World& w, std::string_view key) {
    for (auto& u : foes(w)) {
        if (u->isBoss && game::unitTypeName(u->type) == key) return u;
    }
    return nullptr;
}

std::shared_ptr<game::EnemyUnit> townsperson(game::World& w, std::string_view type) {
    // Townspeople and animals leave the enemy list at the first frame: they are found where they
    // stand, in the world layer.
    platform::Group* layer = w.layer(&game::Layers::worldLayer);
    if (!layer) return nullptr;
    for (const auto& child : layer->children()) {
        auto* u = game::recordAs<game::EnemyUnit>(child.get());
        if (!u || u->isRemoved() || u->isDead) continue;
        if (game::unitTypeName(u->type) == type) return std::shared_ptr<game::EnemyUnit>(child, u);
    }
    return nullptr;
}

// The list holds loot as well as props; lockAs sorts out the other records.
std::vector<std::shared_ptr<game::MapProp>> props(game::World& w) {
    std::vector<std::shared_ptr<game::MapProp>> out;
    for (const auto& ref : w.screen.mapObjectList) {
        auto p = lockAs<game::MapProp>(ref);
        if (p && !p->isDead) out.push_back(std::move(p));
    }
    return out;
}

// Measures to the prop's own position, not to propCentre; of two equally near, the earlier in the
// list wins.
std::shared_ptr<game::MapProp> nearestProp(game::World& w, std::string_view constructors, double x,
                                           double y) {
    std::shared_ptr<game::MapProp> best;
    double bestD = 1e18;
    for (auto& p : props(w)) {
        if (!namedIn(p->debugName, constructors)) continue;
        const double d = dist(p->x, p->y, x, y);
        if (d < bestD) bestD = d, best = p;
    }
    return best;
}

game::MapPoint propCentre(const game::MapProp& prop) {
    const game::PropRow* row = game::propRow(prop.debugName);
    if (!row) return {prop.x, prop.y};
    const double ax = row->anchorFirst ? row->anchorX : 0.5;
    const double ay = row->anchorFirst ? row->anchorY : 0.5;
    // Shifts from the anchor to the middle: with anchorY 1 and height 80 the centre is at y - 40.
    // An anchor of 0.5 leaves the position as it is.
    return {prop.x + (0.5 - ax) * row->width, prop.y + (0.5 - ay) * row->height};
}

std::vector<game::WallOutline> obstacles(game::World& w, const game::MapProp* except) {
    std::vector<game::WallOutline> out;
    for (auto& p : props(w)) {
        if (p.get() == except) continue;
        const game::PropRow* row = game::propRow(p->debugName);
        if (!row) continue;
        for (auto& o : game::propBodyOutlines(*row, {p->x - row->offsetX, p->y})) {
            out.push_back(std::move(o));
        }
    }
    // Townspeople stand where they were placed, their feet as solid as a post.
    if (platform::Group* layer = w.layer(&game::Layers::worldLayer)) {
        constexpr double kHalfWidth = 10, kHalfHeight = 8;
        for (const auto& child : layer->children()) {
            auto* u = game::recordAs<game::EnemyUnit>(child.get());
            // Units of another kind are left out, so that fighters do not close cells on the way.
            if (!u || u->isRemoved() || u->isDead || u->kind != game::UnitKind::none) continue;
            game::WallOutline box;
            // The corners run around the box, and the box below repeats their extent: a unit at
            // (100, 200) fills 90 to 110 by 192 to 208.
            box.corners = {{u->x - kHalfWidth, u->y - kHalfHeight},
                           {u->x + kHalfWidth, u->y - kHalfHeight},
                           {u->x + kHalfWidth, u->y + kHalfHeight},
                           {u->x - kHalfWidth, u->y + kHalfHeight}};
            box.box = {u->x - kHalfWidth, u->y - kHalfHeight, u->x + kHalfWidth,
                       u->y + kHalfHeight};
            out.push_back(std::move(box));
        }
    }
    return out;
}

std::size_t obstaclesKey(game::World& w) {
    std::size_t key = 0;
    for (auto& p : props(w)) {
        // Props without a row give no outline in obstacles, so they must not change the key
        // either.
        if (!game::propRow(p->debugName)) continue;
        // Rounding hides shifts too small to matter, and x and y share one number: (10, 20) gives
        // 40980. The factor 31 makes the order of the list count too.
        key = key * 31 + std::hash<long>()(std::lround(p->x) * 4096 + std::lround(p->y));
    }
    return key;
}

// Takes the first match in list order, not the nearest.
std::shared_ptr<game::LootPickup> lootLying(game::World& w, std::string_view key) {
    for (const auto& ref : w.screen.mapObjectList) {
        auto l = lockAs<game::LootPickup>(ref);
        if (l && !l->isLooted && l->lootItem.name == key) return l;
    }
    return nullptr;
}

std::shared_ptr<game::LootPickup> nearestLoot(game::World& w, double x, double y, double within) {
    std::shared_ptr<game::LootPickup> best;
    // Starting from `within` makes it the limit as well: an item exactly that far away is not
    // taken.
    double bestD = within;
    for (const auto& ref : w.screen.mapObjectList) {
        auto l = lockAs<game::LootPickup>(ref);
        if (!l || l->isLooted) continue;
        const double d = dist(l->x, l->y, x, y);
        if (d < bestD) bestD = d, best = l;
    }
    return best;
}

SavedGame readSave(const std::filesystem::path& dataDir, int slot) {
    SavedGame out;
    const auto path = dataDir / game::saveFileName(slot);
    std::ifstream in(path, std::ios::binary);
    if (!in) return out;
    std::stringstream text;
    text << in.rdbuf();
    // Says that the file could be opened, not that its text decoded well; without a file the save
    // stays at its defaults.
    out.present = true;
    out.save = game::decodeSave(text.str(), path.string());
    return out;
}

ScenarioNames::ScenarioNames() {
    std::ifstream in(game::ScenarioTable::defaultPath());
    // Parses without exceptions: a missing or broken table leaves the list empty, and lookUp then
    // finds no name.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("scenarios")) return;
    for (const auto& [name, lines] : doc["scenarios"].items()) {
        if (lines.is_array() && !lines.empty() && lines[0].contains("text")) {
            firstLines_.push_back({name, lines[0]["text"].get<std::string>()});
        }
    }
}

// Gives the names of all scenarios whose first line begins with `shown`, joined by " or ". While
// "He" is typed, "Hello" and "Help" both match; at "Hell" one is left.
std::string ScenarioNames::lookUp(std::string_view shown) const {
    // An empty text begins every line and would match them all.
    if (shown.empty()) return {};
    std::string found;
    for (const auto& [name, text] : firstLines_) {
        if (text.rfind(shown, 0) != 0) continue;
        if (!found.empty()) found += " or ";
        found += name;
    }
    return found;
}

}  // namespace bot
