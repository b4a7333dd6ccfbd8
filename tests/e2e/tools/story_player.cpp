#include "story_player.hpp"

#include "save_fields.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iostream>
#include <map>
#include <numbers>
#include <sstream>
#include <utility>

#include "game/core/unit_type.hpp"
#include "game/hero/hero.hpp"
#include "game/records/campfire_state.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/robot.hpp"
#include "game/screens/rewarded_video.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/world_graph.hpp"
#include "game/services/windows/blacksmith_window.hpp"
#include "game/services/windows/crafter_window.hpp"
#include "game/services/windows/merchant_window.hpp"
#include "game/services/windows/potion_window.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/services/windows/world_map.hpp"
#include "game/shell/game_context.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"
#include "platform/core/engine.hpp"

namespace bot {
namespace {

// The title: the consent box's Decline, then slot 1, at frames that the title's own timing
// leaves them to.
constexpr int kDeclineFrame = 170, kSlotFrame = 190;
constexpr int kCheckEvery = 20;  // frames between looks at the save on disk
constexpr double kBesideHim = 35;
// A pull is made from the first of a step's stands the rock lies this far from (the hook's reach).
constexpr std::pair<double, double> kStandReach{80, 130};
constexpr double kRetreatBelow = 0.3;

double dist(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

std::string describe(const Expect& e) {
    std::ostringstream out;
    out << e.table << "." << e.key;
    switch (e.is) {
        case Is::yes:
            out << " is true";
            break;
        case Is::no:
            out << " is false";
            break;
        case Is::atLeast:
            out << " is at least " << e.value;
            break;
        case Is::exactly:
            out << " is " << e.value;
            break;
        case Is::changedBy:
            out << " has changed by " << e.value;
            break;
    }
    return out.str();
}

// The screens from `from` to `to` over the world's exits, fewest first; empty when none leads.
std::vector<int> route(int from, int to) {
    std::map<int, int> cameFrom{{from, 0}};
    std::deque<int> todo{from};
    while (!todo.empty()) {
        const int s = todo.front();
        todo.pop_front();
        if (s == to) break;
        const game::ScreenDef* def = game::gameScreenDef(s);
        if (!def) continue;
        for (const game::ExitRow& e : def->exits) {
            if (cameFrom.count(e.toStage)) continue;
            cameFrom[e.toStage] = s;
            todo.push_back(e.toStage);
        }
    }
    if (!cameFrom.count(to)) return {};
    std::vector<int> way{to};
    while (way.back() != from) way.push_back(cameFrom[way.back()]);
    std::reverse(way.begin(), way.end());
    return way;
}

// The window an act works in, which is not to be closed under it.
std::optional<game::WindowId> ownWindow(Act act) {
    switch (act) {
        case Act::craft:
            return game::WindowId::crafter;
        case Act::brewPotion:
            return game::WindowId::potions;
        case Act::teleport:
            return game::WindowId::worldMap;
        case Act::buy:
        case Act::sell:
            return game::WindowId::merchant;
        case Act::upgrade:
            return game::WindowId::blacksmith;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool holds(const game::GameData& save, const game::GameData& before, std::span<const Expect> expect,
           std::string* why) {
    for (const Expect& e : expect) {
        const nlohmann::json* v = saveField(save.toJson(), e.table, e.key);
        bool ok = v != nullptr;
        switch (e.is) {
            case Is::yes:
                ok = ok && v->is_boolean() && v->get<bool>();
                break;
            case Is::no:
                ok = ok && v->is_boolean() && !v->get<bool>();
                break;
            case Is::atLeast:
            case Is::exactly: {
                // An item sold out or never gained is absent and counts 0.
                const bool counted = e.table == "inventory" && !v;
                const double n = counted ? 0 : ok && v->is_number() ? v->get<double>() : NAN;
                ok = e.is == Is::atLeast ? n >= e.value : n == e.value;
                break;
            }
            case Is::changedBy:
                ok = saveNumber(save.toJson(), e.table, e.key) -
                         saveNumber(before.toJson(), e.table, e.key) ==
                     e.value;
                break;
        }
        if (!ok) {
            if (why) {
                *why = describe(e) + " (it is " + (v ? v->dump() : std::string("missing"));
                if (e.is == Is::changedBy) {
                    *why += ", was " + std::to_string(saveNumber(before.toJson(), e.table, e.key));
                }
                *why += ")";
            }
            return false;
        }
    }
    return true;
}

StoryPlayer::StoryPlayer(platform::App& app, game::GameContext& ctx, std::filesystem::path dataDir,
                         std::span<const Step* const> steps, game::GameData start)
    : app_(app),
      ctx_(ctx),
      dataDir_(std::move(dataDir)),
      steps_(steps),
      pilot_(app, ctx, in_),
      before_(std::move(start)) {}

void StoryPlayer::decide(int frame) {
    in_.setFrame(frame);
    in_.releaseDue();
    pilot_.trace = trace;
    if (frame == kDeclineFrame) in_.tap(334, 176);
    if (frame == kSlotFrame) in_.tap(132, 94);
    if (finished()) {
        pilot_.stop();
        return;
    }
    pilot_.bombs = step().bombs;
    game::World* w = game::currentWorld(ctx_);
    if (!w || frame < kSlotFrame || app_.engine().scenes().isChanging()) {
        pilot_.stop();
        return;
    }
    auto hero = w->hero();
    if (!hero) {
        pilot_.stop();
        return;
    }
    if (stepStart_ == 0) stepStart_ = frame;
    if (trace && frame % 60 == 0) {
        std::cerr << "frame " << frame << " step " << next_ + 1 << " stage " << w->whatStage
                  << " hero (" << hero->x << ", " << hero->y << ") hp " << hero->health << "/"
                  << hero->maxHealth << " potions " << hero->potionCapacity
                  << (ctx_.story.isRunning() ? " [dialogue]" : "")
                  << (w->windows.empty() ? "" : " [window]") << " talk "
                  << static_cast<int>(w->story.talkingTo)
                  << (w->hud.talkButton.lock() && w->hud.talkButton.lock()->isEffectivelyVisible()
                          ? " [talk button]"
                          : "")
                  << "\n";
        for (auto& u : foes(*w)) {
            // Bosses, and what fights near him.
            if (u->isBoss || dist(u->x, u->y, hero->x, hero->y) < 150) {
                std::cerr << (u->isBoss ? "  boss " : "  foe ") << game::unitTypeName(u->type)
                          << " (" << u->x << ", " << u->y << ") hp " << u->health << "/"
                          << u->maxHealth << " str " << u->str << " power " << u->power << " def "
                          << u->def << " gear " << u->gear << " level " << u->level
                          << (u->isInvinsible ? " invincible" : "") << "\n";
            }
        }
    }
    if (trace && frame % 600 == 0) {
        // What stands about him, and what he carries to it.
        for (auto& p : props(*w)) {
            if (dist(p->x, p->y, hero->x, hero->y) < 60) {
                std::cerr << "  prop " << p->debugName << " (" << p->x << ", " << p->y << ") "
                          << p->subType << " number " << p->number << "\n";
            }
        }
        std::cerr << "  paused " << ctx_.app.gameIsPaused << ", soul carried "
                  << w->party.boneSoulCarriedisCarried << ", bone gate "
                  << w->screen.boneBlockerNumber << ", robot bullets " << w->party.currentBullets
                  << ", facing (" << hero->dx << ", " << hero->dy << ")";
        if (auto robot = w->robot())
            std::cerr << ", robot at (" << robot->x << ", " << robot->y << ")";
        std::cerr << "\n";
    }
    if (pilot_.clearCovers()) return;
    // A window the step does not work in is closed.
    if (const game::OpenWindow* top = w->windows.top();
        top && top->id != ownWindow(step().act) && pilot_.closeTopWindow(*w)) {
        return;
    }
    if (hero->isDead) {
        pilot_.stop();
        return;
    }
    if (stage_ != w->whatStage) enterScreen(*w);
    pilot_.drinkWhenLow(*hero);
    // The robot turned against him outside a story boss's fight: blows bring it back to its
    // senses, and until then it drains the charges his abilities need.
    if (auto robot = w->robot(); robot && robot->angry && !w->fight.bossFight.active()) {
        if (dist(robot->x, robot->y, hero->x, hero->y) < 24) {
            pilot_.strikeAt(*w, *hero, robot->x, robot->y);
        } else {
            pilot_.walkTo(*w, *hero,
                          Goal{.point = game::MapPoint{robot->x, robot->y}, .within = 12});
        }
        return;
    }
    const Step& s = step();
    // Low, with no potion left, where enemies stand at his level: back to the screen's lit
    // campfire for a rest (the screen is built anew, its enemies with it, and the step goes on).
    if (retreat(*w, *hero, s)) return;
    if (s.act == Act::teleport && pressed_) {
        pilot_.stop();  // gone: the arrival ends the step
    } else if (w->whatStage != s.stage) {
        travel(*w, *hero, s.stage);
    } else {
        perform(*w, *hero, s);
    }
}

void StoryPlayer::enterScreen(game::World& w) {
    stage_ = w.whatStage;
    keepOut_.clear();
    std::cerr << "frame " << in_.frame() << ": on stage " << stage_ << "\n";
    if (std::find(entered_.begin(), entered_.end(), stage_) == entered_.end()) {
        entered_.push_back(stage_);
        if (onFirstEntry) onFirstEntry(firstEntryWho, stage_, in_.frame());
    }
    const game::ScreenDef* def = game::gameScreenDef(stage_);
    if (def) {
        for (const game::ExitRow& e : def->exits) keepOut_.push_back(e.area);
    }
    pilot_.enterScreen(w, keepOut_);
}

void StoryPlayer::exitsTowards(int fromStage, int toStage, std::vector<game::MapRect>& take,
                               std::vector<game::MapRect>& keepOut) const {
    const std::vector<int> way = route(fromStage, toStage);
    const game::ScreenDef* def = game::gameScreenDef(fromStage);
    if (way.size() < 2 || !def) return;
    // Onto the step's own screen by a travel to a place on it: only the exits that bring the hero
    // in nearest that place (a screen a ridge splits is entered on the side it is walked to).
    std::optional<double> nearest;
    const Step& s = step();
    const bool intoPlace = way[1] == s.stage && s.act == Act::travel && s.at;
    auto distanceIn = [&](const game::ExitRow& e) {
        const game::MapPoint p = game::entryPoint(e);
        return dist(p.x, p.y, s.at->x, s.at->y);
    };
    if (intoPlace) {
        for (const game::ExitRow& e : def->exits) {
            if (e.toStage == way[1] && (!nearest || distanceIn(e) < *nearest)) {
                nearest = distanceIn(e);
            }
        }
    }
    for (const game::ExitRow& e : def->exits) {
        const bool wanted = e.toStage == way[1] && (!intoPlace || distanceIn(e) <= *nearest + 50);
        (wanted ? take : keepOut).push_back(e.area);
    }
}

void StoryPlayer::travel(game::World& w, game::Hero& hero, int toStage) {
    std::vector<game::MapRect> take, keepOut;
    exitsTowards(w.whatStage, toStage, take, keepOut);
    if (take.empty()) {
        fail(&w, "no way leads from stage " + std::to_string(w.whatStage) + " to stage " +
                     std::to_string(toStage));
        return;
    }
    auto sameRects = [](const std::vector<game::MapRect>& a, const std::vector<game::MapRect>& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   return x.x == y.x && x.y == y.y && x.width == y.width;
               });
    };
    if (!sameRects(keepOut, keepOut_)) {
        keepOut_ = keepOut;
        pilot_.enterScreen(w, keepOut_);
    }
    if (step().run) {
        runPast(w, hero);
    } else if (auto foe = step().passBy ? nullptr : pilot_.threat(w, hero)) {
        pilot_.fight(w, hero, *foe);
        return;
    }
    pilot_.walkTo(w, hero, Goal{.rects = take});
}

void StoryPlayer::perform(game::World& w, game::Hero& hero, const Step& s) {
    // On the step's own screen every exit is kept out.
    const game::ScreenDef* def = game::gameScreenDef(w.whatStage);
    std::vector<game::MapRect> all;
    if (def) {
        for (const game::ExitRow& e : def->exits) all.push_back(e.area);
    }
    if (all.size() != keepOut_.size()) {
        keepOut_ = all;
        pilot_.enterScreen(w, keepOut_);
    }
    switch (s.act) {
        case Act::travel:
            // There, or on to a place on the screen.
            if (auto foe = pilot_.threat(w, hero)) {
                pilot_.fight(w, hero, *foe);
            } else if (s.at) {
                pilot_.walkTo(w, hero, Goal{.point = game::MapPoint{s.at->x, s.at->y}});
            } else {
                pilot_.stop();
            }
            return;
        case Act::beatBoss: {
            auto b = boss(w, s.target);
            auto foe = pilot_.threat(w, hero, s.target);
            if (foe && (!b || foe == b || dist(b->x, b->y, hero.x, hero.y) > 100)) {
                pilot_.fight(w, hero, *foe);
                return;
            }
            if (b) {
                if (dist(b->x, b->y, hero.x, hero.y) < 100) {
                    pilot_.fight(w, hero, *b);
                } else if (s.at && dist(s.at->x, s.at->y, hero.x, hero.y) > 20) {
                    // His lair's way in first.
                    pilot_.walkTo(w, hero, Goal{.point = game::MapPoint{s.at->x, s.at->y}});
                } else {
                    pilot_.walkTo(
                        w, hero,
                        Goal{.point = game::MapPoint{b->x, b->y}, .within = 20, .widen = true});
                }
                return;
            }
            if (auto reward = s.item.empty() ? nullptr : lootLying(w, s.item)) {
                pilot_.walkTo(w, hero,
                              Goal{.point = game::MapPoint{reward->x, reward->y}, .within = 3});
            } else if (s.at) {
                pilot_.walkTo(w, hero, Goal{.point = game::MapPoint{s.at->x, s.at->y}});
            } else {
                pilot_.stop();
            }
            return;
        }
        case Act::shipRing:
        case Act::pickUp:
        case Act::harvest: {
            if (auto foe = foeInTheWay(w, hero)) {
                pilot_.fight(w, hero, *foe);
                return;
            }
            if (auto loot = lootLying(w, s.item)) {
                pilot_.walkTo(w, hero,
                              Goal{.point = game::MapPoint{loot->x, loot->y}, .within = 3});
                return;
            }
            if (s.act == Act::pickUp) {
                pilot_.stop();
                return;
            }
            auto prop = nearestProp(w, s.target, hero.x, hero.y);
            if (!prop) {
                pilot_.stop();
                return;
            }
            const game::MapPoint c = propCentre(*prop);
            if (dist(c.x, c.y, hero.x, hero.y) < 30) {
                pilot_.strikeAt(w, hero, c.x, c.y);
            } else {
                pilot_.walkTo(w, hero, Goal{.point = c, .within = 24, .approach = prop.get()});
            }
            return;
        }
        case Act::talk: {
            if (auto who = townsperson(w, s.target)) {
                talkTo(w, hero, *who);
            } else {
                pilot_.stop();
            }
            return;
        }
        case Act::earnCoins: {
            // No talk more once the videos are paid: another would pay into the next step.
            if (w.gameData.num("hero", "coin") - before_.num("hero", "coin") >=
                game::kRewardedVideoCoins * s.count) {
                pilot_.stop();
                return;
            }
            if (auto bunny = townsperson(w, "bunny")) {
                talkTo(w, hero, *bunny);
            } else {
                pilot_.stop();
            }
            return;
        }
        case Act::craft:
            craft(w, hero, s);
            return;
        case Act::hook:
        case Act::freeze:
        case Act::bomb:
            useAbility(w, hero, s);
            return;
        case Act::lightFire:
        case Act::rest:
        case Act::brewPotion:
        case Act::teleport:
            atCampfire(w, hero, s);
            return;
        case Act::buy:
        case Act::sell:
            trade(w, hero, s);
            return;
        case Act::upgrade:
            upgrade(w, hero, s);
            return;
        case Act::activate: {
            if (auto foe = foeInTheWay(w, hero)) {
                pilot_.fight(w, hero, *foe);
                return;
            }
            std::shared_ptr<game::MapProp> prop;
            if (s.target.empty()) {
                auto a = w.screen.ringActivator.lock();
                if (auto* p = game::recordAs<game::MapProp>(a.get())) {
                    prop = std::shared_ptr<game::MapProp>(a, p);
                }
            } else {
                prop = nearestProp(w, s.target, hero.x, hero.y);
            }
            if (!prop) {
                pilot_.stop();
                return;
            }
            // Where its foot cannot be walked up to, he talks at it from the step's place.
            if (s.at) {
                const game::MapPoint stand{s.at->x, s.at->y};
                if (dist(stand.x, stand.y, hero.x, hero.y) > 6) {
                    pilot_.walkTo(w, hero, Goal{.point = stand, .within = 3});
                } else if (!pilot_.talk(w)) {
                    const game::MapPoint c = propCentre(*prop);
                    pilot_.face(hero, c.x, c.y);
                }
                return;
            }
            talkAtProp(w, hero, *prop);
            return;
        }
        case Act::slay: {
            std::shared_ptr<game::EnemyUnit> target;
            for (auto& u : foes(w)) {
                if (game::unitTypeName(u->type) == s.target &&
                    (!target || dist(u->x, u->y, hero.x, hero.y) <
                                    dist(target->x, target->y, hero.x, hero.y))) {
                    target = u;
                }
            }
            auto foe = pilot_.threat(w, hero);
            if (s.laser && s.at && target && (!foe || foe == target)) {
                const game::MapPoint from{s.at->x, s.at->y};
                if (auto rock = s.count >= 2 ? bigRockAcross(w, from, *target) : nullptr) {
                    Step bomb = s;
                    bomb.act = Act::bomb;
                    bomb.target = rock->debugName;
                    bomb.at = Point{rock->x, rock->y};
                    useAbility(w, hero, bomb);
                    return;
                }
                laserAt(w, hero, *target, from);
                return;
            }
            if (foe && (!target || dist(target->x, target->y, hero.x, hero.y) > 60)) {
                pilot_.fight(w, hero, *foe);
            } else if (target && dist(target->x, target->y, hero.x, hero.y) < 60) {
                pilot_.fight(w, hero, *target);
            } else if (target) {
                pilot_.walkTo(w, hero,
                              Goal{.point = game::MapPoint{target->x, target->y}, .within = 20});
            } else {
                pilot_.stop();
            }
            return;
        }
        case Act::pullOnto:
            pullOnto(w, hero, s);
            return;
        case Act::burnBranches:
            burnBranches(w, hero, s);
            return;
    }
}

std::shared_ptr<game::MapProp> StoryPlayer::bigRockAcross(game::World& w,
                                                          const game::MapPoint& from,
                                                          const game::EnemyUnit& target) {
    // A bolt is stopped by what its line passes within a rock's round body of.
    constexpr double kRockBody = 18;
    const double lx = target.x - from.x, ly = target.y - from.y;
    const double length = std::hypot(lx, ly);
    for (auto& p : props(w)) {
        if (!p->isBombableBig || length == 0) continue;
        const double along = ((p->x - from.x) * lx + (p->y - from.y) * ly) / length;
        const double aside = std::abs(-(p->x - from.x) * ly + (p->y - from.y) * lx) / length;
        if (along > 0 && along < length && aside < kRockBody) return p;
    }
    return nullptr;
}

void StoryPlayer::laserAt(game::World& w, game::Hero& hero, game::EnemyUnit& target,
                          const game::MapPoint& from) {
    if (dist(from.x, from.y, hero.x, hero.y) > 4) {
        pilot_.walkTo(w, hero, Goal{.point = from, .within = 2});
        return;
    }
    pilot_.stop();
    const int frame = in_.frame();
    if (trace && frame % 60 == 0) {
        auto t = w.fight.currentTarget.lock();
        std::cerr << "  laser at (" << target.x << ", " << target.y << "), target "
                  << (t ? game::unitTypeName(t->type) : std::string_view("none")) << ", bullets "
                  << w.party.currentBullets << ", hp " << target.health << ", robot at ("
                  << (w.robot() ? w.robot()->x : 0) << ", " << (w.robot() ? w.robot()->y : 0)
                  << "), hero facing (" << hero.dx << ", " << hero.dy << ")\n";
    }
    if (w.fight.currentTarget.lock().get() != &target) {
        if (frame % 20 == 0) in_.press("w");
    } else if (frame % 40 == 0 && w.party.currentBullets > 0) {
        in_.press("d");
    }
}

bool StoryPlayer::retreat(game::World& w, game::Hero& hero, const Step& s) {
    if (retreatFrom_ && &w != retreatFrom_) {
        // Rested: the screen was built anew.
        retreatFrom_ = nullptr;
        pressed_ = false;
        pressedIn_ = nullptr;
        use_ = Use::approach;
        viaPassed_ = false;
    }
    const game::ScreenDef* def = game::gameScreenDef(w.whatStage);
    if (!retreatFrom_) {
        const bool low = hero.health < hero.maxHealth * kRetreatBelow && hero.potionCapacity < 1;
        if (!s.bombs || !low || w.whatStage != s.stage || !def || !def->word.data() ||
            !w.gameData.flag("whatStage", def->word) || s.act == Act::rest ||
            s.act == Act::pullOnto) {
            return false;
        }
        retreatFrom_ = &w;
        pressed_ = false;
        if (trace) std::cerr << "frame " << in_.frame() << ": back to the campfire for a rest\n";
    }
    Step rest = s;
    rest.act = Act::rest;
    rest.passBy = true;
    atCampfire(w, hero, rest);
    return true;
}

void StoryPlayer::runPast(game::World& w, game::Hero& hero) {
    if (pilot_.threat(w, hero) && !in_.keyHeld() && hero.stamina > 20) in_.press("s", 40);
}

std::shared_ptr<game::EnemyUnit> StoryPlayer::foeInTheWay(game::World& w, game::Hero& hero) {
    if (step().run) {
        runPast(w, hero);
        return nullptr;
    }
    auto foe = pilot_.threat(w, hero);
    if (foe && step().passBy && dist(foe->x, foe->y, hero.x, hero.y) >= kBesideHim) return nullptr;
    return foe;
}

void StoryPlayer::fightOrTalkTo(game::World& w, game::Hero& hero, std::string_view who) {
    if (auto foe = pilot_.threat(w, hero)) {
        pilot_.fight(w, hero, *foe);
        return;
    }
    if (auto person = townsperson(w, who)) {
        talkTo(w, hero, *person);
    } else {
        pilot_.stop();
    }
}

void StoryPlayer::talkTo(game::World& w, game::Hero& hero, const game::EnemyUnit& who) {
    const double d = dist(who.x, who.y, hero.x, hero.y);
    if (d < 45 && pilot_.talk(w)) return;
    // Close by, he walks into the townsperson until the talk is offered (a stuck walk steps
    // aside by itself, so he works round a wide stall).
    if (d < 30) {
        pilot_.face(hero, who.x, who.y);
        return;
    }
    pilot_.walkTo(w, hero, Goal{.point = game::MapPoint{who.x, who.y}, .within = 18});
}

void StoryPlayer::talkAtProp(game::World& w, game::Hero& hero, game::MapProp& prop,
                             double pushWithin) {
    const double d = dist(prop.x, prop.y, hero.x, hero.y);
    // A talk button left up by what he talked to last is not this prop's.
    const bool offered = pushWithin == 0 || w.story.talkingTo != game::TalkTarget::noOne;
    const game::MapPoint c = propCentre(prop);
    const bool againstIt = dist(c.x, c.y, hero.x, hero.y) < pushWithin;
    if ((d < 40 || againstIt) && offered && pilot_.talk(w)) return;
    // Close by with no talk offered: on into its middle, where its talk sensor hangs (a gate's
    // body stands above the foot of its post, a branch gate's is deep).
    if (d < 24 || againstIt) {
        pilot_.face(hero, c.x, c.y);
        return;
    }
    pilot_.walkTo(w, hero,
                  Goal{.point = game::MapPoint{prop.x, prop.y}, .within = 14, .approach = &prop});
}

void StoryPlayer::craft(game::World& w, game::Hero& hero, const Step& s) {
    if (auto win = game::crafterWindowOf(w); win && win->isVisible) {
        pilot_.stop();
        if (w.gameData.flag("ability", s.target)) {
            pilot_.tapNamed("crafterClose", 20);
            return;
        }
        if (win->crafterSelection != s.target) {
            for (std::size_t i = 0; i < win->grid.size(); ++i) {
                if (win->grid[i].key == s.target) {
                    pilot_.tapNamed("crafterCell" + std::to_string(i), 20);
                }
            }
            return;
        }
        pilot_.tapNamed("crafterCraft", 30);
        return;
    }
    fightOrTalkTo(w, hero, "crafter");
}

void StoryPlayer::useAbility(game::World& w, game::Hero& hero, const Step& s) {
    const int frame = in_.frame();
    if (use_ == Use::fired) {
        pilot_.stop();
        if (frame >= useUntil_) use_ = Use::approach;
        return;
    }
    if (auto foe = foeInTheWay(w, hero)) {
        pilot_.fight(w, hero, *foe);
        use_ = Use::approach;
        pressed_ = false;
        pressedIn_ = nullptr;
        return;
    }
    const game::MapPoint from{s.at ? s.at->x : hero.x, s.at ? s.at->y : hero.y};
    auto prop = nearestProp(w, s.target, from.x, from.y);
    if (!prop) {
        pilot_.stop();
        return;
    }
    const game::MapPoint c = propCentre(*prop);
    // The hook's head flies about 126 units, the freeze bolt on until it meets something; a
    // planted bomb blasts around the hero's feet.
    double nearest = 30, farthest = 95;
    if (s.act == Act::bomb) nearest = 0, farthest = s.count >= 2 ? 30 : 18;
    if (s.reach > 0) farthest = s.reach;
    Planner* planner = pilot_.planner();
    Goal goal{.point = c, .approach = prop.get()};
    goal.spot = [c, nearest, farthest, planner, act = s.act](const game::MapPoint& p) {
        const double d = dist(p.x, p.y, c.x, c.y);
        if (d < nearest || d > farthest) return false;
        if (act == Act::bomb || !planner) return true;
        // The freeze leaves the robot the way the hero faces, one of eight: straight in line
        // with the prop, the robot behind him shoots it too.
        if (act == Act::freeze && std::abs(p.x - c.x) > 3 && std::abs(p.y - c.y) > 3) return false;
        // A clear line of flight up to the prop's edge.
        const double t = std::max(0.0, (d - 14) / d);
        return planner->clearFlight(p, {p.x + (c.x - p.x) * t, p.y + (c.y - p.y) * t});
    };
    if (use_ == Use::approach) {
        if (Pilot::at(hero, goal)) {
            use_ = Use::face;
            useUntil_ = frame + 8;
        } else {
            pilot_.walkTo(w, hero, goal);
            return;
        }
    }
    // Facing: a few frames' steps towards the prop, then the key.
    if (frame < useUntil_ && s.act != Act::bomb) {
        pilot_.face(hero, c.x, c.y);
        return;
    }
    pilot_.stop();
    if (s.letGo && !w.fight.currentTarget.expired()) {
        if (frame % 20 == 0) in_.press("w");
        return;
    }
    // The freeze takes four of the robot's charges: he waits for them.
    if (s.act == Act::freeze && w.party.currentBullets < 4) return;
    const char* key = s.act == Act::hook ? "e" : s.act == Act::freeze ? "r" : "c";
    // A full charge takes 20 frames of holding.
    const bool charged = (s.act == Act::bomb || s.act == Act::freeze) && s.count >= 2;
    if (in_.press(key, charged ? 30 : 1)) {
        use_ = Use::fired;
        useUntil_ = frame + 150;
    }
}

void StoryPlayer::atCampfire(game::World& w, game::Hero& hero, const Step& s) {
    const game::ScreenDef* def = game::gameScreenDef(w.whatStage);
    if (!def || !def->campfire) {
        fail(&w, "stage " + std::to_string(w.whatStage) + " has no campfire");
        return;
    }
    // The windows the step works in.
    if (s.act == Act::brewPotion && game::windowOpen(w, game::WindowId::potions)) {
        // Another herb than the window's: its slot opens the picker, whose frames stand in the
        // herbs' order.
        auto win = w.campfire.potionWindow.lock();
        if (!pressed_ && win && !s.item.empty() && win->chosenHerb != s.item) {
            pilot_.stop();
            if (in_.frame() % 20 != 0) return;
            if (auto picker = win->picker.lock()) {
                const auto needs = game::herbNeeds();
                std::size_t k = 0;
                for (const auto& child : picker->children()) {
                    if (child->debugName != "cellFrame") continue;
                    if (k < needs.size() && needs[k].herb == s.item) {
                        in_.tap(contentCentre(*child));
                        return;
                    }
                    ++k;
                }
            } else if (auto slot = win->herb.frame.lock()) {
                in_.tap(contentCentre(*slot));
            }
            return;
        }
        if (!pressed_ && pilot_.tapNamed("potionCraftButton", 30)) {
            // The tap lands on the frame it is given: once is enough.
            if (in_.frame() % 30 == 0) pressed_ = true;
            return;
        }
        pilot_.closeTopWindow(w);
        return;
    }
    if (s.act == Act::teleport && game::windowOpen(w, game::WindowId::worldMap)) {
        pilot_.stop();
        auto win = w.campfire.worldMap.lock();
        const auto rows = game::mapDotRows();
        for (std::size_t i = 0; win && i < rows.size(); ++i) {
            auto dot = win->dots[i].lock();
            if (rows[i].stage == s.count && dot && dot->isVisible && in_.frame() % 30 == 0) {
                in_.tap(contentCentre(*dot));
                pressed_ = true;
            }
        }
        return;
    }
    if (s.run) runPast(w, hero);
    if (auto foe = s.passBy ? nullptr : pilot_.threat(w, hero)) {
        pilot_.fight(w, hero, *foe);
        return;
    }
    const game::MapPoint fire = *def->campfire;
    if (dist(fire.x, fire.y, hero.x, hero.y) > 24) {
        pilot_.walkTo(w, hero, Goal{.point = fire, .within = 14});
        return;
    }
    switch (s.act) {
        case Act::lightFire:
            pilot_.talk(w);
            return;
        case Act::rest:
            if (!pressed_ && pilot_.tapNamed("restButton", 30) && in_.frame() % 30 == 0) {
                pressed_ = true;
                pressedIn_ = &w;
            }
            if (pressed_) pilot_.stop();
            return;
        case Act::brewPotion:
            if (!pressed_) pilot_.tapNamed("craftPotionButton", 30);
            return;
        case Act::teleport:
            pilot_.tapNamed("teleportButton", 30);
            return;
        default:
            return;
    }
}

void StoryPlayer::trade(game::World& w, game::Hero& hero, const Step& s) {
    auto win = w.merchantWindow.lock();
    if (win && game::windowOpen(w, game::WindowId::merchant)) {
        pilot_.stop();
        if (pressed_) {
            pilot_.closeTopWindow(w);
            return;
        }
        const bool buying = s.act == Act::buy;
        if ((win->tradeTab == game::TradeTab::buy) != buying) {
            pilot_.tapNamed(buying ? "merchantBuyTab" : "merchantSellTab", 20);
            return;
        }
        if (win->selectedTradeItem != std::string(s.item)) {
            for (std::size_t k = 0; k < win->gridItems.size(); ++k) {
                if (win->gridItems[k] == s.item) {
                    pilot_.tapNamed("merchantCell" + std::to_string(k), 20);
                }
            }
            return;
        }
        // One trade, or (buying with a count) as many as bring the hero up to it.
        if (s.count > 0 && w.gameData.itemCount(s.item) >= s.count) {
            pressed_ = true;
            return;
        }
        if (pilot_.tapNamed(buying ? "merchantBuy" : "merchantSell", 30) && in_.frame() % 30 == 0 &&
            s.count == 0) {
            pressed_ = true;
        }
        return;
    }
    if (pressed_) {
        pilot_.stop();
        return;
    }
    fightOrTalkTo(w, hero, s.target);
}

void StoryPlayer::pullOnto(game::World& w, game::Hero& hero, const Step& s) {
    const int frame = in_.frame();
    if (!s.at) {
        fail(&w, "a pull onto a button needs the button's place");
        return;
    }
    const game::MapPoint target{s.at->x, s.at->y};
    if (use_ == Use::fired) {
        pilot_.stop();
        if (frame >= useUntil_) use_ = Use::approach;
        return;
    }
    // Walking past, he fights only what stands at his side.
    if (auto foe = pilot_.threat(w, hero);
        foe && (!s.passBy || dist(foe->x, foe->y, hero.x, hero.y) < kBesideHim)) {
        pilot_.fight(w, hero, *foe);
        use_ = Use::approach;
        return;
    }
    // The hook flies at the enemy he holds as his target: one near is fought, one farther off
    // let go with the scan button, which steps through those on screen and then lets go.
    if (auto t = w.fight.currentTarget.lock(); s.passBy && t && !t->isDead && use_ != Use::fired) {
        if (dist(t->x, t->y, hero.x, hero.y) < kBesideHim + 20) {
            pilot_.fight(w, hero, *t);
            use_ = Use::approach;
        } else {
            pilot_.stop();
            if (frame % 20 == 0) in_.press("w");
        }
        return;
    }
    // The rock that is not yet on the button, nearest to it.
    std::shared_ptr<game::MapProp> rock;
    for (auto& p : props(w)) {
        if (!namedIn(p->debugName, s.target) || !p->isPullable) continue;
        if (!rock ||
            dist(p->x, p->y, target.x, target.y) < dist(rock->x, rock->y, target.x, target.y)) {
            rock = p;
        }
    }
    if (!rock || dist(rock->x, rock->y, target.x, target.y) < 6) {
        pilot_.stop();
        return;
    }
    if (s.via && dist(rock->x, rock->y, s.via->x, s.via->y) < 30) viaPassed_ = true;
    if (trace && frame % 60 == 0) {
        std::cerr << "  rock at (" << rock->x << ", " << rock->y << ")"
                  << (viaPassed_ ? " past its way point" : "")
                  << (rock->isPull ? " held by a pull" : "") << (rock->isDead ? " dead" : "")
                  << "\n";
    }
    game::MapPoint stand;
    double ex = 0, ey = 0;
    bool last = false;
    // A pull by a way point is aimed less finely: its line may run by a wall or a tree the hero
    // cannot stand exactly beside, and the button's sensor takes the rock a little off it.
    const bool loose = s.via.has_value();
    if (!s.stands.empty()) {
        const Stand* from = nullptr;
        for (const Stand& st : s.stands) {
            const double d = dist(st.at.x, st.at.y, rock->x, rock->y);
            if (d >= kStandReach.first && d <= kStandReach.second) {
                from = &st;
                break;
            }
        }
        if (!from) {
            fail(&w, "the rock lies within the hook's reach of none of the step's stands");
            return;
        }
        const double n = std::hypot(from->face.x, from->face.y);
        ex = from->face.x / n;
        ey = from->face.y / n;
        stand = {from->at.x, from->at.y};
        last = true;  // each lands where the next is made from: stood on as finely as the last
    } else {
        const game::MapPoint button =
            s.via && !viaPassed_ ? game::MapPoint{s.via->x, s.via->y} : target;
        // A pulled rock lands 20 units in front of the hero, who faces one of eight ways. The way
        // from the button to the rock, to the nearest of those eight.
        const double step = std::numbers::pi / 4;
        const double a =
            std::round(std::atan2(rock->y - button.y, rock->x - button.x) / step) * step;
        ex = std::cos(a);
        ey = std::sin(a);
        const double along = (rock->x - button.x) * ex + (rock->y - button.y) * ey;
        const double aside = std::abs(-(rock->x - button.x) * ey + (rock->y - button.y) * ex);
        // Near the line and within the hook's reach of the last stand: the last pull lands it on
        // the button. Otherwise a pull brings it 70 units nearer along the line.
        // Thrown level, the hook flies at the height of his feet and passes under a rock standing
        // level with him: he stands a little above it, and the rock lands that much higher. From
        // farther off, a pull brings it 95 units nearer.
        const bool level = loose && std::abs(ey) < 0.1;
        constexpr double kRise = 15;
        last = along <= 110 && aside < (loose ? 14 : 6);
        if (level) last = along <= 110 && std::abs(rock->y - button.y - kRise) < 6;
        if (last) {
            stand = {button.x - 20 * ex, button.y - 20 * ey};
        } else if (level) {
            stand = {rock->x - 115 * ex, rock->y - kRise};
        } else {
            stand = {rock->x - 90 * ex, rock->y - 90 * ey};
        }
    }
    // The turn to face the rock is a short step its way: he starts that much short of the stand.
    const game::MapPoint start{stand.x - 4 * ex, stand.y - 4 * ey};
    if (use_ == Use::approach) {
        // Only the last pull must land exactly; one on the way may start a little short.
        if (dist(start.x, start.y, hero.x, hero.y) > (loose ? 4 : last ? 3 : 6)) {
            pilot_.walkTo(w, hero, Goal{.point = start, .within = 2});
            return;
        }
        use_ = Use::face;
        useUntil_ = frame + 3;
    }
    if (frame < useUntil_) {
        pilot_.face(hero, hero.x + ex * 10, hero.y + ey * 10);
        return;
    }
    pilot_.stop();
    if (in_.press("e")) {
        use_ = Use::fired;
        useUntil_ = frame + 120;
        if (trace) {
            std::cerr << "  hook from (" << hero.x << ", " << hero.y << ") facing (" << hero.dx
                      << ", " << hero.dy << ") at the rock at (" << rock->x << ", " << rock->y
                      << ")";
            if (auto t = w.fight.currentTarget.lock()) {
                std::cerr << ", target " << game::unitTypeName(t->type) << " at (" << t->x << ", "
                          << t->y << ")" << (t->isDead ? " dead" : "");
            }
            std::cerr << "\n";
        }
    }
}

void StoryPlayer::burnBranches(game::World& w, game::Hero& hero, const Step& s) {
    if (auto foe = foeInTheWay(w, hero)) {
        pilot_.fight(w, hero, *foe);
        return;
    }
    // The branches still stand: the fire is taken up, then talked into them.
    if (auto branch = nearestProp(w, s.target, hero.x, hero.y)) {
        const bool carried = w.party.blueFireCarriedisCarried;
        auto at = carried ? branch : nearestProp(w, "createBgBlueFire", hero.x, hero.y);
        if (!at) {
            fail(&w, "no blue fire to burn the branches with");
            return;
        }
        talkAtProp(w, hero, *at, 80);
        return;
    }
    // Burnt into lava: the freeze on it.
    Step freeze = s;
    freeze.act = Act::freeze;
    freeze.target = "createBgBurningLava";
    useAbility(w, hero, freeze);
}

void StoryPlayer::upgrade(game::World& w, game::Hero& hero, const Step& s) {
    auto win = game::blacksmithWindowOf(w);
    if (win && game::windowOpen(w, game::WindowId::blacksmith)) {
        pilot_.stop();
        if (pressed_) {
            pilot_.closeTopWindow(w);
            return;
        }
        const bool robot = s.target == "robot";
        const bool armour = s.item == "armor";
        if ((win->selectedCharacter == game::GearOwner::robot) != robot) {
            pilot_.tapNamed(robot ? "blacksmithRobot" : "blacksmithHero", 20);
            return;
        }
        if ((win->blacksmithPage == game::GearPage::armor) != armour ||
            win->pageCharacter != win->selectedCharacter) {
            pilot_.tapNamed(armour ? "blacksmithArmorTab" : "blacksmithWeaponTab", 20);
            return;
        }
        if (pilot_.tapNamed("blacksmithUpgrade", 30) && in_.frame() % 30 == 0) pressed_ = true;
        return;
    }
    if (pressed_) {
        pilot_.stop();
        return;
    }
    fightOrTalkTo(w, hero, "blacksmith");
}

void StoryPlayer::after(int frame) {
    if (finished()) return;
    game::World* w = game::currentWorld(ctx_);
    if (w && w->hero() && w->hero()->isDead) {
        fail(w, "the hero died");
        return;
    }
    const Step& s = step();
    if (stepStart_ > 0 && frame - stepStart_ > s.budget) {
        fail(w, "over its budget of " + std::to_string(s.budget) + " frames");
        return;
    }
    // A teleport ends on the stage it goes to.
    const int endStage = s.act == Act::teleport ? s.count : s.stage;
    if (frame < nextCheck_ || !w || app_.engine().scenes().isChanging() ||
        w->whatStage != endStage || ctx_.story.isRunning()) {
        return;
    }
    nextCheck_ = frame + kCheckEvery;
    SavedGame saved = readSave(dataDir_);
    if (!saved.present) return;
    if (saved.save.verdict != game::SaveVerdict::loaded) {
        fail(w, "the save on disk would be repaired on load (" +
                    game::joined(saved.save.repairedKeys) + ")");
        return;
    }
    if (!holds(saved.save.record, before_, s.expect)) return;
    // A rest shows in the save only as full health: it is done once the screen was built anew.
    if (s.act == Act::rest && (!pressed_ || w == pressedIn_)) return;
    before_ = saved.save.record;
    results_.push_back({std::string(s.name), s.stage, frame - stepStart_ + 1, frame});
    std::cerr << "frame " << frame << ": step \"" << s.name << "\" done in "
              << results_.back().frames << " frames\n";
    ++next_;
    stepStart_ = frame + 1;
    use_ = Use::approach;
    pressed_ = false;
    pressedIn_ = nullptr;
    viaPassed_ = false;
}

void StoryPlayer::fail(game::World* w, const std::string& why) {
    std::ostringstream out;
    out << "step " << next_ + 1 << " \"" << step().name << "\" (frame " << in_.frame()
        << "): " << why;
    if (w) {
        out << "; on stage " << w->whatStage;
        if (auto hero = w->hero()) out << " at (" << hero->x << ", " << hero->y << ")";
        std::string unmet;
        SavedGame saved = readSave(dataDir_);
        if (saved.present && !holds(saved.save.record, before_, step().expect, &unmet)) {
            out << "; the save does not hold: " << unmet;
        }
    }
    out << "; last scenario: " << (pilot_.lastScenario().empty() ? "none" : pilot_.lastScenario());
    failure_ = out.str();
}

}  // namespace bot
