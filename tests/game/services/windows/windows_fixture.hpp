#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../world/world_fixture.hpp"
#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/services/windows/window_stack.hpp"
#include "platform/physics/physics_world.hpp"

namespace windows_test {

// A visit past the opening scenes, with what the windows' tests look at.
class WindowsTest : public world_test::WorldTest {
  protected:
    // A new game's record past its first scenes, with some values changed.
    static game::GameData pastTheStart(
        std::initializer_list<std::tuple<const char*, const char*, nlohmann::json>> changes = {}) {
        game::GameData r = record({{"mapStage", "tutorialStory", 3}, {"mapStage", "npc2", 3}});
        for (const auto& [sub, key, value] : changes) r.set(sub, key, value);
        return r;
    }
    void enterWith(const game::GameData& r) {
        writeSave(1, r);
        enterWorld();
        h.advanceMs(500);  // the way in has settled: the scene is no longer being left
    }

    std::vector<platform::ObjRef> hudItems() {
        const game::HudState& hud = w().hud;
        return {hud.healthBarGroupHero, hud.inventoryButton, hud.miniMap, hud.destinationMini,
                hud.miniMapPlayer};
    }
    // Every HUD item shown (true) or hidden (false).
    void expectHud(bool shown) {
        for (const auto& ref : hudItems()) {
            auto obj = ref.lock();
            ASSERT_NE(obj, nullptr);
            EXPECT_EQ(obj->isVisible, shown) << obj->debugName;
        }
    }
    bool physicsPaused() { return platform::physics().isPaused(); }

    // The world runs and answers the player: not paused, the HUD up, the "Menu" button taking
    // touches, and a key reaching the attack button.
    void expectLiveWorld() {
        EXPECT_FALSE(app().gameIsPaused);
        EXPECT_FALSE(physicsPaused());
        expectHud(true);
        auto menu = w().hud.inventoryButton.lock();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isEnabled());
        hero().chargeAttack = false;
        h.key("a", platform::KeyPhase::Down);
        h.step();
        EXPECT_TRUE(hero().chargeAttack) << "the attack key reaches no button";
        h.key("a", platform::KeyPhase::Up);
        h.step();
    }

    game::HudButton& campfireButton(std::weak_ptr<game::HudButton> game::CampfireState::*which) {
        auto b = (w().campfire.*which).lock();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    void release(std::weak_ptr<game::HudButton> game::CampfireState::*which) {
        campfireButton(which).sendPhase(platform::ButtonPhase::Began);
        campfireButton(which).sendPhase(platform::ButtonPhase::Ended);
    }
};

}  // namespace windows_test
