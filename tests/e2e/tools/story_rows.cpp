/*
 * Sets out, as compile-time tables, the steps a bot plays through the game's story and what the
 * save must hold after each. The tables build on one another downwards: rows of expected save
 * values, steps that use those rows and add a stage, a job and a frame budget, legs that string
 * steps together by address, and flows that give a leg a name and a starting point. A flow that
 * starts after another takes over what that one left, so coins, items and opened gates must add up
 * along the chain. The functions at the end hand the tables out.
 */
#include "story_rows.hpp"

#include <array>

namespace bot {
namespace {

// ---- What the save holds after each step

constexpr Expect kBallBossBeaten[] = {
    {"boss", "ballBoss", Is::no},
    {"ability", "deflect", Is::yes},
    {"mapStage", "no", Is::exactly, 20},
};
// Three rows pin down the moment between finding a ring and using it: the ring is held, its key
// row reads no because the source is spent, and the gate it is meant for still stands. The gate
// row matters as much as the ring. If the gate were gone already, the next step, which expects it
// to go, would hold without doing anything.
constexpr Expect kRedRingFound[] = {
    {"keyItems", "redRing", Is::exactly, 1},
    {"blockers", "leftCenterMiddleKey", Is::no},
    {"blockers", "leftCenterMiddle", Is::yes},
};
// The ring count goes from exactly 1 in kRedRingFound to exactly 0 here, so the ring has left his
// hands, and the gate row shows that it opened something. An exact 0 is stricter than a change of
// -1, which would also accept a hero who went from two rings to one.
constexpr Expect kRedRingPlaced[] = {
    {"keyItems", "redRing", Is::exactly, 0},
    {"blockers", "leftCenterMiddle", Is::no},
};
// A boss row of no means the boss is no longer there to be fought. The ability row keeps the
// reward apart from the kill, and the stage row makes sure the step ended on the boss's own screen
// and not somewhere he wandered to afterwards.
constexpr Expect kMediumBeaten[] = {
    {"boss", "medium", Is::no},
    {"ability", "run", Is::yes},
    {"mapStage", "no", Is::exactly, 1},
};
// The two boss rows repeat what earlier steps showed, so the hub counts as reached only with both
// fights behind him. The tutorialStory counter is tested for an exact value: 6 here, then 9 after
// the Warlock, 10 at stage 13's campfire and 11 past the green Medium. Steps that meet these
// scenes therefore cannot change places without changing the numbers.
constexpr Expect kOnHub[] = {
    {"mapStage", "no", Is::exactly, 2},
    {"mapStage", "tutorialStory", Is::exactly, 6},
    {"boss", "ballBoss", Is::no},
    {"boss", "medium", Is::no},
};

// The sapphire is tested with atLeast, because one in hand is enough and an extra one does no
// harm. It is the stone that kTeleportCrafted spends, and among the legs below only the windows
// tour crafts the teleport, so in the story legs it is simply carried along.
constexpr Expect kWizardBeaten[] = {
    {"boss", "wizard", Is::no},
    {"inventory", "sapphire", Is::atLeast, 1},
    {"mapStage", "talentStory", Is::exactly, 2},
    {"mapStage", "no", Is::exactly, 3},
};
constexpr Expect kBlueRingFound[] = {
    {"keyItems", "blueRing", Is::exactly, 1},
    {"blockers", "rightUpMiddleKey", Is::no},
    {"blockers", "rightUpMiddle", Is::yes},
};
constexpr Expect kBlueRingPlaced[] = {
    {"keyItems", "blueRing", Is::exactly, 0},
    {"blockers", "rightUpMiddle", Is::no},
};
constexpr Expect kGuardianBeaten[] = {
    {"boss", "guardian", Is::no},
    {"ability", "beam", Is::yes},
    {"mapStage", "no", Is::exactly, 8},
};
// Two story counters are tested along with the fight, so the step is not over at the last blow:
// the scenes must have moved on to 9 and 4 as well. The rope is what kHookCrafted takes away again
// in the next leg, which starts from the save this leg leaves.
constexpr Expect kWarlockBeaten[] = {
    {"boss", "warlock", Is::no},
    {"inventory", "rope", Is::atLeast, 1},
    {"mapStage", "tutorialStory", Is::exactly, 9},
    {"mapStage", "warningStory", Is::exactly, 4},
    {"mapStage", "no", Is::exactly, 6},
};
// The row doubles as the goal of the harvest, since kBones gives no count of its own. With atLeast
// the tenth bone ends the step even if one blow yields several and the total jumps from 9 to 11.
constexpr Expect kTenBones[] = {{"inventory", "bone", Is::atLeast, 10}};

// Ten bones (more may be picked up on the way), the Warlock's rope and 300 coins.
constexpr Expect kHookCrafted[] = {
    {"ability", "hook", Is::yes},
    {"inventory", "rope", Is::changedBy, -1},
    {"hero", "coin", Is::changedBy, -300},
};
// One blocker row is enough where the whole effect of a step is a way opened, and many hook, bomb,
// pole tank, branch gate and floor button steps below are judged like this. Each of them has to
// test a blocker of its own: if two steps shared a key, the second would hold before it had begun.
constexpr Expect kPassagePulled[] = {{"blockers", "leftUpUp", Is::no}};
constexpr Expect kOnThirteen[] = {{"mapStage", "no", Is::exactly, 13}};
// The whatStage keys are stage numbers written out as one lower-case word, "thirteen" here and
// "twentyfive" further down, while the mapStage "no" row takes the number itself. The story
// counter is tested too, so lighting the fire must also have moved the tutorial on from the
// Warlock's 9 to 10.
constexpr Expect kFireThirteenLit[] = {
    {"whatStage", "thirteen", Is::yes},
    {"mapStage", "tutorialStory", Is::exactly, 10},
};
// This boss raises a limit where others give an ability, so the reward is looked for in the
// "extra" group: potionMaxCapacity must be exactly 4. The exact value rests on the earlier legs
// leaving the capacity alone. A step that raises it before this one would have to change the
// number here.
constexpr Expect kGreenMediumBeaten[] = {
    {"boss", "mediumGreen", Is::no},
    {"extra", "potionMaxCapacity", Is::exactly, 4},
    {"mapStage", "no", Is::exactly, 14},
};
constexpr Expect kPoleTankTen[] = {{"blockers", "leftUpAboveUp", Is::no}};
constexpr Expect kOnTwentyOne[] = {{"mapStage", "no", Is::exactly, 21}};
// The story counter is tested and not the stage, because he already stands on stage 14 when
// kEastOnFourteen begins and a stage row would hold at once. The counter going from 10, as
// kFireThirteenLit left it, to 11 shows that he walked far enough to meet the scene.
constexpr Expect kPastTheGreenMedium[] = {{"mapStage", "tutorialStory", Is::exactly, 11}};

// Under stage 13: skull head 1's bone soul opens bone gate 1 on the way to the Caged boss.
constexpr Expect kBoneSoulOne[] = {
    {"keyItems", "boneSoul", Is::exactly, 1},
    {"blockers", "ugUpDownKey", Is::no},
};
constexpr Expect kBoneGateOne[] = {
    {"keyItems", "boneSoul", Is::exactly, 0},
    {"blockers", "ugUpDown", Is::no},
};
constexpr Expect kCagedBeaten[] = {
    {"boss", "caged", Is::no},
    {"inventory", "emerald", Is::atLeast, 1},
    {"mapStage", "no", Is::exactly, 21},
};

// Back from the caves to the hub the way the hero came: the ridge keeps stage 13's north apart.
constexpr Expect kBackOnThirteen[] = {{"mapStage", "no", Is::exactly, 13}};
constexpr Expect kBackOnFourteen[] = {{"mapStage", "no", Is::exactly, 14}};
constexpr Expect kBackOnHub[] = {{"mapStage", "no", Is::exactly, 2}};
// The Freeze: five skulls, the Caged boss's emerald and 400 coins; the skulls are the merchant's,
// 140 coins each, paid with the gold the hero found.
constexpr Expect kFiveSkulls[] = {
    {"inventory", "skull", Is::atLeast, 5},
    {"hero", "coin", Is::atLeast, 400},
};
// Costs are tested as changes from the save as the step found it, so it does not matter how much
// he owns beforehand: five skulls, one emerald and 400 coins have to be gone. The step before,
// kBuySkulls, asks for at least 5 skulls and 400 coins, which leaves the crafter's price in hand
// when this one starts.
constexpr Expect kFreezeCrafted[] = {
    {"ability", "freeze", Is::yes},
    {"inventory", "emerald", Is::changedBy, -1},
    {"inventory", "skull", Is::changedBy, -5},
    {"hero", "coin", Is::changedBy, -400},
};

// Stage 15 by stage 8's top exit: the freeze on the lavas that bar the way in and the king's
// passage, the Blood King, then the Tarnished's arena on stage 4, unsealed by the king's fall.
constexpr Expect kLavaTwoFrozen[] = {{"blockers", "rightUpAboveDown", Is::no}};
constexpr Expect kLavaThreeFrozen[] = {{"blockers", "rightUpAboveMiddle", Is::no}};
// The king's story counter is tested with atLeast, unlike the exact counters of other fights, so
// it may have moved past 5 by the time the check is made. The step's .item and the ability row use
// the same word, comboLv2, so the drop he waits for and the reward that is tested go together.
constexpr Expect kBloodKingBeaten[] = {
    {"boss", "bloodKing", Is::no},
    {"ability", "comboLv2", Is::yes},
    {"mapStage", "bloodkingStory", Is::atLeast, 5},
    {"mapStage", "no", Is::exactly, 15},
};
// The opal won here is the one kBombCrafted spends at the start of leg 6. This step closes leg 5,
// so its save is what that leg begins with, and an opal left lying on the ground would only show
// up as a failure at the crafter if this row did not ask for it.
constexpr Expect kTarnishedBeaten[] = {
    {"boss", "tarnished", Is::no},
    {"inventory", "opal", Is::atLeast, 1},
    {"mapStage", "no", Is::exactly, 4},
};

// The Bomb from the Tarnished's opal, five coal and 100 coins; stage 4's south rocks, then on
// stage 9 the blue fire into the branch gate and the freeze on the lava it leaves, the Dark
// Hunter and the chest beside him; stage 1's south rocks, and the Emperor on stage 7.
constexpr Expect kBombCrafted[] = {
    {"ability", "bomb", Is::yes},
    {"inventory", "opal", Is::changedBy, -1},
    {"inventory", "coal", Is::changedBy, -5},
    {"hero", "coin", Is::changedBy, -100},
};
constexpr Expect kSouthRocksFour[] = {{"blockers", "rightCenterDown", Is::no}};
constexpr Expect kBranchesBurnt[] = {
    {"blockers", "rightDownRight", Is::no},
    {"mapStage", "blueFireStory", Is::atLeast, 2},
};
constexpr Expect kDarkHunterBeaten[] = {
    {"boss", "darkHunter", Is::no},
    {"ability", "deflectLv2", Is::yes},
    {"mapStage", "no", Is::exactly, 9},
};
// Opening the chest and holding its contents are tested apart: the treasure row turns to no when
// the chest is spent, and the inventory row asks for the metal itself. Both are wanted because the
// metal is part of the price in kBombTwoCrafted, one leg later.
constexpr Expect kBoxNine[] = {
    {"treasure", "nine", Is::no},
    {"inventory", "metal", Is::atLeast, 1},
};
constexpr Expect kSouthRocksOne[] = {{"blockers", "leftCenterDown", Is::no}};
constexpr Expect kPoleTankFive[] = {{"blockers", "leftDownRight", Is::no}};
constexpr Expect kEmperorBeaten[] = {
    {"boss", "emperor", Is::no},
    {"inventory", "moonstone", Is::atLeast, 1},
    {"mapStage", "no", Is::exactly, 7},
};

// The bigger bomb from the Dark Hunter's metal, the Emperor's moonstone and 600 coins, two of
// the bunny lady's videos paying for it; big rock 1 on stage 6, and on stage 18 the rock below
// its top exit hooked onto floor button 3.
constexpr Expect kBombTwoCrafted[] = {
    {"ability", "bombLv2", Is::yes},
    {"inventory", "metal", Is::changedBy, -1},
    {"inventory", "moonstone", Is::changedBy, -1},
    {"hero", "coin", Is::changedBy, -600},
};
constexpr Expect kBigRockOne[] = {{"blockers", "leftUpLeft", Is::no}};
constexpr Expect kOnEighteen[] = {{"mapStage", "no", Is::exactly, 18}};
// What is tested is the effect of the floor button and not where the rock came to lie. A rock that
// stops short of the button leaves the blocker standing, and the step goes on until it holds or
// its budget runs out.
constexpr Expect kButtonThree[] = {{"blockers", "leftLeftUpRight", Is::no}};

// Stage 19 up stage 18's opened top exit: skull head 5's soul into bone gate 5, the yellow ring
// out of its ship in the pocket behind it onto ring activator 4, the Huge, and the circuit
// energized in his room.
constexpr Expect kOnNineteen[] = {{"mapStage", "no", Is::exactly, 19}};
constexpr Expect kBoneSoulFive[] = {
    {"keyItems", "boneSoul", Is::exactly, 1},
    {"blockers", "leftLeftUpAboveLeftKey", Is::no},
};
// Follows the same pattern as bone gate 1: the soul count falls to 0 and the gate is gone. Both
// gates use the one item name boneSoul, so the count cannot say which skull head a soul came from.
// Only the blocker keys tie a soul to its gate, and each soul has to be spent before the next is
// fetched for an exact 1 to hold.
constexpr Expect kBoneGateFive[] = {
    {"keyItems", "boneSoul", Is::exactly, 0},
    {"blockers", "leftLeftUpAboveLeft", Is::no},
};
// Only the ring itself is tested here. The gate it is for, leftLeftUpAboveUp, first appears in
// kYellowRingPlaced, so the pair still shows the ring going from 1 to 0 as the way to the Huge
// opens.
constexpr Expect kYellowRingFound[] = {{"keyItems", "yellowRing", Is::exactly, 1}};
constexpr Expect kYellowRingPlaced[] = {
    {"keyItems", "yellowRing", Is::exactly, 0},
    {"blockers", "leftLeftUpAboveUp", Is::no},
};
constexpr Expect kHugeBeaten[] = {
    {"boss", "huge", Is::no},
    {"ability", "healPotionLv2", Is::yes},
    {"mapStage", "no", Is::exactly, 19},
};
// The plain circuit must be gone and exactly one energized circuit held, so the item was exchanged
// and not added to. It is made in leg 10 and then carried through legs 11 to 14 until
// kCircuitSixteen uses it in leg 15. No step in between may lose it.
constexpr Expect kCircuitEnergized[] = {
    {"keyItems", "circuit", Is::exactly, 0},
    {"keyItems", "energizedCircuit", Is::exactly, 1},
};

// Back east: big rock 5 on stage 4 opens the way to stage 10, and south of it the Panda.
constexpr Expect kBigRockFive[] = {{"blockers", "rightCenterRight", Is::no}};
constexpr Expect kPoleTankNine[] = {{"blockers", "farRightCenterDown", Is::no}};
constexpr Expect kOnEleven[] = {{"mapStage", "no", Is::exactly, 11}};
// The key row stands for the blue fire being there to use, while the branch gate itself,
// farRightDownLeft, is still closed. kBranchesElevenBurnt tests the gate afterwards. Stage 12
// repeats the pair with farRightUpDownKey and farRightUpDown, so a key row tested in place of the
// gate would end the burning step too early.
constexpr Expect kHandOnButtonFour[] = {{"blockers", "farRightDownLeftKey", Is::no}};
constexpr Expect kBranchesElevenBurnt[] = {{"blockers", "farRightDownLeft", Is::no}};
constexpr Expect kPandaBeaten[] = {
    {"boss", "panda", Is::no},
    {"inventory", "ruby", Is::atLeast, 1},
    {"mapStage", "no", Is::exactly, 11},
    // Both his scenes were met on the earlier ways into stage 11.
    {"mapStage", "pandaStory", Is::exactly, 3},
};

// The windows: from the Warlock's screen, where the second leg ends.
constexpr Expect kFireFiveLit[] = {{"whatStage", "five", Is::yes}};
constexpr Expect kFireTwoLit[] = {{"whatStage", "two", Is::yes}};
// Flowers are brewed at two flowers and one vial a potion. The other recipes in this table cost
// one chili and a vial (kChiliPotionBrewed) or three leaves and a vial (kLeafPotionBrewed). The
// rows look at what was spent, so each brew needs its ingredients and a vial in hand when the step
// starts.
constexpr Expect kPotionBrewed[] = {
    {"inventory", "flower", Is::changedBy, -2},
    {"inventory", "vial", Is::changedBy, -1},
};
// This is the same test as kBackOnHub: he is on stage 2. For a rest begun on the hub it holds from
// the start, so it tells where he is afterwards and not that he rested. Steps that merely arrive
// can share it, as kHubFromTwentyTwo does.
constexpr Expect kRested[] = {{"mapStage", "no", Is::exactly, 2}};
// A flower is 80 coins; the merchant pays 500 for gold.
constexpr Expect kFlowerBought[] = {
    {"inventory", "flower", Is::changedBy, 1},
    {"hero", "coin", Is::changedBy, -80},
};
// The price sits in the exact change, one gold for 500 coins. As changes are counted afresh for
// every step, the same rows serve two sales in a row: in leg 4 they bring 1000 coins, and neither
// step needs to know what the purse held.
constexpr Expect kGoldSold[] = {
    {"inventory", "gold", Is::changedBy, -1},
    {"hero", "coin", Is::changedBy, 500},
};
// Five flowers, the Wizard's sapphire and 200 coins.
constexpr Expect kTeleportCrafted[] = {
    {"ability", "teleport", Is::yes},
    {"inventory", "flower", Is::changedBy, -5},
    {"inventory", "sapphire", Is::changedBy, -1},
    {"hero", "coin", Is::changedBy, -200},
};
// Two of the bunny lady's rewarded videos, 300 coins each.
constexpr Expect kTwoVideos[] = {{"hero", "coin", Is::changedBy, 600}};
// Cotton is tested as an amount to hold and not as a change, since he may own some already and
// then needs to buy less. The coin row of at least 0 leaves the price open but fails if the
// purchase takes the purse below nothing.
constexpr Expect kTwoCotton[] = {
    {"inventory", "cotton", Is::atLeast, 2},
    {"hero", "coin", Is::atLeast, 0},
};
// The robot's armour from level 1 to 2: a clay, two cotton and 300 coins.
constexpr Expect kRobotArmour[] = {
    {"robot", "armor.level", Is::exactly, 2},
    {"inventory", "clay", Is::changedBy, -1},
    {"inventory", "cotton", Is::changedBy, -2},
    {"hero", "coin", Is::changedBy, -300},
};
constexpr Expect kOnFive[] = {{"mapStage", "no", Is::exactly, 5}};
constexpr Expect kTeleportedHome[] = {{"mapStage", "no", Is::exactly, 2}};

// ---- The steps

constexpr Step kBallBoss{.name = "the ball boss",
                         .stage = 20,
                         .act = Act::beatBoss,
                         .target = "ballBoss",
                         .item = "deflect",
                         .expect = kBallBossBeaten,
                         .budget = 6000};
// Steps use designated initializers, which C++ accepts only in the order the members are declared,
// so a new field has to go into its place and not simply at the end. Fields left out keep their
// defaults. The shipRing act covers whatever gives up a carried key item: ring ships here, skull
// heads and their bone souls further down, with .target as the prop and .item as what comes out of
// it.
constexpr Step kRedShip{.name = "the red ring out of its ship",
                        .stage = 1,
                        .act = Act::shipRing,
                        .target = "createBgCampSpaceShipRed",
                        .item = "redRing",
                        .expect = kRedRingFound,
                        .budget = 5000};
// Has to follow kRedShip, since without the ring in hand there is nothing to place. No .target is
// given, which is how the three ring activators in this table are written. Bone gates and circuit
// activators use the same act but name their prop.
constexpr Step kRedActivator{.name = "the red ring on activator 1",
                             .stage = 1,
                             .act = Act::activate,
                             .expect = kRedRingPlaced,
                             .budget = 4000};
constexpr Step kMedium{.name = "the red medium",
                       .stage = 1,
                       .act = Act::beatBoss,
                       .target = "medium",
                       .item = "run",
                       .expect = kMediumBeaten,
                       .budget = 6000};
// No act is given, so getting to the stage is the whole job and the expected rows decide when it
// is done. Budgets count frames, and overrunning one ends the play: 3000 is meant for a short way,
// while the longer walk in kHomeToHub gets 8000.
constexpr Step kToHub{.name = "on to the hub", .stage = 2, .expect = kOnHub, .budget = 3000};

constexpr Step kWizard{.name = "the wizard",
                       .stage = 3,
                       .act = Act::beatBoss,
                       .target = "wizard",
                       .item = "sapphire",
                       .expect = kWizardBeaten,
                       .budget = 8000};
// The Guardian's arena opens to the north only, through the blue-ring gate.
constexpr Step kBlueShip{.name = "the blue ring out of its ship",
                         .stage = 8,
                         .act = Act::shipRing,
                         .target = "createBgCampSpaceShipBlue",
                         .item = "blueRing",
                         .expect = kBlueRingFound,
                         .budget = 6000};
// The blue gate this opens is the only way into the Guardian's arena, so the three steps on stage
// 8 depend on one another in a row: ship, activator, boss. Moving the fight up would leave him
// outside a closed gate until the budget of 10000 frames was gone.
constexpr Step kBlueActivator{.name = "the blue ring on activator 3",
                              .stage = 8,
                              .act = Act::activate,
                              .expect = kBlueRingPlaced,
                              .budget = 4000};
constexpr Step kGuardian{.name = "the guardian",
                         .stage = 8,
                         .act = Act::beatBoss,
                         .target = "guardian",
                         .item = "beam",
                         .expect = kGuardianBeaten,
                         .budget = 10000};
// The .stage of a step is where its job is done, not where he stands when it starts. Coming from
// the Guardian on stage 8 he has to walk to stage 6 first, and that walk, with the foes on it, is
// paid out of the same 10000 frames as the fight.
constexpr Step kWarlock{.name = "the warlock",
                        .stage = 6,
                        .act = Act::beatBoss,
                        .target = "warlock",
                        .item = "rope",
                        .expect = kWarlockBeaten,
                        .budget = 10000};
// The bar in .target separates two prop names, so left and right camp bones both count. There are
// ten bones to gather with a chance of foes in between, which is why a harvest gets 12000 frames
// here and only 5000 for the single chest in kChestNine.
constexpr Step kBones{.name = "ten bones from the camp bones",
                      .stage = 6,
                      .act = Act::harvest,
                      .target = "createBgCampBoneLeft|createBgCampBoneRight",
                      .item = "bone",
                      .expect = kTenBones,
                      .budget = 12000};

// He comes from the camp bones on stage 6, where leg 2 ended, so the 8000 frames hold the way back
// to the hub as well as the crafting. kCraftTeleport, which begins when he is on the hub already,
// gets by with 4000.
constexpr Step kCraftHook{.name = "the crafter's hook",
                          .stage = 2,
                          .act = Act::craft,
                          .target = "hook",
                          .expect = kHookCrafted,
                          .budget = 8000};
// Points are in the stage's own coordinates with y growing southward: stage 13's north is aimed at
// with y 110 and its south with y 920. A y of 41 is therefore right under the top edge, where the
// passage leads out. The step needs the hook that kCraftHook has just paid for.
constexpr Step kPullPassage{.name = "the hook on the rocks in stage 6's top passage",
                            .stage = 6,
                            .act = Act::hook,
                            .target = "createBgPullableRidge",
                            .at = Point{565, 41},
                            .expect = kPassagePulled,
                            .budget = 8000};
constexpr Step kToThirteen{
    .name = "up the passage to stage 13", .stage = 13, .expect = kOnThirteen, .budget = 3000};
constexpr Step kLightThirteen{.name = "stage 13's campfire lit",
                              .stage = 13,
                              .act = Act::lightFire,
                              .expect = kFireThirteenLit,
                              .budget = 5000};
// The .item is the name of the drop to pick up, here "+Heal Potion", while the reward is tested
// under the save's own key, potionMaxCapacity. The two strings come from different places in the
// game, so neither can be derived from the other when a boss step is added.
constexpr Step kGreenMedium{.name = "the green medium",
                            .stage = 14,
                            .act = Act::beatBoss,
                            .target = "mediumGreen",
                            .item = "+Heal Potion",
                            .expect = kGreenMediumBeaten,
                            .budget = 9000};
constexpr Step kEastOnFourteen{.name = "on east over stage 14",
                               .stage = 14,
                               .at = Point{1250, 900},
                               .expect = kPastTheGreenMedium,
                               .budget = 3000};
// The ridge splits stage 13: its north is reached from stage 14's upper exit.
constexpr Expect kNorthOnThirteen[] = {{"mapStage", "no", Is::exactly, 13}};
// A stage number cannot tell the two halves of stage 13 apart, and the expected row reads 13 for
// north and south alike. The .at point does that work: y 110 here for the north, y 920 in
// kBackToThirteenSouth for the south. Without it the step would be over as soon as he entered from
// either side.
constexpr Step kNorthThirteen{.name = "round by stage 14 into stage 13's north",
                              .stage = 13,
                              .at = Point{1500, 110},
                              .expect = kNorthOnThirteen,
                              .budget = 4000};
// Pole tank steps name the enemy that stands on the tank, and its death is what removes the
// blocker. All of them share the target name ballTankActivator, so the stage and the expected
// blocker are what set one such step apart from another. This one comes before kDownToTwentyOne
// because the dungeon corner lies behind it.
constexpr Step kPoleTen{.name = "the enemy on pole tank 10, before stage 13's dungeon corner",
                        .stage = 13,
                        .act = Act::slay,
                        .target = "ballTankActivator",
                        .expect = kPoleTankTen,
                        .budget = 6000};
constexpr Step kDownToTwentyOne{.name = "down the dungeon entrance to stage 21",
                                .stage = 21,
                                .expect = kOnTwentyOne,
                                .budget = 3000};

constexpr Step kSkullHeadOne{.name = "bone soul 1 out of its skull head",
                             .stage = 21,
                             .act = Act::shipRing,
                             .target = "createBgSkullHeadActivator",
                             .item = "boneSoul",
                             .expect = kBoneSoulOne,
                             .budget = 6000};
// Bone gates are opened with the same act as ring activators, only with the prop named. It relies
// on kSkullHeadOne just before: the soul count has to be 1 for the drop to 0 to mean anything, and
// the Caged boss is reached by the way this opens.
constexpr Step kBoneGateOneOpened{.name = "the soul at bone gate 1",
                                  .stage = 21,
                                  .act = Act::activate,
                                  .target = "createBgBoneBlocker",
                                  .expect = kBoneGateOne,
                                  .budget = 5000};
constexpr Step kCaged{.name = "the caged boss",
                      .stage = 21,
                      .act = Act::beatBoss,
                      .target = "caged",
                      .item = "emerald",
                      .expect = kCagedBeaten,
                      .budget = 10000};

// From here the way home is spelled out stage by stage: 21, 13 in the north, 14, then 13 in the
// south. The ridge across stage 13 makes the loop through stage 14 necessary, and a single step to
// the hub would name neither half. Only from the south can kHomeToHub be left to find the rest of
// the way.
constexpr Step kUpToThirteen{
    .name = "up into stage 13's north", .stage = 13, .expect = kBackOnThirteen, .budget = 3000};
constexpr Step kBackOverFourteen{.name = "east into stage 14 by its upper way",
                                 .stage = 14,
                                 .expect = kBackOnFourteen,
                                 .budget = 4000};
constexpr Step kBackToThirteenSouth{.name = "back into stage 13's south by stage 14's lower way",
                                    .stage = 13,
                                    .at = Point{1020, 920},
                                    .expect = kBackOnThirteen,
                                    .budget = 5000};
constexpr Step kHomeToHub{
    .name = "down stage 6 and 5 to the hub", .stage = 2, .expect = kBackOnHub, .budget = 8000};
constexpr Step kSellGoldOne{.name = "a gold sold to the merchant",
                            .stage = 2,
                            .act = Act::sell,
                            .target = "merchant",
                            .item = "gold",
                            .expect = kGoldSold,
                            .budget = 3000};
// Differs from kSellGoldOne in its name alone, which keeps the two sales apart in the report.
// Selling twice takes two steps because each one expects exactly one gold less and 500 coins more
// than it found. He must therefore reach the hub with at least two gold.
constexpr Step kSellGoldTwo{.name = "another gold sold",
                            .stage = 2,
                            .act = Act::sell,
                            .target = "merchant",
                            .item = "gold",
                            .expect = kGoldSold,
                            .budget = 3000};
// At 140 coins each, five skulls cost up to 700, and the row asks for 400 more to be left for the
// freeze, 1100 together. The two gold sold before bring 1000, so he has to arrive with about 100
// coins or with a skull already in hand.
constexpr Step kBuySkulls{.name = "five skulls bought from the merchant",
                          .stage = 2,
                          .act = Act::buy,
                          .target = "merchant",
                          .item = "skull",
                          .count = 5,
                          .expect = kFiveSkulls,
                          .budget = 4000};
constexpr Step kCraftFreeze{.name = "the crafter's freeze",
                            .stage = 2,
                            .act = Act::craft,
                            .target = "freeze",
                            .expect = kFreezeCrafted,
                            .budget = 6000};

// The freeze crafted at the end of leg 4 is used for the first time here. The hero starts from the
// hub, so the 12000 frames cover the journey by stage 8 as well, while kFreezeLavaThree, which
// follows on the same stage, has half as many.
constexpr Step kFreezeLavaTwo{.name = "the freeze on the lavas across the way in from stage 8",
                              .stage = 15,
                              .act = Act::freeze,
                              .target = "createBgBurningLava",
                              .at = Point{704, 990},
                              .expect = kLavaTwoFrozen,
                              .budget = 12000};
// Has the same stage, act and target as the step before, so .at is what says which lava is meant:
// the king's passage at 1125, 540 and not the way in at 704, 990. The two expected blockers differ
// as well, and a wrong point would leave the right one standing.
constexpr Step kFreezeLavaThree{.name = "the freeze on the lava in the king's passage",
                                .stage = 15,
                                .act = Act::freeze,
                                .target = "createBgBurningLava",
                                .at = Point{1125, 540},
                                .expect = kLavaThreeFrozen,
                                .budget = 6000};
constexpr Step kBloodKing{.name = "the blood king",
                          .stage = 15,
                          .act = Act::beatBoss,
                          .target = "bloodKing",
                          .item = "comboLv2",
                          .expect = kBloodKingBeaten,
                          .budget = 15000};
// By stage 8 and 5: the caves below stage 8 are shut to the east until the bombs.
constexpr Step kHubAfterTheKing{
    .name = "back by stages 8 and 5 to the hub", .stage = 2, .expect = kBackOnHub, .budget = 8000};
constexpr Step kTarnished{.name = "the tarnished",
                          .stage = 4,
                          .act = Act::beatBoss,
                          .target = "tarnished",
                          .item = "opal",
                          .expect = kTarnishedBeaten,
                          .budget = 15000};

constexpr Step kHubForTheBomb{
    .name = "west to the hub", .stage = 2, .expect = kBackOnHub, .budget = 5000};
constexpr Step kCraftBomb{.name = "the crafter's bomb",
                          .stage = 2,
                          .act = Act::craft,
                          .target = "bomb",
                          .expect = kBombCrafted,
                          .budget = 6000};
// Gives no count, so the plain bomb is meant, the one crafted in the step before. The point again
// picks the rocks, as small rocks on stage 1 carry the same target name in kBombOne. The walk from
// the hub to stage 4 is inside the budget.
constexpr Step kBombFour{.name = "a bomb on stage 4's south rocks",
                         .stage = 4,
                         .act = Act::bomb,
                         .target = "createBgSmallRock",
                         .at = Point{1495, 1030},
                         .expect = kSouthRocksFour,
                         .budget = 8000};
// One step uses two tools in turn: the blue fire burns the branches, and the freeze then deals
// with the lava left in the gateway. It can be played only after leg 4, where the freeze was
// crafted, and it stands before the Dark Hunter and his chest because both are reached through
// this gate.
constexpr Step kBranches{.name =
                             "the blue fire into stage 9's branch gate, and the freeze on "
                             "the lava it leaves",
                         .stage = 9,
                         .act = Act::burnBranches,
                         .target = "createBgBranchBlocker",
                         .expect = kBranchesBurnt,
                         .budget = 12000};
constexpr Step kDarkHunter{.name = "the dark hunter",
                           .stage = 9,
                           .act = Act::beatBoss,
                           .target = "darkHunter",
                           .item = "deflectLv2",
                           .expect = kDarkHunterBeaten,
                           .budget = 15000};
// The harvest act serves chests as well as camp bones, and .count = 1 says that one is enough. The
// amount that matters is tested in the expected rows, as kChestTwentyTwo shows later, where one
// chest has to leave at least three iron in the bag.
constexpr Step kChestNine{.name = "the chest beside the dark hunter",
                          .stage = 9,
                          .act = Act::harvest,
                          .target = "createBgTeasureBox3",
                          .item = "metal",
                          .count = 1,
                          .expect = kBoxNine,
                          .budget = 5000};
constexpr Step kBombOne{.name = "a bomb on stage 1's south rocks",
                        .stage = 1,
                        .act = Act::bomb,
                        .target = "createBgSmallRock",
                        .at = Point{340, 1050},
                        .expect = kSouthRocksOne,
                        .budget = 12000};
// The Emperor's corner opens to the south only, through the ridge gate of pole tank 5.
constexpr Step kPoleFive{.name = "the enemy on pole tank 5, below the emperor's corner",
                         .stage = 7,
                         .act = Act::slay,
                         .target = "ballTankActivator",
                         .expect = kPoleTankFive,
                         .budget = 8000};
// Depends on kPoleFive, whose gate is the way into this corner, and closes leg 6. The moonstone it
// asks for and the metal from kChestNine are both spent on the bigger bomb in leg 7, so that leg
// cannot start from a save taken before this step.
constexpr Step kEmperor{.name = "the emperor",
                        .stage = 7,
                        .act = Act::beatBoss,
                        .target = "emperor",
                        .item = "moonstone",
                        .expect = kEmperorBeaten,
                        .budget = 15000};

constexpr Step kHubForTheBiggerBomb{
    .name = "up by stage 1 to the hub", .stage = 2, .expect = kBackOnHub, .budget = 8000};
// Each video pays 300 coins, so two give 600, which is just what kBombTwoCrafted takes. With this
// step in front of kCraftBombTwo the craft can be paid even when he comes home with an empty
// purse.
constexpr Step kVideosForTheBomb{.name = "two of the bunny lady's rewarded videos",
                                 .stage = 2,
                                 .act = Act::earnCoins,
                                 .count = 2,
                                 .expect = kTwoVideos,
                                 .budget = 5000};
constexpr Step kCraftBombTwo{.name = "the crafter's bigger bomb",
                             .stage = 2,
                             .act = Act::craft,
                             .target = "bombLv2",
                             .expect = kBombTwoCrafted,
                             .budget = 6000};
// What .count means depends on the act. For a bomb or a freeze, 2 asks for the stronger form, here
// the bigger bomb that big rocks need. For buying it is the number to hold in the end, for videos
// how many to watch, and in the teleport step it matches the number of the stage he goes to.
// Copying a row to another act therefore means thinking its count over again.
constexpr Step kBombBigRockOne{.name = "the bigger bomb on big rock 1, stage 6's west way",
                               .stage = 6,
                               .act = Act::bomb,
                               .target = "createBgBigRock",
                               .count = 2,
                               .at = Point{55, 950},
                               .expect = kBigRockOne,
                               .budget = 10000};
constexpr Step kToEighteen{
    .name = "west to stage 18", .stage = 18, .expect = kOnEighteen, .budget = 3000};
// Neither .stands nor .via is set, so the rock is drawn without prescribed places or a turning
// point. The stone hand of stage 11 needs a list of stands and the rock of stage 12 a point to
// pass. Here .at is the button the rock has to reach.
constexpr Step kRockOntoButtonThree{
    .name = "the rock below stage 18's top exit onto floor button 3",
    .stage = 18,
    .act = Act::pullOnto,
    .target = "createBgPullableRidge",
    .at = Point{1450, 610},
    .expect = kButtonThree,
    .budget = 12000};

constexpr Expect kFireEighteenLit[] = {{"whatStage", "eighteen", Is::yes}};
constexpr Expect kRestedOnEighteen[] = {{"mapStage", "no", Is::exactly, 18}};
// Lighting a campfire pays off beyond the step itself: the rests that follow use it, and a hero
// who runs low under a blood moon without a potion can retreat only to a fire that is lit on his
// screen. For this reason the lighting steps stand ahead of the rests and of the dangerous jobs on
// a stage.
constexpr Step kLightEighteen{.name = "stage 18's campfire lit",
                              .stage = 18,
                              .act = Act::lightFire,
                              .expect = kFireEighteenLit,
                              .budget = 5000};
constexpr Step kRestEighteen{.name = "a rest at stage 18's campfire before the huge",
                             .stage = 18,
                             .act = Act::rest,
                             .expect = kRestedOnEighteen,
                             .budget = 2000};
constexpr Expect kFireElevenLit[] = {{"whatStage", "eleven", Is::yes}};
constexpr Step kLightEleven{.name = "stage 11's campfire lit",
                            .stage = 11,
                            .act = Act::lightFire,
                            .expect = kFireElevenLit,
                            .budget = 5000};
constexpr Expect kChiliPotionBrewed[] = {
    {"inventory", "chili", Is::changedBy, -1},
    {"inventory", "vial", Is::changedBy, -1},
};
// The .item chooses the recipe, one chili and one vial here. The row appears twice in a row in leg
// 10 and again in leg 17. Each time it is judged from the save it finds, so two in a row take two
// chilis and two vials in all.
constexpr Step kBrewChili{.name = "a potion of chili brewed at stage 11's campfire",
                          .stage = 11,
                          .act = Act::brewPotion,
                          .item = "chili",
                          .expect = kChiliPotionBrewed,
                          .budget = 2000};
constexpr Step kRestEleven{.name = "a rest at stage 11's campfire",
                           .stage = 11,
                           .act = Act::rest,
                           .expect = kOnEleven,
                           .budget = 2000};
// Does the same job with the same expected row as kRestEighteen, but begins on stage 11 and
// crosses the hub on the way. The budget is 30000 frames against 2000, fifteen times as many, and
// nearly all of it is meant for the journey. The stage row does real work here, since it is not
// true at the start.
constexpr Step kBackToEighteen{.name = "back west to stage 18 and a rest at its campfire",
                               .stage = 18,
                               .act = Act::rest,
                               .expect = kRestedOnEighteen,
                               .budget = 30000};
// Played twice: in leg 8 to open the way to the Huge's room, and in leg 10 to come back and fight
// him. What leg 8 opened stays open in the save, so the second visit goes straight from this step
// to kHuge.
constexpr Step kUpToNineteen{.name = "up stage 18's top exit to stage 19",
                             .stage = 19,
                             .expect = kOnNineteen,
                             .budget = 4000};
constexpr Step kSkullHeadFive{.name = "bone soul 5 out of its skull head",
                              .stage = 19,
                              .act = Act::shipRing,
                              .target = "createBgSkullHeadActivator",
                              .item = "boneSoul",
                              .expect = kBoneSoulFive,
                              .budget = 8000};
constexpr Step kBoneGateFiveOpened{.name = "the soul at bone gate 5",
                                   .stage = 19,
                                   .act = Act::activate,
                                   .target = "createBgBoneBlocker",
                                   .expect = kBoneGateFive,
                                   .budget = 6000};
constexpr Step kYellowShip{.name = "the yellow ring out of its ship",
                           .stage = 19,
                           .act = Act::shipRing,
                           .target = "createBgCampSpaceShipYellow",
                           .item = "yellowRing",
                           .expect = kYellowRingFound,
                           .budget = 6000};
constexpr Step kYellowActivator{.name = "the yellow ring on activator 4",
                                .stage = 19,
                                .act = Act::activate,
                                .expect = kYellowRingPlaced,
                                .budget = 6000};
// The drop is called healLv2 and the ability in the save healPotionLv2, so the .item and the
// expected key differ although they mean one reward. In kBloodKing and kDarkHunter the two words
// are the same, which makes it easy to mix them up when copying a row.
constexpr Step kHuge{.name = "the huge",
                     .stage = 19,
                     .act = Act::beatBoss,
                     .target = "huge",
                     .item = "healLv2",
                     .expect = kHugeBeaten,
                     .budget = 15000};
// The activator stands in the room where the Huge is fought, so the step comes after him and
// closes leg 10. It uses the act of the ring activators but gives an item back: the plain circuit
// goes in and the energized one is carried away.
constexpr Step kCircuit{.name = "the circuit energized in the huge's room",
                        .stage = 19,
                        .act = Act::activate,
                        .target = "createBgCircuitActivator",
                        .expect = kCircuitEnergized,
                        .budget = 5000};
// Leads back from stage 19, where leg 8 ended, to the hub, with 12000 frames for the road. Resting
// works at once because the hub's campfire was lit in leg 7. The bigger bomb needed in the next
// step, kBombBigRockFive, dates from that leg too.
constexpr Step kRestAtHubGoingEast{.name = "down to the hub and a rest at its campfire",
                                   .stage = 2,
                                   .act = Act::rest,
                                   .expect = kRested,
                                   .budget = 12000};
constexpr Step kBombBigRockFive{.name = "the bigger bomb on big rock 5, stage 4's east way",
                                .stage = 4,
                                .act = Act::bomb,
                                .target = "createBgBigRock",
                                .count = 2,
                                .at = Point{1565, 760},
                                .expect = kBigRockFive,
                                .budget = 15000};
// Stage 11's eastern way in is walled off below while the Panda lives: the western one, past
// pole tank 9's ridge gate on stage 10. The Panda's hollow opens to the west.
constexpr Step kPoleNine{.name = "the enemy on pole tank 9, before stage 10's western way south",
                         .stage = 10,
                         .act = Act::slay,
                         .target = "ballTankActivator",
                         .expect = kPoleTankNine,
                         .budget = 8000};
// Stage 11 has two ways in, and the expected row only says that he is on it. The point near the
// top edge, at 1050, 200, ties the step to the western way that kPoleNine has just opened.
// kDownIntoElevenWest aims at the same point on the later visit.
constexpr Step kIntoElevenWest{.name = "into stage 11 by its western way",
                               .stage = 11,
                               .at = Point{1050, 200},
                               .expect = kOnEleven,
                               .budget = 4000};
// The hollow's only way in is the branch gate in the west: the stone hand hooked onto the
// fire-breathing floor button 4 makes its blue fire.
// The camp and the trees south-west of the hand keep it off any straight line to the button:
// three pulls from up-left bring it down the slope, the fourth, facing west along the height of
// its box, drags it across the button.
constexpr Stand kHandStands[] = {{.at = {172, 944}, .face = {-1, -1}},
                                 {.at = {244, 976}, .face = {-1, -1}},
                                 {.at = {315, 1008}, .face = {-1, -1}},
                                 {.at = {424, 963}, .face = {-1, 0}}};
// The first three stands move about 72 to the right and 32 down each time, from 172, 944 by 244,
// 976 to 315, 1008, so the hand follows him down the slope. The last lies 45 higher and to the
// right of the button: standing at x 424 and facing west, he draws the hand towards himself across
// x 390, where the button is. The stands depend on one another and have to keep their order.
constexpr Step kHandOntoButtonFour{.name = "the stone hand of stage 11 onto floor button 4",
                                   .stage = 11,
                                   .act = Act::pullOnto,
                                   .target = "createBgPullableHand",
                                   .at = Point{390, 950},
                                   .stands = kHandStands,
                                   .expect = kHandOnButtonFour,
                                   .budget = 12000,
                                   .passBy = true,
                                   .bombs = true};
// The blue fire exists only while stage 11's key row reads no, which kHandOntoButtonFour brings
// about. In leg 16 a rest stands between the two steps, and that is possible because the state of
// the button is kept in the save and not only on the screen he leaves.
constexpr Step kBranchesEleven{.name =
                                   "the blue fire into stage 11's branch gate, and the freeze "
                                   "on the lava it leaves",
                               .stage = 11,
                               .act = Act::burnBranches,
                               .target = "createBgBranchBlocker",
                               .expect = kBranchesElevenBurnt,
                               .budget = 12000,
                               .passBy = true,
                               .bombs = true};
constexpr Step kPanda{.name = "the panda",
                      .stage = 11,
                      .act = Act::beatBoss,
                      .target = "panda",
                      .item = "ruby",
                      .at = Point{520, 150},
                      .expect = kPandaBeaten,
                      .budget = 20000,
                      .bombs = true};

constexpr Step kLightFive{.name = "stage 5's campfire lit",
                          .stage = 5,
                          .act = Act::lightFire,
                          .expect = kFireFiveLit,
                          .budget = 4000};
constexpr Step kLightTwo{.name = "the hub's campfire lit",
                         .stage = 2,
                         .act = Act::lightFire,
                         .expect = kFireTwoLit,
                         .budget = 4000};
// No .item is given, and the expected row asks for two flowers and a vial, the same as
// kBrewFlowerHub, which names the flower. Where he carries several herbs it is clearer to name the
// one to be brewed, as the later brewing steps do.
constexpr Step kBrew{.name = "a potion brewed at the hub's campfire",
                     .stage = 2,
                     .act = Act::brewPotion,
                     .expect = kPotionBrewed,
                     .budget = 2000};
constexpr Step kRest{.name = "a rest at the hub's campfire",
                     .stage = 2,
                     .act = Act::rest,
                     .expect = kRested,
                     .budget = 2000};
// Buys a single flower so that the exact price can be tested: one more in the bag, 80 coins fewer
// in the purse. It stands before kBuyFlowerAgain, whose rows leave the cost open.
constexpr Step kBuyFlower{.name = "a flower bought from the merchant",
                          .stage = 2,
                          .act = Act::buy,
                          .target = "merchant",
                          .item = "flower",
                          .expect = kFlowerBought,
                          .budget = 3000};
// As many as it takes: what they cost is not said.
constexpr Expect kFiveFlowers[] = {
    {"inventory", "flower", Is::atLeast, 5},
    {"hero", "coin", Is::atLeast, 0},
};
// For a purchase, .count is how many he should hold at the end and not how many to buy. If one
// flower is left after kBuyFlower, four more are bought; if three are left, two. This is why the
// row asks for at least five and names no exact change of coins.
constexpr Step kBuyFlowerAgain{.name = "flowers bought up to the teleport's five",
                               .stage = 2,
                               .act = Act::buy,
                               .target = "merchant",
                               .item = "flower",
                               .count = 5,
                               .expect = kFiveFlowers,
                               .budget = 3000};
constexpr Step kSellGold{.name = "the gold sold to the merchant",
                         .stage = 2,
                         .act = Act::sell,
                         .target = "merchant",
                         .item = "gold",
                         .expect = kGoldSold,
                         .budget = 3000};
constexpr Step kCraftTeleport{.name = "the crafter's teleport",
                              .stage = 2,
                              .act = Act::craft,
                              .target = "teleport",
                              .expect = kTeleportCrafted,
                              .budget = 4000};
constexpr Step kVideos{.name = "two of the bunny lady's rewarded videos",
                       .stage = 2,
                       .act = Act::earnCoins,
                       .count = 2,
                       .expect = kTwoVideos,
                       .budget = 5000};
constexpr Step kBuyCotton{.name = "cotton bought for the robot's armour",
                          .stage = 2,
                          .act = Act::buy,
                          .target = "merchant",
                          .item = "cotton",
                          .count = 2,
                          .expect = kTwoCotton,
                          .budget = 3000};
// The .target says whose gear is meant and .item which piece of it, and the expected row joins
// them under the robot as armor.level. Asking for exactly 2 while paying for one upgrade means
// that the armour must be at level 1 when the step starts.
constexpr Step kUpgradeRobotArmour{.name = "the robot's armour upgraded at the blacksmith",
                                   .stage = 2,
                                   .act = Act::upgrade,
                                   .target = "robot",
                                   .item = "armor",
                                   .expect = kRobotArmour,
                                   .budget = 4000};
constexpr Step kUpToFive{.name = "up to stage 5", .stage = 5, .expect = kOnFive, .budget = 3000};
// The .count of 2 agrees with the stage the expected row asks for: he starts at stage 5's campfire
// and ends on the hub. Both fires are lit at the start of the windows tour and the teleport is
// crafted in it, so the step stands last in that leg.
constexpr Step kTeleportHome{.name = "teleported from stage 5's campfire to the hub's",
                             .stage = 5,
                             .act = Act::teleport,
                             .count = 2,
                             .expect = kTeleportedHome,
                             .budget = 3000};

// ---- The flows

constexpr const Step* kTutorial[] = {&kBallBoss, &kRedShip, &kRedActivator, &kMedium, &kToHub};

// The Wizard can be visited at any point of this leg, but the three steps on stage 8 have to stay
// in line, and the Warlock comes last of the bosses because the bones are gathered on his screen
// afterwards. The leg so ends on stage 6 with the rope and ten bones, just what the hook costs
// besides its 300 coins.
constexpr const Step* kCamps[] = {&kWizard,   &kBlueShip, &kBlueActivator,
                                  &kGuardian, &kWarlock,  &kBones};

// Each step opens the way for the next: the hook clears the passage, the passage leads to stage
// 13, and the loop by stage 14 reaches the half of stage 13 where pole tank 10 and the dungeon
// entrance are. He ends on stage 21, and leg 4 goes on from there without a walk of its own.
constexpr const Step* kHookLeg[] = {&kCraftHook,     &kPullPassage, &kToThirteen,
                                    &kLightThirteen, &kGreenMedium, &kEastOnFourteen,
                                    &kNorthThirteen, &kPoleTen,     &kDownToTwentyOne};

// Three parts follow one another: the soul, gate and boss under stage 13, the walk home, and the
// trade at the hub. The two sales have to come before the skulls, which they pay for, and the
// skulls before the freeze, which uses them up. The freeze is then ready for the first step of leg
// 5.
constexpr const Step* kCagedLeg[] = {&kSkullHeadOne, &kBoneGateOneOpened, &kCaged,
                                     &kUpToThirteen, &kBackOverFourteen,  &kBackToThirteenSouth,
                                     &kHomeToHub,    &kSellGoldOne,       &kSellGoldTwo,
                                     &kBuySkulls,    &kCraftFreeze};

// The lavas come first because one bars the way into stage 15 and the other the king's passage.
// The Tarnished is last, since his arena opens only with the king's fall, and the stop at the hub
// between them marks the road from stage 15 to stage 4.
constexpr const Step* kBloodKingLeg[] = {&kFreezeLavaTwo, &kFreezeLavaThree, &kBloodKing,
                                         &kHubAfterTheKing, &kTarnished};

// The crafter's bomb comes right after the hub, since the rocks on stages 4 and 1 both need it.
// Along the way he gathers the metal on stage 9 and the moonstone on stage 7, which together make
// the price in materials of the bigger bomb in the next leg.
constexpr const Step* kBombLeg[] = {&kHubForTheBomb, &kCraftBomb,  &kBombFour,
                                    &kBranches,      &kDarkHunter, &kChestNine,
                                    &kBombOne,       &kPoleFive,   &kEmperor};

// The hub's campfire is lit here although the windows tour lights it as well: the tour branches
// off after leg 2, and the story does not continue from its save. Lighting comes before the rest
// and the brew because both are done at that fire. The crafting follows the videos that pay for
// it, and the big rock the crafting.
constexpr const Step* kBigRockLeg[] = {
    &kHubForTheBiggerBomb, &kLightTwo,     &kRest,           &kBrew,
    &kVideosForTheBomb,    &kCraftBombTwo, &kBombBigRockOne, &kToEighteen,
    &kRockOntoButtonThree};

// The Panda's hollow waits for the stone hand on floor button 4 (kHandOntoButtonFour, then
// kBranchesEleven and kPanda): the hook does not yet bring the hand in from where the bot stands.
// The Huge's room is opened here; he is fought after the way east (kHugeFightLeg).
constexpr const Step* kHugeLeg[] = {&kLightEighteen,  &kRestEighteen,       &kUpToNineteen,
                                    &kSkullHeadFive,  &kBoneGateFiveOpened, &kYellowShip,
                                    &kYellowActivator};

// From stage 11 the way back west crosses screens whose enemies grow with the hero: potions of
// the chili he carries and a rest first, then another rest at stage 18 before the Huge.
constexpr const Step* kHugeFightLeg[] = {&kLightEleven, &kBrewChili,      &kBrewChili,
                                         &kRestEleven,  &kBackToEighteen, &kUpToNineteen,
                                         &kHuge,        &kCircuit};

constexpr Expect kFireTwelveLit[] = {{"whatStage", "twelve", Is::yes}};
constexpr Expect kOnTwelve[] = {{"mapStage", "no", Is::exactly, 12}};
constexpr Expect kDoorPostSix[] = {{"blockers", "farRightUpMiddle", Is::no}};
constexpr Expect kFireButtonFive[] = {{"blockers", "farRightUpDownKey", Is::no}};
// He starts in the Huge's room on stage 19, so the rest comes with a walk down one stage, for
// which it has 6000 frames where kRestEighteen has 2000. The fire it uses was lit by
// kLightEighteen in leg 8.
constexpr Step kRestEighteenAfterHuge{.name = "down to stage 18 and a rest at its campfire",
                                      .stage = 18,
                                      .act = Act::rest,
                                      .expect = kRestedOnEighteen,
                                      .budget = 6000};
constexpr Expect kLeafPotionBrewed[] = {
    {"inventory", "leaf", Is::changedBy, -3},
    {"inventory", "vial", Is::changedBy, -1},
};
// A brewing step belongs to one stage, because .stage is also where he is sent. The same chili
// recipe therefore has one row for the hub and another, kBrewChili, for stage 11. Both share
// kChiliPotionBrewed, since the cost does not depend on the campfire.
constexpr Step kBrewChiliHub{.name = "a potion of chili brewed at the hub's campfire",
                             .stage = 2,
                             .act = Act::brewPotion,
                             .item = "chili",
                             .expect = kChiliPotionBrewed,
                             .budget = 2000};
constexpr Step kBrewFlowerHub{.name = "a potion of flowers brewed at the hub's campfire",
                              .stage = 2,
                              .act = Act::brewPotion,
                              .item = "flower",
                              .expect = kPotionBrewed,
                              .budget = 2000};
constexpr Step kBrewLeafHub{.name = "a potion of leaves brewed at the hub's campfire",
                            .stage = 2,
                            .act = Act::brewPotion,
                            .item = "leaf",
                            .expect = kLeafPotionBrewed,
                            .budget = 2000};
constexpr Expect kFireFourLit[] = {{"whatStage", "four", Is::yes}};
constexpr Expect kOnFour[] = {{"mapStage", "no", Is::exactly, 4}};
// With passBy set he fights only what stands at his side and walks on past the rest, where a step
// without it first deals with whatever threatens him. That saves health on stages where the fights
// gain nothing for the step, at the price of foes that may still be near when he reaches the fire.
constexpr Step kLightFour{.name = "stage 4's campfire lit",
                          .stage = 4,
                          .act = Act::lightFire,
                          .expect = kFireFourLit,
                          .budget = 6000,
                          .passBy = true};
constexpr Step kRestFour{.name = "a rest at stage 4's campfire",
                         .stage = 4,
                         .act = Act::rest,
                         .expect = kOnFour,
                         .budget = 2000};
constexpr Expect kFireTenLit[] = {{"whatStage", "ten", Is::yes}};
constexpr Expect kOnTen[] = {{"mapStage", "no", Is::exactly, 10}};
constexpr Step kLightTen{.name = "stage 10's campfire lit",
                         .stage = 10,
                         .act = Act::lightFire,
                         .expect = kFireTenLit,
                         .budget = 8000,
                         .passBy = true};
constexpr Step kRestTen{.name = "a rest at stage 10's campfire",
                        .stage = 10,
                        .act = Act::rest,
                        .expect = kOnTen,
                        .budget = 2000};
// Crosses from stage 18 to the hub and has 20000 frames for it, more than kRestAtHubGoingEast,
// which begins one stage further up but has 12000. The budget is an upper limit for a slow run
// with many fights and not an estimate of the distance.
constexpr Step kRestAtHubFromNineteen{.name = "down to the hub and a rest at its campfire",
                                      .stage = 2,
                                      .act = Act::rest,
                                      .expect = kRested,
                                      .budget = 20000};
// Lit before the work on stage 12 begins, this fire is used by the three rests of kAncientLeg and
// is the place a low hero can retreat to. The way to it runs across the whole stage, hence 20000
// frames with both passBy and bombs set.
constexpr Step kLightTwelve{.name = "over stage 12 to its campfire, and the campfire lit",
                            .stage = 12,
                            .act = Act::lightFire,
                            .expect = kFireTwelveLit,
                            .budget = 20000,
                            .passBy = true,
                            .bombs = true};
// Stands three times in kAncientLeg, always after a step on the same stage. The stage row is true
// before he rests, so it only confirms that he is still there. The player keeps track of the step
// by its place in the leg, which lets one row be listed as often as it is needed.
constexpr Step kRestTwelve{.name = "a rest at stage 12's campfire",
                           .stage = 12,
                           .act = Act::rest,
                           .expect = kOnTwelve,
                           .budget = 2000,
                           .passBy = true,
                           .bombs = true};
// The rock has to come by .via before it is drawn to the button: first to 1130, 980, then some 380
// to the west and 60 up to 750, 920. The southern chest stood on that line. kChestTwelve opens it
// earlier in the leg, and the rest before this step lets the screen be built again without it.
constexpr Step kRidgeOntoButtonSix{.name = "stage 12's rock onto floor button 6",
                                   .stage = 12,
                                   .act = Act::pullOnto,
                                   .target = "createBgPullableRidge",
                                   .at = Point{750, 920},
                                   .via = Point{1130, 980},
                                   .expect = kDoorPostSix,
                                   .budget = 12000,
                                   .passBy = true,
                                   .bombs = true};
// Can be played only after kRidgeOntoButtonSix, as the hand lies behind the door post which that
// button opens. The turning point at 610, 440 is west of the button at 750, 410, so the last pull
// goes back east. The fire it lights is used in leg 14, two flows later.
constexpr Step kHandOntoButtonFive{.name = "stage 12's stone hand onto fire button 5",
                                   .stage = 12,
                                   .act = Act::pullOnto,
                                   .target = "createBgPullableHand",
                                   .at = Point{750, 410},
                                   .via = Point{610, 440},
                                   .expect = kFireButtonFive,
                                   .budget = 12000,
                                   .passBy = true,
                                   .bombs = true};
// Back east from the Huge's room: the screens after his fall stand under the blood moon, their
// enemies at the hero's level, so he rests at every campfire on the way, brews what his herbs
// make at the hub and walks past what he meets. On stage 12 the way from the south to its
// campfire in the north-west is a long way: the leg ends rested on stage 10, and the next
// (kAncientLeg) goes up from there with bombs.
constexpr const Step* kEastAgainLeg[] = {&kRestEighteenAfterHuge,
                                         &kRestAtHubFromNineteen,
                                         &kBrewChiliHub,
                                         &kBrewFlowerHub,
                                         &kBrewLeafHub,
                                         &kLightFour,
                                         &kRestFour,
                                         &kLightTen,
                                         &kRestTen};

constexpr Expect kBranchesEight[] = {{"blockers", "farRightUpDown", Is::no}};
// The fire comes from the hand laid on its button in leg 12, and the trip for potions in leg 13
// lies between. This works because kFireButtonFive tested a key in the save, which outlasts the
// hero's leaving the stage. Skull head 6 is behind this gate, so nothing else in kChainLeg can
// come first.
constexpr Step kBranchesTwelve{.name =
                                   "blue fire 5 into stage 12's branch gate, and the freeze on "
                                   "the lava it leaves",
                               .stage = 12,
                               .act = Act::burnBranches,
                               .target = "createBgBranchBlocker",
                               .expect = kBranchesEight,
                               .budget = 12000,
                               .passBy = true,
                               .bombs = true};
constexpr Expect kBoneSoulSix[] = {
    {"keyItems", "boneSoul", Is::exactly, 1},
    {"blockers", "farRightUpLeftKey", Is::no},
};
// The three switches at the end do different things: passBy leaves foes alone unless they stand at
// his side, bombs has him fight with charged bombs where he must, and run holds the dodge button
// while a foe is near. The bombs need the bigger bomb from leg 7, so a step of an earlier leg
// cannot set that switch.
constexpr Step kSkullHeadSix{.name = "bone soul 6 out of its skull head",
                             .stage = 12,
                             .act = Act::shipRing,
                             .target = "createBgSkullHeadActivator",
                             .item = "boneSoul",
                             .expect = kBoneSoulSix,
                             .budget = 8000,
                             .passBy = true,
                             .bombs = true,
                             .run = true};
// A soul count of 0 alone would not show that the soul was used, because a rest on the way also
// loses it. The gate row settles the matter: only with farRightUpLeft gone has the soul reached
// its place.
constexpr Expect kBoneGateSix[] = {
    {"keyItems", "boneSoul", Is::exactly, 0},
    {"blockers", "farRightUpLeft", Is::no},
};
constexpr Step kBoneGateSixOpened{
    .name = "the soul at bone gate 6",
    .stage = 12,
    .act = Act::activate,
    .target = "createBgBoneBlocker",
    // Its foot stands in against the trees above it: he talks at it from above.
    .at = Point{212, 275},
    .expect = kBoneGateSix,
    .budget = 10000,
    .passBy = true,
    .bombs = true,
    .run = true};
constexpr Expect kAncientBeaten[] = {
    {"boss", "ancient", Is::no},
    {"mapStage", "no", Is::exactly, 12},
};
// Boss steps of the later legs may set bombs but neither passBy nor run, since a boss is there to
// be fought and not to be passed. The rest just before it in kChainLeg is placed after the bone
// gate, where no soul can be lost any more.
constexpr Step kAncient{.name = "the ancient",
                        .stage = 12,
                        .act = Act::beatBoss,
                        .target = "ancient",
                        .item = "amethyst",
                        .expect = kAncientBeaten,
                        .budget = 15000,
                        .bombs = true};

constexpr Expect kBoxTwelve[] = {
    {"treasure", "secondtwelve", Is::no},
    {"inventory", "gold", Is::atLeast, 1},
};
// The chest in the south stands in the way the rock of floor button 6 is pulled: opened, it is
// gone from the next build on.
constexpr Step kChestTwelve{.name = "up from stage 10, and the chest in stage 12's south",
                            .stage = 12,
                            .act = Act::harvest,
                            .target = "createBgTeasureBox2",
                            .item = "gold",
                            .count = 1,
                            .expect = kBoxTwelve,
                            .budget = 6000,
                            .passBy = true,
                            .bombs = true};
// Three leaves and a vial are spent at the fire kLightTwelve has just lit. The rest follows the
// brew in kAncientLeg, so he goes to the first rock with the potion made and his health restored.
constexpr Step kBrewLeafTwelve{.name = "a potion of leaves brewed at stage 12's campfire",
                               .stage = 12,
                               .act = Act::brewPotion,
                               .item = "leaf",
                               .expect = kLeafPotionBrewed,
                               .budget = 2000};
// Under the blood moon of stage 12 his enemies stand at his level: he fights them with charged
// bombs and walks past what need not be fought, opens the chest in the south (it stands where the
// rock of floor button 6 is pulled by), lights the campfire in the north-west, brews the potion
// his leaves make and rests there between the parts of the chain: the rock onto floor button 6,
// then the stone hand behind the door post it opens onto fire button 5. The leg ends rested. The
// way to branch gate 8 in the north-east costs more than his health without potions: kPotionsLeg
// goes down for them, kChainLeg finishes the chain and beats the Ancient.
constexpr const Step* kAncientLeg[] = {&kChestTwelve,        &kLightTwelve,        &kBrewLeafTwelve,
                                       &kRestTwelve,         &kRidgeOntoButtonSix, &kRestTwelve,
                                       &kHandOntoButtonFive, &kRestTwelve};

// Back down from stage 12 for potions: he holds none, no coin, and the way to the branch gate
// in its north-east costs more than half his health. Rests at the campfires of stages 10 and 4
// on the way, the chest's gold sold at the hub and two rewarded videos, ten flowers and a chili
// bought, two potions brewed for the way back up with rests to stage 12's campfire, where
// the flowers left make a third (what is left stays for later).
constexpr Step kRestTenFromTwelve{.name = "down to stage 10 and a rest at its campfire",
                                  .stage = 10,
                                  .act = Act::rest,
                                  .expect = kOnTen,
                                  .budget = 12000,
                                  .passBy = true,
                                  .bombs = true,
                                  .run = true};
// Written for a hero coming from stage 10, and so used in leg 17 as well, where he is on his way
// west again. The names of these rests tell where he comes from, but the row itself holds only the
// goal. The start matters for the budget alone, 12000 frames for about one stage and the foes on
// it.
constexpr Step kRestFourFromTen{.name = "down to stage 4 and a rest at its campfire",
                                .stage = 4,
                                .act = Act::rest,
                                .expect = kOnFour,
                                .budget = 12000,
                                .passBy = true,
                                .bombs = true,
                                .run = true};
constexpr Step kRestHubFromFour{.name = "down to the hub and a rest at its campfire",
                                .stage = 2,
                                .act = Act::rest,
                                .expect = kRested,
                                .budget = 12000,
                                .passBy = true,
                                .bombs = true,
                                .run = true};
constexpr Step kVideosForPotions{.name = "two of the bunny lady's rewarded videos",
                                 .stage = 2,
                                 .act = Act::earnCoins,
                                 .count = 2,
                                 .expect = kTwoVideos,
                                 .budget = 5000};
constexpr Expect kTenFlowers[] = {
    {"inventory", "flower", Is::atLeast, 10},
    {"hero", "coin", Is::atLeast, 0},
};
// At 80 coins each, ten flowers cost at most 800. The gold sold and the two videos bring 500 and
// 600 before this step, 1100 together, so at least 300 remain for the chili even if he came with
// nothing. The rows ask for an amount held, as he may bring some flowers with him.
constexpr Step kBuyTenFlowers{.name = "ten flowers bought from the merchant",
                              .stage = 2,
                              .act = Act::buy,
                              .target = "merchant",
                              .item = "flower",
                              .count = 10,
                              .expect = kTenFlowers,
                              .budget = 4000};
constexpr Expect kOneChili[] = {
    {"inventory", "chili", Is::atLeast, 1},
    {"hero", "coin", Is::atLeast, 0},
};
// No step of this leg brews the chili. The next recipes that use it are the two kBrewChili entries
// at the start of leg 17, so it has to be carried until then, and a second one has to be in the
// bag as well by that time.
constexpr Step kBuyChili{.name = "a chili bought from the merchant",
                         .stage = 2,
                         .act = Act::buy,
                         .target = "merchant",
                         .item = "chili",
                         .count = 1,
                         .expect = kOneChili,
                         .budget = 3000};
constexpr Step kRestFourFromHub{.name = "up to stage 4 and a rest at its campfire",
                                .stage = 4,
                                .act = Act::rest,
                                .expect = kOnFour,
                                .budget = 12000,
                                .passBy = true,
                                .bombs = true,
                                .run = true};
constexpr Step kRestTenFromFour{.name = "up to stage 10 and a rest at its campfire",
                                .stage = 10,
                                .act = Act::rest,
                                .expect = kOnTen,
                                .budget = 12000,
                                .passBy = true,
                                .bombs = true,
                                .run = true};
// The last of three rests on the way up, on stages 4, 10 and 12, which mirror those on the way
// down. The fires were lit in legs 11 and 12, and so none of these steps has to light one. Each
// rest ends on the stage from which the next begins.
constexpr Step kRestTwelveFromTen{.name = "up to stage 12 and a rest at its campfire",
                                  .stage = 12,
                                  .act = Act::rest,
                                  .expect = kOnTwelve,
                                  .budget = 12000,
                                  .passBy = true,
                                  .bombs = true,
                                  .run = true};
constexpr Step kBrewFlowerTwelve{.name = "a potion of flowers brewed at stage 12's campfire",
                                 .stage = 12,
                                 .act = Act::brewPotion,
                                 .item = "flower",
                                 .expect = kPotionBrewed,
                                 .budget = 2000};

// The coins come before the purchases and the purchases before the brews. Of the ten flowers four
// go into the two potions made at the hub and two into the one made on stage 12, so at least four
// are left over. The hub sale reuses kSellGoldOne for the gold of the chest opened in leg 12.
constexpr const Step* kPotionsLeg[] = {&kRestTenFromTwelve, &kRestFourFromTen,  &kRestHubFromFour,
                                       &kSellGoldOne,       &kVideosForPotions, &kBuyTenFlowers,
                                       &kBuyChili,          &kBrewFlowerHub,    &kBrewFlowerHub,
                                       &kRestFourFromHub,   &kRestTenFromFour,  &kRestTwelveFromTen,
                                       &kBrewFlowerTwelve};

// Has the same goal as kRestTwelve, but he comes from bone gate 6 and not from a job near the
// fire, so it runs past foes and has 6000 frames where the other has 2000. It must not be moved in
// front of kBoneGateSixOpened, or the soul would be gone.
constexpr Step kRestTwelveRunning{.name = "back to stage 12's campfire and a rest",
                                  .stage = 12,
                                  .act = Act::rest,
                                  .expect = kOnTwelve,
                                  .budget = 6000,
                                  .passBy = true,
                                  .bombs = true,
                                  .run = true};
// With three potions from stage 12's campfire: blue fire 5 into branch gate 8 and the freeze on
// its lava, skull head 6 behind it and its bone soul carried straight to bone gate 6 in the west
// (a rest would lose the soul), then a rest and the Ancient.
constexpr const Step* kChainLeg[] = {&kBranchesTwelve, &kSkullHeadSix, &kBoneGateSixOpened,
                                     &kRestTwelveRunning, &kAncient};

// Up the passage the Ancient's fall opened to stage 16: the energized circuit into the green
// activator parts the posts before the Heart Hoarder's arena; his heart is picked up where he
// falls, and his screen's campfire, touched with his story at its end, gives the ending dialogue
// and the credits.
constexpr Expect kCircuitGateOpen[] = {{"blockers", "farRightUpAboveUp", Is::no}};
// Uses the energized circuit won in leg 10, and it is the first step on stage 16, so the way up
// from the Ancient's stage is part of its 12000 frames. The posts it parts stand before the arena,
// which makes it the condition for kHeartHoarder.
constexpr Step kCircuitSixteen{.name = "up to stage 16, the energized circuit into its activator",
                               .stage = 16,
                               .act = Act::activate,
                               .target = "createBgCircuitActivator",
                               .expect = kCircuitGateOpen,
                               .budget = 12000,
                               .passBy = true,
                               .bombs = true,
                               .run = true};
// The word heart appears in two groups with two meanings: the boss, who must be gone, and the
// item, of which one must be held. The story counter has to stand at exactly 5, and it goes on
// from there to 8 in kCreditsRolled, so the check has to fall between the two scenes.
constexpr Expect kHeartBeaten[] = {
    {"boss", "heart", Is::no},
    {"mapStage", "hearthhoarderStory", Is::exactly, 5},
    {"inventory", "heart", Is::atLeast, 1},
};
constexpr Step kHeartHoarder{.name = "the heart hoarder, and his heart",
                             .stage = 16,
                             .act = Act::beatBoss,
                             .target = "heart",
                             .item = "heart",
                             .at = Point{880, 300},
                             .expect = kHeartBeaten,
                             .budget = 20000,
                             .bombs = true};
constexpr Expect kCreditsRolled[] = {{"mapStage", "hearthhoarderStory", Is::exactly, 8}};
// A lighting step that is not judged by a whatStage row like the others. It holds only when the
// story counter has gone from 5 to 8, so the step lasts through the dialogue and the credits and
// not just until the fire burns. The 12000 frames have to cover those scenes too.
constexpr Step kEnding{.name = "stage 16's campfire, the ending and the credits",
                       .stage = 16,
                       .act = Act::lightFire,
                       .expect = kCreditsRolled,
                       .budget = 12000,
                       .passBy = true,
                       .bombs = true,
                       .run = true};
constexpr const Step* kEndingLeg[] = {&kCircuitSixteen, &kHeartHoarder, &kEnding};

// From stage 16's campfire back down to stage 11 under the blood moon, with rests at the
// campfires of stages 12, 10 and 11: the stone hand onto fire button 4, its blue fire into the
// west branch gate and the freeze on the lava, and the Panda in the hollow behind it.
constexpr Step kRestTwelveFromSixteen{.name = "down to stage 12 and a rest at its campfire",
                                      .stage = 12,
                                      .act = Act::rest,
                                      .expect = kOnTwelve,
                                      .budget = 12000,
                                      .passBy = true,
                                      .bombs = true,
                                      .run = true};
constexpr Step kDownIntoElevenWest{.name = "down stage 10's western way into stage 11",
                                   .stage = 11,
                                   .at = Point{1050, 200},
                                   .expect = kOnEleven,
                                   .budget = 8000,
                                   .passBy = true,
                                   .bombs = true,
                                   .run = true};
// Used three times in kPandaHollowLeg: on arrival, after the hand is on its button and after the
// gate is burnt. The fire was lit in leg 10, so no lighting step is needed, and the steps in
// between keep their results in the save while he rests.
constexpr Step kRestElevenRunning{.name = "to stage 11's campfire and a rest",
                                  .stage = 11,
                                  .act = Act::rest,
                                  .expect = kOnEleven,
                                  .budget = 6000,
                                  .passBy = true,
                                  .bombs = true,
                                  .run = true};
// Alternates work and rest, so that he starts each dangerous part with his health restored: the
// pull, the burning gate and the Panda. The order of the three is fixed, as the hand makes the
// fire, the fire opens the gate and the gate is the way into the hollow.
constexpr const Step* kPandaHollowLeg[] = {
    &kRestTwelveFromSixteen, &kRestTenFromTwelve,  &kDownIntoElevenWest,
    &kRestElevenRunning,     &kHandOntoButtonFour, &kRestElevenRunning,
    &kBranchesEleven,        &kRestElevenRunning,  &kPanda};

// The charged freeze melts the purple fires of stage 22's west gap, the way to the far west: the
// Panda's ruby, five cacti and 700 coins for the crafter. A cactus struck gives one only now and
// then (three draws in twenty), too seldom to harvest five under the blood moon: the merchant's
// are bought, four a visit, with the coins of four rewarded videos. Potions brewed at stage 11's
// campfire first, then back west to the hub with rests at the campfires of stages 10 and 4.
constexpr Step kBrewFlowerEleven{.name = "a potion of flowers brewed at stage 11's campfire",
                                 .stage = 11,
                                 .act = Act::brewPotion,
                                 .item = "flower",
                                 .expect = kPotionBrewed,
                                 .budget = 2000};
constexpr Step kRestTenFromEleven{.name =
                                      "up stage 11's western way to stage 10 and a rest at its "
                                      "campfire",
                                  .stage = 10,
                                  .act = Act::rest,
                                  .expect = kOnTen,
                                  .budget = 12000,
                                  .passBy = true,
                                  .bombs = true,
                                  .run = true};
constexpr Expect kFourVideosPaid[] = {{"hero", "coin", Is::changedBy, 1200}};
// Four videos at 300 coins make the 1200 the row expects. The budget is 8000 frames for four,
// where two are given 5000 and three 7000, so a step with more videos needs a larger budget along
// with its new count.
constexpr Step kFourVideos{.name = "four of the bunny lady's rewarded videos",
                           .stage = 2,
                           .act = Act::earnCoins,
                           .count = 4,
                           .expect = kFourVideosPaid,
                           .budget = 8000};
constexpr Expect kFourCacti[] = {
    {"inventory", "cactus", Is::atLeast, 4},
    {"hero", "coin", Is::changedBy, -480},
};
// The change of 480 coins is four cacti at 120 each, so the row holds only when all four are paid
// for in this step. As .count is the number to hold, a hero who came with a cactus already would
// buy three, spend 360 and miss the expected change.
constexpr Step kBuyFourCacti{.name = "the merchant's four cacti bought",
                             .stage = 2,
                             .act = Act::buy,
                             .target = "merchant",
                             .item = "cactus",
                             .count = 4,
                             .expect = kFourCacti,
                             .budget = 4000};
constexpr Expect kFiveCacti[] = {
    {"inventory", "cactus", Is::atLeast, 5},
    {"hero", "coin", Is::changedBy, -120},
};
// The count says five because it is the number to hold: with four in the bag one more is bought,
// and the change is 120 coins and not 600. The rest in front of it in kFreezeTwoLeg is needed,
// since the merchant sells four a visit and has to be stocked again.
constexpr Step kBuyFifthCactus{.name = "a fifth cactus bought, his stock full again after the rest",
                               .stage = 2,
                               .act = Act::buy,
                               .target = "merchant",
                               .item = "cactus",
                               .count = 5,
                               .expect = kFiveCacti,
                               .budget = 3000};
// The four videos bring 1200 coins and the five cacti take 600 of them, so 600 are left for a
// price of 700. He therefore needs at least 100 coins of his own on reaching the hub. A change to
// any of these prices has to be followed through all the steps of the leg.
constexpr Expect kFreezeTwoCrafted[] = {
    {"ability", "freezeLv2", Is::yes},
    {"inventory", "ruby", Is::changedBy, -1},
    {"inventory", "cactus", Is::changedBy, -5},
    {"hero", "coin", Is::changedBy, -700},
};
constexpr Step kCraftFreezeTwo{.name = "the crafter's charged freeze",
                               .stage = 2,
                               .act = Act::craft,
                               .target = "freezeLv2",
                               .expect = kFreezeTwoCrafted,
                               .budget = 6000};
// Brewing comes first, while he stands at the fire where the Panda leg left him, so the potions
// are there for the way west. At the hub the order is videos, four cacti, a rest, the fifth cactus
// and the crafter; without the rest the fifth could not be bought, and without the fifth the craft
// could not be paid.
constexpr const Step* kFreezeTwoLeg[] = {&kBrewChili,         &kBrewChili,       &kBrewFlowerEleven,
                                         &kRestTenFromEleven, &kRestFourFromTen, &kRestHubFromFour,
                                         &kFourVideos,        &kBuyFourCacti,    &kRest,
                                         &kBuyFifthCactus,    &kCraftFreezeTwo};

// To the far west by the cave under stage 1's hole: the hook on the row of rocks across its way
// up, the charged freeze on a purple fire of the west gap, and in the cave of stage 25 its
// campfire, pole tank 7's enemy before the skull head's pocket, skull head 3's bone soul carried
// to bone gate 3, and down the way behind it to stage 17.
constexpr Expect kOnTwentyTwo[] = {{"mapStage", "no", Is::exactly, 22}};
// Begins on the hub, where leg 17 ended, and goes down through the hole on stage 1, which explains
// 8000 frames for a step that only has to arrive. The short way from stage 22 to its neighbour in
// kIntoTwentyFive has half as many.
constexpr Step kIntoTwentyTwo{.name = "by stage 1's hole down to stage 22",
                              .stage = 22,
                              .expect = kOnTwentyTwo,
                              .budget = 8000};
constexpr Expect kRowTwentyTwoPulled[] = {{"blockers", "ugDownDown", Is::no}};
constexpr Step kHookRowTwentyTwo{.name = "the hook on a rock of the row across stage 22's way up",
                                 .stage = 22,
                                 .act = Act::hook,
                                 .target = "createBgPullableRidge",
                                 .at = Point{165, 1420},
                                 .expect = kRowTwentyTwoPulled,
                                 .budget = 3000,
                                 .letGo = true};
constexpr Expect kWestGapThawed[] = {{"blockers", "ugDownLeft", Is::no}};
// The .count of 2 asks for the charged freeze, crafted in the last step of leg 17, and so this
// flow cannot start from an earlier save. The point close to the left edge, x 50, is the gap that
// leads west to stage 25, the goal of the next step.
constexpr Step kFreezePurpleFire{.name =
                                     "the charged freeze on a purple fire of stage 22's west "
                                     "gap",
                                 .stage = 22,
                                 .act = Act::freeze,
                                 .target = "createBgPurpleFire",
                                 .count = 2,
                                 .at = Point{50, 1030},
                                 .expect = kWestGapThawed,
                                 .budget = 6000,
                                 .letGo = true};
constexpr Expect kOnTwentyFive[] = {{"mapStage", "no", Is::exactly, 25}};
constexpr Step kIntoTwentyFive{
    .name = "west into stage 25", .stage = 25, .expect = kOnTwentyFive, .budget = 4000};
constexpr Expect kFireTwentyFiveLit[] = {{"whatStage", "twentyfive", Is::yes}};
constexpr Step kLightTwentyFive{.name = "stage 25's campfire lit",
                                .stage = 25,
                                .act = Act::lightFire,
                                .expect = kFireTwentyFiveLit,
                                .budget = 5000};
constexpr Step kRestTwentyFive{.name = "a rest at stage 25's campfire",
                               .stage = 25,
                               .act = Act::rest,
                               .expect = kOnTwentyFive,
                               .budget = 2000};
constexpr Expect kPoleTankSeven[] = {{"blockers", "ugLeftRight", Is::no}};
// The enemy guards the way to the skull head's pocket, so the step stands before kSkullHeadThree.
// The rest before it is the last one for the time being: once the soul is in his hands he goes
// straight on to bone gate 3, since resting would cost him the soul.
constexpr Step kPoleSeven{.name = "the enemy on pole tank 7, before the skull head's pocket",
                          .stage = 25,
                          .act = Act::slay,
                          .target = "ballTankActivator",
                          .expect = kPoleTankSeven,
                          .budget = 6000};
constexpr Expect kBoneSoulThree[] = {
    {"keyItems", "boneSoul", Is::exactly, 1},
    {"blockers", "ugLeftLeftKey", Is::no},
};
constexpr Step kSkullHeadThree{.name = "bone soul 3 out of its skull head",
                               .stage = 25,
                               .act = Act::shipRing,
                               .target = "createBgSkullHeadActivator",
                               .item = "boneSoul",
                               .expect = kBoneSoulThree,
                               .budget = 8000};
constexpr Expect kBoneGateThree[] = {
    {"keyItems", "boneSoul", Is::exactly, 0},
    {"blockers", "ugLeftLeft", Is::no},
};
// The given point is where he has to stand to be offered the talk and not the gate's own place,
// which sets it apart from the .at of a bomb or a button. kBoneGateSixOpened uses it in the same
// way. The gates of stages 21 and 19 do without a point.
constexpr Step kBoneGateThreeOpened{.name = "the soul at bone gate 3",
                                    .stage = 25,
                                    .act = Act::activate,
                                    .target = "createBgBoneBlocker",
                                    // Its posts' bodies stand above their feet: he talks at the
                                    // middle one from above.
                                    .at = Point{162, 708},
                                    .expect = kBoneGateThree,
                                    .budget = 10000};
constexpr Expect kOnSeventeen[] = {{"mapStage", "no", Is::exactly, 17}};
constexpr Step kUpToSeventeen{.name = "by the way behind bone gate 3 to stage 17",
                              .stage = 17,
                              .expect = kOnSeventeen,
                              .budget = 4000};
// The first three steps open the way into stage 25, one obstacle after the other, and the rest
// cross it. The fire there is lit and used at once, before pole tank 7, the soul and the gate. The
// leg ends on stage 17, whose own fire is lit in the next leg.
constexpr const Step* kFarWestLeg[] = {&kIntoTwentyTwo,  &kHookRowTwentyTwo, &kFreezePurpleFire,
                                       &kIntoTwentyFive, &kLightTwentyFive,  &kRestTwentyFive,
                                       &kPoleSeven,      &kSkullHeadThree,   &kBoneGateThreeOpened,
                                       &kUpToSeventeen};

// On the Scavenger's screen, which keeps its base level while he lives: blue fire 3 from the
// south-western camp into the branch gate north of the way in and the freeze on its lava, the
// campfire, the bigger bomb on the big rock in the line of fire and pole tank 8's enemy felled by
// the laser across the gap to his corner, a rest and the Scavenger.
constexpr Expect kBranchesSix[] = {{"blockers", "leftLeftRight", Is::no}};
// Comes first on stage 17 because the gate lies on the way from the entrance to the rest of the
// screen, the campfire included. No earlier step brings this fire to a button, unlike on stages 11
// and 12: the step fetches it from the camp itself.
constexpr Step kBranchesSeventeen{.name =
                                      "blue fire 3 into stage 17's branch gate, and the freeze on "
                                      "the lava it leaves",
                                  .stage = 17,
                                  .act = Act::burnBranches,
                                  .target = "createBgBranchBlocker",
                                  .expect = kBranchesSix,
                                  .budget = 12000};
constexpr Expect kFireSeventeenLit[] = {{"whatStage", "seventeen", Is::yes}};
constexpr Step kLightSeventeen{.name = "stage 17's campfire lit",
                               .stage = 17,
                               .act = Act::lightFire,
                               .expect = kFireSeventeenLit,
                               .budget = 5000};
constexpr Step kRestSeventeen{.name = "a rest at stage 17's campfire",
                              .stage = 17,
                              .act = Act::rest,
                              .expect = kOnSeventeen,
                              .budget = 3000};
constexpr Expect kPoleTankEight[] = {{"blockers", "leftLeftLeft", Is::no}};
// With laser set, he takes his foe from a distance: the target is held with the scan button first
// and then shot across the gap. A big rock in the line of fire would stop the shot, so the rocks
// are bombed before, and the .count of 2 asks for the bigger bomb they need. The sword, used on
// the other pole tanks, does not reach this one.
constexpr Step kPoleEight{.name =
                              "the bigger bomb on the big rocks in the gap, and the laser on pole "
                              "tank 8's enemy across it",
                          .stage = 17,
                          .act = Act::slay,
                          .target = "ballTankActivator",
                          .count = 2,
                          .at = Point{632, 470},
                          .expect = kPoleTankEight,
                          .budget = 6000,
                          .laser = true,
                          .reach = 75};
constexpr Expect kScavengerBeaten[] = {
    {"boss", "scavenger", Is::no},
    {"mapStage", "scavengerStory", Is::exactly, 7},
    {"inventory", "topaz", Is::atLeast, 1},
};
// The topaz he drops is the stone in kHookTwoCrafted, so the pickup matters to leg 20 as much as
// the fight does. The budget of 20000 frames is that of the Panda and the Heart Hoarder, the
// longest allowed for a boss in these tables.
constexpr Step kScavenger{.name = "the scavenger",
                          .stage = 17,
                          .act = Act::beatBoss,
                          .target = "scavenger",
                          .item = "topaz",
                          .expect = kScavengerBeaten,
                          .budget = 20000};
// The same rest stands twice, once after lighting the fire and once between the pole tank and the
// Scavenger, so that he goes into the fight restored. The pole tank step has to come before the
// boss, because it opens the corner in which he is found.
constexpr const Step* kScavengerLeg[] = {&kBranchesSeventeen, &kLightSeventeen, &kRestSeventeen,
                                         &kPoleEight,         &kRestSeventeen,  &kScavenger};

// Hook Lv2 for the Scavenger's topaz: back down through stage 25 to stage 22 (the Scavenger's
// screen rises under the blood moon once he is beaten), the iron of stage 22's northern chest,
// by stage 1 to the hub, three rewarded videos and the crafter.
constexpr Step kDownToTwentyFive{.name = "down the dungeon entrance of stage 17 to stage 25",
                                 .stage = 25,
                                 .expect = kOnTwentyFive,
                                 .budget = 8000,
                                 .passBy = true,
                                 .bombs = true,
                                 .run = true};
// Unlike kDownToTwentyFive before it, this step sets neither passBy nor run: it is stage 17 that
// rises once the Scavenger is beaten. The way east through stage 25 uses what leg 18 opened, and
// the stage row is reached when he enters stage 22.
constexpr Step kBackToTwentyTwo{.name = "east through stage 25 to stage 22",
                                .stage = 22,
                                .expect = kOnTwentyTwo,
                                .budget = 8000};
constexpr Expect kBoxTwentyTwo[] = {
    {"treasure", "twentytwo", Is::no},
    {"inventory", "iron", Is::atLeast, 3},
};
// One chest is to be opened, so the count is 1, while the row asks for at least three iron, as
// many as kHookTwoCrafted takes. The count and the expected amount are separate things, and
// raising the count to 3 would not be the way to ask for the iron.
constexpr Step kChestTwentyTwo{.name = "the iron of the chest in stage 22's north",
                               .stage = 22,
                               .act = Act::harvest,
                               .target = "createBgTeasureBox3",
                               .item = "iron",
                               .count = 1,
                               .expect = kBoxTwentyTwo,
                               .budget = 8000,
                               // Pole tank 11's enemy stands by the way, out of reach of
                               // blows from the east: he runs past it.
                               .passBy = true,
                               .run = true};
constexpr Step kHubFromTwentyTwo{.name = "up stage 22's passage to stage 1, and on to the hub",
                                 .stage = 2,
                                 .expect = kRested,
                                 .budget = 10000};
constexpr Expect kThreeVideos[] = {{"hero", "coin", Is::changedBy, 900}};
// Three videos bring 900 coins and the hook bomb costs 800, so the craft is paid for out of this
// step alone, with 100 left over. He may thus come home without a coin and still finish the leg.
constexpr Step kThreeVideosForTheHook{.name = "three of the bunny lady's rewarded videos",
                                      .stage = 2,
                                      .act = Act::earnCoins,
                                      .count = 3,
                                      .expect = kThreeVideos,
                                      .budget = 7000};
constexpr Expect kHookTwoCrafted[] = {
    {"ability", "hookLv2", Is::yes},
    {"inventory", "iron", Is::changedBy, -3},
    {"inventory", "topaz", Is::changedBy, -1},
    {"hero", "coin", Is::changedBy, -800},
};
constexpr Step kCraftHookTwo{.name = "the crafter's hook bomb",
                             .stage = 2,
                             .act = Act::craft,
                             .target = "hookLv2",
                             .expect = kHookTwoCrafted,
                             .budget = 6000};
// Collects the three parts of the price in turn: the topaz is in hand from leg 19, the iron lies
// on the way home, and the coins are earned at the hub. The chest is opened on the way through
// stage 22, since from the hub he would have to come back for it.
constexpr const Step* kHookTwoLeg[] = {&kDownToTwentyFive,      &kBackToTwentyTwo,
                                       &kChestTwentyTwo,        &kHubFromTwentyTwo,
                                       &kThreeVideosForTheHook, &kCraftHookTwo};

// Ends with his arrival on stage 11 and holds no fight with the Panda, who is met in
// kPandaHollowLeg seven flows later. Its use here is the way east: big rock 5 and pole tank 9 are
// both out of the way for good, and leg 10 starts at stage 11's campfire.
constexpr const Step* kPandaLeg[] = {&kRestAtHubGoingEast, &kBombBigRockFive, &kPoleNine,
                                     &kIntoElevenWest};

// Two videos and one gold bring 1100 coins before anything is bought. The teleport then takes 200
// and the armour 300, which leaves 600, with whatever he brought along, for the flowers and the
// cotton. The brew comes before the flower purchases, as it uses up two flowers that the teleport
// would otherwise miss.
constexpr const Step* kWindowsTour[] = {
    &kLightFive,          &kLightTwo,  &kBrew,           &kRest,      &kVideos,
    &kSellGold,           &kBuyFlower, &kBuyFlowerAgain, &kBuyCotton, &kCraftTeleport,
    &kUpgradeRobotArmour, &kUpToFive,  &kTeleportHome};

constexpr std::array kFlows = {
    Flow{.name = "new-game-to-hub",
         .title = "A new game from the start screen to the hub camp: the ball boss and the Medium "
                  "beaten with the sword on the way.",
         .steps = kTutorial},
    Flow{.name = "story-01-tutorial",
         .title = "The story, leg 1: the prepared hero from the start screen past the ball boss, "
                  "the red ring and the Medium to the hub.",
         .start = Start::preparedHero,
         .steps = kTutorial},
    Flow{.name = "story-02-camps",
         .title = "The story, leg 2: from the hub the Wizard south of it, the Guardian by stage 5 "
                  "to stage 8, then the Warlock and his rope on stage 6 and ten bones there.",
         .start = Start::afterFlow,
         .after = "story-01-tutorial",
         .steps = kCamps},
    Flow{.name = "windows-tour",
         .title = "The hub's windows after the second leg: two campfires lit, a potion brewed, a "
                  "rest, two rewarded videos, the gold sold and flowers and cotton bought, the "
                  "teleport crafted, the robot's armour upgraded, and a teleport home from stage "
                  "5.",
         .start = Start::afterFlow,
         .after = "story-02-camps",
         .steps = kWindowsTour},
    Flow{.name = "story-03-hook",
         .title = "The story, leg 3: the crafter's hook from the bones and the rope, and the rocks "
                  "of stage 6's top passage pulled out of the way to stage 13.",
         .start = Start::afterFlow,
         .after = "story-02-camps",
         .steps = kHookLeg},
    Flow{.name = "story-04-caged",
         .title = "The story, leg 4: under stage 13, skull head 1's bone soul carried to bone gate "
                  "1, and the Caged boss and his emerald; back to the hub, the gold sold for five "
                  "skulls, "
                  "and the crafter's freeze.",
         .start = Start::afterFlow,
         .after = "story-03-hook",
         .steps = kCagedLeg},
    Flow{.name = "story-05-blood-king",
         .title = "The story, leg 5: by stage 8 to stage 15, the freeze on its lavas, the Blood "
                  "King, and the Tarnished in stage 4's arena that his fall unseals.",
         .start = Start::afterFlow,
         .after = "story-04-caged",
         .steps = kBloodKingLeg},
    Flow{.name = "story-06-bomb",
         .title = "The story, leg 6: the crafter's bomb, stage 4's south rocks, the blue fire into "
                  "stage 9's branches and the freeze on their lava, the Dark Hunter and the metal "
                  "beside him, stage 1's south rocks and the Emperor on stage 7.",
         .start = Start::afterFlow,
         .after = "story-05-blood-king",
         .steps = kBombLeg},
    Flow{.name = "story-07-big-rock",
         .title = "The story, leg 7: two rewarded videos for the crafter's bigger bomb, big rock 1 "
                  "on stage 6, and the rock of stage 18 hooked onto floor button 3.",
         .start = Start::afterFlow,
         .after = "story-06-bomb",
         .steps = kBigRockLeg},
    Flow{.name = "story-08-nineteen",
         .title = "The story, leg 8: a rest at stage 18's campfire, up to stage 19, skull head "
                  "5's soul into bone gate 5, and the yellow ring onto activator 4 before the "
                  "Huge's room.",
         .start = Start::afterFlow,
         .after = "story-07-big-rock",
         .steps = kHugeLeg},
    Flow{.name = "story-09-east",
         .title = "The story, leg 9: back east, the bigger bomb on big rock 5 of stage 4, pole "
                  "tank 9 on stage 10 and down its western way into stage 11.",
         .start = Start::afterFlow,
         .after = "story-08-nineteen",
         .steps = kPandaLeg},
    Flow{.name = "story-10-huge",
         .title = "The story, leg 10: stage 11's campfire lit, two potions of chili and a rest, "
                  "back west by the hub to a rest at stage 18's campfire, the Huge on stage 19 "
                  "and the circuit energized in his room.",
         .start = Start::afterFlow,
         .after = "story-09-east",
         .steps = kHugeFightLeg},
    Flow{.name = "story-11-east-again",
         .title = "The story, leg 11: from the Huge's room back east under the blood moon, with "
                  "rests at the campfires of stages 18, 2, 4 and 10 and three potions brewed at "
                  "the hub, to stage 10 below the Ancient's screen.",
         .start = Start::afterFlow,
         .after = "story-10-huge",
         .steps = kEastAgainLeg},
    Flow{.name = "story-12-ancient",
         .title = "The story, leg 12: up to stage 12 under the blood moon, fought with charged "
                  "bombs: the chest in its south, its campfire lit, a potion of leaves and a "
                  "rest, the rock onto floor button 6 and the stone hand onto fire button 5.",
         .start = Start::afterFlow,
         .after = "story-11-east-again",
         .steps = kAncientLeg},
    Flow{.name = "story-13-potions",
         .title = "The story, leg 13: from stage 12 back down to the hub with rests on stages 10 "
                  "and 4, the chest's gold sold, two rewarded videos, flowers and a "
                  "chili, two potions, back up with rests to stage 12's campfire and a "
                  "third potion brewed there.",
         .start = Start::afterFlow,
         .after = "story-12-ancient",
         .steps = kPotionsLeg},
    Flow{.name = "story-14-chain",
         .title = "The story, leg 14: on stage 12 with three potions, blue fire 5 into branch gate "
                  "8 and the freeze on its lava, skull head 6's bone soul to bone gate 6, and the "
                  "Ancient, with rests at its campfire between.",
         .start = Start::afterFlow,
         .after = "story-13-potions",
         .steps = kChainLeg},
    Flow{.name = "story-15-ending",
         .title = "The story, leg 15: up to stage 16, the energized circuit into its activator, "
                  "the Heart Hoarder and his heart, and at its campfire the ending and the "
                  "credits.",
         .start = Start::afterFlow,
         .after = "story-14-chain",
         .steps = kEndingLeg},
    Flow{.name = "story-16-panda",
         .title = "The story, leg 16: from stage 16 back down to stage 11 with rests at the "
                  "campfires of stages 12, 10 and 11, the stone hand onto fire button 4, its "
                  "blue fire into the west branch gate and the freeze on the lava, and the Panda.",
         .start = Start::afterFlow,
         .after = "story-15-ending",
         .steps = kPandaHollowLeg},
    Flow{.name = "story-17-freeze-two",
         .title = "The story, leg 17: three potions brewed at stage 11's campfire, back west to "
                  "the hub with rests at the campfires of stages 10 and 4, four rewarded videos, "
                  "five cacti bought and the crafter's charged freeze.",
         .start = Start::afterFlow,
         .after = "story-16-panda",
         .steps = kFreezeTwoLeg},
    Flow{.name = "story-18-far-west",
         .title = "The story, leg 18: by stage 1's hole to stage 22, the hook on its row of rocks "
                  "and the charged freeze on a purple fire of its west gap; in stage 25 its "
                  "campfire, pole tank 7, skull head 3's bone soul into bone gate 3, and up to "
                  "stage 17.",
         .start = Start::afterFlow,
         .after = "story-17-freeze-two",
         .steps = kFarWestLeg},
    Flow{.name = "story-19-scavenger",
         .title = "The story, leg 19: on stage 17, blue fire 3 into its branch gate and the "
                  "freeze on the lava, its campfire, the bigger bomb on the big rocks in the gap "
                  "to the Scavenger's corner and the laser on pole tank 8 across it, a rest, and "
                  "the Scavenger.",
         .start = Start::afterFlow,
         .after = "story-18-far-west",
         .steps = kScavengerLeg},
    Flow{.name = "story-20-hook-two",
         .title = "The story, leg 20: from stage 17 back through stage 25 to stage 22 and the "
                  "iron of its northern chest, by stage 1 to the hub, three rewarded videos and "
                  "the crafter's hook bomb from the Scavenger's topaz.",
         .start = Start::afterFlow,
         .after = "story-19-scavenger",
         .steps = kHookTwoLeg},
};

}  // namespace

// Gives a view of the table and not a copy. kFlows lives as long as the program does, so the span
// and the pointers to steps within it stay valid wherever they are kept. The entries are constant
// and can be shared freely between callers.
std::span<const Flow> flows() {
    return kFlows;
}

// Compares whole names, upper and lower case included, and returns the first match, so a part such
// as "story-03" finds nothing while "story-03-hook" does. Names have to stay unique, since a
// second entry with the same one could not be reached from here. The search is linear, which is of
// no weight for a table this short.
const Flow* findFlow(std::string_view name) {
    // The loop variable has to be a reference. Its address is what is returned, and with a copy
    // that address would point at a local that is gone once the function ends.
    for (const Flow& f : kFlows) {
        if (f.name == name) return &f;
    }
    // An unknown or empty name ends here, as no entry has an empty one. The caller has to test for
    // null before using the result.
    return nullptr;
}

// Gives the levels of the hero that the first story leg begins with, by value, so a caller may
// change its copy. The later legs start from the save of the leg before and inherit his growth
// from there. Changing these numbers shifts the strength he has in the whole chain, and with it
// how well the budgets fit.
PreparedHero preparedHero() {
    return {.level = 40, .gearLevel = 6};
}

}  // namespace bot
