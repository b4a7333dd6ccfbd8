// The solid props of the camps and of the bone fields: giant skulls and bones, camp trees, skull
// heads, covers, tents, baskets, the cinema and the enemies' tents. They behave as the plain
// scenery; their outlines are traced about the foot of each image. Four can be mirrored, and the
// two covers then take an outline of their own.
#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"

namespace game {
namespace {

using E = PropElement;

// The std::string comes first because two C strings cannot be joined with +. camp("tree 1.png")
// gives "Background/MapObjects/campObjects/tree 1.png"; the space belongs to the path.
std::string camp(const char* file) {
    return std::string("Background/MapObjects/campObjects/") + file;
}
// Leaves out the campObjects folder, so it serves the two skulls, boneMedium and boneBig; the
// numbered camp bones go through camp().
std::string bones(const char* file) {
    return std::string("Background/MapObjects/") + file;
}

// Flat x, y pairs measured from the prop's point, y growing downwards: six vertices, 44 across and
// 20 deep. Four tents of two image sizes, 66 by 44 and 57 by 46, share them, so an edit moves the
// solid foot of all four.
const std::vector<double> kTentOutline = {-26, 0, -25, 10, 17, 6, 18, 0, 0, -7, -20, -10};
// Reaches from -35 to 32 across and from -7 to 8 in depth. The long enemy tent and its dark twin
// both use it, so they block alike.
const std::vector<double> kLongTentOutline = {-33, 0, -35, 8, 32, 8, 30, 0, 15, -7, -15, -7};
// Unlike the tent lists, this one is read from the image's centre, because both skulls set their
// anchor first: -40 to 63 across comes out at x - 34.44 to x + 68.56. Changing a skull's anchor
// therefore shifts its solid part too.
const std::vector<double> kSkullOutline = {-40, 0, -30, 8, 60, 8, 63, 0, 60, -10, -27, -10};

// The baskets' box is the image itself, centred on (x, y).
PropRow basket(std::string_view constructor, const char* file, double w, double h) {
    // E::box takes half extents, hence the halving: the 11 by 9 basket gets box(5.5, 4.5). The
    // anchor moves only the picture, whose centre for that basket ends up at x + 1.1, y - 1.35.
    return {.constructor = constructor,
            .image = camp(file),
            .width = w,
            .height = h,
            .anchorX = 0.4,
            .anchorY = 0.65,
            .body = {E::box(w / 2, h / 2)}};
}

// Designated initialisers must follow the order in which PropRow declares its fields, and a field
// left out keeps its default there. A body without anchorFirst is laid about (x, y); adding that
// flag to a row would move its outline to the image's centre. The outline lists stand above the
// table because it reads them while it is being built.
const PropRow kRows[] = {
    // Anchor first: the outline lies about the image's centre, at (x + 5.56, y + 4.6).
    {.constructor = "createBgSkullGrass",
     .image = bones("Skull Grassy.png"),
     .width = 139,
     .height = 92,
     .anchorX = 0.46,
     .anchorY = 0.45,
     .anchorFirst = true,
     .body = {E::polygon(kSkullOutline)}},
    {.constructor = "createBgSkull",
     .image = bones("Skull.png"),
     .width = 139,
     .height = 92,
     .anchorX = 0.46,
     .anchorY = 0.45,
     .anchorFirst = true,
     .body = {E::polygon(kSkullOutline)}},
    {.constructor = "createBgBoneMedium",
     .image = bones("boneMedium.png"),
     .width = 28,
     .height = 42,
     .anchorX = 0.65,
     .anchorY = 0.9,
     .body = {E::circle(4)}},
    {.constructor = "createBgBoneBig",
     .image = bones("boneBig.png"),
     .width = 24,
     .height = 88,
     .anchorX = 0.25,
     .anchorY = 0.95,
     .body = {E::circle(4)}},
    {.constructor = "createBgCampTree1",
     .image = camp("tree 1.png"),
     .width = 66,
     .height = 71,
     .anchorX = 0.2,
     .anchorY = 0.95,
     .body = {E::box(4, 3)}},
    {.constructor = "createBgCampSkullHead",
     .image = camp("skullHead.png"),
     .width = 62,
     .height = 41,
     .anchorX = 0.45,
     .anchorY = 0.75,
     .body = {E::box(28, 5, 3, 0)}},
    {.constructor = "createBgCampBone1",
     .image = camp("bones 1.png"),
     .width = 26,
     .height = 15,
     .anchorX = 0.45,
     .anchorY = 0.75,
     .body = {E::box(10, 5, 0, -2)}},
    {.constructor = "createBgCampBone2",
     .image = camp("bones 2.png"),
     .width = 21,
     .height = 36,
     .anchorX = 0.3,
     .anchorY = 0.95,
     .body = {E::box(4, 3)}},
    {.constructor = "createBgCampBone3",
     .image = camp("bones 3.png"),
     .width = 20,
     .height = 36,
     .anchorX = 0.4,
     .anchorY = 0.95,
     .body = {E::box(4, 3)}},
    // Anchor first: the outline lies about the image's centre, at (x, y + 2.5).
    {.constructor = "createCampBoneBig",
     .image = camp("big bones.png"),
     .width = 54,
     .height = 25,
     .anchorY = 0.4,
     .anchorFirst = true,
     .body = {E::polygon({-27, -9, -15, 0, 0, 6, 18, 6, 18, 0, 0, -3})}},
    {.constructor = "createBgCampBoneFront",
     .image = camp("coverFront.png"),
     .width = 30,
     .height = 43,
     .anchorX = 0.2,
     .anchorY = 0.85,
     .body = {E::box(3, 3)}},
    {.constructor = "createBgCampBoneBack",
     .image = camp("coverBone.png"),
     .width = 22,
     .height = 30,
     .anchorX = 0.2,
     .anchorY = 0.85,
     .body = {E::box(3, 3)}},
    {.constructor = "createCampCoverFront",
     .image = camp("cover.png"),
     .width = 62,
     .height = 57,
     .anchorY = 0.7,
     .body = {E::polygon({-18, -4, -20, 0, 8, 14, 11, 14, 11, 0, -10, -2})},
     .mirroredBody = {E::polygon({-11, 0, -12, 15, 18, 2, 20, 2, 20, -3, 0, 0})},
     .mirroredLine = "did u flip me",
     .plainLine = "u didnt flip me"},
    // The mirrored outline comes as nine numbers: four whole vertices and a last 0 without a
    // partner, which the outline check leaves out.
    {.constructor = "createCampCoverBack",
     .image = camp("coverBack.png"),
     .width = 50,
     .height = 40,
     .anchorY = 0.55,
     .body = {E::polygon({-20, 0, -23, 16, 0, 3, 3, -1, 0, -1, -10, -1})},
     .mirroredBody = {E::polygon({-2, 0, -2, 6, 22, 16, 21, 0, 0})}},
    {.constructor = "createCampTent1",
     .image = camp("Tent 1.png"),
     .width = 66,
     .height = 44,
     .anchorX = 0.45,
     .anchorY = 0.65,
     .body = {E::polygon(kTentOutline)}},
    {.constructor = "createCampTent2",
     .image = camp("Tent 2.png"),
     .width = 66,
     .height = 44,
     .anchorX = 0.45,
     .anchorY = 0.65,
     .body = {E::polygon(kTentOutline)}},
    {.constructor = "createCampTentSmall",
     .image = camp("Tent Small 1.png"),
     .width = 60,
     .height = 31,
     .body = {E::polygon({-22, 0, -15, 8, 10, 10, 22, 4, 21, -2, -18, -4})}},
    {.constructor = "createCampTentLarge",
     .image = camp("Large Tent.png"),
     .width = 142,
     .height = 84,
     .anchorX = 0.45,
     .anchorY = 0.75,
     .body = {E::polygon({-57, 0, -34, 18, 35, 18, 55, 0, 35, -15, -35, -15})}},
    {.constructor = "createCampEnemyTent1",
     .image = camp("enemyTent.png"),
     .width = 57,
     .height = 46,
     .anchorY = 0.65,
     .body = {E::polygon(kTentOutline)}},
    {.constructor = "createCampEnemyTent1Dark",
     .image = camp("enemyTentDark.png"),
     .width = 57,
     .height = 46,
     .anchorY = 0.65,
     .body = {E::polygon(kTentOutline)}},
    {.constructor = "createCampEnemyTent2",
     .image = camp("enemyTent2.png"),
     .width = 84,
     .height = 42,
     .anchorX = 0.45,
     .anchorY = 0.65,
     .body = {E::polygon(kLongTentOutline)}},
    {.constructor = "createCampEnemyTent2Dark",
     .image = camp("enemyTent2Dark.png"),
     .width = 84,
     .height = 42,
     .anchorX = 0.45,
     .anchorY = 0.65,
     .body = {E::polygon(kLongTentOutline)}},
    // Two tiny solid points on the foot line: walkers pass between them.
    {.constructor = "createCampEnemyTent3",
     .image = camp("enemyTent3.png"),
     .width = 46,
     .height = 37,
     .anchorX = 0.13,
     .anchorY = 0.65,
     .body = {E::circle(1), E::box(1, 1, 24, 0)}},
    {.constructor = "createCampCinema",
     .image = camp("cinema.png"),
     .width = 62,
     .height = 48,
     .anchorX = 0.1,
     .anchorY = 0.95,
     .body = {E::circle(1), E::box(1, 1, 50, 0)}},
    basket("createCampTentBasket1", "basket 1.png", 11, 9),
    basket("createCampTentBasket2", "basket 2.png", 16, 12),
    basket("createCampTentBasket3", "basket 3.png", 16, 13),
};

}  // namespace

// A view, not a copy: the table has static storage, so the span stays valid while the program
// runs, and its length follows the array when rows are added. The rows are built during static
// initialisation, so a static initialiser in another file must not count on reading them.
std::span<const PropRow> campRows() {
    return kRows;
}

// The prop is named by text, which must match the row's constructor letter for letter; the
// compiler does not notice when only one of the two is renamed. The same holds for the functions
// below.
void createBgSkullGrass(World& w, double x, double y) {
    placeNamed(w, "createBgSkullGrass", x, y);
}
void createBgSkull(World& w, double x, double y) {
    placeNamed(w, "createBgSkull", x, y);
}
void createBgBoneMedium(World& w, double x, double y) {
    placeNamed(w, "createBgBoneMedium", x, y);
}
// The picture rises 83.6 above y (0.95 of 88), yet only a circle of radius 4 at its foot is solid.
void createBgBoneBig(World& w, double x, double y) {
    placeNamed(w, "createBgBoneBig", x, y);
}
void createBgCampTree1(World& w, double x, double y) {
    placeNamed(w, "createBgCampTree1", x, y);
}
// The box is 56 by 10 with its centre 3 to the right, so it covers x - 25 to x + 31.
void createBgCampSkullHead(World& w, double x, double y) {
    placeNamed(w, "createBgCampSkullHead", x, y);
}
void createBgCampBone1(World& w, double x, double y) {
    placeNamed(w, "createBgCampBone1", x, y);
}
void createBgCampBone2(World& w, double x, double y) {
    placeNamed(w, "createBgCampBone2", x, y);
}
void createBgCampBone3(World& w, double x, double y) {
    placeNamed(w, "createBgCampBone3", x, y);
}
// With the centre at y + 2.5, the outline's -9 to 6 in depth becomes y - 6.5 to y + 8.5.
void createCampBoneBig(World& w, double x, double y) {
    placeNamed(w, "createCampBoneBig", x, y);
}
// An empty mirror is handed on as it is; no default is chosen here. This row and the back bone's
// list no outline of their own for the mirrored case.
void createBgCampBoneFront(World& w, double x, double y, std::optional<double> mirror) {
    placeNamed(w, "createBgCampBoneFront", x, y, {.mirror = mirror});
}
void createBgCampBoneBack(World& w, double x, double y, std::optional<double> mirror) {
    placeNamed(w, "createBgCampBoneBack", x, y, {.mirror = mirror});
}
// The mirrored outline is no exact reflection: negating the plain one would span -11 to 20, while
// the table has -12 to 20 with other depths. A change to one list has to be worked out anew for
// the other.
void createCampCoverFront(World& w, double x, double y, std::optional<double> mirror) {
    placeNamed(w, "createCampCoverFront", x, y, {.mirror = mirror});
}
// The plain outline has six vertices from x - 23 to x + 3, the mirrored one four from x - 2 to x +
// 22.
void createCampCoverBack(World& w, double x, double y, std::optional<double> mirror) {
    placeNamed(w, "createCampCoverBack", x, y, {.mirror = mirror});
}
void createCampTent1(World& w, double x, double y) {
    placeNamed(w, "createCampTent1", x, y);
}
void createCampTent2(World& w, double x, double y) {
    placeNamed(w, "createCampTent2", x, y);
}
// The row names no anchor and so rests on PropRow's defaults; its outline covers x - 22 to x + 22.
void createCampTentSmall(World& w, double x, double y) {
    placeNamed(w, "createCampTentSmall", x, y);
}
// The picture rises 63 above y (0.75 of 84) but the outline only 15, so the upper 48 have no body.
void createCampTentLarge(World& w, double x, double y) {
    placeNamed(w, "createCampTentLarge", x, y);
}
void createCampEnemyTent1(World& w, double x, double y) {
    placeNamed(w, "createCampEnemyTent1", x, y);
}
// Repeats the light tent's row except for name and image, so a change of size or anchor belongs in
// both.
void createCampEnemyTent1Dark(World& w, double x, double y) {
    placeNamed(w, "createCampEnemyTent1Dark", x, y);
}
void createCampEnemyTent2(World& w, double x, double y) {
    placeNamed(w, "createCampEnemyTent2", x, y);
}
void createCampEnemyTent2Dark(World& w, double x, double y) {
    placeNamed(w, "createCampEnemyTent2Dark", x, y);
}
// The circle ends at x + 1 and the box starts at x + 23, which leaves a gap of 22.
void createCampEnemyTent3(World& w, double x, double y) {
    placeNamed(w, "createCampEnemyTent3", x, y);
}
// Built like the tent above, with the second point at x + 50: the gap runs from x + 1 to x + 49.
void createCampCinema(World& w, double x, double y) {
    placeNamed(w, "createCampCinema", x, y);
}
void createCampTentBasket1(World& w, double x, double y) {
    placeNamed(w, "createCampTentBasket1", x, y);
}
void createCampTentBasket2(World& w, double x, double y) {
    placeNamed(w, "createCampTentBasket2", x, y);
}
void createCampTentBasket3(World& w, double x, double y) {
    placeNamed(w, "createCampTentBasket3", x, y);
}

}  // namespace game
