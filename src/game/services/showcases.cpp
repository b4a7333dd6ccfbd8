/*
 * Turns a showcase id into a running sprite animation at the centre of the screen. The id picks a
 * row from a constant table, and that row supplies the sheet layout, the frame range and the loop
 * time, so a new animation needs an enumerator and a row but no new code. The ability window then
 * moves the sprite into its own group, so closing the window removes both together.
 */
#include "game/services/showcases.hpp"

#include <array>
#include <string>

#include "game/records/world.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using enum Showcase;

// Rows must stand in the order of the enumerators, since lookup goes by position and does not
// compare the row's id. Loop time sets the pace: the short deflect plays 10 frames in 1000 ms, 100
// ms each.
constexpr std::array<ShowcaseRow, 14> kShowcases = {{
    {deflect, "deflectShowcase", "Background/showcase/deflect.png", 92, 55, 27, 10, 1000},
    {deflectAll, "deflectAllShowcase", "Background/showcase/deflect.png", 92, 55, 27, 27, 2700},
    {run, "runShowcase", "Background/showcase/sprint.png", 30, 25, 8, 8, 600},
    {beam, "beamShowcase", "Background/showcase/beam.png", 126, 26, 17, 17, 1700},
    {scan, "scanShowcase", "Background/showcase/scanDemo.png", 150, 55, 19, 19, 1900},
    {chargeAttack, "chargeAttackShowcase", "Background/showcase/flashAttack.png", 129, 31, 8, 8,
     800},
    {heal, "healShowcase", "Background/showcase/heal.png", 23, 29, 24, 24, 2400},
    {teleport, "teleportShowcase", "Characters/EnemyEffects/heroTeleport.png", 19, 29, 24, 24, 1500,
     "tele"},
    {freeze, "freezeShowcase", "Background/showcase/freeze.png", 80, 55, 8, 8, 800},
    {freezeLv2, "freezeLv2Showcase", "Background/showcase/freezeLv2.png", 80, 55, 8, 8, 800},
    {hook, "hookShowcase", "Background/showcase/hook.png", 158, 39, 24, 24, 2400},
    {hookBomb, "hookBombShowcase", "Background/showcase/hookBomb.png", 224, 55, 20, 20, 2000},
    {bomb, "bombShowcase", "Background/showcase/bombSmall.png", 131, 51, 17, 17, 1700},
    {bombBig, "bombBigShowcase", "Background/showcase/bombBig.png", 131, 51, 17, 17, 1700},
}};

}  // namespace

const ShowcaseRow& showcaseRow(Showcase id) {
    // For example, heal has the value 6 and gets the seventh row. There is no range check, so the
    // id must be a declared enumerator.
    return kShowcases[static_cast<std::size_t>(id)];
}

std::shared_ptr<platform::Sprite> createShowcase(World& w, Showcase id) {
    platform::Group* layer = w.layer(&Layers::ui2Group);
    if (!layer) return nullptr;
    const ShowcaseRow& row = showcaseRow(id);
    // As many columns as frames makes the sheet a single strip.
    auto sheet = platform::newImageSheet(std::string(row.sheet), {.frameWidth = row.frameWidth,
                                                                  .frameHeight = row.frameHeight,
                                                                  .numFrames = row.sheetFrames,
                                                                  .columns = row.sheetFrames});
    auto sprite = platform::newSprite(
        *layer, sheet,
        {{.name = std::string(row.sequence), .start = 1, .count = row.frames, .time = row.loopMs}});
    sprite->debugName = std::string(row.name);
    sprite->x = w.centerX;
    sprite->y = w.centerY;
    sprite->setSequence(std::string(row.sequence));
    sprite->play();
    return sprite;
}

}  // namespace game
