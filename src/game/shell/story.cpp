#include "game/shell/story.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/portraits/dialogue_box.hpp"
#include "game/portraits/portraits.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/dialogue_handover.hpp"
#include "game/shell/dialogue_services.hpp"
#include "game/shell/dialogue_typing.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game::story {
namespace {

using platform::Color;

constexpr double kTypingStepMs = 50;
// The dim background under the portraits and the overlay that takes every touch above them;
// after the hero's death the scene plays over a near-black red instead.
constexpr Color kDimColour{0.2f, 0.2f, 0.2f, 0.2f};
constexpr Color kOverlayColour{0, 0, 0, 0.2f};
constexpr Color kDimColourAfterDeath{0.05f, 0, 0, 0.7f};
constexpr Color kOverlayColourAfterDeath{0, 0, 0, 0.3f};
// From the top of the box down to its first line of text.
constexpr double kTextTopInset = 3;

// The dialogue layer lives above every scene for the whole run; everything in it is only shown,
// hidden and moved, except the box and text of the line on screen.
struct Player {
    std::weak_ptr<platform::Group> layer;
    std::vector<std::weak_ptr<platform::Image>> portraits;  // as portraitDefinitions() lists them
    std::weak_ptr<platform::Rect> dim, overlay;
    std::weak_ptr<platform::Image> box;
    std::weak_ptr<platform::Text> text;

    std::vector<ScenarioLine> currentDialogues;  // the scenario on screen
    std::size_t index = 0;                       // the line on screen, from 0
    std::string lineText;
    std::size_t typed = 0;  // bytes of lineText shown so far
    bool typing = false;
    bool running = false;
    platform::TimerHandle typingTimer;
};

Player& player() {
    static Player p;
    return p;
}

std::optional<ScenarioTable>& tableSlot() {
    static std::optional<ScenarioTable> table;
    return table;
}

const ScenarioTable& table() {
    if (!tableSlot()) tableSlot() = ScenarioTable::load();
    return *tableSlot();
}

// Sized to the whole visible screen, letterbox margins included.
void coverScreen(platform::DisplayObject& obj) {
    const platform::Stage& s = platform::stage();
    obj.x = (s.screenLeft() + s.screenRight()) / 2;
    obj.y = (s.screenTop() + s.screenBottom()) / 2;
    obj.width = s.screenRight() - s.screenLeft();
    obj.height = s.screenBottom() - s.screenTop();
}

void stopTyping(Player& p) {
    if (platform::Engine::hasCurrent()) platform::timers().cancel(p.typingTimer);
    p.typingTimer = {};
    p.typing = false;
}

void removeLineBox(Player& p) {
    if (auto t = p.text.lock()) t->removeSelf();
    if (auto b = p.box.lock()) b->removeSelf();
    p.text.reset();
    p.box.reset();
}

// A new dim background at the bottom of the layer, the portraits above it, hidden, and a new
// tap overlay above them, both in their usual colours.
void makeCovers(Player& p, platform::Group& layer) {
    if (auto d = p.dim.lock()) d->removeSelf();
    if (auto o = p.overlay.lock()) o->removeSelf();

    auto dim = platform::newRect(layer, 0, 0, 1, 1);
    dim->debugName = "screenBackground2";
    dim->fill = kDimColour;
    dim->isVisible = false;
    coverScreen(*dim);
    dim->toBack();
    for (const auto& portrait : p.portraits) {
        if (auto img = portrait.lock()) {
            img->isVisible = false;
            layer.insert(img);
        }
    }
    auto overlay = platform::newRect(layer, 0, 0, 1, 1);
    overlay->debugName = "dialogueOverlay";
    overlay->fill = kOverlayColour;
    overlay->isVisible = false;
    coverScreen(*overlay);
    // Nothing under the dialogue receives a touch or a tap while it is up.
    overlay->addTouchListener([](const platform::TouchEvent& e) {
        onNextButtonTap(e);
        return true;
    });
    overlay->addTapListener([](const platform::TapEvent&) { return true; });
    p.dim = dim;
    p.overlay = overlay;
}

// The player of this run; made anew when the engine it lived in has gone (each test starts one).
Player& ensurePlayer() {
    Player& p = player();
    if (auto layer = p.layer.lock(); layer && !layer->isRemoved()) {
        if (!platform::alive(p.dim) || !platform::alive(p.overlay)) makeCovers(p, *layer);
        return p;
    }
    p = Player{};
    auto layer = platform::newGroup(platform::stage().overlay());
    layer->debugName = "dialogueLayer";
    for (const PortraitDef& def : portraitDefinitions()) {
        auto img = newPortrait(*layer, def.key);
        if (img) img->isVisible = false;
        p.portraits.push_back(img);
    }
    p.layer = layer;
    makeCovers(p, *layer);
    return p;
}

void hideHud() {
    WorldState* w = world();
    if (!w) return;
    for (const platform::ObjRef* ref : {&w->healthBarGroupHero, &w->inventoryButton, &w->miniMap,
                                        &w->miniMapPlayer, &w->destinationMini}) {
        if (auto obj = ref->lock()) obj->isVisible = false;
    }
}

void typeNextCharacter() {
    Player& p = player();
    auto text = p.text.lock();
    if (!platform::alive(text)) return;
    if (p.typed < p.lineText.size()) {
        p.typed = nextCharacterEnd(p.lineText, p.typed);
        text->setText(p.lineText.substr(0, p.typed));
        return;
    }
    stopTyping(p);
}

// One tick a character and a last one that finds nothing left: a line of n characters is whole
// after n steps and done typing one step later.
void startTyping(Player& p, platform::Text& text, const std::string& words) {
    stopTyping(p);
    p.lineText = words;
    p.typed = 0;
    p.typing = true;
    int ticks = static_cast<int>(characterCount(words)) + 1;
    p.typingTimer = platform::timers().performWithDelay(
        text, kTypingStepMs, [] { typeNextCharacter(); }, ticks);
}

void finishScenario(Player& p) {
    stopTyping(p);
    removeLineBox(p);
    for (const auto& portrait : p.portraits) {
        if (auto img = portrait.lock()) img->isVisible = false;
    }
    if (auto d = p.dim.lock()) d->isVisible = false;
    p.running = false;
    p.currentDialogues.clear();
    // The touch that ended the scenario is still being delivered: its tap must not reach what
    // lies beneath, so the overlay goes only once this frame's input is through (unless the
    // hand-over has started another scenario meanwhile).
    platform::engine().defer([] {
        Player& q = player();
        if (q.running) return;
        if (auto o = q.overlay.lock()) o->isVisible = false;
    });
    handOverAfterScenario();
}

void showPortraitOf(Player& p, const std::string& speaker) {
    const auto defs = portraitDefinitions();
    const platform::Stage& s = platform::stage();
    for (std::size_t i = 0; i < defs.size() && i < p.portraits.size(); ++i) {
        auto img = p.portraits[i].lock();
        if (!img) continue;
        img->isVisible = defs[i].key == speaker;
        if (!img->isVisible) continue;
        img->x = defs[i].xFraction * s.contentWidth();
        img->y = s.centerY() + defs[i].yOffset;
        bounceButtons(*img);
    }
}

void showDialogueLine(Player& p) {
    auto layer = p.layer.lock();
    if (!platform::alive(layer)) return;
    if (p.index >= p.currentDialogues.size()) {
        finishScenario(p);
        return;
    }
    const ScenarioLine line = p.currentDialogues[p.index];
    showPortraitOf(p, line.speaker);

    removeLineBox(p);
    const platform::Stage& s = platform::stage();
    auto box = platform::newImageRect(*layer, std::string(DialogueBox::image), DialogueBox::width,
                                      DialogueBox::height);
    box->debugName = "dialogueBox";
    box->alpha = DialogueBox::alpha;
    box->x = s.centerX();
    box->y = s.centerY() + DialogueBox::belowCentre;

    platform::TextOptions o;
    o.font = std::string(DialogueBox::font);
    o.fontSize = DialogueBox::fontSize;
    o.align = platform::TextAlign::Left;
    o.width = DialogueBox::wrapWidth;
    auto text = platform::newText(*layer, o);
    text->debugName = "dialogueText";
    text->anchorY = 0;  // the first line stays put while more lines are typed below it
    text->x = box->x;
    text->y = box->y - DialogueBox::height / 2 + kTextTopInset;
    p.box = box;
    p.text = text;
    startTyping(p, *text, line.text);
}

}  // namespace

