#include "game/hero/hero_facing.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "game/hero/hero.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {

// Counter-clockwise on paper, clockwise on screen: sector 0 is centred on the right, sector 2 on
// straight down.
constexpr std::array<FacingSector, 8> kFacings = {{
    {Direction::right, false, "right"},
    {Direction::downright, false, "right"},
    {Direction::down, false, "down"},
    {Direction::downleft, true, "left"},
    {Direction::left, true, "left"},
    {Direction::upleft, true, "left"},
    {Direction::up, false, "up"},
    {Direction::upright, false, "right"},
}};

enum class Gait { Walk, Run, Sprint };

const char* suffixOf(Gait gait) {
    switch (gait) {
        case Gait::Walk:
            return "Walk";
        case Gait::Run:
            return "Run";
        case Gait::Sprint:
            return "Run2";
    }
    return "Run";
}

void turn(Hero& hero, const FacingSector& facing) {
    hero.direction = facing.direction;
    double size = std::abs(hero.xScale);
    hero.xScale = facing.mirrored ? -size : size;
}

// Sets the sequence when another one plays and starts it; `keepPlaying` plays it even when it
// was already set.
void playGait(Hero& hero, const FacingSector& facing, Gait gait, bool keepPlaying) {
    std::string name = std::string(facing.side) + suffixOf(gait);
    if (hero.sequence() != name) {
        hero.setSequence(name);
        hero.play();
    } else if (keepPlaying) {
        hero.play();
    }
}

void animateHero(World& w, double dx, double dy, Gait gait) {
    auto hero = w.hero();
    if (!hero) return;
    hero->dx = dx;
    hero->dy = dy;
    FacingSector facing = facingOf(dx, dy);
    turn(*hero, facing);
    if (w.hud.joystickActive) playGait(*hero, facing, gait, gait == Gait::Sprint);
}

}  // namespace

FacingSector facingOf(double dx, double dy) {
    constexpr double kSector = std::numbers::pi / 4;
    double a = std::atan2(dy, dx);
    // The small allowance keeps a vector built at exactly a sector's edge in the sector that
    // starts there, whatever the rounding of its components.
    int sector = static_cast<int>(std::floor((a + kSector / 2) / kSector + 1e-9));
    return kFacings[static_cast<std::size_t>(((sector % 8) + 8) % 8)];
}

void faceHeroTowardsVector(World& w, double dx, double dy) {
    auto hero = w.hero();
    if (!hero) return;
    hero->dx = dx;
    hero->dy = dy;
    turn(*hero, facingOf(dx, dy));
}

void animateHeroWalk(World& w, double dx, double dy) {
    animateHero(w, dx, dy, Gait::Walk);
}
void animateHeroRun(World& w, double dx, double dy) {
    animateHero(w, dx, dy, Gait::Run);
}
void animateHeroSprint(World& w, double dx, double dy) {
    animateHero(w, dx, dy, Gait::Sprint);
}

void faceHeroTowardsObject(World& w, const platform::DisplayObject* object) {
    auto hero = w.hero();
    if (!hero || !object) return;
    FacingSector facing = facingOf(object->x - hero->x, object->y - hero->y);
    turn(*hero, facing);
    playGait(*hero, facing, Gait::Run, false);
}

}  // namespace game
