#pragma once
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "game/records/world.hpp"
#include "game/screens/map_exit.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/screens/walk_grid.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/display_object.hpp"
#include "platform/physics/physics_world.hpp"

namespace screens_test {

// Some cell of `seen` lies within `reach` of the point (a sword's or a talk's length).
inline bool comesNear(const game::WalkGrid& grid, const game::WalkGrid::Cells& seen,
                      const game::MapPoint& p, double reach) {
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            const game::MapPoint m = grid.centre(c, r);
            if (seen[grid.index(c, r)] && std::hypot(m.x - p.x, m.y - p.y) <= reach) return true;
        }
    }
    return false;
}

// The screen's walking ground as it is built now, rather than as its rows say: every static solid
// element of every active body in the world's layers stands in the hero's way (props, gate posts,
// rocks, burning lava, a boss that stands like a wall), the exits excepted, which are where he
// wants to go. Dynamic bodies (units, the blue fire) move out of his way and do not count. The
// walls are the roof's and the wall boxes' bodies, or the screen's painted walls in their place.
// A snapshot: take a new one after a gate opens or closes.
class BuiltWalk {
  public:
    enum class Walls { bodies, painted };

    explicit BuiltWalk(game::World& w, Walls walls = Walls::bodies)
        : grid_(*w.screen.def, solidsOf(w, walls)) {}

    // The cells the hero's feet reach from `from`.
    game::WalkGrid::Cells reach(const game::MapPoint& from) const {
        return grid_.reach({&from, 1});
    }
    // Some cell of `seen` puts his feet against the rectangle.
    bool touches(const game::WalkGrid::Cells& seen, const game::MapRect& rect) const {
        return grid_.touches(seen, rect);
    }
    bool comesNear(const game::WalkGrid::Cells& seen, const game::MapPoint& p, double reach) const {
        return screens_test::comesNear(grid_, seen, p, reach);
    }
    // The cell of `seen` nearest to `p`, where the hero comes closest to it.
    game::MapPoint nearest(const game::WalkGrid::Cells& seen, const game::MapPoint& p) const {
        game::MapPoint best{};
        double bestDistance = std::numeric_limits<double>::infinity();
        for (int r = 0; r < grid_.rows(); ++r) {
            for (int c = 0; c < grid_.columns(); ++c) {
                const game::MapPoint at = grid_.centre(c, r);
                const double d = std::hypot(at.x - p.x, at.y - p.y);
                if (seen[grid_.index(c, r)] && d < bestDistance) {
                    best = at;
                    bestDistance = d;
                }
            }
        }
        return best;
    }

    // The hero, with his feet at `from`, can walk to within `reach` of `to`.
    bool reaches(const game::MapPoint& from, const game::MapPoint& to, double reach = 10) const {
        return comesNear(this->reach(from), to, reach);
    }
    // ... or put his feet against the rectangle.
    bool reachesRect(const game::MapPoint& from, const game::MapRect& rect) const {
        return touches(reach(from), rect);
    }
    // His feet fit at `p` without touching anything solid.
    bool standsFree(const game::MapPoint& p) const {
        return game::wallDistance(grid_.walls(), p.x, p.y) >= game::kHeroFeet;
    }

  private:
    static constexpr int kCircleCorners = 12;

    static std::vector<game::WallOutline> solidsOf(game::World& w, Walls walls) {
        std::vector<game::WallOutline> out;
        if (walls == Walls::painted) {
            out = game::wallOutlines(*w.screen.def,
                                     game::moduleWalls(w.ctx.contentFolder, *w.screen.def));
        }
        for (auto layer :
             {&game::Layers::groundLayer, &game::Layers::worldLayer, &game::Layers::main2Group}) {
            if (platform::Group* g = w.layer(layer)) collect(*g, walls, out);
        }
        return out;
    }

    static void collect(platform::DisplayObject& obj, Walls walls,
                        std::vector<game::WallOutline>& out) {
        if (obj.isRemoved()) return;
        if (obj.kind() == platform::ObjectKind::Group) {
            for (const auto& child : static_cast<platform::Group&>(obj).children()) {
                collect(*child, walls, out);
            }
            return;
        }
        if (walls == Walls::painted && (obj.debugName == "roof" || obj.debugName == "wallBox")) {
            return;
        }
        auto& physics = platform::physics();
        if (!physics.hasBody(obj) || physics.bodyType(obj) != platform::BodyType::Static ||
            !physics.isActive(obj) || dynamic_cast<game::MapExit*>(&obj)) {
            return;
        }
        const double turn = obj.rotation * std::numbers::pi / 180;
        const double cs = std::cos(turn), sn = std::sin(turn);
        auto place = [&](platform::Point p) {
            return platform::Point{obj.x + p.x * cs - p.y * sn, obj.y + p.x * sn + p.y * cs};
        };
        for (std::size_t n = 1; n <= physics.elementCount(obj); ++n) {
            auto el = physics.element(obj, static_cast<int>(n));
            if (!el || !el->made || el->effectiveSensor) continue;
            game::WallOutline o;
            if (el->shape == platform::FixtureShape::Circle) {
                for (int i = 0; i < kCircleCorners; ++i) {
                    const double a = 2 * std::numbers::pi * i / kCircleCorners;
                    o.corners.push_back(place(
                        {el->x + el->radius * std::cos(a), el->y + el->radius * std::sin(a)}));
                }
            } else {
                for (const platform::Point& v : el->vertices) o.corners.push_back(place(v));
            }
            for (const platform::Point& p : o.corners) o.box.add(p.x, p.y);
            out.push_back(std::move(o));
        }
    }

    game::WalkGrid grid_;
};

}  // namespace screens_test
