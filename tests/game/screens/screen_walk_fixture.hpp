#pragma once
// Where the hero's feet can go on the screen that is built now: the screen's walking ground
// (its walls) less every solid static body that stands on it at this moment (gate posts, chests,
// tents, rocks, pillars ...), read from the physics bodies themselves, so that a gate is walked
// as its posts really stand and scenery that closed a way would show. Units and exits are not
// obstacles here.
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "built_walk.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/screens/screen_def.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/screens/walk_grid.hpp"
#include "game/shell/game_context.hpp"
#include "platform/physics/physics_world.hpp"

namespace screens_test {

class ScreenWalk {
  public:
    explicit ScreenWalk(game::World& w)
        : grid_(*w.screen.def,
                game::wallOutlines(*w.screen.def,
                                   game::moduleWalls(w.ctx.contentFolder, *w.screen.def))) {
        std::vector<game::WallOutline> solids;
        const platform::CollisionFilter feet = feetFilter(w);
        for (auto layer :
             {&game::Layers::groundLayer, &game::Layers::worldLayer, &game::Layers::main2Group}) {
            if (platform::Group* g = w.layer(layer)) collect(*g, feet, solids);
        }
        open_ = grid_.openWithout(solids);
    }

    // The cells the feet reach from `from`.
    game::WalkGrid::Cells reach(const game::MapPoint& from) const {
        return grid_.reach(std::span(&from, 1), open_);
    }
    // Some reached cell puts the feet against the rectangle.
    bool touches(const game::WalkGrid::Cells& seen, const game::MapRect& r) const {
        return grid_.touches(seen, r);
    }
    // Some reached cell lies within `reach` of the point (a sword's or a talk's length).
    bool comesNear(const game::WalkGrid::Cells& seen, const game::MapPoint& p, double reach) const {
        return screens_test::comesNear(grid_, seen, p, reach);
    }
    bool standsFree(const game::MapPoint& p) const {
        const int c = grid_.columnOf(p.x), r = grid_.rowOf(p.y);
        return grid_.onGrid(c, r) && open_[grid_.index(c, r)];
    }

  private:
    static platform::CollisionFilter feetFilter(game::World& w) {
        auto hero = w.hero();
        if (!hero) return {};
        auto e = platform::physics().element(*hero, 1);
        return e ? e->filter : platform::CollisionFilter{};
    }
    static bool meets(const platform::CollisionFilter& a, const platform::CollisionFilter& b) {
        if (a.groupIndex != 0 && a.groupIndex == b.groupIndex) return a.groupIndex > 0;
        return (a.maskBits & b.categoryBits) && (b.maskBits & a.categoryBits);
    }

    // Every solid element of a static prop, in map pixels; the roof and the wall boxes are the
    // grid's walls already.
    static void collect(platform::Group& group, const platform::CollisionFilter& feet,
                        std::vector<game::WallOutline>& out) {
        auto& physics = platform::physics();
        for (const auto& child : group.children()) {
            if (child->isRemoved()) continue;
            if (child->kind() == platform::ObjectKind::Group) {
                collect(static_cast<platform::Group&>(*child), feet, out);
                continue;
            }
            auto prop = std::dynamic_pointer_cast<game::MapProp>(child);
            if (!prop || prop->type == game::PropType::roof || prop->type == game::PropType::wall) {
                continue;
            }
            if (!physics.hasBody(*prop) || physics.bodyType(*prop) != platform::BodyType::Static) {
                continue;
            }
            const std::size_t n = physics.elementCount(*prop);
            for (std::size_t i = 1; i <= n; ++i) {
                auto e = physics.element(*prop, static_cast<int>(i));
                if (!e || !e->made || e->effectiveSensor || !meets(feet, e->filter)) continue;
                game::WallOutline o;
                if (e->shape == platform::FixtureShape::Circle) {
                    constexpr int kCorners = 12;
                    for (int k = 0; k < kCorners; ++k) {
                        const double a = 2 * std::numbers::pi * k / kCorners;
                        o.corners.push_back({prop->x + e->x + e->radius * std::cos(a),
                                             prop->y + e->y + e->radius * std::sin(a)});
                    }
                } else {
                    for (const platform::Point& v : e->vertices) {
                        o.corners.push_back({prop->x + v.x, prop->y + v.y});
                    }
                }
                if (o.corners.size() < 3) continue;
                for (const auto& p : o.corners) o.box.add(p.x, p.y);
                out.push_back(std::move(o));
            }
        }
    }

    game::WalkGrid grid_;
    game::WalkGrid::Cells open_;
};

}  // namespace screens_test
