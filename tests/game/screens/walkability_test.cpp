#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "game/screens/screen_geometry.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/world_graph.hpp"

// Every screen can be crossed: from wherever the hero arrives he can walk to every exit, around
// the screen's static walls (the painted walls of its module once that loads, its rectangles and
// wall boxes otherwise; gates open), and nothing the screen places stands inside a wall.
namespace {

using game::ScreenDef;

constexpr double kFeet = 7;  // the radius of the hero's feet circle
constexpr double kCell = 5;

class Walk {
  public:
    explicit Walk(const ScreenDef& def)
        : walls_(game::wallOutlines(
              def, game::moduleWalls(std::filesystem::path(GLOAM_SOURCE_DIR) / "data", def))),
          cols_(static_cast<int>(def.width / kCell)),
          rows_(static_cast<int>(def.height / kCell)),
          open_(static_cast<std::size_t>(cols_ * rows_)) {
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                const double x = (c + 0.5) * kCell, y = (r + 0.5) * kCell;
                open_[index(c, r)] = game::wallDistance(walls_, x, y) >= kFeet;
            }
        }
    }

    bool standsFree(const game::MapPoint& p, double radius) const {
        return game::wallDistance(walls_, p.x, p.y) >= radius;
    }
    bool insideAWall(const game::MapPoint& p) const {
        return game::wallDistance(walls_, p.x, p.y) == 0;
    }
    // Some part of the rectangle is not covered by a wall.
    bool partlyOpen(const game::MapRect& r) const {
        for (double y = r.y; y <= r.y + r.height; y += 1) {
            for (double x = r.x; x <= r.x + r.width; x += 1) {
                if (!insideAWall({x, y})) return true;
            }
        }
        return false;
    }

    // The cells the hero's feet can reach from `from`, never cutting a corner.
    std::vector<char> reach(const game::MapPoint& from) const {
        std::vector<char> seen(open_.size());
        const int c0 = static_cast<int>(from.x / kCell), r0 = static_cast<int>(from.y / kCell);
        std::deque<std::pair<int, int>> todo;
        // The arrival's own cell, or the nearest open one beside it (the feet stand free there).
        for (int dr = -2; dr <= 2 && todo.empty(); ++dr) {
            for (int dc = -2; dc <= 2; ++dc) {
                if (isOpen(c0 + dc, r0 + dr)) {
                    todo.push_back({c0 + dc, r0 + dr});
                    seen[index(c0 + dc, r0 + dr)] = 1;
                    break;
                }
            }
        }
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

    // Some reached cell puts the feet against the exit's rectangle.
    bool touches(const std::vector<char>& seen, const game::MapRect& exit) const {
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                if (seen[index(c, r)] &&
                    game::nearRect(exit, (c + 0.5) * kCell, (r + 0.5) * kCell, kFeet + 1)) {
                    return true;
                }
            }
        }
        return false;
    }

  private:
    std::size_t index(int c, int r) const { return static_cast<std::size_t>(r * cols_ + c); }
    bool isOpen(int c, int r) const {
        return c >= 0 && r >= 0 && c < cols_ && r < rows_ && open_[index(c, r)];
    }

    std::vector<game::WallOutline> walls_;
    int cols_, rows_;
    std::vector<char> open_;
};

std::string where(const game::MapPoint& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

TEST(Walkability, FromEveryArrivalTheHeroReachesEveryExit) {
    for (const ScreenDef* def : game::screenDefs()) {
        SCOPED_TRACE(std::string(def->mapName) + " (" + std::to_string(def->stage) + ")");
        const Walk walk(*def);
        for (const game::ExitRow& exit : def->exits) {
            EXPECT_TRUE(walk.partlyOpen(exit.area))
                << "the exit to " << exit.toStage << " lies inside a wall";
        }
        for (const game::Arrival& a : game::arrivalsOn(*def, game::screenDefs())) {
            EXPECT_TRUE(walk.standsFree(a.at, kFeet))
                << "the arrival " << where(a.at) << " from " << a.fromStage << " is in a wall";
            const std::vector<char> seen = walk.reach(a.at);
            for (const game::ExitRow& exit : def->exits) {
                EXPECT_TRUE(walk.touches(seen, exit.area))
                    << "from " << where(a.at) << " (arriving from " << a.fromStage
                    << ") the exit to " << exit.toStage << " cannot be reached";
            }
        }
    }
}

TEST(Walkability, NothingAScreenPlacesStandsInsideAWall) {
    for (const ScreenDef* def : game::screenDefs()) {
        SCOPED_TRACE(std::string(def->mapName) + " (" + std::to_string(def->stage) + ")");
        const Walk walk(*def);
        auto expectOpen = [&](const game::MapPoint& p, std::string_view what) {
            EXPECT_FALSE(walk.insideAWall(p)) << what << " at " << where(p);
        };
        if (def->campfire) expectOpen(*def->campfire, "the campfire");
        if (def->boss) expectOpen(def->boss->at, def->boss->constructor);
        for (const game::GateRow& g : def->gates) {
            for (const game::MapPoint& p : g.points) expectOpen(p, g.constructor);
        }
        for (auto rows : {def->bloodMoonGuards, def->enemies, def->townspeople, def->animals}) {
            for (const game::UnitSpot& u : rows) expectOpen(u.at, u.constructor);
        }
        for (auto rows : {def->keyItems, def->props}) {
            for (const game::PropSpot& p : rows) expectOpen(p.at, p.constructor);
        }
        for (const game::CampRow& c : def->camps) {
            expectOpen(c.tent.at, c.tent.constructor);
            if (!c.chest.constructor.empty()) expectOpen(c.chest.at, c.chest.constructor);
            for (const game::UnitSpot& u : c.guards) expectOpen(u.at, u.constructor);
        }
        for (const game::WaveRow& wave : def->waves) {
            for (const game::WaveUnit& u : wave.units) {
                expectOpen(u.from, u.constructor);
                if (u.to) expectOpen(*u.to, u.constructor);
            }
        }
    }
}

}  // namespace
