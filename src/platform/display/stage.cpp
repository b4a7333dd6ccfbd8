/*
 * Works out how a fixed content area sits in a window of any size and builds the display tree's
 * fixed top groups. The letterbox is recomputed in full from the content size on each window
 * change, so nothing carries over from the previous size.
 */
#include "platform/display/stage.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox computeLetterbox(int windowW, int windowH, double contentW, double contentH) {
    Letterbox b;
    // A minimised window may report 0; at least 1 pixel keeps the scale above zero for the
    // divisions below.
    b.windowWidth = std::max(1, windowW);
    b.windowHeight = std::max(1, windowH);
    double fit = std::min(b.windowWidth / contentW, b.windowHeight / contentH);
    // With 320x240 content, a 1000x700 window fits 2.91 times, so the scale is 2, 500x350 units
    // are visible and the origin is (-90, -55).
    b.scale = fit >= 1 ? std::floor(fit) : fit;
    b.visibleWidth = b.windowWidth / b.scale;
    b.visibleHeight = b.windowHeight / b.scale;
    b.originX = -(b.visibleWidth - contentW) / 2;
    b.originY = -(b.visibleHeight - contentH) / 2;
    return b;
}

Stage::Stage(double contentW, double contentH)
    : contentW_(contentW),
      contentH_(contentH),
      root_(std::make_shared<Group>()),
      scenes_(std::make_shared<Group>()),
      overlay_(std::make_shared<Group>()),
      appOwner_(std::make_shared<Group>()) {
    root_->debugName = "stage";
    scenes_->debugName = "scenes";
    overlay_->debugName = "overlay";
    appOwner_->debugName = "app";
    appOwner_->isVisible = false;
    root_->insert(scenes_);
    // Inserted after the scenes: Input walks children from last to first, so the overlay is
    // offered a touch before them.
    root_->insert(overlay_);
    root_->insert(appOwner_);
    setWindowSize(static_cast<int>(contentW * 3), static_cast<int>(contentH * 3));
}

void Stage::setWindowSize(int w, int h) {
    box_ = computeLetterbox(w, h, contentW_, contentH_);
}

}  // namespace platform
