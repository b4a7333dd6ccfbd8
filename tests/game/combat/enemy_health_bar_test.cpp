// The bars over the fighting units and the numbers and words that rise over the world.
#include <gtest/gtest.h>

#include <string>

#include "combat_fixture.hpp"
#include "game/combat/floating_text.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/roster/enemy_health_bar.hpp"
#include "platform/display/text.hpp"

namespace {

using combat_test::CombatTest;

// Locks the unit's weak pointer and dereferences it without a null check, so the unit must still
// have its bar. The reference keeps nothing alive: the temporary shared pointer is gone when this
// returns, and the display tree has to hold the group.
platform::DisplayObject& barOf(const game::EnemyUnit& unit) {
    return *unit.healthBarGroup.lock();
}
// The fill's width is how these tests read health off the bar: 16 units when full on an ordinary
// bar, 198 on a boss's.
double fillWidth(const game::EnemyUnit& unit) {
    return unit.healthBar.lock()->width;
}

// The bar's centre line sits at its kind's height over the unit, the 18-unit back centred on it.
TEST_F(CombatTest, AnOrdinaryBarSitsAtItsKindsHeightCentredOnTheUnit) {
    struct Case {
        const char* type;
        double above;
    };
    const Case cases[] = {{"warden", 32},    {"toad", 32},     {"tooth", 45}, {"spitter", 28},
                          {"mech", 42},      {"storm", 42},    {"trash", 38}, {"trashRed", 38},
                          {"trashDark", 38}, {"summoner", 38}, {"guard", 24}, {"archer", 24}};
    // The loop adds 60 before each spawn, so the twelve units stand from 560 to 1220.
    double x = 500;  // all clear of the field's exit down its right edge
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto unit = spawn(kindOf(c.type), x += 60, 400, false);
        unit->state = game::EnemyState::idle;  // no patrol step: it stays where it was placed
        h.step();
        const auto& bar = barOf(*unit);
        // The group's x is the back's left edge, so centring the 18-unit back means half of it, 9,
        // to the left of the unit.
        EXPECT_DOUBLE_EQ(bar.x, unit->x - 9);
        EXPECT_DOUBLE_EQ(bar.y, unit->y - c.above);
        EXPECT_TRUE(bar.isVisible);
        EXPECT_EQ(bar.parent(), w().layers.worldLayer.lock().get());
        // Ties the literal heights above to the roster: a changed barHeight must be changed in the
        // table here too.
        EXPECT_DOUBLE_EQ(game::rosterRowOf(unit->type)->barHeight, c.above);
    }
}

// The bars are drawn over every object of the world, those of the units placed first on top,
// and they stay there from frame to frame while the units walk about among the other objects.
TEST_F(CombatTest, BarsAreDrawnOverTheWorldTheFirstPlacedUnitsOnTop) {
    auto layer = w().layers.worldLayer.lock();
    std::vector<std::shared_ptr<game::EnemyUnit>> units;
    for (int i = 0; i < 3; ++i) {
        units.push_back(spawn(kindOf(game::UnitType::guard), 500 + 40 * i, 400 - 30 * i, false));
        units.back()->state = game::EnemyState::idle;
    }
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        units[frame]->y += 100;  // now below the others: drawn over them
        h.step();
        // Child order is draw order, later children on top. Starting from -1 and from one past the
        // last child, the scan ends with the topmost map object and the lowest bar, so a single
        // comparison covers every pair of them.
        int lastMapObject = -1, firstBar = layer->numChildren();
        for (int i = 0; i < layer->numChildren(); ++i) {
            const platform::DisplayObject* c = layer->child(i);
            // Null for a plain display object that carries no world flags, hence the test before
            // isMapObject is read.
            const auto* flags = game::worldObject(c);
            if (flags && flags->isMapObject) lastMapObject = i;
            if (c->debugName.rfind("healthBar:", 0) == 0) firstBar = std::min(firstBar, i);
        }
        EXPECT_LT(lastMapObject, firstBar);
        // A higher index is drawn later, so unit 0's bar must come after unit 1's, and unit 1's
        // after unit 2's.
        EXPECT_GT(layer->indexOf(&barOf(*units[0])), layer->indexOf(&barOf(*units[1])));
        EXPECT_GT(layer->indexOf(&barOf(*units[1])), layer->indexOf(&barOf(*units[2])));
    }
}

