// The plain solid scenery: ridges, crashed craft, pillars, blocks, poles, stone hands, statues,
// swords in the ground, the dungeon entrance; and the sign board, which is no prop. Every row is
// the template itself (solid, in the depth sort, turning patrols, bouncing the sword, ending
// shots) with its image, anchor and the small body at its foot.
#include "game/props/constructors.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using E = PropElement;
// Ends in a slash, so a row can name a plain file or one in a subfolder, as
// "campObjects/stonePillar.png" does.
constexpr const char* kDir = "Background/MapObjects/";

std::string at(const char* file) {
    // The std::string has to come first, because two `const char*` cannot be joined with `+`.
    // "ridge.png" gives "Background/MapObjects/ridge.png".
    return std::string(kDir) + file;
}

// Filled at start-up, since `at` builds its strings at run time; static initialisers in other
// files must not count on it. Designated initialisers keep the order of PropRow's fields, and a
// field left out takes its default. Box sizes are half extents, then the centre's offset, with
// negative y upwards: the ridge's box(18, 18, 0, -8) is 36 by 36 and reaches from 26 above the
// point to 10 below it. A polygon lists x, y pairs: the stone pillar's is a diamond 18 wide and 12
// high.
const PropRow kRows[] = {
    {.constructor = "createBgRidge",
     .image = at("ridge.png"),
     .width = 54,
     .height = 54,
     .anchorX = 0.37,
     .anchorY = 0.8,
     .body = {E::box(18, 18, 0, -8)},
     .companion = PropCompanion::grassTuft,
     .tuftSpread = 13,
     .tuftDrop = 13},
    {.constructor = "createBgRidgeTall",
     .image = at("ridgeTall.png"),
     .width = 54,
     .height = 70,
     .anchorX = 0.37,
     .anchorY = 0.8,
     .body = {E::box(18, 20, 0, -8)},
     .companion = PropCompanion::grassTuft,
     .tuftSpread = 15,
     .tuftDrop = 17},
    {.constructor = "createBgRidgeWide",
     .image = at("ridgeWide.png"),
     .width = 69,
     .height = 80,
     .anchorX = 0.38,
     .anchorY = 0.8,
     .body = {E::box(29, 26, 0, -13)},
     .companion = PropCompanion::grassTuft,
     .tuftSpread = 20,
     .tuftDrop = 21},
    {.constructor = "createBgCraft",
     .image = at("spaceCraft.png"),
     .width = 74,
     .height = 69,
     .anchorY = 0.8,
     .body = {E::box(18, 7, 4, 2).asFirm()}},
    {.constructor = "createBgCraftRed",
     .image = at("spaceCraftRed.png"),
     .width = 69,
     .height = 65,
     .anchorY = 0.8,
     .body = {E::box(18, 7, 4, 2).asFirm()}},
    {.constructor = "createBgPillar",
     .image = at("pillar.png"),
     .width = 35,
     .height = 54,
     .anchorX = 0.35,
     .anchorY = 0.8,
     .body = {E::box(8, 8).asFirm()}},
    {.constructor = "createBgBlock",
     .image = at("block.png"),
     .width = 30,
     .height = 45,
     .anchorX = 0.35,
     .anchorY = 0.85,
     .body = {E::box(10, 5).asFirm()}},
    {.constructor = "createBgBlockBig",
     .image = at("blockBig.png"),
     .width = 63,
     .height = 79,
     .anchorX = 0.35,
     .anchorY = 0.85,
     .body = {E::box(18, 8).asFirm()}},
    {.constructor = "createBgStonePillar",
     .image = at("campObjects/stonePillar.png"),
     .width = 42,
     .height = 41,
     .anchorX = 0.2,
     .anchorY = 0.85,
     .body = {E::polygon({-9, 0, 0, 6, 9, 0, 0, -6})},
     .companion = PropCompanion::floorPlate},
    {.constructor = "createBgPole1",
     .image = at("forest pole 1.png"),
     .width = 11,
     .height = 29,
     .anchorY = 0.8,
     .body = {E::box(4, 2).asFirm()}},
    {.constructor = "createBgPole2",
     .image = at("forest pole 2.png"),
     .width = 34,
     .height = 27,
     .anchorX = 0.45,
     .anchorY = 0.8,
     .body = {E::box(6, 3).asFirm()}},
    {.constructor = "createBgPole3",
     .image = at("forest pole 3.png"),
     .width = 29,
     .height = 42,
     .anchorY = 0.8,
     .body = {E::box(7, 4).asFirm()}},
    {.constructor = "createBgHandGrass",
     .image = at("Hand grassy.png"),
     .width = 47,
     .height = 50,
     .anchorX = 0.38,
     .anchorY = 0.89,
     .body = {E::circle(3)}},
    {.constructor = "createBgHand",
     .image = at("Hand.png"),
     .width = 47,
     .height = 47,
     .anchorX = 0.38,
     .anchorY = 0.89,
     .body = {E::circle(3)}},
    {.constructor = "createBgStatue",
     .image = at("statue.png"),
     .width = 53,
     .height = 54,
     .anchorX = 0.2,
     .anchorY = 0.9,
     .body = {E::circle(2)}},
    {.constructor = "createBgStatueGrass",
     .image = at("statueGrass.png"),
     .width = 54,
     .height = 57,
     .anchorX = 0.2,
     .anchorY = 0.9,
     .body = {E::circle(2)}},
    {.constructor = "createBgSword1",
     .image = at("sword 1.png"),
     .width = 39,
     .height = 38,
     .anchorX = 0.4,
     .anchorY = 0.9,
     .body = {E::circle(1)}},
    {.constructor = "createBgSword2",
     .image = at("sword 2.png"),
     .width = 28,
     .height = 38,
     .anchorX = 0.18,
     .anchorY = 0.9,
     .body = {E::circle(1)}},
    {.constructor = "createBgSword3",
     .image = at("sword 3.png"),
     .width = 39,
     .height = 38,
     .anchorX = 0.4,
     .anchorY = 0.9,
     .body = {E::circle(1)}},
    {.constructor = "createBgMediumSword",
     .image = at("mediumSword.png"),
     .width = 39,
     .height = 59,
     .anchorX = 0.2,
     .anchorY = 0.9,
     .body = {E::circle(3)}},
    // Anchor first: the outline is measured from the image's centre, 64.05 above (x, y), and so
    // lies on the blade's foot.
    {.constructor = "createBgGiganticSword",
     .image = at("Gigantic Sword.png"),
     .width = 158,
     .height = 183,
     .anchorY = 0.85,
     .anchorFirst = true,
     .body = {E::polygon({-25, 65, 50, 45, 46, 61, -20, 84})}},
    {.constructor = "createBgDungeonEntrance",
     .image = at("dungeonEntrance.png"),
     .width = 116,
     .height = 72,
     .anchorX = 0.4,
     .body = {E::polygon({-45, -4, -5, 20, 55, 0, 55, -10, 10, -24})}},
};

