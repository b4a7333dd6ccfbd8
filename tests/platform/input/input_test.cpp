/*
 * Drives the engine's input end to end: a test injects touches, taps or keys, steps the engine so
 * they are delivered, then compares what the listeners recorded. Most listeners append short
 * strings to a vector, so one comparison checks who was called, in what order and how often.
 * Return values matter as much as the calls, since true from a listener consumes the event and
 * keeps it from the next one. The button tests build on the same touch path and also look at the
 * images a button creates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/input/button.hpp"

using namespace platform;

namespace {
struct InputTest : ::testing::Test {
    Engine engine;
    // References into engine, so engine has to be declared first: members are initialised in
    // declaration order.
    Group& root = engine.stage().root();
    Input& in = engine.input();
    // Steps once per injected touch, so the listeners have already run when this returns and
    // successive phases arrive in separate steps.
    void touch(int id, TouchPhase p, double x, double y) {
        in.injectTouch(id, p, x, y);
        engine.step();
    }
};
}  // namespace

TEST_F(InputTest, TopmostVisibleListenerFirstAndConsumptionStopsTheRest) {
    std::vector<std::string> got;
    auto below = newRect(root, 50, 50, 40, 40);
    auto above = newRect(root, 50, 50, 40, 40);
    auto hidden = newRect(root, 50, 50, 40, 40);
    hidden->isVisible = false;
    // Captured by reference, so the same listener can let the first touch through and consume the
    // second.
    bool aboveConsumes = false;
    below->addTouchListener([&](const TouchEvent&) {
        got.push_back("below");
        return true;
    });
    above->addTouchListener([&](const TouchEvent&) {
        got.push_back("above");
        return aboveConsumes;
    });
    hidden->addTouchListener([&](const TouchEvent&) {
        got.push_back("hidden");
        return true;
    });
    above->alpha = 0.1;  // faint but still hit
    touch(0, TouchPhase::Began, 50, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"above", "below"}));
    got.clear();
    aboveConsumes = true;
    touch(0, TouchPhase::Began, 50, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"above"}));
    got.clear();
    // Still invisible, but now it takes part in hit testing; being topmost and consuming, it is
    // the only one called.
    hidden->isHitTestable = true;
    touch(0, TouchPhase::Began, 50, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"hidden"}));
    got.clear();
    touch(0, TouchPhase::Began, 200, 200);  // nobody there
    EXPECT_TRUE(got.empty());
}

TEST_F(InputTest, FocusDeliversLaterPhasesWhereverTheyHappenPerTouchId) {
    auto pad = newRect(root, 20, 20, 20, 20);
    std::vector<std::string> got;
    pad->addTouchListener([&](const TouchEvent& e) {
        got.push_back(std::string(touchPhaseName(e.phase)) + std::to_string(e.id));
        // Focus is tied to this touch id. The pad covers 10 to 30 on both axes, so the later
        // phases at (300, 100) reach it only through the focus.
        if (e.phase == TouchPhase::Began) in.setFocus(pad.get(), e.id);
        return true;
    });
    touch(1, TouchPhase::Began, 20, 20);
    touch(2, TouchPhase::Began, 300, 200);  // another finger elsewhere: not ours
    touch(1, TouchPhase::Moved, 300, 100);
    touch(1, TouchPhase::Ended, 300, 100);
    touch(1, TouchPhase::Moved, 300, 100);  // focus released at the end
    EXPECT_EQ(got, (std::vector<std::string>{"began1", "moved1", "ended1"}));
}

TEST_F(InputTest, TapsOnlyWhenTheTouchStaysNearItsStart) {
    auto r = newRect(root, 100, 100, 60, 60);
    int taps = 0;
    r->addTapListener([&](const TapEvent&) {
        ++taps;
        return true;
    });
    in.injectTap(100, 100);
    engine.step();
    EXPECT_EQ(taps, 1);
    // The rectangle spans 70 to 130, so both 80 and 120 lie on it: the 40 units of travel rule out
    // the tap, not leaving the object.
    touch(0, TouchPhase::Began, 80, 100);
    touch(0, TouchPhase::Moved, 120, 100);
    touch(0, TouchPhase::Ended, 120, 100);
    EXPECT_EQ(taps, 1);
}

// What a screen built under a finger reads: the touches down, where each was last seen.
TEST_F(InputTest, HeldTouchesAreThoseDownWhereTheyWereLastSeen) {
    auto held = [&] {
        std::vector<std::string> out;
        for (const Input::HeldTouch& t : in.heldTouches()) {
            out.push_back(std::to_string(t.id) + "@" + std::to_string(static_cast<int>(t.x)) + "," +
                          std::to_string(static_cast<int>(t.y)));
        }
        return out;
    };
    touch(0, TouchPhase::Began, 10, 20);
    touch(2, TouchPhase::Began, 50, 60);
    touch(0, TouchPhase::Moved, 15, 25);
    EXPECT_EQ(held(), (std::vector<std::string>{"0@15,25", "2@50,60"}));
    touch(2, TouchPhase::Cancelled, 50, 60);
    touch(5, TouchPhase::Moved, 1, 1);  // a move of a touch never begun is no touch down
    EXPECT_EQ(held(), (std::vector<std::string>{"0@15,25"}));
    touch(0, TouchPhase::Ended, 15, 25);
    EXPECT_TRUE(held().empty());
}

TEST_F(InputTest, KeyListenersInOrderUntilOneConsumes) {
    std::vector<std::string> got;
    // Consumes only "back", so "a" goes on to the second listener. The returned id is what removes
    // this listener later.
    int first = in.addKeyListener([&](const KeyEvent& e) {
        got.push_back("1:" + e.keyName + ":" + e.phaseName());
        return e.keyName == "back";
    });
    in.addKeyListener([&](const KeyEvent& e) {
        got.push_back("2:" + e.keyName);
        return false;
    });
    // Both keys wait for the single step below and are delivered in the order they were injected.
    in.injectKey("a", KeyPhase::Down);
    in.injectKey("back", KeyPhase::Down);
    engine.step();
    in.removeKeyListener(first);
    in.injectKey("s", KeyPhase::Up);
    engine.step();
    EXPECT_EQ(got, (std::vector<std::string>{"1:a:down", "2:a", "1:back:down", "2:s"}));
}

TEST_F(InputTest, ButtonSendsBeganThenEndedOverItOrCancelledWhenLeft) {
    std::vector<std::string> got;
    ButtonOptions o;
    o.defaultFile = "Background/b.png";
    o.overFile = "Background/b2.png";
    o.width = 30;
    o.height = 30;
    o.x = 100;
    o.y = 100;
    o.label = "Go";
    o.onEvent = [&](const ButtonEvent& e) { got.push_back(buttonPhaseName(e.phase)); };
    auto b = newButton(root, o);
    touch(0, TouchPhase::Began, 100, 100);
    EXPECT_TRUE(b->isPressed());
    // Lifted 5 units away on each axis, still over the button, so the press ends normally.
    touch(0, TouchPhase::Ended, 105, 95);
    EXPECT_EQ(got, (std::vector<std::string>{"began", "ended"}));
    got.clear();
    touch(0, TouchPhase::Began, 100, 100);
    touch(0, TouchPhase::Moved, 200, 100);
    // Moving off and lifting outside together give a single "cancelled", with no "ended" after it.
    touch(0, TouchPhase::Ended, 200, 100);
    EXPECT_EQ(got, (std::vector<std::string>{"began", "cancelled"}));
    got.clear();
    b->setEnabled(false);
    touch(0, TouchPhase::Began, 100, 100);
    EXPECT_TRUE(got.empty());
    b->setEnabled(true);
    // No engine step follows: sendPhase calls onEvent directly.
    b->sendPhase(ButtonPhase::Began);  // the keyboard path
    b->sendPhase(ButtonPhase::Ended);
    EXPECT_EQ(got, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(b->getLabel(), "Go");
}

// A missing image's stand-in carries a label of its own: the button names its caption's box so
// that label keeps clear of it, in the image's units from its top-left corner, as it changes.
TEST_F(InputTest, AButtonsStandInImagesKeepClearOfItsCaption) {
    ButtonOptions o;
    o.defaultFile = "Background/b.png";
    o.overFile = "Background/b2.png";
    o.width = o.height = 33;
    o.label = "2";
    o.fontSize = 12;
    o.labelXOffset = o.labelYOffset = 6;
    auto b = newButton(root, o);
    std::vector<std::shared_ptr<Image>> images;
    // The button's children are not all images, so the cast picks those out; two are expected, for
    // the default and over files.
    for (const auto& child : b->children()) {
        if (auto img = std::dynamic_pointer_cast<Image>(child)) images.push_back(img);
    }
    ASSERT_EQ(images.size(), 2u);
    for (const auto& img : images) {
        const Bounds& clear = img->placeholderLook.keepClear;
        ASSERT_FALSE(clear.empty());
        // Half of the 33-unit side is 16.5, and the label offset of 6 moves the caption's centre
        // to 22.5 from the top-left corner.
        EXPECT_NEAR((clear.xMin + clear.xMax) / 2, 16.5 + 6, 1e-9);
        EXPECT_NEAR((clear.yMin + clear.yMax) / 2, 16.5 + 6, 1e-9);
    }
    // Keeps the width as a number, because setLabel changes the box it is read from.
    const double narrow = images[0]->placeholderLook.keepClear.width();
    b->setLabel("12");
    EXPECT_GT(images[0]->placeholderLook.keepClear.width(), narrow);
    // With no caption there is nothing to keep clear of, so the box becomes empty.
    b->setLabel("");
    EXPECT_TRUE(images[1]->placeholderLook.keepClear.empty());
}
