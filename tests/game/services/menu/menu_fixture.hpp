#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windows/windows_fixture.hpp"
#include "game/services/in_game_menu.hpp"
#include "game/services/inventory_menu.hpp"
#include "platform/display/factory.hpp"

namespace menu_test {

// A visit past the opening scenes with the in-game menu at hand: opened as the "Menu" button or
// the mini-map opens it, its pieces found by their debug names and tapped where they stand.
class MenuTest : public windows_test::WindowsTest {
  protected:
    void SetUp() override { enterWith(pastTheStart()); }

    void pressMenu() { game::toggleInventory(w(), {.phase = platform::ButtonPhase::Ended}); }
    void openMenu() {
        pressMenu();
        ASSERT_TRUE(game::menu::shownPage(w()).has_value()) << "the menu did not open";
    }
    void openFromMiniMap() {
        w().hud.mapTap = true;
        openMenu();
    }
    std::optional<game::MenuPage> shown() { return game::menu::shownPage(w()); }
    game::MenuMemory& memory() { return ctx().menu; }

    platform::DisplayObject* named(const std::string& name) {
        auto scene = w().layers.sceneGroup.lock();
        return scene ? world_test::findNamed(*scene, name) : nullptr;
    }
    template <class T = platform::DisplayObject>
    T& get(const std::string& name) {
        platform::DisplayObject* obj = named(name);
        EXPECT_NE(obj, nullptr) << name;
        if (!obj) throw std::runtime_error("no " + name);
        return *obj->as<T>();
    }
    // Every object of that name on screen now (the pages' cells share their prefixes).
    std::vector<platform::DisplayObject*> allNamed(const std::string& prefix) {
        std::vector<platform::DisplayObject*> out;
        collect(*w().layers.sceneGroup.lock(), prefix, out);
        return out;
    }
    void tapOn(const std::string& name) {
        const platform::Bounds b = get(name).contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    void tapTab(const char* label) { tapOn(std::string("menu") + label + "Tab"); }
    // The page's group now on view, by the stack's own pages.
    std::shared_ptr<platform::Group> page(game::MenuPage p) {
        return game::pageGroup(game::menu::visitMenu(w())->pages, static_cast<int>(p));
    }
    std::string textOf(const std::string& name) { return get<platform::Text>(name).text(); }

  private:
    static void collect(platform::DisplayObject& root, const std::string& prefix,
                        std::vector<platform::DisplayObject*>& out) {
        if (root.isRemoved()) return;
        if (root.debugName.rfind(prefix, 0) == 0) out.push_back(&root);
        if (auto* group = dynamic_cast<platform::Group*>(&root)) {
            for (const auto& child : group->children()) collect(*child, prefix, out);
        }
    }
};

}  // namespace menu_test
