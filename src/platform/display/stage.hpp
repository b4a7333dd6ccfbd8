#pragma once
#include <memory>

#include "platform/display/group.hpp"

namespace platform {

// How the fixed content area maps onto a window of any size.
struct Letterbox {
    double scale = 1;                 // window pixels per content unit
    double originX = 0, originY = 0;  // content coordinates of the window's top-left corner
    double visibleWidth = 0, visibleHeight = 0;  // content units the window shows
    int windowWidth = 0, windowHeight = 0;
};

// Scales by the largest factor at which the whole content fits: a whole number when the window
// is at least as large as the content, a fraction below that. The rest of the window shows the
// area around the content, centred.
Letterbox computeLetterbox(int windowW, int windowH, double contentW, double contentH);

// The root of the display tree: the scenes' views, then one overlay above every scene that lives
// for the whole run (the dialogue layer).
class Stage {
  public:
    Stage(double contentW, double contentH);
    Group& root() { return *root_; }
    Group& sceneLayer() { return *scenes_; }
    Group& overlay() { return *overlay_; }
    // An app-lifetime owner for timers and listeners that belong to no scene.
    Group& appOwner() { return *appOwner_; }

    double contentWidth() const { return contentW_; }
    double contentHeight() const { return contentH_; }
    double centerX() const { return contentW_ / 2; }
    double centerY() const { return contentH_ / 2; }
    const Letterbox& letterbox() const { return box_; }
    void setWindowSize(int w, int h);
    // screenLeft/Top/Right/Bottom of the visible area, in content units.
    double screenLeft() const { return box_.originX; }
    double screenTop() const { return box_.originY; }
    double screenRight() const { return box_.originX + box_.visibleWidth; }
    double screenBottom() const { return box_.originY + box_.visibleHeight; }

  private:
    double contentW_, contentH_;
    Letterbox box_;
    std::shared_ptr<Group> root_, scenes_, overlay_, appOwner_;
};

}  // namespace platform
