#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/props/map_prop.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/screens/map_exit.hpp"
#include "game/screens/screen_def.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/world/world_fixture.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace screens_test {

using world_test::WorldRun;

// The def a test builds for its stage, in place of that stage's screen; every other stage is a
// test field.
inline const game::ScreenDef* gShown = nullptr;
inline const game::ScreenDef* shownOrField(int stage) {
    return gShown && gShown->stage == stage ? gShown : game::testFieldDef(stage);
}

// Enters the world on `stage` from `r` (a new game's by default), past the opening scene, which
// would pause the world.
inline void enterOn(WorldRun& run, int stage, game::GameData r = WorldRun::record()) {
    r.set("mapStage", "no", stage);
    if (r.integer("mapStage", "tutorialStory") == 1) r.set("mapStage", "tutorialStory", 3);
    r.set("mapStage", "npc2", 3);
    run.writeSave(1, r);
    run.enterWorld();
}
// ... on the game's own screen of that stage.
inline void enterGameScreen(WorldRun& run, int stage, game::GameData r = WorldRun::record()) {
    run.useGameScreens();
    enterOn(run, stage, std::move(r));
}
// ... on a def of the test's own (its rows must outlive the test).
inline void enterDef(WorldRun& run, const game::ScreenDef& def,
                     game::GameData r = WorldRun::record()) {
    gShown = &def;
    run.ctx().screenDefs = shownOrField;
    enterOn(run, def.stage, std::move(r));
}

// Waits for the loading scene to bring the world back.
inline void untilBack(WorldRun& run) {
    for (int i = 0; i < 600; ++i) {
        run.h.step();
        auto& s = platform::scenes();
        if (s.currentName() == "map" && !s.isChanging() && game::currentWorld(run.ctx())) return;
    }
    FAIL() << "the world scene did not come back";
}

inline std::vector<std::shared_ptr<game::MapExit>> exitsOf(WorldRun& run) {
    std::vector<std::shared_ptr<game::MapExit>> out;
    for (const auto& child : run.w().layer(&game::Layers::groundLayer)->children()) {
        if (auto e = std::dynamic_pointer_cast<game::MapExit>(child)) out.push_back(e);
    }
    return out;
}

// The objects under `root` (itself included) whose debug name is `name`.
inline int countNamed(const platform::DisplayObject& root, std::string_view name) {
    int n = root.debugName == name ? 1 : 0;
    if (root.kind() == platform::ObjectKind::Group) {
        for (const auto& child : static_cast<const platform::Group&>(root).children()) {
            n += countNamed(*child, name);
        }
    }
    return n;
}

// The middle of a prop's solid body (element 1): a pullable's hangs above and beside its point
// (the image's foot), and that is what a hook's head must meet.
inline game::MapPoint bodyMiddle(const game::MapProp& prop) {
    auto el = platform::physics().element(prop, 1);
    game::MapPoint c{prop.x, prop.y};
    if (!el || el->vertices.empty()) return c;
    for (const platform::Point& v : el->vertices) {
        c.x += v.x / static_cast<double>(el->vertices.size());
        c.y += v.y / static_cast<double>(el->vertices.size());
    }
    return c;
}

// The map-object list's props made by a constructor.
inline std::vector<std::shared_ptr<game::MapProp>> propsNamed(game::World& w,
                                                              std::string_view constructor) {
    std::vector<std::shared_ptr<game::MapProp>> out;
    for (const auto& ref : w.screen.mapObjectList) {
        auto p = std::dynamic_pointer_cast<game::MapProp>(ref.lock());
        if (p && !p->isRemoved() && p->debugName == constructor) out.push_back(p);
    }
    return out;
}
// The enemy list's units of a type.
inline std::vector<std::shared_ptr<game::EnemyUnit>> unitsOfType(game::World& w,
                                                                 std::string_view type) {
    std::vector<std::shared_ptr<game::EnemyUnit>> out;
    for (const auto& ref : w.screen.enemyList) {
        auto u = ref.lock();
        if (u && !u->isRemoved() && game::unitTypeName(u->type) == type) out.push_back(u);
    }
    return out;
}

// The hero's feet begin to touch an exit, as a step of the solver would report it.
inline void feetOn(WorldRun& run, game::MapExit& exit) {
    platform::physics().simulateCollision(platform::CollisionPhase::Began, run.hero(), 1, exit, 1);
}

class ScreensTest : public world_test::WorldTest {
  protected:
    ~ScreensTest() override { gShown = nullptr; }

    void enterDef(const game::ScreenDef& def, game::GameData r = record()) {
        screens_test::enterDef(*this, def, std::move(r));
    }
    void untilBack() { screens_test::untilBack(*this); }
    std::vector<std::shared_ptr<game::MapExit>> exits() { return exitsOf(*this); }
    void feetOn(game::MapExit& exit) { screens_test::feetOn(*this, exit); }
    int countNamed(std::string_view name) {
        return screens_test::countNamed(h.stage().root(), name);
    }

    std::vector<std::shared_ptr<game::MapProp>> propsNamed(std::string_view constructor) {
        return screens_test::propsNamed(w(), constructor);
    }
    std::vector<std::shared_ptr<game::EnemyUnit>> unitsOfType(std::string_view type) {
        return screens_test::unitsOfType(w(), type);
    }
};

}  // namespace screens_test
