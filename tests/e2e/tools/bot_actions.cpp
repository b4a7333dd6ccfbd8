#include "bot_actions.hpp"

#include <cmath>
#include <iostream>

#include "game/core/unit_type.hpp"
#include "game/hero/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/shell/game_context.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace bot {
namespace {

constexpr double kEngage = 75;  // a fighter this near is fought before walking on
constexpr double kSwordReach = 26;
constexpr int kSwingEvery = 16;  // frames between swings: each the next step of the combo
// A fighter this many levels above the hero kills him before the sword kills it: he walks on.
constexpr int kOutmatched = 5;
constexpr int kReplanEvery = 30;
// A bomb held this long is charged (the meter is full on the 21st frame), and blasts a wide box
// around the hero's feet: planted when a foe is this near, then not again before the cool-down.
constexpr int kBombHold = 24;
constexpr double kBombNear = 45;
constexpr int kBombEvery = 50;
constexpr int kFullDrinkHold = 18;

double dist(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

bool sameGoal(const Goal& a, const Goal& b, double moved) {
    if (a.point.has_value() != b.point.has_value() || a.rects.size() != b.rects.size() ||
        a.approach != b.approach || static_cast<bool>(a.spot) != static_cast<bool>(b.spot)) {
        return false;
    }
    if (a.point && dist(a.point->x, a.point->y, b.point->x, b.point->y) > moved) return false;
    for (std::size_t i = 0; i < a.rects.size(); ++i) {
        if (a.rects[i].x != b.rects[i].x || a.rects[i].y != b.rects[i].y) return false;
    }
    return true;
}

}  // namespace

Pilot::Pilot(platform::App& app, game::GameContext& ctx, Recorder& in)
    : app_(app), ctx_(ctx), in_(in) {}

bool Pilot::clearCovers() {
    platform::DisplayObject& root = app_.engine().stage().root();
    const int frame = in_.frame();
    if (findNamed(root, "advertCard")) {
        stop();
        if (frame % 15 == 0) in_.tap(192, 108);
        return true;
    }
    for (const char* closer : {"rateClose", "abilityClose"}) {
        if (auto* c = findNamed(root, closer)) {
            stop();
            if (frame % 15 == 0) in_.tap(contentCentre(*c));
            return true;
        }
    }
    if (ctx_.story.isRunning()) {
        stop();
        if (auto* text = dynamic_cast<platform::Text*>(findNamed(root, "dialogueText"))) {
            // A line still typing may begin several scenarios: only a whole one names one.
            std::string name =
                text->text().size() >= 16 ? scenarioNames_.lookUp(text->text()) : std::string();
            if (!name.empty() && name.find(" or ") == std::string::npos && name != lastScenario_) {
                lastScenario_ = name;
                if (trace) std::cerr << "frame " << frame << ": scenario " << name << "\n";
            }
        }
        if (frame % 10 == 0) in_.tap(300, 100);
        return true;
    }
    return false;
}

void Pilot::enterScreen(game::World& w, const std::vector<game::MapRect>& keepOut) {
    planner_.reset();
    aimed_.reset();
    const game::ScreenDef* def = game::gameScreenDef(w.whatStage);
    if (!def) return;
    planner_ = std::make_unique<Planner>(
        *def, game::wallOutlines(*def, game::moduleWalls(ctx_.contentFolder, *def)));
    for (const game::MapRect& r : keepOut) planner_->avoid(r, 2 * game::kHeroFeet + 4);
}

void Pilot::replan(game::World& w, const Goal& goal, const game::MapPoint& from) {
    const int frame = in_.frame();
    const bool same = aimed_ && sameGoal(*aimed_, goal, 12);
    const bool near = aimed_ && sameGoal(*aimed_, goal, 60);
    if (same && frame < nextReplan_) return;
    if (near && frame < nextReplan_) return;
    nextReplan_ = frame + kReplanEvery;
    const std::size_t key = obstaclesKey(w);
    if (same && key == aimedObstacles_) return;
    planner_->setObstacles(obstacles(w, goal.approach));
    if (goal.spot) {
        planner_->aim(goal.spot);
    } else if (goal.point) {
        planner_->aimAt(*goal.point, goal.within);
        // What stands walled in (a boss in his hollow) is gone up to as near as the ground
        // leads.
        for (double within = goal.within * 2;
             goal.widen && within <= 160 && !planner_->reaches(from.x, from.y); within *= 2) {
            planner_->aimAt(*goal.point, within);
        }
    } else {
        const std::vector<game::MapRect> rects = goal.rects;
        planner_->aim([rects](const game::MapPoint& p) {
            for (const auto& r : rects) {
                if (game::nearRect(r, p.x, p.y, game::kHeroFeet)) return true;
            }
            return false;
        });
    }
    aimed_ = goal;
    aimedObstacles_ = key;
}

bool Pilot::at(const game::Hero& hero, const Goal& goal) {
    if (goal.spot) {
        // The cell the hero stands in is one of the spots.
        const double c = game::kWalkCell;
        return goal.spot({(std::floor(hero.x / c) + 0.5) * c, (std::floor(hero.y / c) + 0.5) * c});
    }
    if (goal.point) return dist(hero.x, hero.y, goal.point->x, goal.point->y) <= goal.within;
    for (const auto& r : goal.rects) {
        if (game::nearRect(r, hero.x, hero.y, 2)) return true;
    }
    return false;
}

bool Pilot::walkTo(game::World& w, game::Hero& hero, const Goal& goal) {
    double tx = goal.point ? goal.point->x : 0, ty = goal.point ? goal.point->y : 0;
    if (!goal.point && !goal.rects.empty()) {
        tx = goal.rects[0].x + goal.rects[0].width / 2;
        ty = goal.rects[0].y + goal.rects[0].height / 2;
    }
    if (!planner_) {
        steerAt(hero, tx, ty);
        return false;
    }
    replan(w, goal, {hero.x, hero.y});
    auto to = planner_->ahead(hero.x, hero.y);
    if (trace && in_.frame() % 60 == 0) {
        std::cerr << "  walking to (" << tx << ", " << ty << ")";
        if (to) std::cerr << " by (" << to->x << ", " << to->y << ")";
        std::cerr << (stick_.held() ? " stick held" : " stick free") << "\n";
    }
    if (trace && in_.frame() % 600 == 0) planner_->draw(std::cerr, hero.x, hero.y);
    if (!to) {
        if (trace && in_.frame() % 600 == 0) {
            std::cerr << "  no way to (" << tx << ", " << ty << "):\n";
            planner_->drawAround(std::cerr, tx, ty, 120, hero.x, hero.y);
        }
        steerAt(hero, tx, ty);
        return false;
    }
    steerAt(hero, to->x, to->y);
    return true;
}

std::shared_ptr<game::EnemyUnit> Pilot::threat(game::World& w, game::Hero& hero,
                                               std::string_view bossKey) {
    std::shared_ptr<game::EnemyUnit> best;
    double bestD = 1e9;
    for (auto& u : foes(w)) {
        const bool wanted = !bossKey.empty() && u->isBoss && game::unitTypeName(u->type) == bossKey;
        if (!u->isBoss && u->level > hero.level + kOutmatched) continue;
        const double d = dist(u->x, u->y, hero.x, hero.y);
        if (d > (wanted ? 2 * kEngage : kEngage)) continue;
        if (d < bestD) bestD = d, best = u;
    }
    return best;
}

void Pilot::fight(game::World&, game::Hero& hero, const game::EnemyUnit& foe) {
    const int frame = in_.frame();
    if (bombs) {
        // A bomb being charged is planted where he stands: he holds still for it.
        if (in_.keyHeld()) {
            stop();
            return;
        }
        // A bomb takes three swings' stamina and is refused while a swing lasts.
        const double d = dist(hero.x, hero.y, foe.x, foe.y);
        if (d <= kBombNear && frame >= nextBomb_ && hero.canBomb && !hero.isAttacking() &&
            hero.stamina >= 3 * hero.attackStaminaCost + 1) {
            stop();
            if (in_.press("c", kBombHold)) nextBomb_ = frame + kBombHold + kBombEvery;
            return;
        }
    }
    steerAt(hero, foe.x, foe.y);
    if (dist(hero.x, hero.y, foe.x, foe.y) <= kSwordReach) swing();
}

void Pilot::strikeAt(game::World&, game::Hero& hero, double x, double y) {
    steerAt(hero, x, y);
    swing();
}

void Pilot::face(game::Hero& hero, double x, double y) {
    steerAt(hero, x, y);
}

void Pilot::swing() {
    if (in_.frame() < nextSwing_) return;
    if (in_.press("a")) nextSwing_ = in_.frame() + kSwingEvery;
}

void Pilot::drinkWhenLow(game::Hero& hero) {
    if (bombs && hero.potionCapacity < 1) return;
    if (hero.health < hero.maxHealth * 0.45 && in_.frame() >= nextPotion_) {
        // Held until the drink meter is full, the larger dose.
        if (in_.press("f", bombs ? kFullDrinkHold : 1)) nextPotion_ = in_.frame() + 90;
    }
}

bool Pilot::talk(game::World& w) {
    auto button = w.hud.talkButton.lock();
    if (!button || !button->isEffectivelyVisible()) return false;
    stop();
    if (in_.frame() % 20 == 0) in_.tap(contentCentre(*button));
    return true;
}

bool Pilot::tapNamed(std::string_view name, int every) {
    auto* obj = findNamed(app_.engine().stage().root(), name);
    if (!obj) return false;
    stop();
    if (in_.frame() % every == 0) in_.tap(contentCentre(*obj));
    return true;
}

namespace {

platform::DisplayObject* findCloser(platform::DisplayObject& root) {
    if (root.isRemoved() || !root.isVisible) return nullptr;
    const std::string& n = root.debugName;
    if (n.size() >= 5 && n.compare(n.size() - 5, 5, "Close") == 0) return &root;
    if (auto* group = dynamic_cast<platform::Group*>(&root)) {
        for (const auto& child : group->children()) {
            if (auto* found = findCloser(*child)) return found;
        }
    }
    return nullptr;
}

}  // namespace

bool Pilot::closeTopWindow(game::World& w) {
    const game::OpenWindow* top = w.windows.top();
    if (!top) return false;
    stop();
    if (in_.frame() % 20 != 0) return true;
    // The campfire's windows share the close button beside them.
    if (top->id == game::WindowId::potions || top->id == game::WindowId::worldMap) {
        tapNamed("teleportCloseButton", 20);
        return true;
    }
    auto group = top->group.lock();
    if (!group) return true;
    if (auto* closer = findCloser(*group)) in_.tap(contentCentre(*closer));
    return true;
}

void Pilot::stop() {
    stick_.release(in_);
}

// The joystick towards (tx, ty), with a sidestep while the hero stands stuck.
void Pilot::steerAt(game::Hero& hero, double tx, double ty) {
    double dx = tx - hero.x, dy = ty - hero.y;
    const double len = std::hypot(dx, dy);
    if (len < 1) {
        stop();
        return;
    }
    dx /= len, dy /= len;
    const int frame = in_.frame();
    if (dist(hero.x, hero.y, lastX_, lastY_) > 3) {
        lastX_ = hero.x, lastY_ = hero.y, stillSince_ = frame;
    } else if (frame - stillSince_ > 40 && sidestepUntil_ < frame) {
        sidestepUntil_ = frame + 25;
        sidestepSign_ = -sidestepSign_;
    }
    // A finger held still for long is lifted for a frame: the game may have placed its joystick
    // anew under it (a resume after a pause), and follows only a touch that begins after.
    if (stick_.held() && frame > stillSince_ && (frame - stillSince_) % 90 == 0) {
        stick_.release(in_);
        return;
    }
    if (frame < sidestepUntil_) {
        const double sx = -dy * sidestepSign_, sy = dx * sidestepSign_;
        dx = sx, dy = sy;
    }
    stick_.steer(in_, dx, dy);
}

}  // namespace bot
