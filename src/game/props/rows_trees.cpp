// Trees: eight shapes in several colours, each a pair of sensors (the trunk at its foot, the
// canopy in its foliage) that blocks nobody; the see-through and slow-walk rule of the contact
// handlers reads `isTree` and the trunk as element 1. The dry tree alone is solid scenery.
#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"

namespace game {
namespace {

using E = PropElement;

// What the trees of one shape share.
struct TreeShape {
    // The shapes below are filled by position and these are all doubles, so reordering the fields
    // would shift the numbers without a compile error. The anchors are fractions of the width and
    // height.
    double width, height, anchorX, anchorY;
    double trunk;  // the trunk circle's radius
    // Half extents, then the centre's offset from (x, y), negative y being up. For kOne, 30, 15,
    // 0, -40 make a canopy 60 by 30, from 55 to 25 above the point.
    double canopyHalfWidth, canopyHalfHeight, canopyX, canopyY;
    // Stays last with a default so that a shape can leave it out; kSmall is the one that sets it.
    bool isTree = true;
};

// The image reaches 77 * 0.9 = 69.3 above the point, so the canopy's top at 55 stays inside it.
constexpr TreeShape kOne{106, 77, 0.5, 0.9, 2, 30, 15, 0, -40};
// The anchor is right of the middle, with 40.15 of the image to the left and 32.85 to the right;
// the canopy follows with its centre 2 to the left.
constexpr TreeShape kRound{73, 84, 0.55, 0.95, 1, 21, 23, -2, -48};
// The closing false goes into the row's `isTree`, so the contact rule that reads the flag does not
// see these as trees, although they carry the same two sensors.
constexpr TreeShape kSmall{31, 48, 0.5, 0.9, 1, 6, 13, 0, -20, false};
// The canopy is a 26 by 26 square centred 3 to the right, from 10 left of the point to 16 right.
constexpr TreeShape kMedium{57, 61, 0.5, 0.9, 1, 13, 13, 3, -30};
// As wide as kMedium but 4 lower, with a canopy that is wider and flatter: 30 by 22 about the
// point's own x.
constexpr TreeShape kMedium2{57, 57, 0.5, 0.9, 1, 15, 11, 0, -30};
// The canopy starts 30 above the point and ends at 66, leaving a gap over the trunk circle, which
// reaches 3.
constexpr TreeShape kBig{114, 91, 0.5, 0.9, 3, 30, 18, 0, -48};
// Differs from kThreeGreen in the trunk radius alone, 3 against 2. Merging the two would change
// the trunk sensor of one colour.
constexpr TreeShape kThreeOrange{73, 75, 0.55, 0.92, 3, 30, 18, -3, -42};
constexpr TreeShape kThreeGreen{73, 75, 0.55, 0.92, 2, 30, 18, -3, -42};
// Lower than kSmall, yet it leaves `isTree` at true, so the flag does not follow from the size.
constexpr TreeShape kTiny{36, 42, 0.5, 0.9, 1, 10, 8, 0, -20};

// A tree makes its body before it sets its anchor: both elements are measured from (x, y).
PropRow tree(const TreeShape& s, std::string_view constructor, const char* file) {
    // The trunk has to stay first in `body`, since the contact handlers know it as element 1. Both
    // elements are sensors, and `objectCollider` and `wall` are off to match. The ".png" is added
    // here, so callers pass the bare file name. The constructor names are string literals, which
    // live as long as the program, so a row may keep a view of them.
    return {
        .constructor = constructor,
        .image = std::string("Background/MapObjects/") + file + ".png",
        .width = s.width,
        .height = s.height,
        .anchorX = s.anchorX,
        .anchorY = s.anchorY,
        .body = {E::circle(s.trunk).asSensor(),
                 E::box(s.canopyHalfWidth, s.canopyHalfHeight, s.canopyX, s.canopyY).asSensor()},
        .objectCollider = false,
        .wall = false,
        .isTree = s.isTree};
}

// Built at start-up; the shapes are constexpr and so are ready before any call to `tree`. The file
// name is given apart from the constructor because one does not follow from the other:
// "createBgTree2" draws "TreeRound" and "createBgTreeTinyYellow" draws "tinyTreeGold". The dry
// tree bypasses `tree`, so it spells out its whole path with ".png" and leaves `isTree`,
// `objectCollider` and `wall` at PropRow's defaults.
const PropRow kRows[] = {
    tree(kOne, "createBgTree1", "Tree1"),
    tree(kOne, "createBgTree1Orange", "Tree1Orange"),
    tree(kOne, "createBgTree1Orange2", "Tree1Orange2"),
    tree(kOne, "createBgTree1Green", "Tree1Green"),
    tree(kOne, "createBgTree1Green2", "Tree1Green2"),
    tree(kOne, "createBgTree1Green3", "Tree1Green3"),
    tree(kOne, "createBgTree1Yellow", "Tree1Yellow"),
    tree(kRound, "createBgTree2", "TreeRound"),
    tree(kRound, "createBgTree2Orange", "TreeRoundOrange"),
    tree(kRound, "createBgTree2Orange2", "TreeRoundOrange2"),
    tree(kRound, "createBgTree2Green", "TreeRoundGreen"),
    tree(kRound, "createBgTree2Green2", "TreeRoundGreen2"),
    tree(kRound, "createBgTree2Green3", "TreeRoundGreen3"),
    tree(kRound, "createBgTree2Yellow", "TreeRoundYellow"),
    tree(kSmall, "createBgTreeSmall", "TreeSmall"),
    tree(kSmall, "createBgTreeSmallOrange", "TreeSmallOrange"),
    tree(kSmall, "createBgTreeSmallOrange2", "TreeSmallOrange2"),
    tree(kSmall, "createBgTreeSmallGreen", "TreeSmallGreen"),
    tree(kSmall, "createBgTreeSmallGreen2", "TreeSmallGreen2"),
    tree(kSmall, "createBgTreeSmallGreen3", "TreeSmallGreen3"),
    tree(kMedium, "createBgTreeMedium", "TreeMedium"),
    tree(kMedium, "createBgTreeMediumOrange", "TreeMediumOrange"),
    tree(kMedium, "createBgTreeMediumOrange2", "TreeMediumOrange2"),
    tree(kMedium, "createBgTreeMediumGreen", "TreeMediumGreen"),
    tree(kMedium, "createBgTreeMediumGreen2", "TreeMediumGreen2"),
    tree(kMedium, "createBgTreeMediumGreen3", "TreeMediumGreen3"),
    tree(kMedium2, "createBgTreeMedium2", "TreeMedium2"),
    tree(kMedium2, "createBgTreeMedium2Orange", "TreeMedium2Orange"),
    tree(kMedium2, "createBgTreeMedium2Orange2", "TreeMedium2Orange2"),
    tree(kMedium2, "createBgTreeMedium2Green", "TreeMedium2Green"),
    tree(kMedium2, "createBgTreeMedium2Green2", "TreeMedium2Green2"),
    tree(kMedium2, "createBgTreeMedium2Green3", "TreeMedium2Green3"),
    tree(kBig, "createBgTreeBig", "bigTree"),
    tree(kBig, "createBgTreeBigOrange", "bigTreeOrange"),
    tree(kBig, "createBgTreeBigOrange2", "bigTreeOrange2"),
    tree(kBig, "createBgTreeBigGreen", "bigTreeGreen"),
    tree(kBig, "createBgTreeBigGreen2", "bigTreeGreen2"),
    tree(kBig, "createBgTreeBigGreen3", "bigTreeGreen3"),
    tree(kBig, "createBgTreeBigYellow", "bigTreeYellow"),
    tree(kThreeOrange, "createBgTree3Orange", "Tree3"),
    tree(kThreeGreen, "createBgTree3Green", "Tree3Green"),
    tree(kTiny, "createBgTreeTinyOrange", "tinyTree"),
    tree(kTiny, "createBgTreeTinyPurple", "tinyTreePurple"),
    tree(kTiny, "createBgTreeTinyYellow", "tinyTreeGold"),
    // No shape of the others: a solid circle at its foot, like the plain scenery.
    {.constructor = "createBgTreeDry",
     .image = "Background/MapObjects/dryTree.png",
     .width = 47,
     .height = 51,
     .anchorX = 0.2,
     .anchorY = 0.9,
     .body = {E::circle(3)}},
};

}  // namespace

// A view of the static table, not a copy: it remains usable after the call, and its length follows
// the array when a row is added.
std::span<const PropRow> treeRows() {
    return kRows;
}

// The colours of a shape differ in name and image alone, so a change to kOne reaches all seven of
// these trees. The string must stay equal to the row's `constructor`; a slip compiles all the
// same.
void createBgTree1(World& w, double x, double y) {
    placeNamed(w, "createBgTree1", x, y);
}
void createBgTree1Orange(World& w, double x, double y) {
    placeNamed(w, "createBgTree1Orange", x, y);
}
void createBgTree1Orange2(World& w, double x, double y) {
    placeNamed(w, "createBgTree1Orange2", x, y);
}
void createBgTree1Green(World& w, double x, double y) {
    placeNamed(w, "createBgTree1Green", x, y);
}
void createBgTree1Green2(World& w, double x, double y) {
    placeNamed(w, "createBgTree1Green2", x, y);
}
void createBgTree1Green3(World& w, double x, double y) {
    placeNamed(w, "createBgTree1Green3", x, y);
}
void createBgTree1Yellow(World& w, double x, double y) {
    placeNamed(w, "createBgTree1Yellow", x, y);
}
void createBgTree2(World& w, double x, double y) {
    placeNamed(w, "createBgTree2", x, y);
}
void createBgTree2Orange(World& w, double x, double y) {
    placeNamed(w, "createBgTree2Orange", x, y);
}
void createBgTree2Orange2(World& w, double x, double y) {
    placeNamed(w, "createBgTree2Orange2", x, y);
}
void createBgTree2Green(World& w, double x, double y) {
    placeNamed(w, "createBgTree2Green", x, y);
}
void createBgTree2Green2(World& w, double x, double y) {
    placeNamed(w, "createBgTree2Green2", x, y);
}
void createBgTree2Green3(World& w, double x, double y) {
    placeNamed(w, "createBgTree2Green3", x, y);
}
void createBgTree2Yellow(World& w, double x, double y) {
    placeNamed(w, "createBgTree2Yellow", x, y);
}
// Placed with `isTree` false, unlike the other trees that come from a TreeShape.
void createBgTreeSmall(World& w, double x, double y) {
    placeNamed(w, "createBgTreeSmall", x, y);
}
void createBgTreeSmallOrange(World& w, double x, double y) {
    placeNamed(w, "createBgTreeSmallOrange", x, y);
}
void createBgTreeSmallOrange2(World& w, double x, double y) {
    placeNamed(w, "createBgTreeSmallOrange2", x, y);
}
void createBgTreeSmallGreen(World& w, double x, double y) {
    placeNamed(w, "createBgTreeSmallGreen", x, y);
}
void createBgTreeSmallGreen2(World& w, double x, double y) {
    placeNamed(w, "createBgTreeSmallGreen2", x, y);
}
void createBgTreeSmallGreen3(World& w, double x, double y) {
    placeNamed(w, "createBgTreeSmallGreen3", x, y);
}
void createBgTreeMedium(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMedium", x, y);
}
void createBgTreeMediumOrange(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMediumOrange", x, y);
}
void createBgTreeMediumOrange2(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMediumOrange2", x, y);
}
void createBgTreeMediumGreen(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMediumGreen", x, y);
}
void createBgTreeMediumGreen2(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMediumGreen2", x, y);
}
void createBgTreeMediumGreen3(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMediumGreen3", x, y);
}
// Uses kMedium2, so tuning kMedium leaves these six untouched.
void createBgTreeMedium2(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMedium2", x, y);
}
void createBgTreeMedium2Orange(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMedium2Orange", x, y);
}
void createBgTreeMedium2Orange2(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMedium2Orange2", x, y);
}
void createBgTreeMedium2Green(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMedium2Green", x, y);
}
void createBgTreeMedium2Green2(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMedium2Green2", x, y);
}
void createBgTreeMedium2Green3(World& w, double x, double y) {
    placeNamed(w, "createBgTreeMedium2Green3", x, y);
}
void createBgTreeBig(World& w, double x, double y) {
    placeNamed(w, "createBgTreeBig", x, y);
}
void createBgTreeBigOrange(World& w, double x, double y) {
    placeNamed(w, "createBgTreeBigOrange", x, y);
}
void createBgTreeBigOrange2(World& w, double x, double y) {
    placeNamed(w, "createBgTreeBigOrange2", x, y);
}
void createBgTreeBigGreen(World& w, double x, double y) {
    placeNamed(w, "createBgTreeBigGreen", x, y);
}
void createBgTreeBigGreen2(World& w, double x, double y) {
    placeNamed(w, "createBgTreeBigGreen2", x, y);
}
void createBgTreeBigGreen3(World& w, double x, double y) {
    placeNamed(w, "createBgTreeBigGreen3", x, y);
}
void createBgTreeBigYellow(World& w, double x, double y) {
    placeNamed(w, "createBgTreeBigYellow", x, y);
}
// The image is "Tree3", without a colour in its file name, unlike the green one.
void createBgTree3Orange(World& w, double x, double y) {
    placeNamed(w, "createBgTree3Orange", x, y);
}
void createBgTree3Green(World& w, double x, double y) {
    placeNamed(w, "createBgTree3Green", x, y);
}
// The canopy sensor is 20 by 16 and hangs low, from 28 to 12 above the point.
void createBgTreeTinyOrange(World& w, double x, double y) {
    placeNamed(w, "createBgTreeTinyOrange", x, y);
}
void createBgTreeTinyPurple(World& w, double x, double y) {
    placeNamed(w, "createBgTreeTinyPurple", x, y);
}
void createBgTreeTinyYellow(World& w, double x, double y) {
    placeNamed(w, "createBgTreeTinyYellow", x, y);
}
// Its circle of radius 3 is not a sensor, so this tree stands in the way where the others let
// units through. The point is 47 * 0.2 = 9.4 from the image's left edge.
void createBgTreeDry(World& w, double x, double y) {
    placeNamed(w, "createBgTreeDry", x, y);
}

}  // namespace game
