// Plays a new game from the start screen through the first screen to the hub camp (and with
// --on-to 7 back west over the first screen and out of its south exit to the screen below), as a
// simple bot would, and writes every input it gave as an input file for the game binary's --input.
//
// The game runs in this process exactly as the binary runs it (the same options, parsed by the
// same code, the same start-up, the same frame step, each event injected through the same
// function the binary uses for its script), so the binary replays the file to the same end.
// The bot reads the world between frames: it taps dialogue, windows and advert cards away,
// steers the floating joystick along a path round the screen's walls, and swings the sword at
// whatever comes near, the bosses among them.
//
//   play_to_hub OUT.txt [--on-to 7] [--shots DIR] [--trace] [--max-frames N]
//
// --shots writes a picture of every 300th frame into DIR; --trace prints what the bot sees.
// Exit status 0 when the hero reached the last screen of his way and the save says so, 1
// otherwise (the reason is printed; the file is then not written).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/combat/loot.hpp"
#include "game/game.hpp"
#include "game/hero/hero.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/map_prop.hpp"
#include "game/records/party.hpp"
#include "game/records/world.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/shell/start_up.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"
#include "platform/app/input_script.hpp"
#include "platform/app/state_hash.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/group.hpp"

namespace {

// The run the e2e test asks of the binary, apart from its folders and --input.
constexpr const char* kSeed = "7";
constexpr const char* kUsage =
    "usage: play_to_hub OUT.txt [--on-to 7] [--shots DIR] [--trace] [--max-frames N]\n";

// The screens on the way after the start screen: the first screen, the hub camp and the screen
// below the first.
constexpr int kFirst = 1, kHub = 2, kBelowFirst = 7;

// A way through the game: the screens the hero reaches in turn after the start screen, the file
// it is kept in, what its header says of it and the bot's options that make it again.
struct Way {
    std::vector<int> stages;
    const char* file;
    const char* options;
    const char* header;
};

const Way kToHub{
    {kFirst, kHub},
    "tests/e2e/data/new-game-to-hub.txt",
    "",
    "# A new game from the start screen to the hub camp: the ball boss and the Medium beaten\n"
    "# with the sword on the way. Made by tests/e2e/tools/play_to_hub.cpp (a bot that\n"};

// The screen below the first has far stronger enemies: the hero only passes into it.
const Way kOnToBelowFirst{
    {kFirst, kHub, kFirst, kBelowFirst},
    "tests/e2e/data/new-game-to-stage-7.txt",
    " --on-to 7",
    "# A new game from the start screen to the hub camp, the ball boss and the Medium beaten\n"
    "# with the sword on the way, then back west over the first screen and out of its south\n"
    "# exit to the screen below it. Made by tests/e2e/tools/play_to_hub.cpp (a bot that\n"};

// The title: the consent box's Decline, then slot 1 (a new game), at frames that the title's
// own timing leaves them to.
constexpr int kDeclineFrame = 170, kSlotFrame = 190;

// The floating joystick: where the finger goes down, and how far it is drawn (past the knob's
// largest offset, so the hero walks at full speed).
constexpr int kStickX = 80, kStickY = 150, kStickReach = 20;

constexpr double kCell = 5;       // the path grid
constexpr double kClearance = 9;  // the hero's feet (7) and a little room
constexpr double kEngage = 75;    // an enemy this near is fought before walking on
constexpr double kSwordReach = 26;
constexpr double kPostRadius = 14;  // a gate's post, about its body's centre
constexpr double kNearGoal = 20;    // near enough to strike or speak to what the hero came for
constexpr double kOnLoot = 5;       // loot: under the hero's feet
// An enemy this many levels above the hero kills him before the sword kills it: he walks on
// past it instead.
constexpr int kOutmatched = 5;
// A foe (not a boss) the sword has not hurt for this many frames within its reach (one that hides
// underground, or whose hurt box the blade cannot meet) is left alone for a while.
constexpr int kUnhurtFrames = 300, kLeftAloneFrames = 600;

double dist(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

// Distances in cells to a goal over the open cells of one screen, never cutting a wall's corner.
class PathField {
  public:
    PathField(const game::ScreenDef& def, const std::vector<game::WallOutline>& walls)
        : cols_(static_cast<int>(def.width / kCell)),
          rows_(static_cast<int>(def.height / kCell)),
          free_(static_cast<std::size_t>(cols_ * rows_)) {
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                free_[index(c, r)] = game::wallDistance(walls, centre(c), centre(r)) >= kClearance;
            }
        }
        open_ = free_;
    }