TEST_F(CombatTest, TheFillFollowsHealthAndDrawsEmptyWithoutAMaximum) {
    auto guard = spawn(kindOf(game::UnitType::guard), 1200, 400, false);
    EXPECT_DOUBLE_EQ(guard->health, guard->maxHealth);
    // Dividing by 4.0 keeps the quarter in floating point: a full fill of 16 then shrinks to
    // exactly 4.
    guard->health = guard->maxHealth / 4.0;
    h.step();
    EXPECT_DOUBLE_EQ(fillWidth(*guard), 4);
    // Health is still a quarter of the old maximum here, so the width of 0 comes from the missing
    // maximum and not from empty health.
    guard->maxHealth = 0;
    h.step();
    EXPECT_DOUBLE_EQ(fillWidth(*guard), 0);
}

// A dying unit's bar stays as the killing blow left it.
TEST_F(CombatTest, ADeadUnitsBarIsNoLongerRedrawn) {
    auto guard = spawn(kindOf(game::UnitType::guard), 1200, 400, false);
    h.step();
    const double widthBefore = fillWidth(*guard), xBefore = barOf(*guard).x;
    // The flag is set by hand instead of through a blow. Health and position change as well, so a
    // redraw would show twice: the fill would drop to 0 and the bar would move 30 to the right.
    guard->isDead = true;
    guard->health = 0;
    guard->x += 30;
    h.step();
    EXPECT_DOUBLE_EQ(fillWidth(*guard), widthBefore);
    EXPECT_DOUBLE_EQ(barOf(*guard).x, xBefore);
}

TEST_F(CombatTest, SleepersAndIdleUnitsShowTheirBarOnlyWhileTargeted) {
    auto sleeper = spawn(kindOf(game::UnitType::guard, {.sleeper = true}), 1200, 400, false);
    // A unit keeps pointing to its row for its whole life, so the row outlives the test.
    static const game::EnemyRow idleRow =
        kindOf(game::UnitType::guard,
               {.start = game::StartState::fromArgument, .sheet = "Test/enemy.png"});
    // This row takes its starting state from the spawn options, so idle has to be passed here.
    auto idle = game::spawnEnemy(w(), idleRow, 1260, 400,
                                 {.aggressive = false, .initialState = game::EnemyState::idle});
    auto activator = spawn(kindOf(game::UnitType::ballTankActivator), 1320, 400, false);
    for (const auto& unit : {sleeper, idle, activator}) {
        SCOPED_TRACE(std::string(game::unitTypeName(unit->type)));
        // Each unit goes through untargeted, targeted and untargeted again. The last step proves
        // that visibility is worked out anew each frame and does not stick once the bar has been
        // shown.
        w().fight.currentTarget.reset();
        h.step();
        EXPECT_FALSE(barOf(*unit).isVisible);
        w().fight.currentTarget = unit;
        h.step();
        // The activator is the exception: its bar stays hidden even while it is the target.
        EXPECT_EQ(barOf(*unit).isVisible, unit != activator);
        w().fight.currentTarget.reset();
        h.step();
        EXPECT_FALSE(barOf(*unit).isVisible);
    }
}

// A boss's bar is in screen space at the bottom centre, and only while the fight is on.
TEST_F(CombatTest, ABossBarShowsAtTheBottomCentreOnlyWhileAggro) {
    auto boss = spawn(kindOf(game::UnitType::wizard, {.isBoss = true}), 1200, 400, false);
    boss->isAggro = false;
    h.step();
    const auto& bar = barOf(*boss);
    EXPECT_EQ(bar.parent(), w().layers.uiGroup.lock().get());
    EXPECT_FALSE(bar.isVisible);
    boss->isAggro = true;
    boss->health = boss->maxHealth / 2.0;
    // Shifting the camera would carry a bar placed in the world along with it; the position
    // expected below depends on the screen alone.
    w().camera()->x -= 300;
    h.step();
    EXPECT_TRUE(bar.isVisible);
    // Half of the boss's 200-unit back, which puts its middle on the screen's centre.
    EXPECT_DOUBLE_EQ(bar.x, w().centerX - 100);
    EXPECT_DOUBLE_EQ(bar.y, w().screenBottom - 15);
    // Half health on a fill that is 198 wide when full: 198 / 2 = 99.
    EXPECT_DOUBLE_EQ(fillWidth(*boss), 99);
    auto* title = find(*w().layers.uiGroup.lock(), "bossName");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(static_cast<platform::Text*>(title)->text(), "Bakkekang the Wizard");
    boss->isAggro = false;
    h.step();
    EXPECT_FALSE(bar.isVisible);
}

