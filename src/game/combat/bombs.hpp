#pragma once
#include "platform/display/sprite.hpp"
#include "platform/input/button.hpp"
#include "platform/time/frame_listeners.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;
struct EnemyUnit;

// A planted bomb costs this many sword swings of stamina, and the button rests this long after.
inline constexpr double kBombStaminaSwings = 3;
inline constexpr double kBombCooldownMs = 800;

// The bomb on the ground or riding on an enemy, ticking until it blasts.
struct BombSprite : platform::Sprite {
    using Sprite::Sprite;
    bool exploded = false;
    platform::FrameHandle follow;  // a sticky bomb keeps to its enemy until it blasts
};

// Handler of the bomb button and of the key "c". Holding fills the charge meter; letting go
// plants a bomb at the hero's feet, unless a sword move runs or stamina is short of three swings
// (then nothing is spent). The stamina is taken before the cool-down and a running enemy death
// are tested, so a release they refuse still costs it. Release and cancel empty the meter but
// leave a full charge (`bombBigger`) in force.
void onBombButton(World& w, const platform::ButtonEvent& event);

// The planted bomb: the hero's planting pose for 400 ms, the bomb on the ground from 300 ms, its
// blast at 1300 ms acting from 1500 to 1700 ms, the sprite gone at 2100 ms. A full charge with
// `bombLv2` makes it big (a larger blast, 1.2 times the damage, big rocks too); the charge is
// used up by the first enemy or rock the blast meets. A hero dead by the blast's time leaves the
// bomb unexploded.
void plantBomb(World& w, double x, double y);

// The sticky bomb left by the hook bomb: it rides on the enemy (or stays where it died) and
// blasts after 1000 ms, acting from 1200 to 1400 ms, also after the hero's death. It is the one
// thing that sets off a rocket activator.
void attachBombToEnemy(World& w, EnemyUnit& enemy);

// Sends an enemy away from `source` at 200 / its density units a second, and stops it with the
// hero and the robot 400 ms later. Frozen enemies and bosses stay put.
void pushBlast(World& w, const platform::DisplayObject& source, EnemyUnit& enemy);

}  // namespace game
