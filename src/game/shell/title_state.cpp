/*
 * Gathers what one title visit needs: the stage's edges and centre, and the layer groups its
 * builders fill. The view owns the groups; the state only points at them weakly, so it does not
 * keep them alive.
 */
#include "game/shell/title_state.hpp"

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {

std::shared_ptr<TitleState> makeTitleState(GameContext& ctx, platform::Group& view) {
    auto st = std::make_shared<TitleState>(ctx);
    const platform::Stage& s = platform::stage();
    st->left = s.screenLeft();
    st->top = s.screenTop();
    st->right = s.screenRight();
    st->bottom = s.screenBottom();
    st->centerX = s.centerX();
    st->centerY = s.centerY();

    st->view = std::static_pointer_cast<platform::Group>(view.shared_from_this());
    auto layer = [&view](const char* name) {
        auto g = platform::newGroup(view);
        g->debugName = name;
        return g;
    };
    // A new group goes on top of the earlier ones, so the order of these calls is the stacking
    // order.
    st->backdropLayer = layer("titleBackdrop");
    st->frontLayer = layer("titleFront");
    st->overlayLayer = layer("titleOverlay");
    if (auto overlay = st->overlayLayer.lock()) {
        auto rain = platform::newGroup(*overlay);
        rain->debugName = "titleRain";
        st->rainLayer = rain;
    }
    st->optionsLayer = layer("titleOptions");
    return st;
}

}  // namespace game
