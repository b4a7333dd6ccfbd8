#pragma once
#include "game/screens/screen_def.hpp"

namespace game {

// The screens of the world, one file each, by stage number.
extern const ScreenDef kMapLeftCenter;         // 1
extern const ScreenDef kMapCenterCenter;       // 2
extern const ScreenDef kMapCenterDown;         // 3
extern const ScreenDef kMapRightCenter;        // 4
extern const ScreenDef kMapCenterUp;           // 5
extern const ScreenDef kMapLeftUp;             // 6
extern const ScreenDef kMapLeftDown;           // 7
extern const ScreenDef kMapRightUp;            // 8
extern const ScreenDef kMapRightDown;          // 9
extern const ScreenDef kMapFarRightCenter;     // 10
extern const ScreenDef kMapFarRightDown;       // 11
extern const ScreenDef kMapFarRightUp;         // 12
extern const ScreenDef kMapLeftUpAbove;        // 13
extern const ScreenDef kMapCenterUpAbove;      // 14
extern const ScreenDef kMapRightUpAbove;       // 15
extern const ScreenDef kMapFarRightUpAbove;    // 16
extern const ScreenDef kMapLeftLeftDown;       // 17
extern const ScreenDef kMapLeftLeftUp;         // 18
extern const ScreenDef kMapLeftLeftUpAbove;    // 19
extern const ScreenDef kMapLeftLeftCenter;     // 20
extern const ScreenDef kMapUnderGroundUp;      // 21
extern const ScreenDef kMapUnderGroundDown;    // 22
extern const ScreenDef kMapUnderGroundMiddle;  // 23
extern const ScreenDef kMapUnderGroundRight;   // 24
extern const ScreenDef kMapUnderGroundLeft;    // 25
extern const ScreenDef kMapUnderGroundUpLeft;  // 26

// The caves under the world (21 to 26) share their music, their walls drawn as rectangles above
// the effects, and their cave colours where the art is missing.
constexpr ScreenDef cave(ScreenDef def) {
    def.music = "mystery";
    def.underGround = true;
    def.walls = WallForm::rectangles;
    def.roofLayer = ScreenLayer::effects;
    return def;
}

}  // namespace game
