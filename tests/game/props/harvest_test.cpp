// Harvesting: what each kind yields, when it stands up again, what it sounds like, and what a
// pause, leaving the screen or a brush of the hero does to it.
#include <map>
#include <string>

#include "game/contacts/hero_contacts.hpp"
#include "game/core/fixtures.hpp"
#include "game/props/harvest.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "props_fixture.hpp"

namespace {

using game::HarvestBy;
using props_test::PropsTest;

// What each drawn number gives, kind by kind; numbers not listed give nothing.
struct YieldCase {
    // A prop type's name as text; propKind turns it into the type that harvestKind looks up.
    const char* type;
    // The top of the range the yield must draw from: with 35 the draw has to be asked for as 1 to
    // 35, both ends included.
    int draw;
    // Only the numbers that give something are listed. For a flower, 9 gives "chili" while 4 is
    // missing and must give an empty string.
    std::map<int, std::string> gives;
};
const YieldCase kYields[] = {
    {"flower", 35, {{9, "chili"}, {1, "flower"}, {2, "flower"}, {7, "flower"}, {5, "cotton"}}},
    {"leaf", 35, {{9, "chili"}, {1, "leaf"}, {2, "leaf"}, {3, "leaf"}, {5, "cotton"}}},
    {"cactus", 20, {{1, "cactus"}, {2, "cactus"}, {3, "cactus"}, {5, "apple"}}},
    {"tree", 20, {{1, "wood"}, {2, "stick"}, {3, "stick"}, {4, "stick"}}},
    {"campTree", 15, {{1, "wood"}, {2, "stick"}, {3, "stick"}}},
    {"skull", 15, {{1, "skull"}, {2, "skull"}, {3, "skull"}, {10, "stick"}, {12, "stick"}}},
};

TEST_F(PropsTest, EachKindYieldsByItsDrawnNumber) {
    // One tuft of grass stands in for every kind, since the yield follows from the HarvestKind
    // passed in. Only the chest's case at the end depends on the prop itself, through its
    // treasure.
    auto plant = place("createBgRedGrass");
    for (const YieldCase& c : kYields) {
        SCOPED_TRACE(c.type);
        const game::HarvestKind* kind = game::harvestKind(propKind(c.type));
        ASSERT_NE(kind, nullptr);
        int lo = 0, hi = 0;
        // Every number of the range is tried, so a yield moved to a neighbouring number, or one
        // given for an unlisted number, shows up.
        for (int n = 1; n <= c.draw; ++n) {
            // The script answers n whatever range is asked for and notes that range, so the bounds
            // can be checked below. It holds lo and hi by reference, so a new script has to be in
            // place before anything draws outside this loop.
            platform::rng().script([&, n](int a, int b) {
                lo = a;
                hi = b;
                return n;
            });
            // The count comes first because at() throws on a number that is not in the map.
            auto want = c.gives.count(n) ? c.gives.at(n) : std::string();
            EXPECT_EQ(game::harvestYield(*kind, *plant), want) << "drawn " << n;
            EXPECT_EQ(lo, 1);
            EXPECT_EQ(hi, c.draw);
        }
    }
    // No draw: the same every time, or the chest's own material.
    drawAlways(1);
    EXPECT_EQ(game::harvestYield(*game::harvestKind(game::PropType::bone), *plant), "bone");
    EXPECT_EQ(game::harvestYield(*game::harvestKind(game::PropType::rock), *plant), "rock");
    // A crate yields nothing, but harvestProp still breaks it, as the crate cases further down
    // show.
    EXPECT_EQ(game::harvestYield(*game::harvestKind(game::PropType::crate), *plant), "");
    plant->treasure = "gold";
    EXPECT_EQ(game::harvestYield(*game::harvestKind(game::PropType::treasure), *plant), "gold");
}

// The constructor of each kind, the sword's and the bomb's waits (0: never) and the sound.
struct Timeline {
    const char* constructor;
    // Milliseconds from the blow until the prop stands again. The two can differ: a cactus takes
    // 10000 after the sword and 20000 after a bomb.
    double swordMs, bombMs;
    // Heard once for the sword's blow and not at all for the bomb, which the test below checks
    // against the same name.
    const char* sound;
};
const Timeline kTimelines[] = {
    {"createBgCampGrass", 10000, 10000, "grass"}, {"createBgBrownGrass", 10000, 10000, "grass"},
    {"createBgCactus", 10000, 20000, "grass"},    {"createBgSmallTree", 30000, 30000, "wood"},
    {"createBgCampTree2", 50000, 50000, "wood"},  {"createBgStickSkull", 0, 0, "bone"},
    {"createBgCampBoneLeft", 0, 0, "bone"},
};

TEST_F(PropsTest, AHarvestBreaksThePropAndItStandsUpAfterItsKindsWait) {
    for (const Timeline& t : kTimelines) {
        for (HarvestBy by : {HarvestBy::sword, HarvestBy::bomb}) {
            SCOPED_TRACE(std::string(t.constructor) +
                         (by == HarvestBy::sword ? " sword" : " bomb"));
            drawAlways(30);  // a draw that gives nothing still breaks the prop
            auto p = place(t.constructor);
            // The sounds are counted from here, so that one blow reads as exactly 1 whatever
            // earlier passes of the loop played.
            h.audio().clearCalls();
            ASSERT_TRUE(game::harvestProp(w(), *p, by));
            EXPECT_TRUE(p->isDead);
            EXPECT_EQ(p->sequence(), "dead");
            EXPECT_EQ(played(t.sound), by == HarvestBy::sword ? 1 : 0);
            // A second blow on the broken prop does nothing, and makes no sound.
            EXPECT_FALSE(game::harvestProp(w(), *p, HarvestBy::sword));
            EXPECT_EQ(played(t.sound), by == HarvestBy::sword ? 1 : 0);

            const double wait = by == HarvestBy::sword ? t.swordMs : t.bombMs;
            if (wait == 0) {
                // A minute is longer than the longest wait in the table, 50000 ms, so a prop still
                // broken by then is not merely slow.
                h.advanceMs(60000);
                EXPECT_TRUE(p->isDead);
                EXPECT_EQ(p->sequence(), "dead");
            } else {
                // The wait is bracketed by 100 ms on each side: for 10000 the prop must still be
                // broken at 9900 and stand at 10100.
                h.advanceMs(wait - 100);
                EXPECT_TRUE(p->isDead);
                h.advanceMs(200);
                EXPECT_FALSE(p->isDead);
                EXPECT_EQ(p->sequence(), "bloom");
                EXPECT_TRUE(game::harvestProp(w(), *p, HarvestBy::sword));  // and again
            }
            // Each pass clears its prop away, because the next one places the same or another
            // constructor afresh.
            game::removeProp(w(), *p);
        }
    }
}

TEST_F(PropsTest, APauseDoesNotHoldTheWaitForStandingUp) {
    auto p = place("createBgRedGrass");
    ASSERT_TRUE(game::harvestProp(w(), *p, HarvestBy::sword));
    game::pauseGame(w());
    // The game stays paused for all of this time, so the prop can only stand up if its wait runs
    // on regardless of the pause.
    h.advanceMs(10100);
    EXPECT_FALSE(p->isDead);
    EXPECT_EQ(p->sequence(), "bloom");
}

TEST_F(PropsTest, LeavingTheScreenCancelsTheWaitAndTheNextVisitBuildsThePropStanding) {
    auto p = place("createBgRedGrass");
    ASSERT_TRUE(game::harvestProp(w(), *p, HarvestBy::sword));
    game::saveHeroProgress(w());
    game::reloadCurrentStage(w());
    // The screen takes some steps to go. The loop is bounded so that a screen that never leaves
    // fails the ASSERT below instead of hanging the run.
    for (int i = 0; i < 30 && game::currentWorld(ctx()); ++i) h.step();
    ASSERT_EQ(game::currentWorld(ctx()), nullptr);
    EXPECT_TRUE(p->isRemoved());
    // p still holds the old prop after its removal, so it can be watched past the 10000 ms wait.
    // Had the wait survived the screen, the prop would be back at "bloom" here.
    h.advanceMs(11000);
    EXPECT_TRUE(p->isDead);
    EXPECT_EQ(p->sequence(), "dead");
    for (int i = 0; i < 600 && !game::currentWorld(ctx()); ++i) h.step();
    ASSERT_NE(game::currentWorld(ctx()), nullptr);
    // This is a new prop built in the new world; the broken state of the old one must not carry
    // over to it.
    auto again = place("createBgRedGrass");
    EXPECT_FALSE(again->isDead);
    EXPECT_EQ(again->sequence(), "bloom");
}

// Crates and chests go off the map after the sword's blow; a bomb leaves a crate broken and a
// chest alone.
TEST_F(PropsTest, CratesAndChestsAreTakenOffTheMapAfterTheSwordsBlow) {
    // Builds a crate or a chest from a bare row, with just the two sequences a harvest switches
    // between: "bloom" while it stands and "dead" from frame 2 once broken.
    auto box = [&](const char* type) {
        return game::spawnProp(w(),
                               {.image = "Test/crate.png",
                                .frames = 2,
                                .sequences = {{.name = "bloom"}, {.name = "dead", .start = 2}},
                                .body = {game::PropElement::box(8, 8)},
                                .type = propKind(type),
                                .flower = true},
                               900, 400);
    };
    struct Case {
        const char* type;
        HarvestBy by;
        bool harvested;
        // Time from the blow to the removal, which comes later than the break itself: isDead is
        // already set when harvestProp returns.
        double removedAfterMs;  // 0: stays
        const char* sound;
    };
    const Case cases[] = {
        {"crate", HarvestBy::sword, true, 500, "rock"},
        {"crate", HarvestBy::bomb, true, 0, nullptr},
        {"treasure", HarvestBy::sword, true, 400, "wood"},
        {"treasure", HarvestBy::bomb, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.by == HarvestBy::sword ? " sword" : " bomb"));
        auto p = box(c.type);
        h.audio().clearCalls();
        EXPECT_EQ(game::harvestProp(w(), *p, c.by), c.harvested);
        EXPECT_EQ(p->isDead, c.harvested);
        // A null sound means that none is checked for, not that silence is required.
        if (c.sound) {
            EXPECT_EQ(played(c.sound), 1);
        }
        if (c.removedAfterMs > 0) {
            // The removal is caught between 50 ms before and 50 ms after its time: a crate is
            // still there at 450 ms and gone at 550.
            h.advanceMs(c.removedAfterMs - 50);
            EXPECT_FALSE(p->isRemoved());
            h.advanceMs(100);
            EXPECT_TRUE(p->isRemoved());
            EXPECT_FALSE(physics().hasBody(*p));
            EXPECT_EQ(listed(c.type), nullptr);  // out of mapObjectList
        } else {
            h.advanceMs(60000);
            EXPECT_FALSE(p->isRemoved());
            game::removeProp(w(), *p);
        }
    }
}