    // Keeps the way clear of an exit the hero is not to take.
    void avoid(const game::MapRect& exit) {
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                if (game::nearRect(exit, centre(c), centre(r), 2 * kClearance)) {
                    free_[index(c, r)] = 0;
                }
            }
        }
        open_ = free_;
    }

    // The gates' posts standing now: no way leads through them.
    void setPosts(const std::vector<platform::Point>& posts) {
        open_ = free_;
        for (const platform::Point& p : posts) {
            for (int r = 0; r < rows_; ++r) {
                for (int c = 0; c < cols_; ++c) {
                    if (dist(centre(c), centre(r), p.x, p.y) < kPostRadius + kClearance) {
                        open_[index(c, r)] = 0;
                    }
                }
            }
        }
    }

    // Aims at the cells `isGoal` accepts.
    template <class Goal>
    void aim(Goal isGoal) {
        dist_.assign(open_.size(), std::numeric_limits<int>::max());
        std::deque<std::pair<int, int>> todo;
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                if (open_[index(c, r)] && isGoal(centre(c), centre(r))) {
                    dist_[index(c, r)] = 0;
                    todo.push_back({c, r});
                }
            }
        }
        while (!todo.empty()) {
            auto [c, r] = todo.front();
            todo.pop_front();
            const int d = dist_[index(c, r)] + 1;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    if ((dr == 0 && dc == 0) || !isOpen(c + dc, r + dr)) continue;
                    if (dr != 0 && dc != 0 && (!isOpen(c + dc, r) || !isOpen(c, r + dr))) continue;
                    if (dist_[index(c + dc, r + dr)] <= d) continue;
                    dist_[index(c + dc, r + dr)] = d;
                    todo.push_back({c + dc, r + dr});
                }
            }
        }
    }

    // A point a few cells down the path from (x, y), or nothing off the field.
    std::optional<platform::Point> ahead(double x, double y, int steps = 4) const {
        int c = static_cast<int>(x / kCell), r = static_cast<int>(y / kCell);
        // From a cell by a wall, the nearest cell of the field.
        if (!reached(c, r)) {
            int best = -1;
            double bestD = 1e9;
            for (int dr = -4; dr <= 4; ++dr) {
                for (int dc = -4; dc <= 4; ++dc) {
                    if (!reached(c + dc, r + dr)) continue;
                    double d = std::hypot(dc, dr);
                    if (d < bestD) bestD = d, best = index(c + dc, r + dr);
                }
            }
            if (best < 0) return std::nullopt;
            c = best % cols_;
            r = best / cols_;
            steps = 0;
        }
        for (int i = 0; i < steps && dist_[index(c, r)] > 0; ++i) {
            int bc = c, br = r;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    if (reached(c + dc, r + dr) &&
                        dist_[index(c + dc, r + dr)] < dist_[index(bc, br)]) {
                        bc = c + dc, br = r + dr;
                    }
                }
            }
            c = bc, r = br;
        }
        return platform::Point{centre(c), centre(r)};
    }

    // The field as a picture, one character for 4 x 4 cells: '#' wall, '+' post or no way, '.'
    // on a way to the goal, '*' (x, y).
    void draw(std::ostream& out, double x, double y) const {
        for (int r = 0; r < rows_; r += 4) {
            for (int c = 0; c < cols_; c += 4) {
                char ch = !free_[index(c, r)] ? '#' : !reached(c, r) ? '+' : '.';
                if (std::abs(centre(c) - x) < 10 && std::abs(centre(r) - y) < 10) ch = '*';
                out << ch;
            }
            out << "\n";
        }
    }

  private:
    static double centre(int i) { return (i + 0.5) * kCell; }
    int index(int c, int r) const { return r * cols_ + c; }
    bool isOpen(int c, int r) const {
        return c >= 0 && r >= 0 && c < cols_ && r < rows_ && open_[index(c, r)];
    }
    bool reached(int c, int r) const {
        return isOpen(c, r) && dist_[index(c, r)] != std::numeric_limits<int>::max();
    }
    int cols_, rows_;
    std::vector<char> free_, open_;
    std::vector<int> dist_;
};

