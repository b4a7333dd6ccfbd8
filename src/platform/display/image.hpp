#pragma once
#include <string>

#include "platform/display/display_object.hpp"

namespace platform {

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

  private:
    std::string path_;
};

}  // namespace platform
