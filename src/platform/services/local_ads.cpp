/*
 * Simulates an advertising provider with timers and a card drawn on the stage's overlay. Each type
 * goes from None through Loading to Loaded by load, and back to None by show, which opens the
 * card. A tap or a timer then closes the card and the listener hears of it. All of this lives in
 * one State, owned by the service; timers and tap handlers reach it weakly, so they do nothing
 * once the service is gone.
 */
#include "platform/services/local_ads.hpp"

#include <map>
#include <set>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"

namespace platform {

struct LocalAds::State {
    enum class Status { None, Loading, Loaded };
    bool started = false;
    std::shared_ptr<AdListener> listener = std::make_shared<AdListener>();
    std::set<std::string> types;
    std::map<std::string, Status> status;
    // The card on screen, if any, with the engine it is shown in and its timer there.
    bool showing = false;
    std::string showingType;
    std::weak_ptr<Group> card;
    std::weak_ptr<Text> countdown;
    Engine* engine = nullptr;
    TimerHandle timer;
    int secondsLeft = 0;

    void emit(const AdEvent& e) const {
        auto l = listener;  // the listener may start a new service call
        if (*l) (*l)(e);
    }
    // Posted rather than emitted, so the caller of load or show has returned before its listener
    // hears of the failure.
    void fail(const std::string& type, const std::string& why) const {
        postAdEvent(listener, {.phase = "failed", .type = type, .response = why, .isError = true});
    }
    // Guards load and show. Before start there is no listener to tell, so that case is only
    // logged; a type not named at start gets a "failed" event.
    bool usable(const std::string& type, const char* call) const {
        if (!started) {
            logOnce("ads-before-start", std::string("Advertising: ") + call + " before start");
            return false;
        }
        if (!types.count(type)) {
            fail(type, "unknown advert type");
            return false;
        }
        return true;
    }
    // Takes the card off the screen; true when one was showing.
    bool closeCard() {
        if (!showing) return false;
        // Cleared first, so closing happens once: when a tap and the timer both try, the second
        // gets false and sends no second "closed".
        showing = false;
        // The engine may have been replaced since the card opened. Its pointer is compared with
        // the current one before use; if they differ, card and timer are left alone and only
        // forgotten here.
        if (engine && Engine::hasCurrent() && &Engine::current() == engine) {
            engine->timers().cancel(timer);
            if (auto c = card.lock()) c->removeSelf();
        }
        timer = {};
        engine = nullptr;
        return true;
    }
};

namespace {
using State = LocalAds::State;

void closeInterstitial(const std::weak_ptr<State>& weak) {
    auto s = weak.lock();
    if (!s || !s->closeCard()) return;
    s->emit({.phase = "closed", .type = kInterstitial});
}

// Runs once a second. From 5, the first four ticks show 4, 3, 2 and 1; the fifth reaches 0 and
// ends the advert.
void countDown(const std::weak_ptr<State>& weak) {
    auto s = weak.lock();
    if (!s || !s->showing) return;
    if (--s->secondsLeft > 0) {
        if (auto t = s->countdown.lock()) t->setText("Reward in " + std::to_string(s->secondsLeft));
        return;
    }
    // The card goes before the events, so a listener that calls show from one of them is not
    // refused because of this card.
    s->closeCard();
    s->emit({.phase = "playbackEnded", .type = kRewardedVideo});
    s->emit({.phase = "closed", .type = kRewardedVideo});
}

std::shared_ptr<Text> addLine(Group& card, const std::string& text, double x, double y,
                              double size) {
    auto t =
        newText(card, {.text = text, .x = x, .y = y, .fontSize = size, .align = TextAlign::Center});
    t->setFillColor(1, 1, 1);
    return t;
}

// Covers the whole visible window, above every scene, and takes every touch and tap.
void openCard(const std::shared_ptr<State>& s, const std::string& type) {
    Engine& e = Engine::current();
    Stage& st = e.stage();
    auto card = newGroup(st.overlay());
    card->debugName = LocalAds::kCardName;
    double cx = (st.screenLeft() + st.screenRight()) / 2;
    double cy = (st.screenTop() + st.screenBottom()) / 2;
    auto back = newRect(*card, cx, cy, st.screenRight() - st.screenLeft(),
                        st.screenBottom() - st.screenTop());
    back->setFillColor(0.08f, 0.08f, 0.12f);
    back->addTouchListener([](const TouchEvent&) { return true; });
    addLine(*card, "Advertisement", cx, cy - 12, 16);

    // A strong pointer in the handlers would keep the state alive after the service is destroyed,
    // for as long as the timer or card lasts.
    std::weak_ptr<State> weak = s;
    s->showing = true;
    s->showingType = type;
    s->card = card;
    s->engine = &e;
    if (type == kInterstitial) {
        addLine(*card, "Tap to close", cx, cy + 20, 8);
        back->addTapListener([weak](const TapEvent&) {
            closeInterstitial(weak);
            return true;
        });
        s->timer = e.timers().performWithDelay(st.appOwner(), LocalAds::kInterstitialMs,
                                               [weak] { closeInterstitial(weak); });
    } else {
        s->secondsLeft = LocalAds::kRewardedSeconds;
        s->countdown =
            addLine(*card, "Reward in " + std::to_string(s->secondsLeft), cx, cy + 20, 8);
        // Swallows the tap without closing: a rewarded card ends only by its countdown, never
        // early with a reward.
        back->addTapListener([](const TapEvent&) { return true; });
        // The repeat count equals the starting seconds, so the last tick is the one that brings
        // secondsLeft to 0. Change both together.
        s->timer = e.timers().performWithDelay(
            st.appOwner(), 1000, [weak] { countDown(weak); }, LocalAds::kRewardedSeconds);
    }
}
}  // namespace

LocalAds::LocalAds() : state_(std::make_shared<State>()) {}

LocalAds::~LocalAds() {
    // Removes a card still on screen without sending "closed".
    state_->closeCard();
}

void LocalAds::start(const AdStartOptions& options) {
    if (state_->started) {
        log("Advertising: already started");
        return;
    }
    state_->started = true;
    *state_->listener = options.listener;
    // Fixes which types load and show accept; others are refused by usable.
    state_->types = {options.adTypes.begin(), options.adTypes.end()};
    // The key is a secret of the installation: only whether there is one is worth a line.
    log("Advertising: local adverts (application key ", options.appKey.empty() ? "missing" : "set",
        ", consent ", options.userConsent ? "given" : "not given", ", test mode ",
        options.testMode ? "on" : "off", ")");
    std::weak_ptr<State> weak = state_;
    afterDelay(kInitDelayMs, [weak] {
        if (auto s = weak.lock()) s->emit({.phase = "init", .response = "local adverts ready"});
    });
}

void LocalAds::load(const std::string& type) {
    if (!state_->usable(type, "load")) return;
    // The first use of a type inserts it as None, the enum's zero value. The reference lets the
    // assignment below update the map itself.
    auto& st = state_->status[type];
    if (st != State::Status::None) return;  // already loading or loaded
    st = State::Status::Loading;
    std::weak_ptr<State> weak = state_;
    afterDelay(kLoadDelayMs, [weak, type] {
        auto s = weak.lock();
        if (!s || s->status[type] != State::Status::Loading) return;
        // Set before the event, so a listener may call show directly from "loaded".
        s->status[type] = State::Status::Loaded;
        s->emit({.phase = "loaded", .type = type});
    });
}

bool LocalAds::isLoaded(const std::string& type) const {
    auto it = state_->status.find(type);
    return it != state_->status.end() && it->second == State::Status::Loaded;
}

void LocalAds::show(const std::string& type) {
    if (!state_->usable(type, "show")) return;
    // Tested before the status is touched, so a show refused because of another card does not use
    // up a loaded advert.
    if (state_->showing) {
        state_->fail(type, "an advert is already showing");
        return;
    }
    if (!isLoaded(type)) {
        state_->fail(type, "no advert loaded");
        return;
    }
    // Reset before the card opens, so the next advert of this type can load while this one is
    // showing.
    state_->status[type] = State::Status::None;
    openCard(state_, type);
}

bool LocalAds::isShowing() const {
    return state_->showing;
}

}  // namespace platform
