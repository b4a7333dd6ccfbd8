#pragma once
#include <string>

#include "platform/display/display_object.hpp"

namespace platform {

// How the stand-in for a missing image file is drawn; nothing changes while the file is there.
struct PlaceholderLook {
    // A panel or card that must hide what lies beneath it gets an opaque box rather than the
    // usual see-through one.
    bool opaque = false;
    // Where something else is drawn over the image (a button's caption), in the image's units
    // from its top-left corner: the stand-in's own label keeps clear of it. Empty: nowhere.
    Bounds keepClear;
};

// An image file drawn at a given display size; the file's own pixel size does not matter.
// A missing file draws a marked placeholder of the same size.
class Image : public DisplayObject {
  public:
    Image(std::string path, double w, double h)
        : DisplayObject(ObjectKind::Image), path_(std::move(path)) {
        width = w;
        height = h;
    }
    const std::string& path() const { return path_; }

    PlaceholderLook placeholderLook;

  private:
    std::string path_;
};

}  // namespace platform
