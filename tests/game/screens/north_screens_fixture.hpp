#pragma once
// The Warlock's and the Guardian's screens, entered as a player would: what stands on them, where
// the hero can walk among everything their build placed, and the hero's own blows.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/loot.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/screens/screens_fixture.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics_world.hpp"

namespace screens_test {

// Where the hero can walk on the screen as it stands now: around its painted walls and every
// solid body at rest on it (scenery, tents, chests, posts and rocks), on a 5-unit grid of the
// places his feet circle fits, never cutting a corner.
class Ground {
  public:
    static constexpr double kFeet = 7, kCell = 5;

    explicit Ground(game::World& w) : def_(*w.screen.def) {
        walls_ = game::wallOutlines(
            def_, game::moduleWalls(std::filesystem::path(GLOAM_SOURCE_DIR) / "data", def_));
        for (auto* layer : {w.layer(&game::Layers::groundLayer), w.layer(&game::Layers::worldLayer),
                            w.layer(&game::Layers::main2Group)}) {
            if (layer) addBodies(*layer);
        }
        cols_ = static_cast<int>(def_.width / kCell);
        rows_ = static_cast<int>(def_.height / kCell);
        open_.resize(static_cast<std::size_t>(cols_ * rows_));
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                open_[index(c, r)] =
                    game::wallDistance(walls_, (c + 0.5) * kCell, (r + 0.5) * kCell) >= kFeet;
            }
        }
    }

    // The cells reached from `from` (or the nearest open cell beside it).
    std::vector<char> reach(game::MapPoint from) const {
        std::vector<char> seen(open_.size());
        std::deque<std::pair<int, int>> todo;
        const int c0 = static_cast<int>(from.x / kCell), r0 = static_cast<int>(from.y / kCell);
        for (int d = 0; d <= 3 && todo.empty(); ++d) {
            for (int dr = -d; dr <= d && todo.empty(); ++dr) {
                for (int dc = -d; dc <= d && todo.empty(); ++dc) {
                    if (isOpen(c0 + dc, r0 + dr)) todo.push_back({c0 + dc, r0 + dr});
                }
            }
        }
        for (auto [c, r] : todo) seen[index(c, r)] = 1;
        while (!todo.empty()) {
            auto [c, r] = todo.front();
            todo.pop_front();
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    if ((dr == 0 && dc == 0) || !isOpen(c + dc, r + dr)) continue;
                    if (dr != 0 && dc != 0 && (!isOpen(c + dc, r) || !isOpen(c, r + dr))) continue;
                    if (seen[index(c + dc, r + dr)]) continue;
                    seen[index(c + dc, r + dr)] = 1;
                    todo.push_back({c + dc, r + dr});
                }
            }
        }
        return seen;
    }

    // Some reached cell lies within `margin` of the rectangle (an exit: the feet touch it).
    bool touches(const std::vector<char>& seen, const game::MapRect& r,
                 double margin = kFeet + 1) const {
        for (int row = 0; row < rows_; ++row) {
            for (int c = 0; c < cols_; ++c) {
                if (seen[index(c, row)] &&
                    game::nearRect(r, (c + 0.5) * kCell, (row + 0.5) * kCell, margin)) {
                    return true;
                }
            }
        }
        return false;
    }
    // Some reached cell lies within `margin` of the point (a thing the hero goes up to).
    bool near(const std::vector<char>& seen, game::MapPoint p, double margin = 30) const {
        return touches(seen, {p.x, p.y, 0, 0}, margin);
    }

    // The reached cell nearest to `p`, where the hero comes closest to it.
    game::MapPoint nearest(const std::vector<char>& seen, game::MapPoint p) const {
        game::MapPoint best{};
        double bestDistance = std::numeric_limits<double>::infinity();
        for (int row = 0; row < rows_; ++row) {
            for (int c = 0; c < cols_; ++c) {
                const game::MapPoint at{(c + 0.5) * kCell, (row + 0.5) * kCell};
                const double d = std::hypot(at.x - p.x, at.y - p.y);
                if (seen[index(c, row)] && d < bestDistance) {
                    best = at;
                    bestDistance = d;
                }
            }
        }
        return best;
    }

  private:
    std::size_t index(int c, int r) const { return static_cast<std::size_t>(r * cols_ + c); }
    bool isOpen(int c, int r) const {
        return c >= 0 && r >= 0 && c < cols_ && r < rows_ && open_[index(c, r)];
    }

    // Every solid element of a static body under `group`, but the roof and the wall boxes (its
    // walls are the painted ones) and the exits (the hero walks into them).
    void addBodies(platform::Group& group) {
        for (const auto& child : group.children()) {
            if (child->isRemoved()) continue;
            if (child->kind() == platform::ObjectKind::Group) {
                addBodies(static_cast<platform::Group&>(*child));
                continue;
            }
            if (child->debugName == "roof" || child->debugName == "wallBox") continue;
            if (std::dynamic_pointer_cast<game::MapExit>(child)) continue;
            auto& physics = platform::physics();
            if (!physics.hasBody(*child) ||
                physics.bodyType(*child) != platform::BodyType::Static) {
                continue;
            }
            for (int n = 1; n <= static_cast<int>(physics.elementCount(*child)); ++n) {
                auto el = physics.element(*child, n);
                if (el && el->made && !el->effectiveSensor) addElement(*child, *el);
            }
        }
    }
    void addElement(const platform::DisplayObject& obj, const platform::ElementInfo& el) {
        std::vector<platform::Point> local = el.vertices;
        if (el.shape == platform::FixtureShape::Circle) {
            for (int i = 0; i < 12; ++i) {
                const double a = 2 * std::numbers::pi * i / 12;
                local.push_back({el.x + el.radius * std::cos(a), el.y + el.radius * std::sin(a)});
            }
        }
        const double turn = obj.rotation * std::numbers::pi / 180;
        game::WallOutline outline;
        for (const platform::Point& p : local) {
            const platform::Point at{obj.x + p.x * std::cos(turn) - p.y * std::sin(turn),
                                     obj.y + p.x * std::sin(turn) + p.y * std::cos(turn)};
            outline.corners.push_back(at);
            outline.box.add(at.x, at.y);
        }
        if (outline.corners.size() >= 3) walls_.push_back(std::move(outline));
    }

    const game::ScreenDef& def_;
    std::vector<game::WallOutline> walls_;
    int cols_ = 0, rows_ = 0;
    std::vector<char> open_;
};

