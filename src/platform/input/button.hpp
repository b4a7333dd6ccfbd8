#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace platform {

enum class ButtonPhase { Began, Moved, Ended, Cancelled };
const char* buttonPhaseName(ButtonPhase p);

class Button;
struct ButtonEvent {
    ButtonPhase phase = ButtonPhase::Began;
    Button* target = nullptr;
    double x = 0, y = 0;
    bool synthetic = false;  // sent by the keyboard, not by a touch
};
using ButtonHandler = std::function<void(const ButtonEvent&)>;

struct ButtonOptions {
    std::string defaultFile, overFile;  // normal and pressed images
    double width = 0, height = 0;
    double x = 0, y = 0;
    std::string label;
    std::string font = "LCD_Solid.ttf";
    double fontSize = 8;
    Color labelColorDefault{1, 1, 1, 1}, labelColorOver{0.8f, 0.8f, 0.8f, 1};
    TextAlign labelAlign = TextAlign::Center;
    double labelXOffset = 0, labelYOffset = 0;
    ButtonHandler onEvent;
};

// A push-button: the normal image, swapped for the pressed one while held. Its handler gets
// "began", then "ended" when the touch is released over it or "cancelled" when the touch leaves
// it. A disabled button ignores touches. Positioned by its centre.
class Button : public Group {
  public:
    explicit Button(ButtonOptions o);

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setLabel(const std::string& text);
    std::string getLabel() const;
    void setHandler(ButtonHandler h) { opt_.onEvent = std::move(h); }
    bool isPressed() const { return pressed_; }
    // Sends a phase to the handler as the keyboard does (no hit test, no focus).
    void sendPhase(ButtonPhase phase);
    const ButtonOptions& options() const { return opt_; }
    Bounds localBounds() const override;

    // Called once the button is in the tree (the factory does it).
    void build();

  private:
    bool onTouch(const TouchEvent& e);
    void setPressedLook(bool pressed);
    void makeLabel(const std::string& text);
    // The stand-in of a missing button image keeps its own label clear of the caption.
    void keepStandInsClearOfLabel();
    ButtonOptions opt_;
    bool enabled_ = true, pressed_ = false, built_ = false;
    std::weak_ptr<Image> normal_, over_;
    std::weak_ptr<Text> label_;
};

template <class T = Button>
std::shared_ptr<T> newButton(Group& parent, ButtonOptions o) {
    auto b = std::make_shared<T>(std::move(o));
    parent.insert(b);
    b->build();
    return b;
}

}  // namespace platform
