#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "game/core/world_object.hpp"
#include "platform/display/image.hpp"
#include "platform/physics/collision_event.hpp"

namespace game {

struct World;
struct EnemyUnit;

// Where a shot of the robot goes: from the robot to 5 units above a living enemy target, else
// along the hero's last movement, (2, 2) while he has never moved. `degrees` turns the shot.
struct ShotAim {
    double dx = 0, dy = 0;  // the aim vector
    double ux = 1, uy = 0;  // the same of length 1
    double degrees = 0;
};
ShotAim shotAim(const World& w, const EnemyUnit* target);

// The robot's shots start, and their delayed steps run, only while the hero lives and the scene
// is not being left.
bool robotShotsMayGoOn(const World& w);

// A bolt of the robot's laser or freeze: a sensor flying from the robot. Walls and solid props
// stop it only once it is `wallable`, so that one the robot stands against does not swallow it.
struct RobotBolt : platform::Image, WorldObject {
    using Image::Image;
    static constexpr Category kCategory = Category::shot;
    bool wallable = false;
};

// What a contact of a bolt does; it runs only for a "began" while the bolt is still flying.
using BoltContact = void (*)(World& w, RobotBolt& bolt, const platform::CollisionEvent& e);

// A kind of bolt the robot fires (the laser's, the freeze's): its look, when walls may stop it,
// and what its contacts do.
struct BoltKind {
    std::string image;
    double width = 0, height = 0;
    double wallableAfterMs = 0;
    std::string debugName;
    BoltContact onContact = nullptr;
};

// Fires a bolt from the robot along `aim` at 350 units a second; the robot recoils at 100 with
// its body a sensor and is stopped and solid again 100 ms later. The bolt goes after 1000 ms
// if nothing stopped it earlier. Its timers belong to the bolt and the robot, so they go with
// them.
std::shared_ptr<RobotBolt> fireRobotBolt(World& w, const ShotAim& aim, const BoltKind& kind);

// The end of every bolt contact: a wall or solid prop met once the bolt is wallable stops it
// with an impact flash. True when the bolt stopped.
bool stopBoltAtWall(World& w, RobotBolt& bolt, const platform::CollisionEvent& e);

// The enemy of a contact on its hurt sensor while it lives and is no townsperson, else nullptr.
EnemyUnit* struckEnemy(const platform::CollisionEvent& e);

// The robot's shot damage: floor(power x `powerFactor` + laser upgrade + a whole number from
// `luckFrom` to the robot's luck - the enemy's defence), at least 1.
double robotShotDamage(const World& w, const EnemyUnit& enemy, double powerFactor, int luckFrom);

}  // namespace game
