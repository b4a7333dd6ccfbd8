#include "game/shell/story.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/portraits/dialogue_box.hpp"
#include "game/portraits/portraits.hpp"
#include "game/shell/content_folder.hpp"
#include "game/shell/dialogue_host.hpp"
#include "game/shell/dialogue_typing.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace game {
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

// Sized to the whole visible screen, letterbox margins included.
void coverScreen(platform::DisplayObject& obj) {
    const platform::Stage& s = platform::stage();
    obj.x = (s.screenLeft() + s.screenRight()) / 2;
    obj.y = (s.screenTop() + s.screenBottom()) / 2;
    obj.width = s.screenRight() - s.screenLeft();
    obj.height = s.screenBottom() - s.screenTop();
}

}  // namespace

// The dialogue layer lives above every scene for the whole run; everything in it is only shown,
// hidden and moved, except the box and text of the line on screen. Its callbacks reach the
// player through the context, which outlives the layer: the app removes the stage's overlay
// before it lets the context go, and a player that goes first takes its layer with it.
struct DialoguePlayer::Impl {
    explicit Impl(GameContext& c) : ctx(c) {}
    ~Impl() {
        if (!platform::Engine::hasCurrent()) return;
        platform::timers().cancel(typingTimer);
        if (auto l = layer.lock()) l->removeSelf();
    }

    GameContext& ctx;
    DialogueHost* host = nullptr;
    std::optional<ScenarioTable> table;  // loaded on first use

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

    const ScenarioTable& scenarios() {
        if (table) return *table;
        // Without a data folder (said at start-up) there is no scenario to play.
        table = ctx.contentFolder
                    ? ScenarioTable::load((*ctx.contentFolder / kScenarioFileName).string())
                    : ScenarioTable{};
        return *table;
    }

    void stopTyping() {
        if (platform::Engine::hasCurrent()) platform::timers().cancel(typingTimer);
        typingTimer = {};
        typing = false;
    }

    void removeLineBox() {
        if (auto t = text.lock()) t->removeSelf();
        if (auto b = box.lock()) b->removeSelf();
        text.reset();
        box.reset();
    }

    // A new dim background at the bottom of the layer, the portraits above it, hidden, and a new
    // tap overlay above them, both in their usual colours.
    void makeCovers(platform::Group& into) {
        if (auto d = dim.lock()) d->removeSelf();
        if (auto o = overlay.lock()) o->removeSelf();

        auto newDim = platform::newRect(into, 0, 0, 1, 1);
        newDim->debugName = "screenBackground2";
        newDim->fill = kDimColour;
        newDim->isVisible = false;
        coverScreen(*newDim);
        newDim->toBack();
        for (const auto& portrait : portraits) {
            if (auto img = portrait.lock()) {
                img->isVisible = false;
                into.insert(img);
            }
        }
        auto newOverlay = platform::newRect(into, 0, 0, 1, 1);
        newOverlay->debugName = "dialogueOverlay";
        newOverlay->fill = kOverlayColour;
        newOverlay->isVisible = false;
        coverScreen(*newOverlay);
        // Nothing under the dialogue receives a touch or a tap while it is up.
        newOverlay->addTouchListener([&c = ctx](const platform::TouchEvent& e) {
            c.story.onNextButtonTap(e);
            return true;
        });
        newOverlay->addTapListener([](const platform::TapEvent&) { return true; });
        dim = newDim;
        overlay = newOverlay;
    }

    // The layer of this run; made anew when the engine it lived in has gone.
    void ensureLayer() {
        if (auto l = layer.lock(); l && !l->isRemoved()) {
            if (!platform::alive(dim) || !platform::alive(overlay)) makeCovers(*l);
            return;
        }
        stopTyping();
        box.reset();
        text.reset();
        dim.reset();
        overlay.reset();
        portraits.clear();
        currentDialogues.clear();
        index = 0;
        typed = 0;
        lineText.clear();
        running = false;

        auto l = platform::newGroup(platform::stage().overlay());
        l->debugName = "dialogueLayer";
        for (const PortraitDef& def : portraitDefinitions()) {
            auto img = newPortrait(*l, def.key);
            if (img) img->isVisible = false;
            portraits.push_back(img);
        }
        layer = l;
        makeCovers(*l);
    }

    void typeNextCharacter() {
        auto t = text.lock();
        if (!platform::alive(t)) return;
        if (typed < lineText.size()) {
            typed = nextCharacterEnd(lineText, typed);
            t->setText(lineText.substr(0, typed));
            return;
        }
        stopTyping();
    }

    // One tick a character and a last one that finds nothing left: a line of n characters is
    // whole after n steps and done typing one step later.
    void startTyping(platform::Text& into, const std::string& words) {
        stopTyping();
        lineText = words;
        typed = 0;
        typing = true;
        int ticks = static_cast<int>(characterCount(words)) + 1;
        typingTimer = platform::timers().performWithDelay(
            into, kTypingStepMs, [&c = ctx] { c.story.impl_->typeNextCharacter(); }, ticks);
    }