TEST_F(PropsTest, OnlyStandingHarvestablesOfAKnownKindAreHarvested) {
    auto ridge = place("createBgRidge");
    EXPECT_FALSE(game::harvestProp(w(), *ridge, HarvestBy::sword));
    EXPECT_FALSE(ridge->isDead);
    auto odd = game::spawnProp(
        w(), {.image = "Test/odd.png", .type = propKind("odd"), .flower = true}, 900, 400);
    // The call is made twice on purpose: both are refused and leave the prop standing, but the log
    // may hold the complaint only once.
    EXPECT_FALSE(game::harvestProp(w(), *odd, HarvestBy::sword));
    EXPECT_FALSE(game::harvestProp(w(), *odd, HarvestBy::sword));
    EXPECT_FALSE(odd->isDead);
    // "odd" is no kind of prop: it stands as a prop of none.
    EXPECT_EQ(h.log().count("no harvest kind \"\""), 1);
    // The pointer keeps the removed prop alive, so this asks about a prop that exists but is no
    // longer on the map.
    auto gone = place("createBgRedGrass");
    game::removeProp(w(), *gone);
    EXPECT_FALSE(game::harvestProp(w(), *gone, HarvestBy::sword));
}

// The hero's brush shows "wiggle" on the tufts that have it and blooms 200 ms later, unless the
// tuft was harvested meanwhile.
TEST_F(PropsTest, BrushingWigglesOnlyTuftsThatWiggleAndNeverUndoesAHarvest) {
    // Hands the hero's collision handler a contact made by hand, with the hero as self and his
    // kHurt element touching the prop's first. No physics step is needed, so the sequence can be
    // read straight after the call.
    auto brush = [&](game::MapProp& p) {
        platform::CollisionEvent e;
        e.phase = platform::CollisionPhase::Began;
        e.self = &hero();
        e.other = &p;
        e.selfElement = game::kHurt;
        e.otherElement = 1;
        e.selfRef = hero().weak_from_this();
        e.otherRef = p.weak_from_this();
        game::onHeroCollision(w(), e);
    };
    for (const char* still : {"createBgBrownGrassMini", "createBgCactus", "createBgSmallTree",
                              "createBgCampBoneRight", "createBgStickSkull"}) {
        SCOPED_TRACE(still);
        auto p = place(still);
        brush(*p);
        EXPECT_EQ(p->sequence(), "bloom");
    }
    auto tuft = place("createBgRedGrass2");
    brush(*tuft);
    EXPECT_EQ(tuft->sequence(), "wiggle");
    h.advanceMs(250);
    EXPECT_EQ(tuft->sequence(), "bloom");

    brush(*tuft);
    // The blow falls 100 ms into the 200 ms wiggle, and the next 150 ms carry the clock to 250,
    // past the moment the tuft would have bloomed. It must still read "dead", so the pending bloom
    // may not overwrite the harvest.
    h.advanceMs(100);
    ASSERT_TRUE(game::harvestProp(w(), *tuft, HarvestBy::sword));
    h.advanceMs(150);
    EXPECT_EQ(tuft->sequence(), "dead");
    brush(*tuft);  // a broken tuft does not wiggle
    EXPECT_EQ(tuft->sequence(), "dead");
}

}  // namespace
