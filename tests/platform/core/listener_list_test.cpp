#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/app_events.hpp"
#include "platform/core/listener_list.hpp"

using namespace platform;

// A listener may remove another (or itself) and add new ones while an event is going round: the
// removed one is not called again, the new one waits for the next event, and a listener that
// returns true ends the round.
TEST(ListenerListTest, ChangesDuringADispatchTakeEffectAtOnceOrNextTime) {
    ListenerList<std::function<bool()>> list;
    std::vector<std::string> got;
    int second = 0;
    list.add([&] {
        got.push_back("first");
        list.remove(second);
        list.add([&] {
            got.push_back("late");
            return true;
        });
        return false;
    });
    second = list.add([&] {
        got.push_back("second");
        return false;
    });
    list.add([&] {
        got.push_back("third");
        return false;
    });
    auto run = [&] { return list.dispatch([](const std::function<bool()>& fn) { return fn(); }); };
    EXPECT_FALSE(run());
    EXPECT_EQ(got, (std::vector<std::string>{"first", "third"}));
    got.clear();
    // The one added last time is called now, and it ends the round.
    EXPECT_TRUE(run());
    EXPECT_EQ(got, (std::vector<std::string>{"first", "third", "late"}));
    EXPECT_FALSE(list.remove(second));
}

// A dispatch walks the list without copying it, and so must keep its walk when a listener changes
// the list under it from inside another round of the same list (a handler that raises the event
// again), or empties it: the round under way calls nobody removed meanwhile and nobody added.
TEST(ListenerListTest, ARoundInsideARoundAndAClearedListKeepTheWalkUnderWay) {
    ListenerList<std::function<void()>> list;
    std::vector<std::string> got;
    auto run = [&] {
        list.dispatch([](const std::function<void()>& fn) {
            fn();
            return false;
        });
    };
    int depth = 0, third = 0;
    list.add([&] {
        got.push_back("first@" + std::to_string(depth));
        if (depth > 0) return;
        ++depth;
        run();  // the inner round removes the third and adds a fourth
        --depth;
    });
    list.add([&] {
        got.push_back("second@" + std::to_string(depth));
        if (depth == 1) {
            list.remove(third);
            list.add([&] { got.push_back("fourth@" + std::to_string(depth)); });
        }
    });
    third = list.add([&] { got.push_back("third@" + std::to_string(depth)); });
    run();
    EXPECT_EQ(got, (std::vector<std::string>{"first@0", "first@1", "second@1", "second@0"}));

    got.clear();
    list.add([&] { list.clear(); });  // after the fourth the first round added
    list.add([&] { got.push_back("after the clear"); });
    run();
    // The inner round clears the list at its fourth listener: nobody is called after that, in
    // either round.
    EXPECT_EQ(got, (std::vector<std::string>{"first@0", "first@1", "second@1", "fourth@1"}));
    EXPECT_TRUE(list.empty());
}

// Application events share the rule: a suspend handler that tears down another one's owner
// removes that listener, which is then not called with a dangling capture.
TEST(ListenerListTest, AnAppEventListenerRemovedByAnEarlierOneIsNotCalled) {
    AppEvents events;
    std::vector<std::string> got;
    int pauseMenu = 0;
    events.addSystemListener([&](const std::string& type) {
        got.push_back("game " + type);
        events.removeSystemListener(pauseMenu);
    });
    pauseMenu =
        events.addSystemListener([&](const std::string& type) { got.push_back("menu " + type); });
    events.dispatchSystem("applicationSuspend");
    EXPECT_EQ(got, (std::vector<std::string>{"game applicationSuspend"}));
}
