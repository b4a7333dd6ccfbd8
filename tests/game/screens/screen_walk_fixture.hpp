#pragma once
// Where the hero's feet can go on the screen that is built now: around the screen's walls and
// every solid static body that stands on it at this moment (the roof's walls, wall boxes, gate
// posts, chests, tents, rocks ...), not around units or exits. Read from the physics bodies
// themselves, so a gate is walked as its posts really stand.
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "game/props/map_prop.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/screens/screen_def.hpp"
#include "game/screens/screen_geometry.hpp"
#include "platform/physics/physics_world.hpp"

namespace screens_test {

class ScreenWalk {
  public:
    static constexpr double kFeet = 7;  // the radius of the hero's feet circle
    static constexpr double kCell = 5;

    explicit ScreenWalk(game::World& w)
        : width_(w.screen.mapWidth),
          height_(w.screen.mapHeight),
          cols_(static_cast<int>(width_ / kCell)),
          rows_(static_cast<int>(height_ / kCell)),
          open_(static_cast<std::size_t>(cols_ * rows_), 1) {
        const platform::CollisionFilter feet = feetFilter(w);
        for (auto layer :
             {&game::Layers::groundLayer, &game::Layers::worldLayer, &game::Layers::main2Group}) {
            if (platform::Group* g = w.layer(layer)) collect(*g, feet);
        }
        for (const game::WallOutline& o : solids_) close(o);
    }

    // The cells the feet reach from `from`, never cutting a corner.
    std::vector<char> reach(const game::MapPoint& from) const {
        std::vector<char> seen(open_.size());
        const int c0 = static_cast<int>(from.x / kCell), r0 = static_cast<int>(from.y / kCell);
        std::deque<std::pair<int, int>> todo;
        for (int d = 0; d <= 2 && todo.empty(); ++d) {
            for (int dr = -d; dr <= d && todo.empty(); ++dr) {
                for (int dc = -d; dc <= d; ++dc) {
                    if (isOpen(c0 + dc, r0 + dr)) {
                        todo.push_back({c0 + dc, r0 + dr});
                        seen[index(c0 + dc, r0 + dr)] = 1;
                        break;
                    }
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

    // Some reached cell puts the feet against the rectangle.
    bool touches(const std::vector<char>& seen, const game::MapRect& r) const {
        return anyReached(seen,
                          [&](double x, double y) { return game::nearRect(r, x, y, kFeet + 1); });
    }
    // Some reached cell lies within `reach` of the point (a sword's or a talk's length).
    bool comesNear(const std::vector<char>& seen, const game::MapPoint& p, double reach) const {
        return anyReached(
            seen, [&](double x, double y) { return std::hypot(x - p.x, y - p.y) <= reach; });
    }
    bool standsFree(const game::MapPoint& p) const {
        const int c = static_cast<int>(p.x / kCell), r = static_cast<int>(p.y / kCell);
        return isOpen(c, r);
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

    void collect(platform::Group& group, const platform::CollisionFilter& feet) {
        auto& physics = platform::physics();
        for (const auto& child : group.children()) {
            if (child->isRemoved()) continue;
            if (child->kind() == platform::ObjectKind::Group) {
                collect(static_cast<platform::Group&>(*child), feet);
                continue;
            }
            if (!std::dynamic_pointer_cast<game::MapProp>(child)) continue;
            if (!physics.hasBody(*child) || physics.bodyType(*child) != platform::BodyType::Static)
                continue;
            const std::size_t n = physics.elementCount(*child);
            for (std::size_t i = 1; i <= n; ++i) {
                auto e = physics.element(*child, static_cast<int>(i));
                if (!e || !e->made || e->effectiveSensor || !meets(feet, e->filter)) continue;
                std::vector<platform::Point> corners;
                if (e->shape == platform::FixtureShape::Circle) {
                    for (int k = 0; k < 12; ++k) {
                        const double a = 2 * std::numbers::pi * k / 12;
                        corners.push_back({child->x + e->x + e->radius * std::cos(a),
                                           child->y + e->y + e->radius * std::sin(a)});
                    }
                } else {
                    for (const platform::Point& v : e->vertices) {
                        corners.push_back({child->x + v.x, child->y + v.y});
                    }
                }
                if (corners.size() < 3) continue;
                game::WallOutline o{.corners = std::move(corners)};
                for (const auto& p : o.corners) o.box.add(p.x, p.y);
                solids_.push_back(std::move(o));
            }
        }
    }

    void close(const game::WallOutline& o) {
        const int c0 = std::max(0, static_cast<int>((o.box.xMin - kFeet) / kCell));
        const int c1 = std::min(cols_ - 1, static_cast<int>((o.box.xMax + kFeet) / kCell));
        const int r0 = std::max(0, static_cast<int>((o.box.yMin - kFeet) / kCell));
        const int r1 = std::min(rows_ - 1, static_cast<int>((o.box.yMax + kFeet) / kCell));
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const double x = (c + 0.5) * kCell, y = (r + 0.5) * kCell;
                if (game::wallDistance(std::span(&o, 1), x, y) < kFeet) open_[index(c, r)] = 0;
            }
        }
    }

    template <class Pred>
    bool anyReached(const std::vector<char>& seen, Pred pred) const {
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                if (seen[index(c, r)] && pred((c + 0.5) * kCell, (r + 0.5) * kCell)) return true;
            }
        }
        return false;
    }
    std::size_t index(int c, int r) const { return static_cast<std::size_t>(r * cols_ + c); }
    bool isOpen(int c, int r) const {
        return c >= 0 && r >= 0 && c < cols_ && r < rows_ && open_[index(c, r)];
    }

    double width_, height_;
    int cols_, rows_;
    std::vector<char> open_;
    std::vector<game::WallOutline> solids_;
};

}  // namespace screens_test