// Back, badge with the level, fill: drawn in that order, the fill starting 1 unit in from the
// back's left edge; a new bar fades in to 0.7 over 300 ms.
TEST_F(CombatTest, ABarIsBackBadgeLevelAndFillAndFadesIn) {
    auto guard = spawn(kindOf(game::UnitType::guard), 1200, 400, false, 7);
    auto boss = spawn(kindOf(game::UnitType::emperor, {.isBoss = true}), 1300, 400, false);
    // Expected measures in the bar's own coordinates, where 0 is the back's left edge. The badge's
    // right edge is given instead of its position, so the check holds for whatever anchor it uses.
    struct Look {
        game::EnemyUnit* unit;
        double backWidth, badgeSize, badgeRight, levelSize, fillWidth;
    };
    for (const Look& l :
         {Look{guard.get(), 18, 8, 1, 5, 16}, Look{boss.get(), 200, 14, 0, 8, 198}}) {
        SCOPED_TRACE(game::unitTypeName(l.unit->type));
        auto& bar = static_cast<platform::Group&>(barOf(*l.unit));
        // No frame has run since the spawn, so the fade has not begun.
        EXPECT_DOUBLE_EQ(bar.alpha, 0);
        auto* back = find(bar, "healthBarBack");
        auto* badge = find(bar, "healthBarBadge");
        auto* level = static_cast<platform::Text*>(find(bar, "healthBarLevel"));
        auto* fill = find(bar, "healthBarFill");
        ASSERT_TRUE(back && badge && level && fill);
        EXPECT_LT(bar.indexOf(back), bar.indexOf(badge));
        EXPECT_LT(bar.indexOf(level), bar.indexOf(fill));
        EXPECT_EQ(fill, l.unit->healthBar.lock().get());
        EXPECT_DOUBLE_EQ(back->width, l.backWidth);
        // Subtracting anchorX times the width turns a position into a left edge, whatever the
        // anchor is.
        EXPECT_DOUBLE_EQ(back->x - back->anchorX * back->width, 0);
        // The same idea for the right edge. The guard's 8-unit badge spans -7 to 1, overlapping
        // the back by one unit; the boss's 14-unit badge spans -14 to 0 and just touches it.
        EXPECT_DOUBLE_EQ(badge->x + (1 - badge->anchorX) * badge->width, l.badgeRight);
        EXPECT_DOUBLE_EQ(badge->width, l.badgeSize);
        EXPECT_EQ(level->text(), std::to_string(l.unit->level));
        EXPECT_DOUBLE_EQ(level->fontSize(), l.levelSize);
        // With the widths checked next, this leaves a 1-unit rim at both ends: 1 + 16 = 17 of 18
        // for the guard, 1 + 198 = 199 of 200 for the boss.
        EXPECT_DOUBLE_EQ(fill->x - fill->anchorX * fill->width, 1);
        EXPECT_DOUBLE_EQ(fill->width, l.fillWidth);
        EXPECT_EQ(find(bar, "bossName") != nullptr, l.unit->isBoss);
    }
    h.advanceMs(350);
    EXPECT_DOUBLE_EQ(barOf(*guard).alpha, 0.7);
    EXPECT_EQ(guard->level, 7);
}

