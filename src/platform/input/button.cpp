/*
 * Turns touches on a group of images and a caption into press phases for one handler. A touch that
 * begins on the button takes the focus, so its later phases come back here until it ends, is
 * cancelled or slides off. Phases sent by code take a separate entry that changes the same pressed
 * look but leaves the focus alone. The images and the caption are held weakly, so each use first
 * checks that they still exist.
 */
#include "platform/input/button.hpp"

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace platform {

const char* buttonPhaseName(ButtonPhase p) {
    switch (p) {
        case ButtonPhase::Began:
            return "began";
        case ButtonPhase::Moved:
            return "moved";
        case ButtonPhase::Ended:
            return "ended";
        case ButtonPhase::Cancelled:
            return "cancelled";
    }
    // Reached only by a value outside the enum.
    return "?";
}

Button::Button(ButtonOptions o) : opt_(std::move(o)) {
    x = opt_.x;
    y = opt_.y;
    width = opt_.width;
    height = opt_.height;
}

void Button::build() {
    // A second call would add the images and the touch listener again.
    if (built_) return;
    built_ = true;
    if (!opt_.defaultFile.empty()) {
        normal_ = newImageRect(*this, opt_.defaultFile, opt_.width, opt_.height);
    }
    if (!opt_.overFile.empty()) {
        auto over = newImageRect(*this, opt_.overFile, opt_.width, opt_.height);
        over->isVisible = false;
        over_ = over;
    }
    if (!opt_.label.empty()) makeLabel(opt_.label);
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

// The box comes from the button's own size, not from its children, so a long caption does not
// widen it. A 40x20 button spans -20 to 20 and -10 to 10.
Bounds Button::localBounds() const {
    Bounds b;
    b.add(-width / 2, -height / 2);
    b.add(width / 2, height / 2);
    return b;
}

// Changes the live caption if there is one, else makes a new one. Only the second path writes
// opt_.label, so read the current text through getLabel.
void Button::setLabel(const std::string& text) {
    if (auto l = label_.lock()) {
        l->setText(text);
        keepStandInsClearOfLabel();
        return;
    }
    opt_.label = text;
    makeLabel(text);
}

void Button::keepStandInsClearOfLabel() {
    auto label = label_.lock();
    for (const auto& ref : {normal_, over_}) {
        auto img = ref.lock();
        if (!img) continue;
        // Left empty when there is no caption, which also clears an area set for an earlier one.
        Bounds clear;
        if (label && !label->text().empty()) {
            // From the button's own units to the image's, measured from its top-left corner.
            const Bounds b = label->localBounds();
            // For a centred image 40 wide, dx is 20, so a caption from -12 to 12 covers 8 to 32 in
            // the image.
            const double dx = label->x - img->x + img->anchorX * img->width;
            const double dy = label->y - img->y + img->anchorY * img->height;
            clear.add(b.xMin + dx, b.yMin + dy);
            clear.add(b.xMax + dx, b.yMax + dy);
        }
        img->placeholderLook.keepClear = clear;
    }
}

void Button::makeLabel(const std::string& text) {
    TextOptions t;
    t.text = text;
    t.font = opt_.font;
    t.fontSize = opt_.fontSize;
    t.align = opt_.labelAlign;
    auto label = newText(*this, t);
    label->x = opt_.labelXOffset;
    label->y = opt_.labelYOffset;
    // A caption made while the button is held must start in the pressed colour, as setPressedLook
    // has already run.
    label->fill = pressed_ ? opt_.labelColorOver : opt_.labelColorDefault;
    label_ = label;
    keepStandInsClearOfLabel();
}

std::string Button::getLabel() const {
    if (auto l = label_.lock()) return l->text();
    return opt_.label;
}

void Button::setPressedLook(bool pressed) {
    pressed_ = pressed;
    auto n = normal_.lock();
    auto o = over_.lock();
    // The images swap only as a pair; with just one, it stays visible and the caption's colour
    // alone shows the press.
    if (n && o) {
        n->isVisible = !pressed;
        o->isVisible = pressed;
    }
    if (auto l = label_.lock()) l->fill = pressed ? opt_.labelColorOver : opt_.labelColorDefault;
}

void Button::sendPhase(ButtonPhase phase) {
    // The look changes before the handler runs and also when there is no handler. The event
    // carries the button's own position, as there is no touch point.
    if (phase == ButtonPhase::Began) setPressedLook(true);
    if (phase == ButtonPhase::Ended || phase == ButtonPhase::Cancelled) setPressedLook(false);
    if (opt_.onEvent) {
        auto handler = opt_.onEvent;  // the handler may replace itself or remove the button
        // Keeps the button alive until the call returns, even if the handler drops the last other
        // reference.
        auto keep = shared_from_this();
        ButtonEvent ev{phase, this, x, y, true};
        handler(ev);
    }
}

bool Button::onTouch(const TouchEvent& e) {
    // Returning false lets the touch go on to the objects below.
    if (!enabled_) return false;
    auto keep = shared_from_this();
    auto handler = opt_.onEvent;
    auto send = [&](ButtonPhase p) {
        if (handler) handler(ButtonEvent{p, this, e.x, e.y, false});
    };
    Input& in = Engine::current().input();
    switch (e.phase) {
        case TouchPhase::Began:
            // Without the focus, a finger sliding off would send its moves to other objects and
            // the button would never learn that it left.
            in.setFocus(this, e.id);
            setPressedLook(true);
            send(ButtonPhase::Began);
            return true;
        case TouchPhase::Moved:
            // After sliding off, the touch has lost its press. Moving back over the button is
            // swallowed and does not press it again.
            if (!pressed_) return true;
            if (!contentBounds().contains(e.x, e.y)) {
                // Look and focus are reset before the handler runs, so a handler that gives this
                // touch's focus to another object is not undone.
                setPressedLook(false);
                in.setFocus(nullptr, e.id);
                send(ButtonPhase::Cancelled);
            } else {
                send(ButtonPhase::Moved);
            }
            return true;
        case TouchPhase::Ended: {
            // Saved first, because setPressedLook clears pressed_.
            bool wasPressed = pressed_;
            setPressedLook(false);
            in.setFocus(nullptr, e.id);
            if (wasPressed) {
                // A touch can be released outside with no move reported before it, so the point is
                // tested again here.
                send(contentBounds().contains(e.x, e.y) ? ButtonPhase::Ended
                                                        : ButtonPhase::Cancelled);
            }
            return true;
        }
        case TouchPhase::Cancelled:
            if (pressed_) {
                setPressedLook(false);
                in.setFocus(nullptr, e.id);
                send(ButtonPhase::Cancelled);
            }
            return true;
    }
    return true;
}

}  // namespace platform
