// The three caves below the east and the middle of the world: stage 24 with its rocks and the
// ridge gate that stands while the Ancient lives, stage 21 with the Caged boss behind bone gate 1,
// and stage 22, the crossroads of pullable rocks, purple fires and pole tank 11. Each as the save
// record builds it, its ways out opened as a player opens them with the keys saved after each
// step, the walls standing where posts alone would let the hero by, the way in from stage 23 past
// the big rocks, the ways between the surface and the caves, and the Caged boss fought to his end
// by the hero's sword.
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "built_walk.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/combat/hook.hpp"
#include "game/combat/loot.hpp"
#include "game/core/fixtures.hpp"
#include "game/core/talk_target.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/screens/screens_fixture.hpp"
#include "game/services/talk.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/random.hpp"

namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;

// One run of the game on one of the caves, and what the tests ask of it.
class CaveRun : public WorldRun {
  public:
    CaveRun() = default;
    explicit CaveRun(int stage, game::GameData r = record()) { enter(stage, std::move(r)); }
    void enter(int stage, game::GameData r = record()) {
        enterGameScreen(*this, stage, std::move(r));
    }

    // Units by type where they stand, bosses and the pole tanks' targets aside.
    std::map<std::string, int> census() {
        std::map<std::string, int> n;
        for (const auto& u : units()) {
            if (!u->isBoss && rowOf(*u).conduct.activator == game::Conduct::Activator::none) {
                ++n[std::string(game::unitTypeName(u->type))];
            }
        }
        return n;
    }
    std::vector<std::shared_ptr<game::EnemyUnit>> units() {
        std::vector<std::shared_ptr<game::EnemyUnit>> out;
        for (const auto& ref : w().screen.enemyList) {
            if (auto u = ref.lock(); u && !u->isRemoved()) out.push_back(u);
        }
        return out;
    }
    std::vector<std::shared_ptr<game::EnemyUnit>> unitsOfType(std::string_view type) {
        std::vector<std::shared_ptr<game::EnemyUnit>> out;
        for (const auto& u : units()) {
            if (game::unitTypeName(u->type) == type) out.push_back(u);
        }
        return out;
    }
    std::shared_ptr<game::EnemyUnit> boss() {
        for (const auto& u : units()) {
            if (u->isBoss) return u;
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<game::MapProp>> propsNamed(std::string_view constructor) {
        std::vector<std::shared_ptr<game::MapProp>> out;
        for (const auto& ref : w().screen.mapObjectList) {
            auto p = std::dynamic_pointer_cast<game::MapProp>(ref.lock());
            if (p && !p->isRemoved() && p->debugName == constructor) out.push_back(p);
        }
        return out;
    }
    std::size_t count(std::string_view constructor) { return propsNamed(constructor).size(); }
    // How many of them carry `number`.
    std::size_t numbered(std::string_view constructor, int number) {
        std::size_t n = 0;
        for (const auto& p : propsNamed(constructor)) n += p->number == number;
        return n;
    }
    std::shared_ptr<game::MapProp> only(std::string_view constructor) {
        auto props = propsNamed(constructor);
        EXPECT_EQ(props.size(), 1u) << constructor;
        return props.empty() ? nullptr : props.front();
    }
    // The posts of a family still standing (the list keeps the opened ones).
    std::size_t posts(AreaLock lock) {
        std::size_t n = 0;
        for (const auto& ref : w().screen.blockerList(lock)) {
            auto post = ref.lock();
            n += post && !post->isRemoved();
        }
        return n;
    }
    std::shared_ptr<game::MapProp> post(AreaLock lock, std::size_t i) {
        return std::dynamic_pointer_cast<game::MapProp>(w().screen.blockerList(lock).at(i).lock());
    }
    bool lockDefined(AreaLock lock) { return static_cast<bool>(w().screen.lockSlot(lock)); }
    bool markerPulses() { return platform::transitions().isActive(w().hud.destinationPulse); }
    bool onScreen(const char* name) {
        return world_test::findNamed(h.stage().root(), name) != nullptr;
    }
    // Rows whose constructor the build could not find.
    int unplaced() {
        return h.log().count("no unit constructor") + h.log().count("no prop constructor") +
               h.log().count("no bundle or prop named") + h.log().count("no boss constructor");
    }
    std::shared_ptr<game::MapExit> exitTo(int stage) {
        for (const auto& e : exitsOf(*this)) {
            if (e->row.toStage == stage) return e;
        }
        ADD_FAILURE() << "no exit to " << stage;
        return nullptr;
    }
    game::MapRect exitArea(int stage) {
        auto e = exitTo(stage);
        return e ? e->row.area : game::MapRect{};
    }
    std::optional<nlohmann::json> saved(const char* sub, const char* key) {
        auto r = savedRecord();
        if (!r) return std::nullopt;
        return (*r)[sub][key];
    }
    bool campfireBurns() {
        auto fire = std::dynamic_pointer_cast<platform::Sprite>(w().screen.campFire.lock());
        return fire && fire->sequence() == "fire";
    }

    // Through the loading scene and back, past the moment the new visit settles, the hero
    // coming back where he stands (as after a rest).
    void leaveAndComeBack() {
        w().gameData.set("hero", "x", hero().x);
        w().gameData.set("hero", "y", hero().y);
        game::reloadCurrentStage(w());
        untilBack(*this);
        h.advanceMs(600);
    }
    // Out by the exit to `stage`, as the hero's feet take it, and into the next screen.
    void takeExitTo(int stage) {
        auto exit = exitTo(stage);
        ASSERT_NE(exit, nullptr);
        feetOn(*this, *exit);
        h.step();
        exit.reset();
        untilBack(*this);
    }
    // Reads a scenario of the real table through to its end, as a player taps on.
    void readThrough() {
        for (int i = 0; i < 400 && ctx().story.isRunning(); ++i) {
            h.tap(300, 150);
            h.step(2);
        }
        ASSERT_FALSE(ctx().story.isRunning());
    }
    // The hero's feet come against an object's first element, and he taps to talk.
    void talkAt(platform::DisplayObject& obj) {
        platform::physics().simulateCollision(platform::CollisionPhase::Began, hero(), game::kFeet,
                                              obj, 1);
        h.step();
        game::onTalkButtonTap(w(), {.phase = platform::ButtonPhase::Ended});
        h.step();
    }
    void standAt(MapPoint p, game::Direction facing = game::Direction::right) {
        hero().x = p.x;
        hero().y = p.y;
        hero().direction = facing;
        hero().health = hero().maxHealth;
        hero().stamina = hero().maxStamina;
    }
    // Sword blows from `by` beside `target`, facing it, until `down` holds or `blows` have been
    // dealt; the hero outlasts whatever answers, and a scene that opens is read through.
    template <class Down>
    void swingAt(platform::DisplayObject& target, MapPoint by, int blows, Down down) {
        for (int i = 0; i < blows && !down(); ++i) {
            if (ctx().story.isRunning()) readThrough();
            standAt({target.x + by.x, target.y + by.y});
            h.press("a");
            h.step(20);
        }
    }
    // The hero walks from `from` at `velocity` until something stops him, then holds the bomb
    // button (to its full charge for the bigger bomb) and lets it go; he outlasts the blast.
    void bombAfterWalking(MapPoint from, MapPoint velocity, bool bigger) {
        const MapPoint stopped = pushed(from, velocity, 120);
        standAt(stopped);
        h.key("c", platform::KeyPhase::Down);
        h.step(bigger ? 120 : 2);
        h.key("c", platform::KeyPhase::Up);
        for (int i = 0; i < 150; ++i) {
            hero().health = hero().maxHealth;
            h.step();
        }
    }
    // The hero walks over to the item lying on the ground of that name and takes it in.
    bool pickUp(const std::string& name) {
        h.advanceMs(1500);  // its hop has landed
        std::shared_ptr<game::LootPickup> item;
        for (const auto& child : w().layer(&game::Layers::worldLayer)->children()) {
            auto loot = std::dynamic_pointer_cast<game::LootPickup>(child);
            if (loot && !loot->isRemoved() && loot->lootItem.name == name) item = loot;
        }
        if (!item) return false;
        standAt({item->x, item->y + 10});
        h.advanceMs(1000);
        return item->isLooted;
    }
    // The hero set going with his feet at `from` at `velocity` for a while, as the joystick held
    // one way would take him; where he ends up.
    MapPoint pushed(MapPoint from, MapPoint velocity, int frames = 240) {
        standAt(from);
        for (int i = 0; i < frames; ++i) {
            platform::physics().setLinearVelocity(hero(), velocity.x, velocity.y);
            h.step();
        }
        return {hero().x, hero().y};
    }
    // The enemies of the field sent away, so that only what a test does acts on the screen.
    void clearTheField() {
        for (const auto& u : units()) {
            if (u->isBoss || rowOf(*u).conduct.activator != game::Conduct::Activator::none) {
                continue;
            }
            u->removeSelf();
        }
        h.step();
    }
};

// ---- Stage 24

TEST(Stages242122, TheEasternCaveStandsWithItsRocksItsGateAndItsChestsByTheSaveRecord) {
    struct Case {
        const char* what;
        game::GameData record;
        std::size_t ancientPosts, rocksUp, rocksDown, bigRocks, chests;
        bool burns;
    };
    const Case cases[] = {
        {"a new game", WorldRun::record(), 4, 6, 6, 2, 2, false},
        {"the Ancient beaten, the way up to stage 8 blown open, the campfire lit",
         WorldRun::record({{"boss", "ancient", false},
                           {"blockers", "ugRightUp", false},
                           {"treasure", "twentyfour", false},
                           {"whatStage", "twentyfour", true}}),
         0, 0, 6, 2, 1, true},
        {"every way open, the chests emptied",
         WorldRun::record({{"boss", "ancient", false},
                           {"blockers", "ugRightUp", false},
                           {"blockers", "ugRightDown", false},
                           {"blockers", "ugRightLeft", false},
                           {"treasure", "twentyfour", false},
                           {"treasure", "secondtwentyfour", false}}),
         0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaveRun run(24, c.record);
        EXPECT_EQ(run.w().screen.mapName, "mapUnderGroundRight");
        EXPECT_EQ(exitsOf(run).size(), 4u);
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_FALSE(run.markerPulses());
        EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
        EXPECT_EQ(run.posts(AreaLock::area), c.ancientPosts);
        EXPECT_EQ(run.lockDefined(AreaLock::area), c.ancientPosts > 0);
        EXPECT_EQ(run.numbered("createBgSmallRock", 7), c.rocksUp);
        EXPECT_EQ(run.numbered("createBgSmallRock", 8), c.rocksDown);
        EXPECT_EQ(run.count("createBgSmallRock"), c.rocksUp + c.rocksDown);
        EXPECT_EQ(run.numbered("createBgBigRock", 7), c.bigRocks);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), c.chests);
        auto fire = run.w().screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 580);
        EXPECT_DOUBLE_EQ(fire->y, 710);
        EXPECT_EQ(run.campfireBurns(), c.burns);
        auto n = run.census();
        EXPECT_EQ(n["ghoul"], 4);
        EXPECT_EQ(n["scifiArcherDark"], 4);
        EXPECT_EQ(n["blob"], 3);
        EXPECT_EQ(n["spitter"], 3);
        EXPECT_EQ(run.units().size(), 14u);
        EXPECT_EQ(run.unplaced(), 0);
    }
}

