#pragma once
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>
#include <vector>

#include "game/records/world.hpp"
#include "game/screens/map_exit.hpp"
#include "game/screens/screen_def.hpp"
#include "platform/display/display_object.hpp"
#include "platform/physics/physics_world.hpp"

namespace screens_test {

// Where the hero's feet can go on the screen as it is built now: every static solid element of
// every body in the world's layers stands in his way (the roof's walls, the wall boxes, props,
// gate posts, rocks), the exits excepted, which are where he wants to go. Dynamic bodies (units,
// the blue fire) move out of his way and do not count. A snapshot: take a new one after a gate
// opens or closes.
class BuiltWalk {
  public:
    static constexpr double kFeet = 7;  // the radius of the hero's feet circle
    static constexpr double kCell = 5;

    explicit BuiltWalk(game::World& w)
        : width_(w.screen.mapWidth),
          height_(w.screen.mapHeight),
          cols_(static_cast<int>(width_ / kCell)),
          rows_(static_cast<int>(height_ / kCell)),
          open_(static_cast<std::size_t>(cols_ * rows_), 1) {
        for (auto layer :
             {&game::Layers::groundLayer, &game::Layers::worldLayer, &game::Layers::main2Group}) {
            if (platform::Group* g = w.layer(layer)) collect(*g);
        }
        for (const Solid& s : solids_) block(s);
    }

    // The hero, with his feet at `from`, can walk to within `reach` of `to`.
    bool reaches(const game::MapPoint& from, const game::MapPoint& to, double reach = 10) const {
        const std::vector<char> seen = walkFrom(from);
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                if (seen[index(c, r)] &&
                    std::hypot((c + 0.5) * kCell - to.x, (r + 0.5) * kCell - to.y) <= reach) {
                    return true;
                }
            }
        }
        return false;
    }
    // ... or put his feet against the rectangle.
    bool reachesRect(const game::MapPoint& from, const game::MapRect& rect) const {
        const std::vector<char> seen = walkFrom(from);
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                const double x = (c + 0.5) * kCell, y = (r + 0.5) * kCell;
                const double dx = std::max({rect.x - x, 0.0, x - (rect.x + rect.width)});
                const double dy = std::max({rect.y - y, 0.0, y - (rect.y + rect.height)});
                if (seen[index(c, r)] && std::hypot(dx, dy) <= kFeet + 1) return true;
            }
        }
        return false;
    }
    // His feet fit at `p` without touching anything solid.
    bool standsFree(const game::MapPoint& p) const { return clearance(p) >= kFeet; }
    // How far `p` lies from the nearest solid element (0 inside one).
    double clearance(const game::MapPoint& p) const {
        double best = 1e9;
        for (const Solid& s : solids_) best = std::min(best, distance(s, p.x, p.y));
        return best;
    }

  private:
    struct Solid {
        bool circle = false;
        platform::Point centre;
        double radius = 0;
        std::vector<platform::Point> corners;  // convex
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
    };

    void collect(platform::DisplayObject& obj) {
        if (obj.isRemoved()) return;
        if (obj.kind() == platform::ObjectKind::Group) {
            for (const auto& child : static_cast<platform::Group&>(obj).children()) collect(*child);
            return;
        }
        auto& physics = platform::physics();
        if (!physics.hasBody(obj) || physics.bodyType(obj) != platform::BodyType::Static ||
            !physics.isActive(obj) || dynamic_cast<game::MapExit*>(&obj)) {
            return;
        }
        const double turn = obj.rotation * std::numbers::pi / 180, cs = std::cos(turn),
                     sn = std::sin(turn);
        auto place = [&](platform::Point p) {
            return platform::Point{obj.x + p.x * cs - p.y * sn, obj.y + p.x * sn + p.y * cs};
        };
        for (std::size_t n = 1; n <= physics.elementCount(obj); ++n) {
            auto el = physics.element(obj, static_cast<int>(n));
            if (!el || !el->made || el->effectiveSensor) continue;
            Solid s;
            if (el->shape == platform::FixtureShape::Circle) {
                s.circle = true;
                s.centre = place({el->x, el->y});
                s.radius = el->radius;
                s.minX = s.centre.x - s.radius;
                s.maxX = s.centre.x + s.radius;
                s.minY = s.centre.y - s.radius;
                s.maxY = s.centre.y + s.radius;
            } else {
                for (const platform::Point& v : el->vertices) s.corners.push_back(place(v));
                s.minX = s.maxX = s.corners[0].x;
                s.minY = s.maxY = s.corners[0].y;
                for (const platform::Point& c : s.corners) {
                    s.minX = std::min(s.minX, c.x);
                    s.maxX = std::max(s.maxX, c.x);
                    s.minY = std::min(s.minY, c.y);
                    s.maxY = std::max(s.maxY, c.y);
                }
            }
            solids_.push_back(std::move(s));
        }
    }

    static double segment(platform::Point p, platform::Point a, platform::Point b) {
        const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
        const double t =
            len == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0);
        return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
    }
    static double distance(const Solid& s, double x, double y) {
        if (s.circle) return std::max(0.0, std::hypot(x - s.centre.x, y - s.centre.y) - s.radius);
        const std::vector<platform::Point>& p = s.corners;
        int sign = 0;
        bool inside = true;
        double best = 1e9;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const platform::Point a = p[i], b = p[(i + 1) % p.size()];
            const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
            const int side = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
            if (side != 0 && sign != 0 && side != sign) inside = false;
            if (side != 0) sign = side;
            best = std::min(best, segment({x, y}, a, b));
        }
        return inside ? 0 : best;
    }
    void block(const Solid& s) {
        const int c0 = std::max(0, static_cast<int>((s.minX - kFeet) / kCell));
        const int c1 = std::min(cols_ - 1, static_cast<int>((s.maxX + kFeet) / kCell));
        const int r0 = std::max(0, static_cast<int>((s.minY - kFeet) / kCell));
        const int r1 = std::min(rows_ - 1, static_cast<int>((s.maxY + kFeet) / kCell));
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                if (distance(s, (c + 0.5) * kCell, (r + 0.5) * kCell) < kFeet) {
                    open_[index(c, r)] = 0;
                }
            }
        }
    }

    std::vector<char> walkFrom(const game::MapPoint& from) const {
        std::vector<char> seen(open_.size());
        const int c0 = static_cast<int>(from.x / kCell), r0 = static_cast<int>(from.y / kCell);
        std::deque<std::pair<int, int>> todo;
        if (isOpen(c0, r0)) {
            todo.push_back({c0, r0});
            seen[index(c0, r0)] = 1;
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
    std::size_t index(int c, int r) const { return static_cast<std::size_t>(r * cols_ + c); }
    bool isOpen(int c, int r) const {
        return c >= 0 && r >= 0 && c < cols_ && r < rows_ && open_[index(c, r)];
    }

    double width_, height_;
    int cols_, rows_;
    std::vector<char> open_;
    std::vector<Solid> solids_;
};

}  // namespace screens_test