platform::DisplayObject* findNamed(platform::DisplayObject& root, const std::string& name) {
    if (root.isRemoved() || !root.isVisible) return nullptr;
    if (root.debugName == name) return &root;
    if (auto* group = dynamic_cast<platform::Group*>(&root)) {
        for (const auto& child : group->children()) {
            if (auto* found = findNamed(*child, name)) return found;
        }
    }
    return nullptr;
}

class Bot {
  public:
    Bot(platform::App& app, game::GameContext& ctx, const Way& way)
        : app_(app), ctx_(ctx), way_(way) {}

    // The hero stands on the last screen of his way. Known as soon as the world shows it, before
    // the bot has looked at it.
    bool atEnd(int stage) const {
        return leg_ + 1 >= way_.stages.size() && stage == way_.stages.back();
    }

    // The events of `frame`, decided from the world as the frame before left it.
    void decide(int frame) {
        frame_ = frame;
        if (frame == kDeclineFrame) tap(334, 176);
        if (frame == kSlotFrame) tap(132, 94);
        if (pendingKeyUp_ && frame >= *pendingKeyUp_) {
            key(pendingKey_, "up");
            pendingKeyUp_.reset();
        }
        game::World* w = game::currentWorld(ctx_);
        if (!w || frame < kSlotFrame || app_.engine().scenes().isChanging()) {
            release();
            return;
        }
        auto hero = w->hero();
        if (!hero) {
            release();
            return;
        }
        platform::DisplayObject& root = app_.engine().stage().root();
        // What covers the world is tapped away first.
        if (findNamed(root, "advertCard")) {
            release();
            if (frame % 15 == 0) tap(192, 108);
            return;
        }
        for (const char* closer : {"rateClose", "abilityClose"}) {
            if (auto* c = findNamed(root, closer)) {
                release();
                if (frame % 15 == 0) {
                    platform::Point p = c->localToContent(0, 0);
                    tap(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
                }
                return;
            }
        }
        if (ctx_.story.isRunning()) {
            release();
            if (frame % 10 == 0) tap(300, 100);
            return;
        }
        if (hero->isDead) {
            release();
            return;
        }
        play(*w, *hero);
    }

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<platform::ScriptedEvent>& events() const { return events_; }
    bool trace = false;

  private:
    bool arrived() const { return leg_ == way_.stages.size(); }

    void play(game::World& w, game::Hero& hero) {
        if (stage_ != w.whatStage) enterStage(w);
        // On the last screen the walk is over: the hero stands where he arrived.
        if (!field_ || arrived()) {
            release();
            return;
        }
        // The bosses and the enemies that come near.
        std::shared_ptr<game::EnemyUnit> nearest, boss;
        double nearestD = 1e9;
        for (const auto& ref : w.screen.enemyList) {
            auto u = ref.lock();
            if (!u || u->isRemoved() || u->isDead || u->isFriendly || !u->hasHealthBar) continue;
            if (u->isBoss) boss = u;
            if (u->level > hero.level + kOutmatched && !u->isBoss) continue;
            if (u.get() == leftAlone_.lock().get() && frame_ < leftAloneUntil_) continue;
            double d = dist(u->x, u->y, hero.x, hero.y);
            if (d < nearestD) nearestD = d, nearest = u;
        }
        if (hero.health < hero.maxHealth * 0.45 && frame_ >= nextPotion_) {
            press("f");
            nextPotion_ = frame_ + 90;
        }
        reaim(w, boss.get());
        if (trace && frame_ % 60 == 0) {
            std::cerr << "frame " << frame_ << " stage " << stage_ << " hero (" << hero.x << ", "
                      << hero.y << ") hp " << hero.health << "/" << hero.maxHealth;
            if (nearest) {
                std::cerr << " nearest " << game::unitTypeName(nearest->type) << " at " << nearestD
                          << " hp " << nearest->health;
            }
            if (boss) std::cerr << " boss hp " << boss->health;
            std::cerr << "\n";
        }
        if (nearest && (nearestD < kEngage ||
                        (nearest == boss && act_ == Act::walk && nearestD < 2 * kEngage))) {
            fight(hero, *nearest, nearestD);
            return;
        }
        // At what the hero came for: strike it, or speak to it.
        if (act_ != Act::walk && dist(hero.x, hero.y, goalX_, goalY_) < 40) {
            if (act_ == Act::strike) {
                steer(hero.x, hero.y, goalX_, goalY_, hero);
                swing();
                return;
            }
            if (auto talk = w.hud.talkButton.lock(); talk && talk->isEffectivelyVisible()) {
                release();
                if (frame_ % 20 == 0) {
                    platform::Point p = talk->localToContent(0, 0);
                    tap(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
                }
                return;
            }
        }
        // Otherwise on to the way out.
        auto to = field_->ahead(hero.x, hero.y);
        if (trace && frame_ % 600 == 0) field_->draw(std::cerr, hero.x, hero.y);
        // Off the field (pressed against a wall): straight at the goal.
        steer(hero.x, hero.y, to ? to->x : goalX_, to ? to->y : goalY_, hero);
    }

    // Walks at the foe and swings once it is within the sword's reach; each swing is the next
    // step of the combo.
    void fight(game::Hero& hero, const game::EnemyUnit& foe, double d) {
        if (&foe != foe_.lock().get() || foe.health != foeHealth_ || d > kSwordReach) {
            foe_ = std::static_pointer_cast<const game::EnemyUnit>(foe.shared_from_this());
            foeHealth_ = foe.health;
            foeUnhurtSince_ = frame_;
        } else if (!foe.isBoss && frame_ - foeUnhurtSince_ > kUnhurtFrames) {
            leftAlone_ = foe_;
            leftAloneUntil_ = frame_ + kLeftAloneFrames;
        }
        steer(hero.x, hero.y, foe.x, foe.y, hero);
        if (d <= kSwordReach) swing();
    }

    void swing() {
        if (frame_ < nextSwing_) return;
        press("a");
        nextSwing_ = frame_ + 16;
    }

    // What the hero goes for on this screen before its exit: on the first screen the red-ring
    // gate shuts both the boss's arena and the way on, so first the red ship, its ring, and the
    // ring activator; then the boss while one lives here.
    std::optional<platform::Point> objective(game::World& w, const game::EnemyUnit* boss) {
        act_ = Act::walk;
        goalRadius_ = kNearGoal;
        if (gateClosed(w)) {
            std::optional<platform::Point> ship, ring;
            for (const auto& ref : w.screen.mapObjectList) {
                auto p = ref.lock();
                if (!p || p->isRemoved()) continue;
                if (auto* prop = dynamic_cast<game::MapProp*>(p.get());
                    prop && prop->spaceShip && !prop->isDead) {
                    ship = platform::Point{prop->x, prop->y};
                }
                if (auto* loot = dynamic_cast<game::LootPickup*>(p.get());
                    loot && !loot->isLooted && loot->lootItem.name == "redRing") {
                    ring = platform::Point{loot->x, loot->y};
                }
            }
            // Loot is taken only once the hero's loot circle reaches it: walk right onto it.
            if (ring) {
                goalRadius_ = kOnLoot;
                return ring;
            }
            if (w.party.ringCarriedisCarried) {
                if (auto a = w.screen.ringActivator.lock()) {
                    act_ = Act::talk;
                    return platform::Point{a->x, a->y};
                }
            }
            if (ship) {
                act_ = Act::strike;
                return ship;
            }
        }
        if (boss) return platform::Point{boss->x, boss->y};
        return std::nullopt;
    }

    static bool gateClosed(game::World& w) {
        for (const auto& ref : w.screen.mapObjectList) {
            auto p = ref.lock();
            if (p && !p->isRemoved() && p->debugName == "createBgCratesmallBlocker") return true;
        }
        return false;
    }

    void enterStage(game::World& w) {
        stage_ = w.whatStage;
        field_.reset();
        std::cerr << "frame " << frame_ << ": on stage " << stage_ << "\n";
        if (!arrived() && stage_ == way_.stages[leg_]) ++leg_;
        const game::ScreenDef* def = game::gameScreenDef(stage_);
        if (!def || arrived()) return;
        auto walls = game::wallOutlines(*def, game::moduleWalls(ctx_.contentFolder, *def));
        field_ = std::make_unique<PathField>(*def, walls);
        const int next = way_.stages[leg_];
        bool found = false;
        for (const game::ExitRow& e : def->exits) {
            if (e.toStage == next && !found) {
                exit_ = e.area;
                found = true;
            } else {
                field_->avoid(e.area);
            }
        }
        // Off the way: no exit leads on, so the hero stands and the run fails.
        if (!found) {
            std::cerr << "stage " << stage_ << " has no exit to stage " << next << "\n";
            field_.reset();
            return;
        }
        aimedPosts_.clear();
        aimedAtBoss_.reset();
        aimed_ = false;
        nextAim_ = 0;
    }

    // Aims the path again when a gate's posts came or went, or the boss moved off its mark:
    // at the boss while one lives here, else at the exit onwards.
    void reaim(game::World& w, const game::EnemyUnit* boss) {
        if (!field_ || frame_ < nextAim_) return;
        nextAim_ = frame_ + 30;
        std::vector<platform::Point> posts;
        for (const auto& ref : w.screen.mapObjectList) {
            auto p = ref.lock();
            auto* prop = dynamic_cast<game::MapProp*>(p.get());
            if (!prop || prop->isRemoved() || prop->isDead) continue;
            if (prop->debugName.find("Blocker") == std::string::npos) continue;
            posts.push_back({prop->x, prop->y - 12});
        }
        std::optional<platform::Point> at = objective(w, boss);
        const bool moved = at.has_value() != aimedAtBoss_.has_value() ||
                           (at && dist(at->x, at->y, aimedAtBoss_->x, aimedAtBoss_->y) > 30);
        const bool postsChanged =
            posts.size() != aimedPosts_.size() ||
            !std::equal(posts.begin(), posts.end(), aimedPosts_.begin(),
                        [](const platform::Point& a, const platform::Point& b) {
                            return a.x == b.x && a.y == b.y;
                        });
        if (!moved && !postsChanged && aimed_) return;
        if (trace) std::cerr << "aiming again: " << posts.size() << " posts\n";
        aimed_ = true;
        field_->setPosts(posts);
        aimedPosts_ = posts;
        aimedAtBoss_ = at;
        if (at) {
            goalX_ = at->x, goalY_ = at->y;
            field_->aim(
                [at, r = goalRadius_](double x, double y) { return dist(x, y, at->x, at->y) < r; });
        } else {
            const game::MapRect area = exit_;
            goalX_ = area.x + area.width / 2;
            goalY_ = area.y + area.height / 2;
            field_->aim([area](double x, double y) { return game::nearRect(area, x, y, 4); });
        }
    }

    // The joystick towards (tx, ty), with a sidestep while the hero stands stuck.
    void steer(double x, double y, double tx, double ty, const game::Hero& hero) {
        double dx = tx - x, dy = ty - y;
        const double len = std::hypot(dx, dy);
        if (len < 1) {
            release();
            return;
        }
        dx /= len, dy /= len;
        if (dist(hero.x, hero.y, lastX_, lastY_) > 3) {
            lastX_ = hero.x, lastY_ = hero.y, stillSince_ = frame_;
        } else if (frame_ - stillSince_ > 40 && sidestepUntil_ < frame_) {
            sidestepUntil_ = frame_ + 25;
            sidestepSign_ = -sidestepSign_;
        }
        if (frame_ < sidestepUntil_) {
            const double sx = -dy * sidestepSign_, sy = dx * sidestepSign_;
            dx = sx, dy = sy;
        }
        // Sixteen directions: the finger moves only when the way turns.
        const double a = std::round(std::atan2(dy, dx) / (M_PI / 8)) * (M_PI / 8);
        const int px = kStickX + static_cast<int>(std::lround(std::cos(a) * kStickReach));
        const int py = kStickY + static_cast<int>(std::lround(std::sin(a) * kStickReach));
        if (!held_) {
            touch("began", kStickX, kStickY);
            held_ = true;
            stickX_ = kStickX, stickY_ = kStickY;
            return;
        }
        if (px != stickX_ || py != stickY_) {
            touch("moved", px, py);
            stickX_ = px, stickY_ = py;
        }
    }

    void release() {
        if (!held_) return;
        touch("ended", stickX_, stickY_);
        held_ = false;
    }

    void touch(const char* phase, int x, int y) {
        emit("touch 0 " + std::string(phase) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void tap(int x, int y) { emit("tap " + std::to_string(x) + " " + std::to_string(y)); }
    void key(const std::string& name, const char* phase) { emit("key " + name + " " + phase); }
    // Down at this frame, up at the next.
    void press(const std::string& name) {
        if (pendingKeyUp_) return;
        key(name, "down");
        pendingKey_ = name;
        pendingKeyUp_ = frame_ + 1;
    }

    // Each event goes through the script's own parser, so that what is injected is what the
    // file says.
    void emit(const std::string& what) {
        const std::string line = std::to_string(frame_) + " " + what;
        std::string err;
        auto parsed = platform::parseInputScript(line, err);
        if (!parsed || parsed->size() != 1) {
            std::cerr << "unreadable event \"" << line << "\": " << err << "\n";
            std::exit(1);
        }
        lines_.push_back(line);
        events_.push_back(parsed->front());
    }

    platform::App& app_;
    game::GameContext& ctx_;
    const Way& way_;
    std::size_t leg_ = 0;  // the screens of the way reached so far
    int frame_ = 0;
    int stage_ = 0;
    std::unique_ptr<PathField> field_;
    double goalX_ = 0, goalY_ = 0, goalRadius_ = kNearGoal;
    game::MapRect exit_;
    enum class Act { walk, strike, talk } act_ = Act::walk;
    std::vector<platform::Point> aimedPosts_;
    std::optional<platform::Point> aimedAtBoss_;
    bool aimed_ = false;
    int nextAim_ = 0;
    bool held_ = false;
    int stickX_ = kStickX, stickY_ = kStickY;
    std::optional<int> pendingKeyUp_;
    std::string pendingKey_;
    int nextSwing_ = 0, nextPotion_ = 0;
    std::weak_ptr<const game::EnemyUnit> foe_, leftAlone_;
    double foeHealth_ = 0;
    int foeUnhurtSince_ = 0, leftAloneUntil_ = 0;
    double lastX_ = 0, lastY_ = 0;
    int stillSince_ = 0, sidestepUntil_ = 0, sidestepSign_ = 1;
    std::vector<std::string> lines_;
    std::vector<platform::ScriptedEvent> events_;
};

std::optional<nlohmann::json> savedRecord(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / game::saveFileName(1), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, shots;
    int maxFrames = 20000;
    bool trace = false;
    const Way* way = &kToHub;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--on-to" && i + 1 < args.size() &&
            args[i + 1] == std::to_string(kBelowFirst)) {
            way = &kOnToBelowFirst;
            ++i;
        } else if (args[i] == "--shots" && i + 1 < args.size()) {
            shots = args[++i];
        } else if (args[i] == "--trace") {
            trace = true;
        } else if (args[i] == "--max-frames" && i + 1 < args.size()) {
            maxFrames = std::stoi(args[++i]);
        } else if (out.empty()) {
            out = args[i];
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const auto tmp = std::filesystem::temp_directory_path() /
                     ("play-to-hub-" + std::to_string(static_cast<long>(getpid())));
    const auto dataDir = tmp / "data", assetsDir = tmp / "assets";
    std::filesystem::create_directories(assetsDir);

    std::string err;
    auto options = platform::parseOptions(
        {"--headless", "--frames", std::to_string(maxFrames), "--seed", kSeed, "--data-dir",
         dataDir.string(), "--assets", assetsDir.string()},
        err);
    if (!options) {
        std::cerr << err << "\n";
        return 2;
    }
    int result = 1;
    int lastFrame = 0;
    std::vector<std::string> lines;
    std::string hash;
    {
        platform::App app(*options);
        game::GameContext& ctx = game::startGame(app);
        Bot bot(app, ctx, *way);
        bot.trace = trace;
        const int last = way->stages.back();
        std::optional<int> atEnd;
        for (int frame = 1; frame <= maxFrames; ++frame) {
            const std::size_t before = bot.events().size();
            bot.decide(frame);
            std::span<const platform::ScriptedEvent> fresh(bot.events().data() + before,
                                                           bot.events().size() - before);
            platform::injectScripted(app.engine().input(), fresh, frame);
            app.engine().step();
            lastFrame = frame;
            if (!shots.empty() && frame % 300 == 0) {
                app.screenshot(shots + "/frame-" + std::to_string(frame) + ".png");
            }
            game::World* w = game::currentWorld(ctx);
            if (w && w->hero() && w->hero()->isDead) {
                std::cerr << "frame " << frame << ": the hero died on stage " << w->whatStage
                          << " at (" << w->hero()->x << ", " << w->hero()->y << ")\n";
                break;
            }
            if (w && bot.atEnd(w->whatStage) && !app.engine().scenes().isChanging() && !atEnd) {
                atEnd = frame;
                std::cerr << "frame " << frame << ": at the end of the way\n";
            }
            // A second on the last screen, for the save to settle.
            if (atEnd && frame >= *atEnd + 60) break;
        }
        auto saved = savedRecord(dataDir);
        if (atEnd && saved && (*saved)["mapStage"]["no"] == last) result = 0;
        hash = platform::formatStateHash(platform::stateHash(app.engine(), &app.physics()));
        lines = bot.lines();
    }
    std::filesystem::remove_all(tmp);
    std::cerr << "state hash after frame " << lastFrame << ": " << hash << "\n";
    if (result != 0) {
        std::cerr << "the hero did not reach stage " << way->stages.back() << "\n";
        return 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << way->header
         << "# plays the game in process as the binary runs it); do not edit by hand. To make it\n"
            "# again after the game changes:\n"
            "#   cmake --build --preset debug --target play_to_hub\n"
            "#   build/debug/tests/play_to_hub "
         << way->file << way->options << "\n# frames: " << lastFrame << "\n# state hash: " << hash
         << "\n";
    for (const auto& line : lines) file << line << "\n";
    return file ? 0 : 1;
}
