#include "game/shell/scenes.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {
// Stands in for the title until it is built: says what it is.
class TitleScene : public platform::Scene {
public:
    void create(const platform::SceneParams&) override {
        platform::TextOptions t;
        t.text = "Title (opening)";
        t.x = 192;
        t.y = 108;
        t.fontSize = 12;
        platform::newText(view(), t);
    }
    void hide(platform::ScenePhase phase) override {
        if (phase == platform::ScenePhase::Did) platform::scenes().removeScene("opening");
    }
};
}  // namespace

void registerTitleScene() {
    platform::scenes().registerScene("opening", [] { return std::make_unique<TitleScene>(); });
}

}  // namespace game
