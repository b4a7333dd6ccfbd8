/*
 * Builds the robot companion as an animated sprite with a physics body in the world layer, then
 * registers him in `w.party`. The world layer must already exist, because it is dereferenced
 * unchecked.
 */
#include "game/hero/robot.hpp"

#include "game/records/world.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// Each direction takes the first four frames of a ten-frame row, hence the starts 1, 11 and 21;
// "death" fills the fourth row, 31 to 40.
platform::SequenceData loop(const char* name, int first) {
    return {.name = name, .start = first, .count = 4, .time = 800};
}

}  // namespace

std::shared_ptr<Robot> createRobot(World& w) {
    platform::Group& worldLayer = *w.layer(&Layers::worldLayer);

    auto sheet = platform::newImageSheet(
        "Characters/Companion GREEN with shadow.png",
        {.frameWidth = 40, .frameHeight = 40, .numFrames = 40, .columns = 10});
    // "left" shows the right frames; the facing step mirrors it.
    std::vector<platform::SequenceData> sequences = {
        loop("down", 1),
        loop("right", 11),
        loop("up", 21),
        loop("left", 11),
        {.name = "death", .start = 31, .count = 10, .time = 1000, .loopCount = 1},
    };
    auto robot = platform::newSprite<Robot>(worldLayer, sheet, std::move(sequences));
    robot->debugName = "robot";
    setCategory(*robot, Category::robot);
    platform::FixtureDef body = platform::FixtureDef::circle(3);
    body.density = 1;
    body.friction = 0;
    body.bounce = 0.1;
    platform::physics().addBody(*robot, platform::BodyType::Dynamic, {body});
    // Keeps collisions from spinning the body, and the sprite with it.
    platform::physics().setFixedRotation(*robot, true);
    robot->anchorY = 0.35;

    robot->isMapObject = true;
    robot->setSequence("down");
    robot->play();

    // Recorded last, once body and sequence are set up.
    w.party.robot = robot;
    w.party.robotIsHere = true;
    return robot;
}

}  // namespace game
