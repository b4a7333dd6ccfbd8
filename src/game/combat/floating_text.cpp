#include "game/combat/floating_text.hpp"

#include <memory>
#include <sstream>

#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {
constexpr double kAboveHero = 10, kAboveOthers = 30;
constexpr double kRise = 50, kRiseMs = 1000;
constexpr double kFontSize = 8;
}  // namespace

// Only the damage colour so far: the heal and experience numbers bring their own colours with
// the objects' flags that ask for them.
void showDamageMap(World& w, const platform::DisplayObject& obj, double amount) {
    const WorldObject* o = worldObject(&obj);
    if (o && o->isDead) return;
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!layer) return;
    std::ostringstream number;
    number << amount;
    const bool overHero = recordAs<Hero>(&obj) != nullptr;
    auto text = platform::newText(*layer, {.text = number.str(),
                                           .x = obj.x,
                                           .y = obj.y - (overHero ? kAboveHero : kAboveOthers),
                                           .fontSize = kFontSize});
    text->debugName = "damageNumber";
    text->setFillColor(1, 0, 0);
    platform::Tween rise;
    rise.y = text->y - kRise;
    rise.alpha = 0;
    rise.time = kRiseMs;
    rise.onComplete = [ref = std::weak_ptr<platform::Text>(text)] {
        if (auto t = ref.lock()) t->removeSelf();
    };
    platform::transitions().to(*text, std::move(rise));
}

}  // namespace game