// The rectangle of the built screen's exit to `stage`.
inline game::MapRect exitTo(const game::World& w, int stage) {
    for (const game::ExitRow& e : w.screen.def->exits) {
        if (e.toStage == stage) return e.area;
    }
    ADD_FAILURE() << "no exit to " << stage;
    return {};
}

class NorthScreensTest : public ScreensTest {
  protected:
    void TearDown() override { platform::rng().seed(1); }

    // Enters the game's own screen of `stage` with the hero standing at `at`.
    void enter(int stage, game::MapPoint at, game::GameData r = record()) {
        r.set("hero", "x", at.x);
        r.set("hero", "y", at.y);
        enterGameScreen(*this, stage, std::move(r));
    }
    // Builds the screen again as a rest does: saved, left and entered anew.
    void rebuild() {
        game::reloadCurrentStage(w());
        untilBack();
    }

    // How many units of each type stand, townspeople and animals included.
    std::map<std::string, int> census() {
        std::map<std::string, int> n;
        for (const auto& child : w().layer(&game::Layers::worldLayer)->children()) {
            auto u = std::dynamic_pointer_cast<game::EnemyUnit>(child);
            if (u && !u->isRemoved()) ++n[std::string(game::unitTypeName(u->type))];
        }
        return n;
    }
    std::size_t posts(game::AreaLock lock) {
        std::size_t n = 0;
        for (const auto& ref : w().screen.blockerList(lock)) {
            auto p = ref.lock();
            n += p && !p->isRemoved();
        }
        return n;
    }
    bool lockDefined(game::AreaLock lock) { return static_cast<bool>(w().screen.lockSlot(lock)); }
    std::size_t count(std::string_view constructor) { return propsNamed(constructor).size(); }
    std::shared_ptr<game::EnemyUnit> boss() {
        for (const auto& ref : w().screen.enemyList) {
            if (auto u = ref.lock(); u && u->isBoss && !u->isRemoved()) return u;
        }
        return nullptr;
    }
    bool saved(const char* table, const char* key) {
        auto r = savedRecord();
        return r && (*r)[table][key].get<bool>();
    }
    std::shared_ptr<game::LootPickup> lying(const std::string& key) {
        for (const auto& child : w().layer(&game::Layers::worldLayer)->children()) {
            auto* item = game::recordAs<game::LootPickup>(child.get());
            if (item && !item->isRemoved() && item->lootItem.name == key) {
                return std::static_pointer_cast<game::LootPickup>(child);
            }
        }
        return nullptr;
    }
    // The hero steps onto an item lying on the map; it comes to him and is his.
    void walkOnto(const platform::DisplayObject& item) {
        hero().x = item.x;
        hero().y = item.y + 5;
        h.advanceMs(1500);
    }

    // One blow of the hero's sword at `target`: he steps to where his swing reaches it (27 to
    // its left, or to its right swinging left), swings, and the blow and what it starts take
    // their time.
    void strike(const platform::DisplayObject& target, double dy = 4, bool fromTheLeft = true) {
        hero().x = target.x + (fromTheLeft ? -27 : 27);
        hero().y = target.y + dy;
        hero().direction = fromTheLeft ? game::Direction::right : game::Direction::left;
        hero().stamina = 100;
        hero().health = hero().maxHealth;
        h.step(2);
        h.press("a");
        h.advanceMs(450);
    }
};

}  // namespace screens_test
