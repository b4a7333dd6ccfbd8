#pragma once
#include <SDL.h>

#include <span>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"
#include "platform/render/shape_mesh.hpp"
#include "platform/render/texture_cache.hpp"

namespace platform::render {

// Draws a display tree onto the renderer's current target: children in order, hidden subtrees
// skipped, transforms composed and alpha multiplied down the tree.
class FrameDrawer {
  public:
    // `mesh` is the shapes' scratch space, kept from frame to frame by the caller.
    FrameDrawer(SDL_Renderer* renderer, TextureCache& textures, ShapeMesh& mesh)
        : renderer_(renderer), textures_(textures), mesh_(mesh) {}

    // `view` maps content coordinates to target pixels; the target is `width` by `height`.
    void draw(const DisplayObject& root, const Affine& view, int width, int height);

  private:
    void visit(const DisplayObject& o, const Affine& parent, double alpha);
    void drawImage(const Image& o, const Affine& t, double alpha);
    void drawSprite(const Sprite& o, const Affine& t, double alpha);
    void drawText(const Text& o, const Affine& t, double alpha);
    void drawRect(const DisplayObject& o, double radius, const Affine& t, double alpha);
    void drawCircle(const Circle& o, const Affine& t, double alpha);
    void drawLine(const Line& o, const Affine& t, double alpha);
    // A texture (or part of it) over a local rectangle, tinted and flashed as the object says.
    // An `upright` texture (a placeholder, whose label must stay readable) is never mirrored.
    void drawQuad(CachedTexture& e, const SDL_Rect* src, double left, double top, double w,
                  double h, const Affine& t, const DisplayObject& o, double alpha,
                  bool upright = false);
    // An axis-aligned box snapped to whole pixels: filled at once when opaque, else meshed.
    void fillPixelBox(std::span<const Point> box, const Affine& t, SDL_Color c);
    bool offTarget(const Affine& t, const Bounds& local) const;
    void submitMesh();

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    int width_ = 0, height_ = 0;
    ShapeMesh& mesh_;
};

}  // namespace platform::render