void init() {
    Player& p = ensurePlayer();
    auto layer = p.layer.lock();
    // A new world visit starts with nothing on screen; a scenario still up is dropped, and with
    // it its hand-over.
    stopTyping(p);
    removeLineBox(p);
    p.running = false;
    p.currentDialogues.clear();
    makeCovers(p, *layer);
    if (WorldState* w = world()) w->showcaseOrStory = true;
}

void startScenario(const std::string& name) {
    const std::vector<ScenarioLine>* lines = table().find(name);
    if (!lines || lines->empty()) {
        platform::log("startScenario: no scenario \"", name, "\" to play; nothing shown");
        return;
    }
    Player& p = ensurePlayer();
    stopTyping(p);
    p.currentDialogues = *lines;
    p.index = 0;
    p.running = true;

    auto dim = p.dim.lock();
    auto overlay = p.overlay.lock();
    for (platform::Rect* cover : {dim.get(), overlay.get()}) {
        coverScreen(*cover);
        cover->isVisible = true;
    }
    if (WorldState* w = world(); w && w->playerMapLose) {
        dim->fill = kDimColourAfterDeath;
        overlay->fill = kOverlayColourAfterDeath;
    }
    showDialogueLine(p);
    hideHud();
    dialogueServices().pauseGame();
}

bool isRunning() {
    const Player& p = player();
    return p.running && platform::alive(p.layer);
}

void onNextButtonTap(const platform::TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Ended || e.x < platform::stage().centerX()) return;
    Player& p = player();
    if (!isRunning()) return;
    if (p.typing) {
        stopTyping(p);
        p.typed = p.lineText.size();
        if (auto text = p.text.lock()) text->setText(p.lineText);
        return;
    }
    ++p.index;
    showDialogueLine(p);
    audioManager().playSound("beep");
}

void useScenarioTable(ScenarioTable replacement) {
    tableSlot() = std::move(replacement);
}

}  // namespace game::story

namespace game {
namespace {

void (*g_worldBounce)(platform::DisplayObject&) = nullptr;

// The dialogue player's own pop: from 0.9 to 1.1 over 100 ms, then back to 1.
constexpr double kPopFrom = 0.9, kPopPeak = 1.1, kPopMs = 100;

}  // namespace

void setWorldBounceButtons(void (*worldBounce)(platform::DisplayObject&)) {
    g_worldBounce = worldBounce;
}

void bounceButtons(platform::DisplayObject& obj) {
    if (appState().worldBounceInForce && g_worldBounce) {
        g_worldBounce(obj);
        return;
    }
    obj.xScale = obj.yScale = kPopFrom;
    platform::Tween t;
    t.xScale = t.yScale = kPopPeak;
    t.time = kPopMs;
    t.onComplete = [ref = obj.weak_from_this()] {
        auto o = ref.lock();
        if (platform::alive(o)) o->xScale = o->yScale = 1;
    };
    platform::transitions().to(obj, std::move(t));
}

}  // namespace game
