/*
 * Builds pairs of identical scenes, alters at most one of them and compares what stateHash and
 * describeState say about both. The hash gives the verdict, and the lines behind it show which
 * object or counter caused a difference. Scenes share nothing, so a change made to one cannot
 * reach its twin. The later tests leave the scene aside and pin down how numbers and the hash
 * itself are written as text.
 */
#include "platform/app/state_hash.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"
#include "support/log_capture.hpp"

using namespace platform;

namespace {

// A small scene: a layer holding a crate with a body, a walking sprite and a label,
// three frames in.
struct SmallScene {
    testing_support::LogCapture logs;  // the sprite's sheet has no image
    Engine engine;
    // Built from the engine, so it has to stay declared after it; destruction then runs the other
    // way and the world goes first.
    PhysicsWorld physics{engine};
    std::shared_ptr<Group> layer;
    std::shared_ptr<Rect> crate;
    std::shared_ptr<Sprite> hero;
    std::shared_ptr<Text> label;

    SmallScene() {
        layer = newGroup(engine.stage().sceneLayer());
        layer->debugName = "layer";
        crate = newRect(*layer, 40, 50, 10, 10);
        crate->debugName = "crate";
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(physics.addBody(*crate, BodyType::Dynamic, {FixtureDef::circle(5)}));
        auto sheet =
            newImageSheet("hero.png", {.frameWidth = 16, .frameHeight = 16, .numFrames = 8});
        hero = newSprite(
            *layer, sheet,
            {{.name = "idle", .start = 1, .count = 2}, {.name = "walk", .start = 3, .count = 4}});
        hero->debugName = "hero";
        hero->setSequence("idle");
        hero->play();
        label = newText(*layer, {.text = "Hello\nthere"});
        label->debugName = "label";
        engine.stepFrames(3);
    }

    std::uint64_t hash() { return stateHash(engine, &physics); }
    std::vector<std::string> lines() { return describeState(engine, &physics); }
};

// The lines of `a` that `b` lacks, joined for a failure message.
std::string linesOnlyIn(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // The search goes one way and looks at membership only: lines found just in `b` are not
    // reported, and {x, x} against {x} gives an empty string.
    std::string out;
    for (const auto& line : a) {
        if (std::find(b.begin(), b.end(), line) == b.end()) out += line + "\n";
    }
    return out;
}

}  // namespace

TEST(StateHash, EqualRunsHashEqualAndReadingTheHashChangesNothing) {
    SmallScene a, b;
    EXPECT_EQ(a.hash(), b.hash()) << linesOnlyIn(a.lines(), b.lines());
    // Compares order and repeats too, which linesOnlyIn does not see.
    EXPECT_EQ(a.lines(), b.lines());
    EXPECT_EQ(a.hash(), a.hash());
    // Hashing drew no number from the game's generator: a's next draws match b's, which was
    // hashed once less.
    a.hash();
    // With a million possible values, two generators that had drifted apart would hardly agree by
    // chance.
    EXPECT_EQ(a.engine.random().range(1, 1000000), b.engine.random().range(1, 1000000));
    // Both generators have now drawn once with the same bounds, so the scenes must still be in
    // step.
    EXPECT_EQ(a.hash(), b.hash());
}

TEST(StateHash, AScriptedGeneratorIsReadWithoutCallingItsScript) {
    SmallScene a, b;
    int calls = 0;
    // Only `a` gets a script, and it counts its calls. Equal hashes below therefore also mean that
    // having a script installed does not show in the hash.
    a.engine.random().script([&calls](int lo, int) {
        ++calls;
        return lo;
    });
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_EQ(calls, 0);
}

