// Floor buttons: the hero's step, the fire burst, and a pullable dragged onto a button.
#include <cmath>
#include <string>

#include "game/core/fixtures.hpp"
#include "game/props/constructors.hpp"
#include "game/props/floor_buttons.hpp"
#include "props_fixture.hpp"

namespace {

using props_test::PropsTest;

class FloorButtonTest : public PropsTest {
  protected:
    std::shared_ptr<game::MapProp> button(int number, bool fireBreather) {
        game::createBgFloorButton(w(), hero().x + 60, hero().y, number, fireBreather);
        return listed("createBgFloorButton");
    }
    // The door posts the button opens, as a screen's build sets them.
    std::vector<std::shared_ptr<game::MapProp>> doors(int count) {
        std::vector<std::shared_ptr<game::MapProp>> out;
        std::weak_ptr<game::MapProp>* slots[] = {&w().screen.leftUpAboveMiddleBlocker,
                                                 &w().screen.leftUpAboveMiddleBlocker2};
        for (int i = 0; i < count; ++i) {
            out.push_back(game::createBgCratesmallBlocker(w(), 300 + 40 * i, 600));
            *slots[i] = out.back();
        }
        return out;
    }
    // Fire bursts standing in the effects layer.
    std::vector<std::shared_ptr<game::MapProp>> bursts() {
        std::vector<std::shared_ptr<game::MapProp>> out;
        for (const auto& child : w().layers.main2Group.lock()->children()) {
            auto p = std::dynamic_pointer_cast<game::MapProp>(child);
            if (p && p->type == game::PropType::blueFireDmg) out.push_back(p);
        }
        return out;
    }
};

// A pullable dragged across a live button is caught on it for good: the button's key is cleared
// and saved at once, the pullable's body turns static only after the physics step, and 300 ms
// later the door posts go or the blue fire of the pullable's number stands on the button.
TEST_F(FloorButtonTest, APullableDraggedOntoItsButtonIsCaughtThere) {
    struct Case {
        int button;
        bool fireBreather;
        const char* pullable;
        int pullableNumber;
        const char* key;  // nullptr: none
        int blueFire;     // 0: none
        int doorPosts;
    };
    const Case cases[] = {
        {2, false, "createBgPullableRidge", 2, "leftUpAboveLeft", 0, 1},
        {3, false, "createBgPullableRidge", 3, "leftLeftUpRight", 0, 2},
        {4, true, "createBgPullableHand", 1, "farRightDownLeftKey", 4, 0},
        {5, true, "createBgPullableHand", 2, "farRightUpDownKey", 5, 0},
        {6, false, "createBgPullableRidge", 6, "farRightUpMiddle", 0, 1},
        {7, true, "createBgPullableHand", 3, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto b = button(c.button, c.fireBreather);
        EXPECT_EQ(b->sequence(), c.fireBreather ? "floorFire" : "floor");
        const auto posts = doors(c.doorPosts);
        auto p = game::placeNamed(w(), c.pullable, b->x - 80, b->y, {.number = c.pullableNumber});
        ASSERT_TRUE(p && p->isPullable);
        // The hook's drag: a dynamic body on its way past the button.
        physics().setBodyType(*p, platform::BodyType::Dynamic);
        platform::transitions().to(*p, {.x = b->x + 80, .time = 400});
        h.step();
        const auto before = savedRecord();
        const int beeps = played("beep");
        const int bursts0 = static_cast<int>(bursts().size());

        begin(*b, 1, *p, 1);
        EXPECT_TRUE(b->isDead && p->isDead);
        EXPECT_EQ(b->sequence(), "pressed");
        EXPECT_EQ(played("beep"), beeps + 1);
        EXPECT_DOUBLE_EQ(p->x, b->x);
        EXPECT_DOUBLE_EQ(p->y, b->y - 10);
        EXPECT_EQ(physics().bodyType(*p), platform::BodyType::Dynamic);  // not inside the step
        const auto afterCatch = savedRecord();
        ASSERT_TRUE(afterCatch);
        if (c.key) {
            EXPECT_EQ(saved("blockers", c.key), false);
        } else {
            EXPECT_EQ((*afterCatch)["blockers"], (*before)["blockers"]);
        }
        EXPECT_EQ(static_cast<int>(bursts().size()), bursts0 + (c.fireBreather ? 1 : 0));
        for (const auto& post : posts) {
            EXPECT_EQ(post->sequence(), "unlock");
            EXPECT_TRUE(physics().hasBody(*post));
        }
        h.step();
        EXPECT_EQ(physics().bodyType(*p), platform::BodyType::Static);

        h.advanceMs(250);
        EXPECT_DOUBLE_EQ(p->x, b->x);  // the drag ended where it was caught
        for (const auto& post : posts) EXPECT_FALSE(post->isRemoved());
        EXPECT_TRUE(w().screen.blueFireCarried.expired());
        h.advanceMs(60);
        for (const auto& post : posts) EXPECT_TRUE(post->isRemoved());
        auto fire = std::dynamic_pointer_cast<game::MapProp>(w().screen.blueFireCarried.lock());
        if (c.blueFire) {
            ASSERT_NE(fire, nullptr);
            EXPECT_EQ(fire->type, game::PropType::blueFire);
            EXPECT_EQ(fire->number, c.blueFire);
            EXPECT_FALSE(fire->isCarried || fire->isDead);
            EXPECT_DOUBLE_EQ(fire->x, b->x);
            EXPECT_DOUBLE_EQ(fire->y, b->y - 25);
            EXPECT_EQ(fire->parent(), w().layers.main2Group.lock().get());
            EXPECT_EQ(physics().bodyType(*fire), platform::BodyType::Dynamic);
        } else {
            EXPECT_EQ(fire, nullptr);
        }
        // Spent: the hero's step does nothing more.
        begin(hero(), game::kFeet, *b, 1);
        EXPECT_EQ(b->sequence(), "pressed");
        EXPECT_EQ(played("beep"), beeps + 1);
        h.advanceMs(1000);
        w().screen.blueFireCarried.reset();
        if (fire) game::removeProp(w(), *fire);
        game::removeProp(w(), *b);
        game::removeProp(w(), *p);
    }
}

// The hero alone never opens the door: the posts animate but keep blocking, and close again.
TEST_F(FloorButtonTest, TheHeroOnANormalButtonOpensItsPostsOnlyWhileHeStandsThere) {
    auto b = button(2, false);
    const auto posts = doors(2);
    const int beeps = played("beep");
    begin(hero(), game::kHurt, *b, 1);  // not his feet: nothing
    EXPECT_EQ(b->sequence(), "floor");
    begin(hero(), game::kFeet, *b, 1);
    EXPECT_EQ(b->sequence(), "pressed");
    EXPECT_EQ(played("beep"), beeps + 1);
    for (const auto& post : posts) {
        EXPECT_EQ(post->sequence(), "unlock");
        EXPECT_TRUE(physics().hasBody(*post));
        EXPECT_FALSE(post->isDead);
    }
    end(hero(), game::kFeet, *b, 1);
    EXPECT_EQ(b->sequence(), "floor");
    EXPECT_EQ(played("beep"), beeps + 2);
    for (const auto& post : posts) EXPECT_EQ(post->sequence(), "lock");
    EXPECT_FALSE(b->isDead);

    // Without door posts the button still works.
    w().screen.leftUpAboveMiddleBlocker.reset();
    w().screen.leftUpAboveMiddleBlocker2.reset();
    begin(hero(), game::kFeet, *b, 1);
    EXPECT_EQ(b->sequence(), "pressed");
}

// Each step onto a fire-breather brings a burst that burns the hero once, by 1.5 times his
// armour, and throws him back at 200 for 100 ms; it burns from 100 ms to 800 ms and goes.
TEST_F(FloorButtonTest, AFireBreathersBurstBurnsAndThrowsTheHeroOnce) {
    auto b = button(4, true);
    w().party.armorDefense = 10;
    hero().health = 100;
    const int fire = played("fireBall");
    begin(hero(), game::kFeet, *b, 1);
    EXPECT_EQ(b->sequence(), "pressed");
    ASSERT_EQ(bursts().size(), 1u);
    auto burst = bursts()[0];
    EXPECT_EQ(played("fireBall"), fire + 1);
    EXPECT_DOUBLE_EQ(burst->x, b->x);
    EXPECT_DOUBLE_EQ(burst->y, b->y - 10);
    EXPECT_DOUBLE_EQ(burst->anchorY, 1);
    EXPECT_FALSE(physics().hasBody(*burst));
    h.advanceMs(120);
    EXPECT_NEAR(burst->xScale, 1.4, 1e-9);
    EXPECT_NEAR(burst->yScale, 1.8, 1e-9);
    ASSERT_TRUE(physics().hasBody(*burst));
    EXPECT_TRUE(physics().element(*burst, 1)->isSensor);
    EXPECT_DOUBLE_EQ(physics().element(*burst, 1)->radius, 23);

    begin(hero(), game::kHurt, *burst, 1);
    EXPECT_DOUBLE_EQ(hero().health, 95);  // 15 less his armour of 10
    EXPECT_TRUE(burst->isDead);
    EXPECT_EQ(played("fireBall"), fire + 2);
    const platform::Point v = physics().linearVelocity(hero());
    EXPECT_NEAR(std::hypot(v.x, v.y), 200, 1e-3);
    EXPECT_LT(v.x, 0);  // away from the burst, which stands to his right
    h.advanceMs(300);
    begin(hero(), game::kHurt, *burst, 1);
    EXPECT_DOUBLE_EQ(hero().health, 95);
    h.advanceMs(500);
    EXPECT_TRUE(burst->isRemoved());

    end(hero(), game::kFeet, *b, 1);
    EXPECT_EQ(b->sequence(), "floorFire");
    begin(hero(), game::kFeet, *b, 1);
    EXPECT_EQ(bursts().size(), 1u);  // a new one
    EXPECT_NE(bursts()[0], burst);
}

// A burst that has grown while the screen is being left gets no body.
TEST_F(FloorButtonTest, ABurstGrownAsTheScreenIsLeftStaysHarmless) {
    auto b = button(5, true);
    game::spawnFloorButtonFireBurst(w(), *b);
    app().leavingStage = true;
    h.advanceMs(200);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_FALSE(physics().hasBody(*bursts()[0]));
    app().leavingStage = false;
}

}  // namespace
