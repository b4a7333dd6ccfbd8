/*
 * Shows short texts that rise from an object, fade and remove themselves. A number takes its
 * colour and suffix from one-shot flags on the object, which it clears as it reads them; a word is
 * always white and leaves the flags alone. Both kinds end in the same helper, which ties the
 * removal to the end of the transition.
 */
#include "game/combat/floating_text.hpp"

#include <memory>
#include <sstream>
#include <utility>

#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {
constexpr double kAboveHero = 10, kAboveOthers = 30;
constexpr double kRise = 50, kRiseMs = 1000;
constexpr double kFontSize = 8;
constexpr double kWordAbove = 5, kWordRise = 15, kWordScale = 1.2, kWordFontSize = 16;

// Reads a one-shot flag and sets it back, so that only the next number uses it.
bool consume(bool* flag) {
    // A null pointer stands for an object that carries no such flag and reads as not set.
    if (!flag || !*flag) return false;
    *flag = false;
    return true;
}

// The flags a healer or an experience pick-up sets on the object before its number is shown:
// the hero and the fighting units carry them.
struct NumberFlags {
    bool* isHealing = nullptr;
    bool* expGain = nullptr;
};
// The pointers lead into the object itself, so they must be used while it is alive. An object that
// is neither a unit nor the hero gets two nulls and thus a plain red number.
NumberFlags flagsOf(platform::DisplayObject& obj) {
    if (auto* unit = recordAs<EnemyUnit>(&obj)) return {&unit->isHealing, &unit->expGain};
    if (auto* hero = recordAs<Hero>(&obj)) return {&hero->isHealing, &hero->expGain};
    return {};
}

// Removes the text when its rise ends.
void riseAndGo(platform::Text& text, platform::Tween rise) {
    // Weak, so that the transition's callback does not keep the text alive.
    rise.onComplete = [ref = std::weak_ptr<platform::DisplayObject>(text.shared_from_this())] {
        if (auto t = ref.lock()) t->removeSelf();
    };
    platform::transitions().to(text, std::move(rise));
}

bool isDead(const platform::DisplayObject& obj) {
    const WorldObject* o = worldObject(&obj);
    // An object without a world record counts as living and gets its text.
    return o && o->isDead;
}
}  // namespace

void showDamageMap(World& w, platform::DisplayObject& obj, double amount) {
    // Both early returns come before the flags are read, so a number that is not shown leaves them
    // set for the next one.
    if (isDead(obj)) return;
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!layer) return;
    std::ostringstream number;
    // The stream's default format drops trailing zeros and keeps six significant digits: 12.0
    // reads "12" and 7.5 reads "7.5".
    number << amount;
    const NumberFlags flags = flagsOf(obj);
    const bool heal = consume(flags.isHealing);
    // Healing goes first. With both flags set, this number is green and `expGain` stays set for
    // the following one.
    const bool experience = !heal && consume(flags.expGain);
    if (experience) number << "Xp";
    const bool overHero = recordAs<Hero>(&obj) != nullptr;
    auto text = platform::newText(*layer, {.text = number.str(),
                                           .x = obj.x,
                                           .y = obj.y - (overHero ? kAboveHero : kAboveOthers),
                                           .fontSize = kFontSize});
    text->debugName = "damageNumber";
    if (heal) {
        text->setFillColor(0, 0.7f, 0);
    } else if (experience) {
        text->setFillColor(0.9f, 0.9f, 0.1f);
    } else {
        text->setFillColor(1, 0, 0);
    }
    // Over an enemy at y 200 the number starts at 170 and ends, invisible, at 120.
    riseAndGo(*text, {.y = text->y - kRise, .alpha = 0, .time = kRiseMs});
}

void showSpellMap(World& w, const platform::DisplayObject& obj, const std::string& word) {
    if (isDead(obj)) return;
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!layer) return;
    auto text = platform::newText(
        *layer, {.text = word, .x = obj.x, .y = obj.y - kWordAbove, .fontSize = kWordFontSize});
    text->debugName = "spellWord";
    text->setFillColor(1, 1, 1);
    riseAndGo(*text, {.y = text->y - kWordRise,
                      .alpha = 0,
                      .xScale = kWordScale,
                      .yScale = kWordScale,
                      .time = kRiseMs});
}

}  // namespace game
