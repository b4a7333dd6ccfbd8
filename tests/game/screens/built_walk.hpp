#pragma once
#include <cmath>
#include <numbers>
#include <vector>

#include "game/records/world.hpp"
#include "game/screens/map_exit.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/screens/walk_grid.hpp"
#include "platform/display/display_object.hpp"
#include "platform/physics/physics_world.hpp"

namespace screens_test {

// The screen's walking ground as it is built now, rather than as its rows say: every static solid
// element of every body in the world's layers stands in the hero's way (the roof's walls, the
// wall boxes, props, gate posts, rocks, burning lava, a boss that stands like a wall), the exits
// excepted, which are where he wants to go. Dynamic bodies (units, the blue fire) move out of
// his way and do not count. A snapshot: take a new one after a gate opens or closes.
class BuiltWalk {
  public:
    explicit BuiltWalk(game::World& w) : grid_(*w.screen.def, solidsOf(w)) {}

    // The hero, with his feet at `from`, can walk to within `reach` of `to`.
    bool reaches(const game::MapPoint& from, const game::MapPoint& to, double reach = 10) const {
        const game::WalkGrid::Cells seen = grid_.reach({&from, 1});
        for (int r = 0; r < grid_.rows(); ++r) {
            for (int c = 0; c < grid_.columns(); ++c) {
                const game::MapPoint p = grid_.centre(c, r);
                if (seen[grid_.index(c, r)] && std::hypot(p.x - to.x, p.y - to.y) <= reach) {
                    return true;
                }
            }
        }
        return false;
    }
    // ... or put his feet against the rectangle.
    bool reachesRect(const game::MapPoint& from, const game::MapRect& rect) const {
        return grid_.touches(grid_.reach({&from, 1}), rect);
    }
    // His feet fit at `p` without touching anything solid.
    bool standsFree(const game::MapPoint& p) const {
        return game::wallDistance(grid_.walls(), p.x, p.y) >= game::kHeroFeet;
    }

  private:
    static constexpr int kCircleCorners = 12;

    static std::vector<game::WallOutline> solidsOf(game::World& w) {
        std::vector<game::WallOutline> out;
        for (auto layer :
             {&game::Layers::groundLayer, &game::Layers::worldLayer, &game::Layers::main2Group}) {
            if (platform::Group* g = w.layer(layer)) collect(*g, out);
        }
        return out;
    }

    static void collect(platform::DisplayObject& obj, std::vector<game::WallOutline>& out) {
        if (obj.isRemoved()) return;
        if (obj.kind() == platform::ObjectKind::Group) {
            for (const auto& child : static_cast<platform::Group&>(obj).children()) {
                collect(*child, out);
            }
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
