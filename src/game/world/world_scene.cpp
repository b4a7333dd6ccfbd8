#include "game/shell/scenes.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {
// Stands in for the world until it is built: says what it is and which slot it was given.
class WorldScene : public platform::Scene {
public:
    void create(const platform::SceneParams& p) override {
        platform::TextOptions t;
        t.text = "World (map), slot " + std::to_string(p.getInt("mode"));
        t.x = 192;
        t.y = 108;
        t.fontSize = 12;
        platform::newText(view(), t);
    }
    void hide(platform::ScenePhase phase) override {
        if (phase == platform::ScenePhase::Did) platform::scenes().removeScene("map");
    }
};
}  // namespace

void registerWorldScene() {
    platform::scenes().registerScene("map", [] { return std::make_unique<WorldScene>(); });
}

}  // namespace game
