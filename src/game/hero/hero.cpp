/*
 * Assembles the hero in the world layer: sprite, physics body, aiming arrow and eight invisible
 * target points. It then publishes him in w.party and w.layers so that other code can reach the
 * pieces. The world layer must exist before createHero is called.
 */
#include "game/hero/hero.hpp"

#include "game/core/fixtures.hpp"
#include "game/hero/hero_sheet.hpp"
#include "game/hero/target_markers.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using platform::FixtureDef;

// The five body elements in their numbered order. They are measured from the reference point:
// the body is made while the image is still centred on it, and the anchor moves down afterwards.
std::vector<FixtureDef> heroBody() {
    // The feet circle is the only solid element; the other four are sensors, which report contacts
    // without pushing anything back.
    FixtureDef feet = FixtureDef::circle(7);
    feet.density = 10;
    feet.friction = 0;
    FixtureDef hurtBox = FixtureDef::box(12, 18, 0, -7);
    hurtBox.isSensor = true;
    hurtBox.density = 1;
    hurtBox.friction = 1;
    auto sensor = [](double radius, platform::CollisionFilter filter) {
        FixtureDef f = FixtureDef::circle(radius);
        f.isSensor = true;
        f.density = 0;
        f.friction = 0;
        f.filter = filter;
        return f;
    };
    // The 65 and 100 circles share one filter and differ only in radius and place, so swapping
    // them would change which element number has which reach.
    return {feet, hurtBox, sensor(65, kHeroReachFilter), sensor(100, kHeroReachFilter),
            sensor(25, kHeroLootFilter)};
}

// An invisible square that serves only as a position to aim at.
platform::ObjRef targetPoint(platform::Group& layer, double size) {
    auto r = platform::newRect(layer, 0, 0, size, size);
    r->isVisible = false;
    return r;
}

}  // namespace

std::shared_ptr<Hero> createHero(World& w) {
    platform::Group& worldLayer = *w.layer(&Layers::worldLayer);

    auto sheet = platform::newImageSheet("Characters/hero2.png", heroSheetOptions());
    auto hero = platform::newSprite<Hero>(worldLayer, sheet, heroSequences());
    hero->debugName = "hero";
    // Sets the category and the WorldObject pointer that recordAs and worldObject read, before the
    // body exists and can take part in collisions.
    setCategory(*hero, Category::hero);
    platform::physics().addBody(*hero, platform::BodyType::Dynamic, heroBody());
    platform::physics().setFixedRotation(*hero, true);
    hero->anchorY = 0.6;

    hero->name = "Hero";
    hero->isMapObject = true;

    hero->setSequence("idle_down");
    hero->play();
    if (w.ctx.app.usedHearthstone) hero->isVisible = false;  // the arrival shows him again

    auto arrow = platform::newImageRect(worldLayer, "Background/arrow2.png", 16, 16);
    arrow->anchorX = 0;  // turns about the hero
    arrow->x = hero->x;
    arrow->y = hero->y;
    w.layers.arrow = arrow;

    // All eight points start at 0, 0 and get their places from placeHeroTargetMarkers below.
    hero->targetUp = targetPoint(worldLayer, kTargetSize);
    hero->targetDown = targetPoint(worldLayer, kTargetSize);
    hero->targetLeft = targetPoint(worldLayer, kTargetSize);
    hero->targetRight = targetPoint(worldLayer, kTargetSize);
    hero->targetUpFar = targetPoint(worldLayer, 10);
    hero->targetDownFar = targetPoint(worldLayer, 10);
    hero->targetLeftFar = targetPoint(worldLayer, 10);
    hero->targetRightFar = targetPoint(worldLayer, 10);

    // Stored first because placeHeroTargetMarkers is handed only the world, not the hero.
    w.party.hero = hero;
    placeHeroTargetMarkers(w);
    w.fight.timeScaledList.push_back(hero);
    return hero;
}

}  // namespace game