// Applies one change per case to one of two fresh scenes, then asks for two things: the hash
// differs, and a line that is new in the changed scene contains the expected text.
TEST(StateHash, EveryKindOfChangeChangesTheHashOnTheLineOfWhatChanged) {
    struct Case {
        const char* what;
        std::function<void(SmallScene&)> change;
        const char* lineNaming;  // a piece of the line that must differ
    };
    // Object lines are found by their quoted debugName, while the generator and the clock are
    // found by a bare word. A removed object has no line left in the changed scene, so the removal
    // is looked for on its parent, "layer". A rename is looked for under the new name for the same
    // reason.
    const std::vector<Case> cases = {
        {"a move by a thousandth", [](SmallScene& r) { r.crate->x += 0.001; }, "\"crate\""},
        {"a move down", [](SmallScene& r) { r.crate->y += 1; }, "\"crate\""},
        {"a rotation", [](SmallScene& r) { r.crate->rotation = 10; }, "\"crate\""},
        {"a mirror", [](SmallScene& r) { r.hero->xScale = -1; }, "\"hero\""},
        {"a vertical scale", [](SmallScene& r) { r.hero->yScale = 2; }, "\"hero\""},
        {"a fade", [](SmallScene& r) { r.label->alpha = 0.5; }, "\"label\""},
        {"a hide", [](SmallScene& r) { r.label->isVisible = false; }, "\"label\""},
        {"a rename", [](SmallScene& r) { r.label->debugName = "title"; }, "\"title\""},
        {"new words", [](SmallScene& r) { r.label->setText("Hello\nthem"); }, "\"label\""},
        {"another sequence", [](SmallScene& r) { r.hero->setSequence("walk"); }, "\"hero\""},
        {"another frame", [](SmallScene& r) { r.hero->setFrame(2); }, "\"hero\""},
        {"a resize", [](SmallScene& r) { r.crate->width = 12; }, "\"crate\""},
        {"a reorder", [](SmallScene& r) { r.crate->toFront(); }, "\"crate\""},
        {"one object more",
         [](SmallScene& r) { newRect(*r.layer, 1, 1, 2, 2)->debugName = "dust"; }, "\"dust\""},
        {"a removal", [](SmallScene& r) { r.label->removeSelf(); }, "\"layer\""},
        {"a push", [](SmallScene& r) { r.physics.setLinearVelocity(*r.crate, 30, 0); },
         "\"crate\""},
        {"a spin", [](SmallScene& r) { r.physics.setAngularVelocity(*r.crate, 90); }, "\"crate\""},
        {"a body retyped", [](SmallScene& r) { r.physics.setBodyType(*r.crate, BodyType::Static); },
         "\"crate\""},
        {"a random draw", [](SmallScene& r) { r.engine.random().range(1, 6); }, "random"},
        {"one frame more", [](SmallScene& r) { r.engine.step(); }, "clock"},
    };
    for (const Case& c : cases) {
        // New scenes for each case, or the changes would pile up and a later case could pass
        // because of an earlier one.
        SmallScene same, changed;
        c.change(changed);
        EXPECT_NE(same.hash(), changed.hash()) << c.what;
        // The changed scene goes first because linesOnlyIn lists what its first argument has and
        // the second lacks.
        std::string differing = linesOnlyIn(changed.lines(), same.lines());
        EXPECT_NE(differing.find(c.lineNaming), std::string::npos)
            << c.what << ": the lines that differ are\n"
            << differing;
    }
}

TEST(StateHash, NumbersCountToTheMillionth) {
    SmallScene a, b;
    // Both offsets are far below 0.0000005, half of the last decimal that counts.
    b.crate->x += 1e-9;  // rounding noise, not a move
    b.crate->rotation += 3e-8;
    EXPECT_EQ(a.hash(), b.hash());

    // A bare engine with no physics world, which describeState takes as a null pointer.
    Engine engine;
    auto box = newRect(engine.stage().overlay(), -12.3456789, 1e-7, 2, 3);
    box->debugName = "box";
    box->alpha = -4e-7;  // rounds to zero, with no sign
    std::string line;
    // If no line names the box, `line` stays empty and both searches below fail.
    for (const auto& l : describeState(engine, nullptr)) {
        if (l.find("\"box\"") != std::string::npos) line = l;
    }
    // The spaces around the fields make the match exact: x=-12.3456789 with its seventh decimal
    // would not be found.
    EXPECT_NE(line.find(" x=-12.345679 y=0.000000 "), std::string::npos) << line;
    EXPECT_NE(line.find(" alpha=0.000000 "), std::string::npos) << line;
}

TEST(StateHash, IsWrittenAsSixteenHexDigits) {
    // Eight significant digits are padded with eight zeros, so hashes have equal width; the next
    // check covers the largest 64-bit value.
    EXPECT_EQ(formatStateHash(0x1234abcdULL), "000000001234abcd");
    EXPECT_EQ(formatStateHash(~0ULL), "ffffffffffffffff");
}
