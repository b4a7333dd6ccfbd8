#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"

namespace platform {

// Makes an object of type T (a display kind or a game record derived from one) and inserts it
// on top of `parent`.
template <class T, class... Args>
std::shared_ptr<T> make(Group& parent, Args&&... args) {
    auto obj = std::make_shared<T>(std::forward<Args>(args)...);
    parent.insert(obj);
    return obj;
}

template <class T = Group>
std::shared_ptr<T> newGroup(Group& parent) {
    return make<T>(parent);
}

// An image at a display size of w by h, centred on (0, 0) until moved.
template <class T = Image>
std::shared_ptr<T> newImageRect(Group& parent, const std::string& path, double w, double h) {
    return make<T>(parent, path, w, h);
}

// An image at its file's own pixel size (a 16 by 16 placeholder when the file is missing).
std::shared_ptr<Image> newImage(Group& parent, const std::string& path);

std::shared_ptr<ImageSheet> newImageSheet(const std::string& path, const SheetOptions& o);

template <class T = Sprite>
std::shared_ptr<T> newSprite(Group& parent, std::shared_ptr<ImageSheet> sheet,
                             std::vector<SequenceData> sequences) {
    auto s = make<T>(parent, std::move(sheet), std::move(sequences));
    return s;
}

template <class T = Text>
std::shared_ptr<T> newText(Group& parent, const TextOptions& o) {
    return make<T>(parent, o);
}

// Rectangles and circles are centred on (x, y) (anchors 0.5).
template <class T = Rect>
std::shared_ptr<T> newRect(Group& parent, double x, double y, double w, double h) {
    auto r = make<T>(parent, w, h);
    r->x = x;
    r->y = y;
    return r;
}
std::shared_ptr<RoundedRect> newRoundedRect(Group& parent, double x, double y, double w, double h,
                                            double radius);
std::shared_ptr<Circle> newCircle(Group& parent, double x, double y, double radius);
std::shared_ptr<Line> newLine(Group& parent, double x1, double y1, double x2, double y2);

// The pixel size of an image file, when the renderer can tell (installed by the renderer).
using ImageSizeProvider = std::function<std::optional<Point>(const std::string& path)>;
void setImageSizeProvider(ImageSizeProvider p);
std::optional<Point> imageFileSize(const std::string& path);

}  // namespace platform
