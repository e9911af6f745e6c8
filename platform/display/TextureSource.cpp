#include "platform/display/TextureSource.h"

#include "platform/core/Background.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>

namespace plat {

namespace {
bool hasPngSignature(const std::string& path) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::ifstream in(path, std::ios::binary);
    std::array<char, 8> head{};
    if (!in.read(head.data(), head.size())) return false;
    return std::memcmp(head.data(), kSignature.data(), kSignature.size()) == 0;
}

// What identifies the file's content cheaply: a download replaces a file by renaming a new one
// over it, which changes both.
struct FileStamp {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const std::string& path) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    return FileStamp{written, size};
}

struct Decoded {
    FileStamp stamp;
    std::shared_ptr<TextureSource> source;
};

// The files a prefetch was asked for and not taken yet, each ready as soon as it alone is decoded,
// and the thread decoding them one after another.
struct PngPrefetch {
    std::mutex mutex;
    std::map<std::string, std::shared_future<std::optional<Decoded>>> asked;
    std::future<void> decoding;
};

PngPrefetch& pngPrefetch() {
    static PngPrefetch state;
    return state;
}

std::string keyOf(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

std::shared_ptr<TextureSource> takePrefetched(const std::string& path) {
    PngPrefetch& state = pngPrefetch();
    std::shared_future<std::optional<Decoded>> ready;
    {
        std::lock_guard lock(state.mutex);
        auto node = state.asked.extract(keyOf(path));
        if (node.empty()) return nullptr;
        ready = std::move(node.mapped());
        // Where the decoding waits to be taken (a page has one thread), it runs now.
        if (state.decoding.valid() && state.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::deferred)
            state.decoding.wait();
    }
    const std::optional<Decoded>& decoded = ready.get();
    if (!decoded || stampOf(path) != decoded->stamp) return nullptr;
    return decoded->source;
}

}  // namespace

void TextureSource::prefetchPngFiles(std::vector<std::string> paths) {
    PngPrefetch& state = pngPrefetch();
    std::lock_guard lock(state.mutex);
    if (state.decoding.valid()) state.decoding.wait();
    std::vector<std::pair<std::string, std::promise<std::optional<Decoded>>>> work;
    for (const std::string& path : paths) {
        std::string key = keyOf(path);
        if (state.asked.contains(key)) continue;
        std::promise<std::optional<Decoded>> promise;
        state.asked[key] = promise.get_future().share();
        work.emplace_back(std::move(key), std::move(promise));
    }
    // SDL detects the processor's features and the picture loader readies its decoder on first
    // use, neither safely from two threads at once: both are done here before the thread starts.
    SDL_HasSSE2();
    IMG_Init(IMG_INIT_PNG);
    state.decoding = std::async(backgroundLaunch(), [work = std::move(work)]() mutable {
        for (auto& [path, promise] : work) {
            const auto stamp = stampOf(path);
            auto source = stamp ? decodePngFile(path) : Result<std::shared_ptr<TextureSource>>(Error{path});
            if (source && stampOf(path) == stamp) promise.set_value(Decoded{*stamp, *source});
            else promise.set_value(std::nullopt);
        }
        SDL_TLSCleanup();  // the error texts SDL kept for this thread, which is not one of its own
    });
}

Result<std::shared_ptr<TextureSource>> TextureSource::fromSurface(SDL_Surface* surface) {
    if (!surface) return Error{std::string("no pixels: ") + SDL_GetError()};
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted) return Error{std::string("cannot convert pixels: ") + SDL_GetError()};
        surface = converted;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    return std::shared_ptr<TextureSource>(new TextureSource(surface));
}

Result<std::shared_ptr<TextureSource>> TextureSource::fromPngFile(const std::string& path) {
    if (auto prefetched = takePrefetched(path)) return prefetched;
    return decodePngFile(path);
}

Result<std::shared_ptr<TextureSource>> TextureSource::decodePngFile(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return Error{"cannot open " + path + ": " + SDL_GetError()};
    if (!hasPngSignature(path)) {
        SDL_RWclose(file);
        return Error{"not a PNG picture: " + path};
    }
    SDL_Surface* surface = IMG_LoadPNG_RW(file);
    SDL_RWclose(file);
    if (!surface) return Error{"cannot decode " + path + ": " + IMG_GetError()};
    auto source = fromSurface(surface);
    if (!source) return Error{path + ": " + source.error()};
    return source;
}