    void finishScenario() {
        stopTyping();
        removeLineBox();
        for (const auto& portrait : portraits) {
            if (auto img = portrait.lock()) img->isVisible = false;
        }
        if (auto d = dim.lock()) d->isVisible = false;
        running = false;
        currentDialogues.clear();
        // The touch that ended the scenario is still being delivered: its tap must not reach
        // what lies beneath, so the overlay goes only once this frame's input is through (unless
        // the hand-over has started another scenario meanwhile). A live overlay means a live
        // player.
        platform::engine().defer([&c = ctx, ref = overlay] {
            auto o = ref.lock();
            if (!platform::alive(o) || c.story.isRunning()) return;
            o->isVisible = false;
        });
        if (host) {
            host->dialogueFinished();
        } else {
            ctx.app.gameIsPaused = false;
        }
    }

    void showPortraitOf(const std::string& speaker) {
        const auto defs = portraitDefinitions();
        const platform::Stage& s = platform::stage();
        for (std::size_t i = 0; i < defs.size() && i < portraits.size(); ++i) {
            auto img = portraits[i].lock();
            if (!img) continue;
            img->isVisible = defs[i].key == speaker;
            if (!img->isVisible) continue;
            img->x = defs[i].xFraction * s.contentWidth();
            img->y = s.centerY() + defs[i].yOffset;
            bounceButtons(ctx, *img);
        }
    }

    void showDialogueLine() {
        auto l = layer.lock();
        if (!platform::alive(l)) return;
        if (index >= currentDialogues.size()) {
            finishScenario();
            return;
        }
        const ScenarioLine line = currentDialogues[index];
        showPortraitOf(line.speaker);

        removeLineBox();
        const platform::Stage& s = platform::stage();
        auto newBox = platform::newImageRect(*l, std::string(DialogueBox::image),
                                             DialogueBox::width, DialogueBox::height);
        newBox->debugName = "dialogueBox";
        newBox->alpha = DialogueBox::alpha;
        newBox->x = s.centerX();
        newBox->y = s.centerY() + DialogueBox::belowCentre;

        platform::TextOptions o;
        o.font = std::string(DialogueBox::font);
        o.fontSize = DialogueBox::fontSize;
        o.align = platform::TextAlign::Left;
        o.width = DialogueBox::wrapWidth;
        auto newText = platform::newText(*l, o);
        newText->debugName = "dialogueText";
        newText->anchorY = 0;  // the first line stays put while more lines are typed below it
        newText->x = newBox->x;
        newText->y = newBox->y - DialogueBox::height / 2 + kTextTopInset;
        box = newBox;
        text = newText;
        startTyping(*newText, line.text);
    }
};

DialoguePlayer::DialoguePlayer(GameContext& ctx) : impl_(std::make_unique<Impl>(ctx)) {}
DialoguePlayer::~DialoguePlayer() = default;

void DialoguePlayer::init() {
    Impl& p = *impl_;
    p.ensureLayer();
    auto layer = p.layer.lock();
    // A new world visit starts with nothing on screen; a scenario still up is dropped, and with
    // it its hand-over.
    p.stopTyping();
    p.removeLineBox();
    p.running = false;
    p.currentDialogues.clear();
    p.makeCovers(*layer);
}

void DialoguePlayer::startScenario(const std::string& name) {
    Impl& p = *impl_;
    const std::vector<ScenarioLine>* lines = p.scenarios().find(name);
    if (!lines || lines->empty()) {
        platform::log("startScenario: no scenario \"", name, "\" to play; nothing shown");
        return;
    }
    p.ensureLayer();
    p.stopTyping();
    p.currentDialogues = *lines;
    p.index = 0;
    p.running = true;

    auto dim = p.dim.lock();
    auto overlay = p.overlay.lock();
    for (platform::Rect* cover : {dim.get(), overlay.get()}) {
        coverScreen(*cover);
        cover->isVisible = true;
    }
    if (p.host && p.host->heroHasFallen()) {
        dim->fill = kDimColourAfterDeath;
        overlay->fill = kOverlayColourAfterDeath;
    }
    p.showDialogueLine();
    if (p.host) {
        p.host->pauseForDialogue();
    } else {
        p.ctx.app.gameIsPaused = true;
    }
}

bool DialoguePlayer::isRunning() const {
    return impl_->running && platform::alive(impl_->layer);
}

void DialoguePlayer::onNextButtonTap(const platform::TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Ended || e.x < platform::stage().centerX()) return;
    if (!isRunning()) return;
    Impl& p = *impl_;
    if (p.typing) {
        p.stopTyping();
        p.typed = p.lineText.size();
        if (auto t = p.text.lock()) t->setText(p.lineText);
        return;
    }
    ++p.index;
    p.showDialogueLine();
    p.ctx.sounds.playSound("beep");
}

void DialoguePlayer::useScenarioTable(ScenarioTable replacement) {
    impl_->table = std::move(replacement);
}

const ScenarioTable& DialoguePlayer::table() {
    return impl_->scenarios();
}

void DialoguePlayer::setHost(DialogueHost* host) {
    impl_->host = host;
}

DialogueHost* DialoguePlayer::host() const {
    return impl_->host;
}

namespace {

// The dialogue player's own pop: from 0.9 to 1.1 over 100 ms, then back to 1.
constexpr double kPopFrom = 0.9, kPopPeak = 1.1, kPopMs = 100;

}  // namespace

void bounceButtons(GameContext& ctx, platform::DisplayObject& obj) {
    if (ctx.app.worldBounceInForce && ctx.worldBounce) {
        ctx.worldBounce(obj);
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
