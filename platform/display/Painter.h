#pragma once
#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

namespace plat {

class DisplayObject;
class Texture;

// Draws transformed quads through one SDL_Renderer (window or software), batching consecutive
// quads of the same picture into one SDL_RenderGeometry call; on the software renderer, unturned
// quads are blitted instead. Display objects call it from render().
//
// Whatever a file or a tween makes of a scale, SDL only ever sees geometry within reach of its
// target (the target grown by its own size on every side): a blit beyond it is drawn as triangles,
// and triangles beyond it are cut to it. What lies within reach is drawn untouched.
class Painter {
public:
    // `renderer` is not owned; `rendererAlive` must expire when the renderer is destroyed.
    Painter(SDL_Renderer* renderer, std::weak_ptr<void> rendererAlive);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // A rectangle (0, 0, width, height) of the object's space, filled with `color`.
    void fillRect(const Matrix& toTarget, double width, double height, Color color, double alpha);
    // The texture's region at its frame offset, its colours multiplied by `tint`.
    void drawTexture(const Matrix& toTarget, const Texture& texture, Color tint, double alpha);
    // Triangles of one picture sent in one call with their own blend mode (particles add light);
    // vertices carry their colour and texture coordinates (0..1 of the whole picture).
    void drawTriangles(const Texture& texture, const std::vector<SDL_Vertex>& vertices, const int* indices,
                       int indexCount, SDL_BlendMode blendMode);
    // Sends what is batched; called before anything else touches the renderer.
    void flush();

    // Whether the rectangle `local`, drawn by `toTarget` at `alpha`, fills all of `area` at full
    // strength: unturned, unmirrored and not blended with what lies under it.
    static bool fillsSolid(const Matrix& toTarget, const Rect& local, double alpha, const Rect& area);
    // Everything drawn before `cover` is hidden by it: containers skip it until the cover is reached.
    void skipUntil(const DisplayObject* cover) { pendingCover_ = cover; }
    const DisplayObject* pendingCover() const { return pendingCover_; }
    void coverReached() { pendingCover_ = nullptr; }

    SDL_Renderer* renderer() const { return renderer_; }
    int drawCalls() const { return drawCalls_; }

private:
    // The software renderer blits unturned rectangles far faster than it fills triangles.
    bool canBlit(const Matrix& m) const { return software_ && m.b == 0.0 && m.c == 0.0 && m.a > 0.0 && m.d > 0.0; }
    // Turned and scaled, but neither skewed nor mirrored.
    bool canBlitTurned(const Matrix& m) const {
        return software_ && std::abs(m.a * m.c + m.b * m.d) < 1e-9 && m.determinant() > 0.0;
    }
    void addQuad(const Matrix& m, Rect local, Rect uv, Color color, double alpha, SDL_Texture* texture);
    bool withinReach(const Rect& r) const {
        return r.left() >= reach_.left() && r.right() <= reach_.right() && r.top() >= reach_.top() &&
               r.bottom() <= reach_.bottom();
    }
    bool withinReach(const SDL_FPoint& p) const { return withinReach(Rect{p.x, p.y, 0, 0}); }
    // SDL_RenderGeometry, with the triangles that leave the reach cut to it.
    void renderGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const int* indices,
                        int indexCount);

    SDL_Renderer* renderer_;
    std::weak_ptr<void> rendererAlive_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Rect reach_;
    // Scratch space for cut triangles, kept between calls so cutting allocates once.
    std::vector<SDL_Vertex> cutPolygon_;
    std::vector<SDL_Vertex> cutVertices_;
    std::vector<int> cutIndices_;
    const DisplayObject* pendingCover_ = nullptr;
    int drawCalls_ = 0;
    bool software_ = false;
};

}  // namespace plat
