/*
 * Builds display objects that need more than a bare constructor call and holds the one
 * process-wide hook that tells an image file's pixel size. Installing a provider changes only
 * later lookups.
 */
#include "platform/display/factory.hpp"

namespace platform {
namespace {
// Created on first call, so a provider can be installed even during static initialisation.
ImageSizeProvider& sizeProvider() {
    static ImageSizeProvider p;
    return p;
}
}  // namespace

void setImageSizeProvider(ImageSizeProvider p) {
    sizeProvider() = std::move(p);
}

std::optional<Point> imageFileSize(const std::string& path) {
    if (!sizeProvider()) return std::nullopt;
    return sizeProvider()(path);
}

std::shared_ptr<Image> newImage(Group& parent, const std::string& path) {
    // Read once at creation: an image made before a provider is installed gets 16 by 16 and isn't
    // resized when one arrives.
    Point size = imageFileSize(path).value_or(Point{16, 16});
    return make<Image>(parent, path, size.x, size.y);
}

std::shared_ptr<ImageSheet> newImageSheet(const std::string& path, const SheetOptions& o) {
    return std::make_shared<ImageSheet>(path, o);
}

std::shared_ptr<RoundedRect> newRoundedRect(Group& parent, double x, double y, double w, double h,
                                            double radius) {
    auto r = make<RoundedRect>(parent, w, h, radius);
    r->x = x;
    r->y = y;
    return r;
}

std::shared_ptr<Circle> newCircle(Group& parent, double x, double y, double radius) {
    auto c = make<Circle>(parent, radius);
    c->x = x;
    c->y = y;
    return c;
}

std::shared_ptr<Line> newLine(Group& parent, double x1, double y1, double x2, double y2) {
    return make<Line>(parent, x1, y1, x2, y2);
}

}  // namespace platform
