#pragma once
#include <functional>
#include <memory>

namespace plat {
class FontRegistry;
class Juggler;
}  // namespace plat

// What the picture sets, the downloads and the sounds need from the running application: the
// frame juggler their retries and fades are scheduled on, the fonts the download screen writes
// with and the logical stage size. The entry object sets them once the display engine runs;
// tests set them from a headless engine. The folders are the file layer's (FileH).
class AssetHost {
public:
    static void setJuggler(plat::Juggler* juggler) { _juggler = juggler; }
    static void setFonts(std::shared_ptr<plat::FontRegistry> fonts) { _fonts = std::move(fonts); }
    static void setStageSize(double width, double height) {
        _stageWidth = width;
        _stageHeight = height;
    }

    // The frame animator: what moves once a frame with the elapsed time; none before the display runs.
    static plat::Juggler* juggler() { return _juggler; }
    static const std::shared_ptr<plat::FontRegistry>& fonts() { return _fonts; }
    static double stageWidth() { return _stageWidth; }
    static double stageHeight() { return _stageHeight; }

    // Runs call after `seconds` on the frame clock. Without a juggler (no display yet) nothing
    // would ever advance it, so the call runs at once.
    static void delayCall(double seconds, std::function<void()> call);

private:
    static inline plat::Juggler* _juggler = nullptr;
    static inline std::shared_ptr<plat::FontRegistry> _fonts;
    static inline double _stageWidth = 800;
    static inline double _stageHeight = 1280;
};