// Who comes down from stage 12 while the Ancient lives lands west of the four posts and can only
// go back up; once the Ancient is beaten the cave is his.
TEST(Stages242122, WhileTheAncientLivesWhoComesDownFromStageTwelveCanOnlyGoBackUp) {
    for (bool alive : {true, false}) {
        SCOPED_TRACE(alive ? "the Ancient alive" : "the Ancient beaten");
        CaveRun run(24, WorldRun::record({{"boss", "ancient", alive},
                                          {"blockers", "ugRightUp", false},
                                          {"blockers", "ugRightDown", false},
                                          {"hero", "x", 690},
                                          {"hero", "y", 950}}));
        run.h.step(30);
        EXPECT_NEAR(run.hero().x, 690, 2);
        EXPECT_NEAR(run.hero().y, 950, 2);
        const BuiltWalk walk(run.w());
        const MapPoint landed{690, 950};
        EXPECT_TRUE(walk.reachesRect(landed, run.exitArea(12)));
        EXPECT_EQ(walk.reaches(landed, {580, 730}, 20), !alive);  // the campfire
        EXPECT_EQ(walk.reachesRect(landed, run.exitArea(8)), !alive);
        EXPECT_EQ(walk.reachesRect(landed, run.exitArea(4)), !alive);
    }
}