TEST(BossTitle, EachBossKindHasItsTitleAndAnyOtherIsBoss) {
    const auto titleOf = [](game::UnitType t) { return game::rosterRowOf(t)->bossTitle; };
    // The ball's title sits on its separate boss form, reached through the constructor's row, so a
    // lookup by unit type is not used for it.
    EXPECT_STREQ(game::rosterRow("createEnemyBall")->bossForm->bossTitle,
                 "Boolero, Soldier of Blood King");
    EXPECT_STREQ(titleOf(game::UnitType::medium), "Doog'gong Red Monster");
    EXPECT_STREQ(titleOf(game::UnitType::mediumGreen), "Oohug Green Monster");
    EXPECT_STREQ(titleOf(game::UnitType::heart), "Heart Hoarder");
    EXPECT_STREQ(titleOf(game::UnitType::guard), "Boss");
    // The default comes from EnemyRow itself, which is why a row that names no title still reads
    // "Boss".
    EXPECT_STREQ(game::EnemyRow{}.bossTitle, "Boss");
}

// Each flag is spent by the next number over the unit or the hero, whatever that number is.
template <class Record>
void flagsColourTheNextNumbers(game::World& w, Record& obj, double above) {
    auto& effects = *w.layers.main2Group.lock();
    // Shows one number and returns the newest child of the effects layer, which is that number's
    // text. The raw pointer is good only while the layer holds the text; no frame runs in this
    // function, so none of the three expires or moves.
    auto shown = [&](double amount) {
        game::showDamageMap(w, obj, amount);
        return static_cast<platform::Text*>(effects.children().back().get());
    };
    // Both flags are raised together to show their order. The first number takes healing and
    // clears only that flag, the second finds expGain still set and takes the experience look, and
    // the third has neither left and is plain red.
    obj.isHealing = true;
    obj.expGain = true;
    auto* heal = shown(12);
    EXPECT_EQ(heal->text(), "12");
    EXPECT_EQ(heal->fill, (platform::Color{0, 0.7f, 0}));
    EXPECT_FALSE(obj.isHealing);
    auto* xp = shown(25);
    EXPECT_EQ(xp->text(), "25Xp");
    EXPECT_EQ(xp->fill, (platform::Color{0.9f, 0.9f, 0.1f}));
    EXPECT_FALSE(obj.expGain);
    auto* hit = shown(7);
    EXPECT_EQ(hit->text(), "7");
    EXPECT_EQ(hit->fill, (platform::Color{1, 0, 0}));
    EXPECT_DOUBLE_EQ(hit->x, obj.x);
    EXPECT_DOUBLE_EQ(hit->y, obj.y - above);
}

TEST_F(CombatTest, FloatingNumbersTakeTheirColourAndWordingFromOneShotFlags) {
    auto guard = spawn(kindOf(game::UnitType::guard), 1200, 400, false);
    flagsColourTheNextNumbers(w(), *guard, 30);
    flagsColourTheNextNumbers(w(), hero(), 10);
}

TEST_F(CombatTest, FloatingTextsRiseFadeAndGoAndNoneShowsOverTheDead) {
    auto guard = spawn(kindOf(game::UnitType::guard), 1200, 400, false);
    auto& effects = *w().layers.main2Group.lock();
    game::showDamageMap(w(), *guard, 5);
    // Held as a shared pointer, so that isRemoved can still be asked after the layer has let go of
    // the text.
    auto number = effects.children().back();
    game::showSpellMap(w(), *guard, "Power Up");
    auto word = effects.children().back();
    EXPECT_EQ(static_cast<platform::Text&>(*word).text(), "Power Up");
    EXPECT_DOUBLE_EQ(word->y, guard->y - 5);
    EXPECT_EQ(static_cast<platform::Text&>(*word).fontSize(), 16);
    const double numberFrom = number->y, wordFrom = word->y;
    h.advanceMs(500);
    // Smaller y is higher on the screen. In the same half second the number climbs 25 units and
    // the word only 7.5; the tolerances allow for where the last frame falls.
    EXPECT_NEAR(number->y, numberFrom - 25, 2);
    EXPECT_NEAR(word->y, wordFrom - 7.5, 1);
    // Brings the total to 1100 ms, by which time both texts must have removed themselves.
    h.advanceMs(600);
    EXPECT_TRUE(number->isRemoved());
    EXPECT_TRUE(word->isRemoved());

    guard->isDead = true;
    // Counted after the earlier texts have gone, so any new child would come from the two calls
    // below.
    const int before = effects.numChildren();
    game::showDamageMap(w(), *guard, 5);
    game::showSpellMap(w(), *guard, "Level Up");
    EXPECT_EQ(effects.numChildren(), before);
}

}  // namespace
