#pragma once
#include <memory>
#include <optional>
#include <string>

namespace game {

struct World;
struct MapProp;

// The named prop constructors that the screen builders and the bundles call. Each places the
// prop of its row (rows_*.cpp) at the map point (x, y) and returns nothing; placeNamed does the
// same by name.
// ---- Plain solid scenery
void createBgRidge(World& w, double x, double y);
void createBgRidgeTall(World& w, double x, double y);
void createBgRidgeWide(World& w, double x, double y);
void createBgCraft(World& w, double x, double y);
void createBgCraftRed(World& w, double x, double y);
void createBgPillar(World& w, double x, double y);
void createBgBlock(World& w, double x, double y);
void createBgBlockBig(World& w, double x, double y);
void createBgStonePillar(World& w, double x, double y);
void createBgPole1(World& w, double x, double y);
void createBgPole2(World& w, double x, double y);
void createBgPole3(World& w, double x, double y);
void createBgHandGrass(World& w, double x, double y);
void createBgHand(World& w, double x, double y);
void createBgStatue(World& w, double x, double y);
void createBgStatueGrass(World& w, double x, double y);
void createBgSword1(World& w, double x, double y);
void createBgSword2(World& w, double x, double y);
void createBgSword3(World& w, double x, double y);
void createBgMediumSword(World& w, double x, double y);
void createBgGiganticSword(World& w, double x, double y);
void createBgDungeonEntrance(World& w, double x, double y);
// A sign board in the effects layer (above every walker), no body, not listed; `text` in the
// LCD font, centred 5 above (x, y).
void createBgBoard(World& w, double x, double y, const std::string& text = {});

// ---- Trees: the see-through shapes in their colours, and the solid dry tree
void createBgTree1(World& w, double x, double y);
void createBgTree1Orange(World& w, double x, double y);
void createBgTree1Orange2(World& w, double x, double y);
void createBgTree1Green(World& w, double x, double y);
void createBgTree1Green2(World& w, double x, double y);
void createBgTree1Green3(World& w, double x, double y);
void createBgTree1Yellow(World& w, double x, double y);
void createBgTree2(World& w, double x, double y);
void createBgTree2Orange(World& w, double x, double y);
void createBgTree2Orange2(World& w, double x, double y);
void createBgTree2Green(World& w, double x, double y);
void createBgTree2Green2(World& w, double x, double y);
void createBgTree2Green3(World& w, double x, double y);
void createBgTree2Yellow(World& w, double x, double y);
void createBgTreeSmall(World& w, double x, double y);
void createBgTreeSmallOrange(World& w, double x, double y);
void createBgTreeSmallOrange2(World& w, double x, double y);
void createBgTreeSmallGreen(World& w, double x, double y);
void createBgTreeSmallGreen2(World& w, double x, double y);
void createBgTreeSmallGreen3(World& w, double x, double y);
void createBgTreeMedium(World& w, double x, double y);
void createBgTreeMediumOrange(World& w, double x, double y);
void createBgTreeMediumOrange2(World& w, double x, double y);
void createBgTreeMediumGreen(World& w, double x, double y);
void createBgTreeMediumGreen2(World& w, double x, double y);
void createBgTreeMediumGreen3(World& w, double x, double y);
void createBgTreeMedium2(World& w, double x, double y);
void createBgTreeMedium2Orange(World& w, double x, double y);
void createBgTreeMedium2Orange2(World& w, double x, double y);
void createBgTreeMedium2Green(World& w, double x, double y);
void createBgTreeMedium2Green2(World& w, double x, double y);
void createBgTreeMedium2Green3(World& w, double x, double y);
void createBgTreeBig(World& w, double x, double y);
void createBgTreeBigOrange(World& w, double x, double y);
void createBgTreeBigOrange2(World& w, double x, double y);
void createBgTreeBigGreen(World& w, double x, double y);
void createBgTreeBigGreen2(World& w, double x, double y);
void createBgTreeBigGreen3(World& w, double x, double y);
void createBgTreeBigYellow(World& w, double x, double y);
void createBgTree3Orange(World& w, double x, double y);
void createBgTree3Green(World& w, double x, double y);
void createBgTreeTinyOrange(World& w, double x, double y);
void createBgTreeTinyPurple(World& w, double x, double y);
void createBgTreeTinyYellow(World& w, double x, double y);
void createBgTreeDry(World& w, double x, double y);

// ---- Camp, bone and skull props. The four with a mirror argument draw mirrored at -1; without it,
// unmirrored
void createBgSkullGrass(World& w, double x, double y);
void createBgSkull(World& w, double x, double y);
void createBgBoneMedium(World& w, double x, double y);
void createBgBoneBig(World& w, double x, double y);
void createBgCampTree1(World& w, double x, double y);
void createBgCampSkullHead(World& w, double x, double y);
void createBgCampBone1(World& w, double x, double y);
void createBgCampBone2(World& w, double x, double y);
void createBgCampBone3(World& w, double x, double y);
void createCampBoneBig(World& w, double x, double y);
void createBgCampBoneFront(World& w, double x, double y, std::optional<double> mirror = {});
void createBgCampBoneBack(World& w, double x, double y, std::optional<double> mirror = {});
void createCampCoverFront(World& w, double x, double y, std::optional<double> mirror = {});
void createCampCoverBack(World& w, double x, double y, std::optional<double> mirror = {});
void createCampTent1(World& w, double x, double y);
void createCampTent2(World& w, double x, double y);
void createCampTentSmall(World& w, double x, double y);
void createCampTentLarge(World& w, double x, double y);
void createCampEnemyTent1(World& w, double x, double y);
void createCampEnemyTent1Dark(World& w, double x, double y);
void createCampEnemyTent2(World& w, double x, double y);
void createCampEnemyTent2Dark(World& w, double x, double y);
void createCampEnemyTent3(World& w, double x, double y);
void createCampCinema(World& w, double x, double y);
void createCampTentBasket1(World& w, double x, double y);
void createCampTentBasket2(World& w, double x, double y);
void createCampTentBasket3(World& w, double x, double y);

// ---- Harvestable plants, bones and skulls on sticks
void createBgCampGrass(World& w, double x, double y);
void createBgRedGrass(World& w, double x, double y);
void createBgRedGrass2(World& w, double x, double y);
void createBgBrownGrassMini(World& w, double x, double y);
void createBgBrownGrass(World& w, double x, double y);
void createBgBrownGrass2(World& w, double x, double y);
void createBgGreenGrass(World& w, double x, double y);
void createBgCactus(World& w, double x, double y);
void createBgSmallTree(World& w, double x, double y);
void createBgCampTree(World& w, double x, double y);
void createBgCampTree2(World& w, double x, double y);
void createBgStickSkull(World& w, double x, double y);
void createBgCampBoneLeft(World& w, double x, double y);
void createBgCampBoneRight(World& w, double x, double y);

// ---- Destructibles: the rock and crates break for good, a ship frees its ring
void createBgMediumRock(World& w, double x, double y);
// A "brown" or "black" crate is tinted; any other colour is drawn as it is.
void createBgCrate(World& w, double x, double y, const std::string& color = {});
void createBgCrateMedium(World& w, double x, double y, const std::string& color = {});
void createBgCrateSmall(World& w, double x, double y, const std::string& color = {});
std::shared_ptr<MapProp> createBgCampSpaceShipRed(World& w, double x, double y);
std::shared_ptr<MapProp> createBgCampSpaceShipGreen(World& w, double x, double y);
std::shared_ptr<MapProp> createBgCampSpaceShipBlue(World& w, double x, double y);
std::shared_ptr<MapProp> createBgCampSpaceShipYellow(World& w, double x, double y);
// Smoke puffs over lava, above the world and in no list: each plays "smoke" once (its length drawn
// from 900 to 1400 ms as it is made), again after 1500 to 1800 ms, then every 1600 to 2000 ms
// until the screen is left. The waits are value transitions: a pause does not hold them.
void createBgLavaSmoke(World& w, double x, double y);
void createBgLavaSmokeSmall(World& w, double x, double y);
void createBgTorch(World& w, double x, double y);
void createBgTorchSide(World& w, double x, double y, bool mirrored = false);
// A chest of `material` (an item key) whose entry in the save's `treasure` record is `key`.
void createBgTeasureBox1(World& w, double x, double y, const std::string& material,
                         const std::string& key);
void createBgTeasureBox2(World& w, double x, double y, const std::string& material,
                         const std::string& key);
void createBgTeasureBox3(World& w, double x, double y, const std::string& material,
                         const std::string& key);

// ---- Puzzle objects. A number names the gate key its opener clears; none clears none
// The screen's campfire (`campFire`), showing "coal"; its number is its screen's.
void createBgCampFirePit(World& w, double x, double y, int number);
void createBgSmallRock(World& w, double x, double y, std::optional<int> number = {});
void createBgBigRock(World& w, double x, double y, std::optional<int> number = {});
void createBgPurpleFire(World& w, double x, double y, std::optional<int> number = {});
// Also the screen's `lavaNumber`.
void createBgBurningLava(World& w, double x, double y, std::optional<int> number = {});
void createBgBurningLavaStory(World& w, double x, double y);
std::shared_ptr<MapProp> createBgBlueFire(World& w, double x, double y, int number,
                                          bool isCarried = false, bool isDead = false);
// Also the screen's `boneNumber`. Seven blows of the sword destroy it.
std::shared_ptr<MapProp> createBgSkullHeadActivator(World& w, double x, double y, int number);

// ---- Gate posts, returned for the lock functions' lists (area_locks.hpp)
std::shared_ptr<MapProp> createBgCratesmallBlocker(World& w, double x, double y);
// Also the screen's `boneBlockerNumber`.
std::shared_ptr<MapProp> createBgBoneBlocker(World& w, double x, double y, int number);
// `number`: that of the burning lava it turns into.
std::shared_ptr<MapProp> createBgBranchBlocker(World& w, double x, double y, int number);
std::shared_ptr<MapProp> createBgCrateBlockBlocker(World& w, double x, double y);
std::shared_ptr<MapProp> createBgCrateRidgeBlocker(World& w, double x, double y);
std::shared_ptr<MapProp> createBgCrateRidgeBlocker2(World& w, double x, double y);

// ---- Buttons, pullables, activators (floor_buttons.hpp tells what a button does)
void createBgFloorButton(World& w, double x, double y, int number, bool fireBreather = false);
// A dead pullable already lies on its spent button: the hook strikes it but cannot move it.
void createBgPullableRidge(World& w, double x, double y, int number, bool isDead = false);
void createBgPullableHand(World& w, double x, double y, int number, bool isDead = false);
// The ring activator (the screen's `activatorNumber`); the colour word is not used: builders tint
// the activator themselves.
std::shared_ptr<MapProp> createBgActivator(World& w, double x, double y, int number,
                                           const std::string& color = {});
// "green": the energized circuit activator, tinted.
std::shared_ptr<MapProp> createBgCircuitActivator(World& w, double x, double y,
                                                  const std::string& color = {});
// A pole with a ball-tank activator 25 above its foot; its death opens the gate of its number
// (the hub's small gate without one).
void createBgPoleTank(World& w, double x, double y, std::optional<int> number = {});
void createBgDirt(World& w, double x, double y);

}  // namespace game