// Any bomb breaks a small rock: the first of a row clears its key and opens its way up, the rest
// of the row stands for the visit. A plain bomb leaves the big rocks be; the bigger one breaks
// them and opens the west gap. The next build places none of what was opened.
TEST(Stages242122, BombsOpenTheWaysUpAndOnlyTheBiggerBombTheWestGap) {
    CaveRun run(24, WorldRun::record({{"ability", "bomb", true},
                                      {"ability", "bombLv2", true},
                                      {"boss", "ancient", false},
                                      {"hero", "level", 30}}));
    run.clearTheField();
    const MapPoint cave{580, 730};
    {
        const BuiltWalk walk(run.w());
        EXPECT_FALSE(walk.reachesRect(cave, run.exitArea(8)));
        EXPECT_FALSE(walk.reachesRect(cave, run.exitArea(4)));
        EXPECT_FALSE(walk.reachesRect(cave, run.exitArea(23)));
    }

    // Up against the row across the way to stage 8, from the south.
    run.bombAfterWalking({228, 260}, {0, -120}, false);
    EXPECT_EQ(run.saved("blockers", "ugRightUp"), false);
    EXPECT_GT(run.numbered("createBgSmallRock", 7), 0u);
    EXPECT_LT(run.numbered("createBgSmallRock", 7), 6u);
    EXPECT_EQ(run.numbered("createBgSmallRock", 8), 6u);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(cave, run.exitArea(8)));

    // Down against the row across the way to stage 4, from the cave.
    run.bombAfterWalking({360, 1230}, {0, 120}, false);
    EXPECT_EQ(run.saved("blockers", "ugRightDown"), false);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(cave, run.exitArea(4)));

    // West against the big rocks.
    run.bombAfterWalking({120, 1170}, {-120, 0}, false);
    EXPECT_EQ(run.count("createBgBigRock"), 2u);
    EXPECT_EQ(run.saved("blockers", "ugRightLeft"), true);
    run.bombAfterWalking({120, 1170}, {-120, 0}, true);
    EXPECT_EQ(run.saved("blockers", "ugRightLeft"), false);
    EXPECT_LT(run.count("createBgBigRock"), 2u);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(cave, run.exitArea(23)));

    run.leaveAndComeBack();
    EXPECT_EQ(run.count("createBgSmallRock"), 0u);
    EXPECT_EQ(run.count("createBgBigRock"), 0u);
}

