#include "platform/display/FontRegistry.h"

#include <SDL_cpuinfo.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <future>
#include <mutex>
#include <optional>

#include "platform/core/Background.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/TtfFont.h"

namespace plat {

namespace {

using Loaded = std::map<std::string, Result<std::unique_ptr<BitmapFont>>>;

// The fonts a prefetch is reading, then those it read that nobody registered yet.
struct Prefetch {
    std::mutex mutex;
    std::future<Loaded> reading;
    Loaded read;
};

Prefetch& prefetch() {
    static Prefetch state;
    return state;
}

std::optional<Result<std::unique_ptr<BitmapFont>>> takePrefetched(const std::string& xmlPath) {
    Prefetch& state = prefetch();
    std::lock_guard lock(state.mutex);
    if (state.reading.valid()) state.read.merge(state.reading.get());
    auto node = state.read.extract(xmlPath);
    if (node.empty()) return std::nullopt;
    return std::move(node.mapped());
}

}  // namespace

void FontRegistry::prefetchBitmapFonts(std::vector<std::string> xmlPaths) {
    Prefetch& state = prefetch();
    std::lock_guard lock(state.mutex);
    if (state.reading.valid()) state.read.merge(state.reading.get());
    // SDL detects the processor's features on first use, and two threads detecting at once may
    // leave it believing for the rest of the run that there is no SSE2, where on x86-64 its audio
    // then has no sample converters and every sound fails to load. The reader decodes pictures
    // while this thread opens the window, so the detection is done here before it starts.
    SDL_HasSSE2();
    state.reading = std::async(backgroundLaunch(), [paths = std::move(xmlPaths)] {
        Loaded loaded;
        for (const std::string& path : paths) loaded.emplace(path, BitmapFont::load(path));
        SDL_TLSCleanup();  // the error texts SDL kept for this thread, which is not one of its own
        return loaded;
    });
}

FontRegistry::FontRegistry() : ttfReady_(TTF_Init() == 0) {
    std::string fallback = systemFontPath("DejaVuSans.ttf");
    if (!fallback.empty()) registerTtf("DejaVuSans", fallback);
}

FontRegistry::~FontRegistry() {
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

Result<void> FontRegistry::registerTtf(const std::string& name, const std::string& path) {
    if (!ttfReady_) return Error{std::string("outline fonts are unavailable: ") + TTF_GetError()};
    auto font = TtfFont::open(path);
    if (!font) return Error{font.error()};
    registerFont(name, std::move(*font));
    return {};
}

Result<void> FontRegistry::registerBitmapFont(const std::string& name, const std::string& xmlPath) {
    auto prefetched = takePrefetched(xmlPath);
    auto font = prefetched ? std::move(*prefetched) : BitmapFont::load(xmlPath);
    if (!font) return Error{font.error()};
    registerFont(name, std::move(*font));
    return {};
}

void FontRegistry::registerFont(const std::string& name, std::unique_ptr<Font> font) {
    if (!font) return;
    fonts_[name] = std::move(font);
    if (defaultName_.empty()) defaultName_ = name;
}

bool FontRegistry::setDefaultFont(const std::string& name) {
    if (!hasFont(name)) return false;
    defaultName_ = name;
    return true;
}

const Font& FontRegistry::font(const std::string& name) const {
    auto it = fonts_.find(name);
    if (it == fonts_.end()) it = fonts_.find(defaultName_);
    if (it == fonts_.end()) return none_;
    return *it->second;
}

std::string FontRegistry::systemFontPath(const std::string& fileName) {
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/liberation2/",
                               "/usr/share/fonts/truetype/liberation/"}) {
        std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        std::error_code ignored;
        if (std::filesystem::exists(candidate, ignored)) return candidate.string();
    }
    return {};
}

}  // namespace plat
