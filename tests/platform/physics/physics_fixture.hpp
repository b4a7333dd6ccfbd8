#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"
#include "support/log_capture.hpp"

namespace physics_test {

using namespace platform;

// An engine with its physics world, and a record of every collision call as text:
// "<listener> <phase> <self>:<selfElement> <other>:<otherElement>".
class PhysicsTest : public ::testing::Test {
  protected:
    Engine engine;
    PhysicsWorld world{engine};
    testing_support::LogCapture logs;
    std::vector<std::string> calls;

    Group& root() { return engine.stage().root(); }

    // A rectangle named `name` at (x, y), 20 by 20, with a body.
    std::shared_ptr<Rect> object(const std::string& name, double x, double y, BodyType type,
                                 std::vector<FixtureDef> fixtures) {
        auto r = newRect(root(), x, y, 20, 20);
        r->debugName = name;
        EXPECT_TRUE(world.addBody(*r, type, std::move(fixtures)));
        return r;
    }

    static FixtureDef sensorCircle(double radius, double x = 0, double y = 0) {
        auto f = FixtureDef::circle(radius, x, y);
        f.isSensor = true;
        return f;
    }

    static std::string describe(const std::string& who, const CollisionEvent& e) {
        std::ostringstream out;
        out << who << " " << e.phaseName() << " " << e.self->debugName << ":" << e.selfElement
            << " " << e.other->debugName << ":" << e.otherElement;
        return out.str();
    }

    // Records the calls of a listener on `obj` under the object's name.
    int listen(DisplayObject& obj) {
        std::string who = obj.debugName;
        return world.addCollisionListener(
            obj, [this, who](const CollisionEvent& e) { calls.push_back(describe(who, e)); });
    }

    int count(const std::string& fragment) const {
        int n = 0;
        for (auto& c : calls) n += c.find(fragment) != std::string::npos;
        return n;
    }
};

}  // namespace physics_test
