#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace plat {

// The pixels behind one or more textures, owned exactly once.
// Pixels stay in memory (ARGB8888) and are uploaded to a renderer the first time they are drawn
// there, so textures can be loaded and measured without any renderer, and the same texture draws
// in a window and headless. The upload is freed with the source, unless its renderer went first
// (SDL frees a renderer's textures with it).
class TextureSource {
public:
    // Takes ownership of `surface`, converting it to ARGB8888 when needed. Null yields an error.
    static Result<std::shared_ptr<TextureSource>> fromSurface(SDL_Surface* surface);
    // Reads a PNG file; anything else (missing, truncated, another format) is an error.
    static Result<std::shared_ptr<TextureSource>> fromPngFile(const std::string& path);
    // Decodes these PNG files on a thread of their own while the caller goes on; fromPngFile then
    // takes each one's pixels from there (once) instead of decoding it again, unless the file was
    // replaced in between. A file that cannot be decoded is left to fromPngFile to report.
    static void prefetchPngFiles(std::vector<std::string> paths);
    static std::shared_ptr<TextureSource> blank(int pixelWidth, int pixelHeight);

    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    int pixelWidth() const;
    int pixelHeight() const;
    // CPU pixels for drawing into; call pixelsChanged() afterwards so the next draw uploads them.
    SDL_Surface* surface() const { return surface_; }
    void pixelsChanged() {
        uploaded_ = false;
        ++version_;
    }
    // Counts the changes of the pixels, so what is worked out from them can tell when to look again.
    unsigned version() const { return version_; }
    // No pixel of the area (in pixels, clipped to the picture) lets anything show through.
    bool opaqueWithin(int x, int y, int width, int height) const;

    // The renderer's copy, uploaded on demand. `rendererAlive` expires when the renderer is destroyed.
    SDL_Texture* textureFor(SDL_Renderer* renderer, const std::weak_ptr<void>& rendererAlive);

    // The pixels of a region (in pixels) stretched to another size, the nearest pixel each as the
    // software renderer picks it for a picture it blends, or for one drawn solid, for that
    // renderer, which blends a picture it stretches at a third of the speed of one it does not.
    // Made the second time the same region is asked for at the same size, so a picture a tween
    // grows frame by frame is never copied; kept until the pixels change. Null until then.
    std::shared_ptr<TextureSource> stretched(int x, int y, int width, int height, int widthTo, int heightTo,
                                             bool fSolid);

private:
    static Result<std::shared_ptr<TextureSource>> decodePngFile(const std::string& path);
    explicit TextureSource(SDL_Surface* surface) : surface_(surface) {}
    void releaseUpload();

    SDL_Surface* surface_;
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* gpuRenderer_ = nullptr;
    std::weak_ptr<void> gpuRendererAlive_;
    bool uploaded_ = false;
    unsigned version_ = 0;
    // The stretched copies by region, size and pick, null for one asked for once; of this version.
    std::map<std::array<int, 7>, std::shared_ptr<TextureSource>> stretched_;
    unsigned stretchedVersion_ = 0;
};

}  // namespace plat
