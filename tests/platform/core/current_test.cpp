#include "platform/core/current.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using platform::Current;

namespace {

struct Service;
constinit Current<Service> g_service{"no test service is installed"};

// A service that is current from its construction on, like the engine and the physics world.
struct Service {
    int id;
    Current<Service>::Installed installed{g_service, *this};
    explicit Service(int i) : id(i) {}
};

int currentId() {
    return g_service.has() ? g_service.get().id : 0;
}

}  // namespace

TEST(CurrentService, GetFailsLoudlyWhenNoneIsInstalled) {
    ASSERT_FALSE(g_service.has());
    EXPECT_EQ(g_service.find(), nullptr);
    try {
        g_service.get();
        FAIL() << "get() returned without a service";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "no test service is installed");
    }
}

// Nested instances make a line: the newest is current, and when one goes the line closes up
// behind it, whatever the order, so nothing ever falls back to one that is gone (which ASan
// would report as a use after free).
TEST(CurrentService, InstancesGoingInAnyOrderNeverLeaveAGoneOneCurrent) {
    struct Case {
        const char* name;
        int order[3];         // which of the three goes first, second, third
        int currentAfter[3];  // the current one after each of them went
    };
    const Case cases[] = {
        {"newest first", {3, 2, 1}, {2, 1, 0}},
        {"oldest first", {1, 2, 3}, {3, 3, 0}},
        {"middle first, then newest", {2, 3, 1}, {3, 1, 0}},
        {"middle first, then oldest", {2, 1, 3}, {3, 3, 0}},
        {"oldest, then newest", {1, 3, 2}, {3, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Service> made[3];
        for (int i = 0; i < 3; ++i) {
            made[i].emplace(i + 1);
            EXPECT_EQ(currentId(), i + 1);
        }
        for (int step = 0; step < 3; ++step) {
            made[c.order[step] - 1].reset();
            EXPECT_EQ(currentId(), c.currentAfter[step]) << "after " << c.order[step] << " went";
        }
        // A newcomer after all that is current, and when it goes there is none.
        {
            Service later(9);
            EXPECT_EQ(currentId(), 9);
        }
        EXPECT_FALSE(g_service.has());
    }
}

// Services the app installs by hand: set() replaces and hands back the old one; a service that
// goes away clears the slot only while it is the current one.
TEST(CurrentService, SetReplacesAndUninstallClearsOnlyTheCurrentOne) {
    struct Plain {
        int id;
    };
    Current<Plain> slot{"no plain service"};
    Plain a{1}, b{2};
    EXPECT_EQ(slot.set(&a), nullptr);
    EXPECT_EQ(slot.set(&b), &a);
    slot.uninstall(&a);  // not current: nothing changes
    EXPECT_EQ(&slot.get(), &b);
    slot.uninstall(&b);
    EXPECT_FALSE(slot.has());
    EXPECT_EQ(slot.set(&a), nullptr);
    EXPECT_EQ(slot.set(nullptr), &a);
    EXPECT_THROW(slot.get(), std::logic_error);
}