std::shared_ptr<TextureSource> TextureSource::blank(int pixelWidth, int pixelHeight) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(pixelWidth, 1), std::max(pixelHeight, 1), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_FillRect(surface, nullptr, 0);
    auto source = fromSurface(surface);
    if (!source) throw std::bad_alloc();
    return *source;
}

TextureSource::~TextureSource() {
    releaseUpload();
    SDL_FreeSurface(surface_);
}

int TextureSource::pixelWidth() const { return surface_->w; }
int TextureSource::pixelHeight() const { return surface_->h; }

void TextureSource::releaseUpload() {
    if (gpu_ && !gpuRendererAlive_.expired()) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuRenderer_ = nullptr;
    gpuRendererAlive_.reset();
    uploaded_ = false;
}

bool TextureSource::opaqueWithin(int x, int y, int width, int height) const {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, surface_->w), bottom = std::min(y + height, surface_->h);
    const auto* rows = static_cast<const unsigned char*>(surface_->pixels);
    for (int row = top; row < bottom; ++row) {
        const auto* pixels = reinterpret_cast<const Uint32*>(rows + static_cast<std::ptrdiff_t>(row) * surface_->pitch);
        for (int column = left; column < right; ++column)
            if ((pixels[column] & 0xFF000000u) != 0xFF000000u) return false;
    }
    return true;
}

SDL_Texture* TextureSource::textureFor(SDL_Renderer* renderer, const std::weak_ptr<void>& rendererAlive) {
    bool sameRenderer = gpu_ && gpuRenderer_ == renderer && !gpuRendererAlive_.expired() &&
                        !gpuRendererAlive_.owner_before(rendererAlive) && !rendererAlive.owner_before(gpuRendererAlive_);
    if (!sameRenderer) {
        releaseUpload();
        gpu_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface_->w, surface_->h);
        if (!gpu_) return nullptr;
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        // Pictures are drawn at many scales (asset scales, stage fit, tweens): smooth, not blocky.
        // The software renderer smooths turned pictures at several times the cost, so it stays sharp.
        SDL_RendererInfo info{};
        bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        SDL_SetTextureScaleMode(gpu_, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        gpuRenderer_ = renderer;
        gpuRendererAlive_ = rendererAlive;
    }
    if (!uploaded_) {
        SDL_UpdateTexture(gpu_, nullptr, surface_->pixels, surface_->pitch);
        uploaded_ = true;
    }
    return gpu_;
}

std::shared_ptr<TextureSource> TextureSource::stretched(int x, int y, int width, int height, int widthTo, int heightTo,
                                                        bool fSolid) {
    // Sizes asked for once each (a tween's) would otherwise pile up.
    constexpr std::size_t kKeptMax = 64;
    if (stretchedVersion_ != version_ || stretched_.size() >= kKeptMax) {
        stretched_.clear();
        stretchedVersion_ = version_;
    }
    const auto [kept, fNew] = stretched_.try_emplace({x, y, width, height, widthTo, heightTo, fSolid ? 1 : 0});
    if (fNew || kept->second) return kept->second;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > surface_->w || y + height > surface_->h) {
        stretched_.erase(kept);
        return nullptr;
    }
    auto copy = blank(widthTo, heightTo);
    if (fSolid) {
        // The renderer stretches what it does not blend as this does.
        SDL_Rect from{x, y, width, height}, to{0, 0, widthTo, heightTo};
        if (SDL_BlitScaled(surface_, &from, copy->surface(), &to) != 0) {
            stretched_.erase(kept);
            return nullptr;
        }
        copy->pixelsChanged();
        kept->second = std::move(copy);
        return kept->second;
    }
    // The steps of SDL's own blending blits that stretch, so the copy drawn unstretched shows the
    // very pixels the stretching blit would have: each step a fraction in 16 bits, from half a step.
    const auto stepX = static_cast<std::uint32_t>((width << 16) / widthTo);
    const auto stepY = static_cast<std::uint32_t>((height << 16) / heightTo);
    const SDL_Surface& to = *copy->surface();
    std::uint32_t atY = stepY / 2;
    for (int row = 0; row < heightTo; ++row, atY += stepY) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface_->pixels) +
                                                                  (y + static_cast<int>(atY >> 16)) * surface_->pitch) + x;
        auto* into = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(to.pixels) + row * to.pitch);
        std::uint32_t atX = stepX / 2;
        for (int column = 0; column < widthTo; ++column, atX += stepX) into[column] = from[atX >> 16];
    }
    copy->pixelsChanged();
    kept->second = std::move(copy);
    return kept->second;
}

}  // namespace plat