// The way in from stage 23 would set the hero inside the first big rock while the rocks stand:
// he comes in east of them instead, the robot beside him, free to walk the cave but not back.
// With the rocks gone he comes in where the exit says, and the way back is open.
TEST(Stages242122, FromStageTwentyThreeTheHeroComesInEastOfTheBigRocksWhileTheyStand) {
    for (bool rocks : {true, false}) {
        SCOPED_TRACE(rocks ? "the big rocks standing" : "the big rocks broken");
        CaveRun run(23, WorldRun::record({{"blockers", "ugRightLeft", rocks},
                                          {"boss", "ancient", false},
                                          {"blockers", "ugRightUp", false}}));
        run.takeExitTo(24);
        ASSERT_EQ(run.w().whatStage, 24);
        const MapPoint in = rocks ? MapPoint{100, 1170} : MapPoint{60, 1150};
        EXPECT_NEAR(run.hero().x, in.x, 1);
        EXPECT_NEAR(run.hero().y, in.y, 1);
        EXPECT_NEAR(run.robot().x, in.x - 10, 3);
        EXPECT_NEAR(run.robot().y, in.y - 10, 3);
        // Physics has had its say: he stands where he came in, clear of every body.
        run.clearTheField();
        run.h.step(60);
        const MapPoint at{run.hero().x, run.hero().y};
        EXPECT_NEAR(at.x, in.x, 1);
        EXPECT_NEAR(at.y, in.y, 1);
        const BuiltWalk walk(run.w());
        EXPECT_TRUE(walk.standsFree(at));
        EXPECT_TRUE(walk.reaches(at, {580, 730}, 20));
        EXPECT_TRUE(walk.reachesRect(at, run.exitArea(8)));
        EXPECT_EQ(walk.reachesRect(at, run.exitArea(23)), !rocks);
    }
}

}  // namespace
}  // namespace screens_test
