#pragma once
#include <optional>
#include <string>

namespace game {

struct World;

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

}  // namespace game
