#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/display/Font.h"

namespace plat {

// Maps font names to fonts: outline font files and bitmap fonts, each registered under a name the
// game chooses. Asking for a name nobody registered gives the default font, never a failure.
//
// Keeps SDL_ttf initialised while it lives; text fields hold the registry through a shared_ptr.
class FontRegistry {
public:
    // Registers DejaVu Sans (when installed) as "DejaVuSans" and makes it the default.
    FontRegistry();
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    Result<void> registerTtf(const std::string& name, const std::string& path);
    // A BMFont XML description with its page picture beside it; read by prefetchBitmapFonts when
    // that was asked for the same path.
    Result<void> registerBitmapFont(const std::string& name, const std::string& xmlPath);
    // Starts reading these bitmap fonts, one after another, on a thread of their own: a program
    // calls it before it opens its window, which takes longest of its start, so that registering
    // them afterwards finds them read.
    static void prefetchBitmapFonts(std::vector<std::string> xmlPaths);
    void registerFont(const std::string& name, std::unique_ptr<Font> font);
    // Only a registered name can become the default.
    bool setDefaultFont(const std::string& name);

    bool hasFont(const std::string& name) const { return fonts_.count(name) != 0; }
    // The font of that name, else the default font, else a font that draws nothing.
    const Font& font(const std::string& name) const;
    const std::string& defaultFontName() const { return defaultName_; }

    // The free fonts installed with the system, looked up by file name ("DejaVuSans.ttf").
    static std::string systemFontPath(const std::string& fileName);

private:
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::string defaultName_;
    NullFont none_;
    bool ttfReady_ = false;
};

}  // namespace plat
