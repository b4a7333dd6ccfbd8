// What the hero's body does to the scenery: trees by depth, the blue-fire burn, wiggling plants,
// animal sounds, and the story scenes that contacts start.
#include <gtest/gtest.h>

#include <cmath>

#include "contacts_fixture.hpp"
#include "game/hero/hero.hpp"
#include "game/records/enemy_unit.hpp"

namespace {

using contacts_test::ContactsTest;
using contacts_test::Role;
using game::kAggro;
using game::kFeet;
using game::kHurt;
using game::kTarget;

// A prop with a sensor body: a real physics step reports its overlap with the hero but does not
// shove him aside, so the test decides where he stands. The fixture's `prop` builds a body that is
// no sensor and puts it far away by default.
std::shared_ptr<game::MapProp> sensorProp(game::World& w, const std::string& type, double x,
                                          double y, bool isTree = false) {
    return game::spawnProp(w,
                           {.image = "Test/prop.png",
                            .body = {game::PropElement::box(5, 3).asSensor()},
                            .type = world_test::WorldRun::propKind(type),
                            .isTree = isTree},
                           x, y);
}

// With the real bodies: the hurt box (12 by 18, 7 above his feet) meets both trees, his feet
// only the one in front.
TEST_F(ContactsTest, ATreeInFrontTurnsSeeThroughAndOneBehindStaysWhole) {
    const double x = hero().x, y = hero().y;
    // The two trees differ in depth alone. A larger y is nearer the viewer, so the tree at y + 3
    // stands in front of his feet and the one at y - 12 behind them.
    auto front = sensorProp(w(), "tree", x, y + 3, true);
    auto behind = sensorProp(w(), "tree", x, y - 12, true);
    // Starts at 0.4 so that the 1 expected below has to be set by the contact and cannot be the
    // value the tree was spawned with.
    behind->alpha = 0.4;
    h.step(2);
    EXPECT_DOUBLE_EQ(front->alpha, 0.7);
    EXPECT_DOUBLE_EQ(behind->alpha, 1);
    EXPECT_TRUE(hero().isTouchingaTree);
    EXPECT_EQ(h.log().count("tree is being touched"), 2);  // the hurt box's, not the feet's

    // An enemy standing behind the front tree keeps it see-through when the hero walks off.
    front->IsTouchingTree = true;
    // Two flags are at work: `isTouchingaTree` on the hero falls as he leaves, while
    // `IsTouchingTree` on the tree stands for somebody else behind it and holds the alpha at 0.7.
    hero().x = x + 200;
    h.step(2);
    EXPECT_DOUBLE_EQ(front->alpha, 0.7);
    EXPECT_FALSE(hero().isTouchingaTree);
    front->IsTouchingTree = false;
    // The alpha comes back as a contact ends, so with the tree's flag down he has to meet the tree
    // again and leave once more before 1 can be expected.
    hero().x = x;
    h.step(2);
    hero().x = x + 200;
    h.step(2);
    EXPECT_DOUBLE_EQ(front->alpha, 1);
}

TEST_F(ContactsTest, ABlueFlameBurnsOnceForHalfTheArmourAndPushesTheHeroAway) {
    // Half the armour is the damage: 12 / 2 = 6, which takes him from 100 to 94.
    w().party.armorDefense = 12;
    hero().maxHealth = 100;
    hero().health = 100;
    const double x = hero().x, y = hero().y;
    // The flame lies 9 to the right and 12 up, a distance of 15, so the push has an exact
    // direction: (-9, 12) / 15 * 200 gives a velocity of (-120, 160).
    auto flame = game::spawnProp(w(),
                                 {.image = "Test/fire.png",
                                  .body = {game::PropElement::circle(4).asSensor()},
                                  .type = game::PropType::blueFireDmg},
                                 x + 9, y - 12);
    h.audio().clearCalls();
    // A single step, so that the velocity is read on the frame of the contact, before the push has
    // had time to change.
    h.step();
    EXPECT_DOUBLE_EQ(hero().health, 94);
    EXPECT_TRUE(flame->isDead);
    EXPECT_EQ(played("fireBall"), 1);
    EXPECT_TRUE(hero().pushBack);
    platform::Point v = platform::physics().linearVelocity(hero());
    EXPECT_NEAR(std::hypot(v.x, v.y), 200, 1e-4);
    // The ratio is -0.75 both for a push away and for a pull towards the flame; the sign of `v.x`
    // on the next line tells them apart.
    EXPECT_NEAR(v.x / v.y, 9.0 / -12.0, 1e-4);  // straight away from the flame
    EXPECT_LT(v.x, 0);

    // Back into the same flame once he can be hit again: it has burnt out.
    h.advanceMs(300);
    // He has to leave the flame before a new contact can begin. Both coordinates are then put
    // back, since the push had a vertical part too.
    hero().x = x + 200;
    h.step(2);
    hero().x = x;
    hero().y = y;
    h.step(2);
    EXPECT_DOUBLE_EQ(hero().health, 94);

    // A flame met while he is unhittable does not burn and stays alight.
    auto second = prop("blueFireDmg");
    // The second flame is far off and met by a hand-made contact, so nothing but the flag and the
    // body part given here decides whether it burns.
    hero().isHittable = false;
    contact(*second, kHurt, 1);
    EXPECT_DOUBLE_EQ(hero().health, 94);
    EXPECT_FALSE(second->isDead);
    // He can be hit again and this flame is still alight, which leaves the feet as the one reason
    // for the next contact to do no damage.
    hero().isHittable = true;
    contact(*second, kFeet, 1);  // only the hurt box burns
    EXPECT_DOUBLE_EQ(hero().health, 94);
}

TEST_F(ContactsTest, APlantWigglesAndBloomsAgain200MsLaterUnlessItDiedMeanwhile) {
    // Each case gets a fresh plant with all three sequences, as a plant that has already wiggled
    // could not show whether a later contact did anything.
    auto make = [&] {
        auto plant =
            game::spawnProp(w(),
                            {.image = "Test/grass.png",
                             .frames = 1,
                             .sequences = {{.name = "idle"}, {.name = "wiggle"}, {.name = "bloom"}},
                             .body = {game::PropElement::box(6, 4)},
                             .type = propKind("grass")},
                            1200, 400);
        plant->wiggle = true;
        return plant;
    };
    auto plant = make();
    contact(*plant, kHurt, 1);
    EXPECT_EQ(plant->sequence(), "wiggle");
    // The two checks stand on either side of the 200 ms delay: at 180 ms the plant still wiggles,
    // at 180 + 40 = 220 ms it blooms.
    h.advanceMs(180);
    EXPECT_EQ(plant->sequence(), "wiggle");
    h.advanceMs(40);
    EXPECT_EQ(plant->sequence(), "bloom");

    auto cut = make();
    contact(*cut, kHurt, 1);
    // The plant dies after its wiggle has begun, so the bloom is already due and has to look at
    // `isDead` when its time comes, not when the contact starts.
    cut->isDead = true;
    h.advanceMs(220);
    EXPECT_EQ(cut->sequence(), "wiggle");
    contact(*cut, kHurt, 1);
    EXPECT_EQ(cut->sequence(), "wiggle");

    auto brushed = make();
    contact(*brushed, kFeet, 1);
    EXPECT_EQ(brushed->sequence(), "idle");
}

TEST_F(ContactsTest, AnAnimalInTheAggroCircleMakesItsSound) {
    const struct {
        const char* type;
        const char* sound;  // nullptr: silent
        int heroPart;
        bool dead;
        bool soundless = false;  // an animal whose row names no sound
    } rows[] = {
        {"elk", "deer", kAggro, false},        {"deer", "deer", kAggro, false},
        {"fox", "fox", kAggro, false},         {"rat", "mouse", kAggro, false},
        {"fox", nullptr, kAggro, false, true}, {"deer", nullptr, kAggro, true},
        {"fox", nullptr, kTarget, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        game::EnemyRow row = kindOf(r.type, {.role = Role::Animal});
        // A row may name no sound at all; the contact must then stay silent and not hand a null
        // name to the audio.
        if (r.soundless) row.noticeSound = nullptr;
        auto animal = spawn(row, 1200, 400, false);
        animal->isDead = r.dead;
        h.audio().clearCalls();
        contact(*animal, r.heroPart, 1);
        // The sum over all three sounds catches a wrong or an extra one: with a sound expected, a
        // total of 1 and a count of 1 for the named sound leave no room for another.
        int sounds = played("deer") + played("fox") + played("mouse");
        EXPECT_EQ(sounds, r.sound ? 1 : 0);
        if (r.sound) {
            EXPECT_EQ(played(r.sound), 1);
        }
        animal->removeSelf();
    }
}

TEST_F(ContactsTest, StoryScenesStartWhenTheirCounterStandsRightAndSaveTheNextStep) {
    struct Row {
        const char* type;
        bool isBoss;
        int heroPart;
        const char* counter;
        int value;
        bool bloodKingBeaten;
        int expected;
        const char* scenario;  // nullptr: none starts
    };
    // Anyone but nobody: no row talks to him.
    constexpr game::TalkTarget kSomebody = game::TalkTarget::oldMan;
    // A row that starts nothing repeats a starting row with one condition changed, such as the
    // hero's part, the counter or the blood king, so a failure points at that condition. The two
    // rows of no kind change what he touches instead.
    const Row rows[] = {
        {"campFire", false, kTarget, "tutorialStory", 2, false, 3, "scenarioTutorial2"},
        {"campFire", false, kAggro, "tutorialStory", 2, false, 2, nullptr},
        {"campFire", false, kTarget, "hearthhoarderStory", 5, false, 6, "scenarioEnding"},
        {"medium", true, kAggro, "npc1", 1, false, 2, "scenarioMedium1"},
        {"medium", true, kAggro, "npc1", 2, false, 2, nullptr},
        {"ancient", true, kTarget, "bloodkingStory", 6, false, 7, "scenarioAncient1"},
        {"tarnished", true, kTarget, "warningStory", 5, true, 6, "scenarioTarnished1"},
        {"tarnished", true, kTarget, "warningStory", 5, false, 5, nullptr},
        {"emperor", true, kAggro, "emperorStory", 2, true, 3, "scenarioEmperor2"},
        {"emperor", true, kAggro, "emperorStory", 2, false, 2, nullptr},
        {"huge", true, kTarget, "hugeStory", 1, false, 2, "scenarioHuge1"},
        {"dirtStory", false, kFeet, "warningStory", 8, false, 9, "scenarioWarning7"},
        // Scenery of no kind is brushed everywhere: a scene about a unit never starts for it.
        {"none", false, kAggro, "npc1", 1, false, 1, nullptr},
        {"none", false, kTarget, "hugeStory", 1, false, 1, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.counter << " " << r.value);
        w().gameData.set("mapStage", r.counter, r.value);
        // The boss record holds true while the boss lives, hence the negation.
        w().gameData.set("boss", "bloodKing", !r.bloodKingBeaten);
        std::shared_ptr<platform::DisplayObject> obj;
        if (r.isBoss) {
            obj = spawn(kindOf(r.type, {.isBoss = true}), 1200, 400, false);
        } else {
            obj = prop(r.type);
        }
        // Somebody is set before each contact so that a scene which starts can be seen to clear
        // him, and a contact which starts none to leave him alone.
        w().story.talkingTo = kSomebody;
        // Requests add up over the whole table, so the row compares the count with what it was
        // just before its own contact.
        const int before = r.scenario ? scenarioRequests(r.scenario) : 0;
        contact(*obj, r.heroPart, 1);
        EXPECT_EQ(w().gameData.integer("mapStage", r.counter), r.expected);
        if (r.scenario) {
            EXPECT_EQ(scenarioRequests(r.scenario) - before, 1);
            // The step must be in the save file as well as in memory. For the first row the
            // counter goes from 2 to 3 and the file holds 3 as soon as the contact returns.
            EXPECT_EQ((*savedRecord())["mapStage"][r.counter], r.expected);
            EXPECT_EQ(w().story.talkingTo, game::TalkTarget::noOne);
        } else {
            EXPECT_EQ(w().story.talkingTo, kSomebody);
        }
        obj->removeSelf();
    }
    EXPECT_EQ(h.log().count("i touch dirt"), 1);  // the dirt patch's scene, and only that
}

}  // namespace