// The sign board: drawn in the effects layer, so above the hero and everything of the world.
constexpr const char* kBoardImage = "Background/board.png";
// With the anchor at 0.95 of a height of 12, the image reaches 11.4 above its y and 0.6 below it.
constexpr double kBoardWidth = 40, kBoardHeight = 12, kBoardAnchorY = 0.95;
// The middle of the board lies 12 * (0.95 - 0.5) = 5.4 above its y, so a rise of 5 puts the text's
// point 0.4 below that middle. A new height or anchor calls for a new rise.
constexpr double kBoardTextRise = 5, kBoardFontSize = 5.5;
// One value for red, green and blue keeps the lettering a neutral dark grey.
constexpr float kBoardGrey = 0.2f;

}  // namespace

// The span views the table without copying it. kRows is static and const, so the view outlives the
// call and gives no way to edit a row. Its internal linkage lets the puzzle and tree tables use
// the same name.
std::span<const PropRow> sceneryRows() {
    // The span takes its length from the array type, so an added row is included without a count
    // to update.
    return kRows;
}

// The string repeats the `constructor` of the row in kRows. The compiler does not check that the
// two agree, so rename them together; the same goes for the placing functions that follow.
void createBgRidge(World& w, double x, double y) {
    placeNamed(w, "createBgRidge", x, y);
}
void createBgRidgeTall(World& w, double x, double y) {
    placeNamed(w, "createBgRidgeTall", x, y);
}
// Its box is 58 by 52 and ends 13 below the point, 3 short of the image's lower edge at 80 * 0.2 =
// 16.
void createBgRidgeWide(World& w, double x, double y) {
    placeNamed(w, "createBgRidgeWide", x, y);
}
// The body is 36 by 14 and sits off centre, from 14 left of the point to 22 right of it. The red
// craft keeps the same body under a slightly smaller image.
void createBgCraft(World& w, double x, double y) {
    placeNamed(w, "createBgCraft", x, y);
}
void createBgCraftRed(World& w, double x, double y) {
    placeNamed(w, "createBgCraftRed", x, y);
}
void createBgPillar(World& w, double x, double y) {
    placeNamed(w, "createBgPillar", x, y);
}
void createBgBlock(World& w, double x, double y) {
    placeNamed(w, "createBgBlock", x, y);
}
void createBgBlockBig(World& w, double x, double y) {
    placeNamed(w, "createBgBlockBig", x, y);
}
void createBgStonePillar(World& w, double x, double y) {
    placeNamed(w, "createBgStonePillar", x, y);
}
void createBgPole1(World& w, double x, double y) {
    placeNamed(w, "createBgPole1", x, y);
}
void createBgPole2(World& w, double x, double y) {
    placeNamed(w, "createBgPole2", x, y);
}
void createBgPole3(World& w, double x, double y) {
    placeNamed(w, "createBgPole3", x, y);
}
void createBgHandGrass(World& w, double x, double y) {
    placeNamed(w, "createBgHandGrass", x, y);
}
void createBgHand(World& w, double x, double y) {
    placeNamed(w, "createBgHand", x, y);
}
void createBgStatue(World& w, double x, double y) {
    placeNamed(w, "createBgStatue", x, y);
}
void createBgStatueGrass(World& w, double x, double y) {
    placeNamed(w, "createBgStatueGrass", x, y);
}
// Swords 1 and 3 share size, anchor and body: their point is 39 * 0.4 = 15.6 from the left edge,
// while sword 2 has it at 28 * 0.18 = 5.04.
void createBgSword1(World& w, double x, double y) {
    placeNamed(w, "createBgSword1", x, y);
}
void createBgSword2(World& w, double x, double y) {
    placeNamed(w, "createBgSword2", x, y);
}
void createBgSword3(World& w, double x, double y) {
    placeNamed(w, "createBgSword3", x, y);
}
void createBgMediumSword(World& w, double x, double y) {
    placeNamed(w, "createBgMediumSword", x, y);
}
void createBgGiganticSword(World& w, double x, double y) {
    placeNamed(w, "createBgGiganticSword", x, y);
}
void createBgDungeonEntrance(World& w, double x, double y) {
    placeNamed(w, "createBgDungeonEntrance", x, y);
}

// Works without a PropRow or placeNamed: it makes two display objects and no physics body, and
// hands neither back to the caller.
void createBgBoard(World& w, double x, double y, const std::string& text) {
    platform::Group* layer = w.layer(&Layers::main2Group);
    // Without the layer there is nowhere to draw, so the call does nothing and reports nothing.
    if (!layer) return;
    // The board enters the layer before its label, which keeps the lettering on top where a group
    // draws its children in order.
    auto board = platform::newImageRect(*layer, kBoardImage, kBoardWidth, kBoardHeight);
    board->x = x;
    board->y = y;
    board->anchorY = kBoardAnchorY;
    board->debugName = "board";
    // The label is a sibling of the board, not its child, so moving one later leaves the other
    // behind. No width is passed, so nothing here fits long text to the board's 40.
    auto label = platform::newText(*layer, {.text = text,
                                            .x = x,
                                            .y = y - kBoardTextRise,
                                            .font = "LCD_Solid.ttf",
                                            .fontSize = kBoardFontSize,
                                            .align = platform::TextAlign::Center});
    label->setFillColor(kBoardGrey, kBoardGrey, kBoardGrey);
    label->debugName = "boardText";
}

}  // namespace game
