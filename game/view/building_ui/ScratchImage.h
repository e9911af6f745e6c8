#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "view/building_ui/AttrbScratchImage.h"

struct SDL_Surface;
namespace plat {
class Event;
class Image;
class TextureSource;
}  // namespace plat

// A picture that covers what lies behind it until a finger rubs it away. Each stroke erases discs
// along its path and throws up dust coloured like the pixels it takes; once more than the set
// share is gone the picture says "complete" and sweeps the rest away by itself. It follows the
// touches of the container it is first put into on the stage, so a stroke may begin beside it.
// The erasing is done on CPU pixels, one pixel per unit, so every renderer shows the same picture.
// On a phone a finger erases along its path in every phase of a touch; on the desktop a click
// sweeps the whole picture away at once, with dust and sound.
//
// Events on itself: "select" at the first erase of any kind, once; "complete" when the erased
// share passes the limit, and on the desktop half a second after a reporting sweep begins (on a
// phone the sweep itself reports nothing).
class ScratchImage : public plat::Sprite {
public:
    static constexpr const char* kSelect = "select";
    static constexpr const char* kComplete = "complete";
    // The sweep's eraser is this much larger, so it clears the picture in a few legs.
    static constexpr double scaleEraserSweep = 1.7;
    static constexpr double secondsLegSweep = 0.1;
    // On the desktop a reporting sweep says "complete" this long after it begins.
    static constexpr double secondsCompleteAfterTap = 0.5;

    // The bitmap's pixels are copied: the cover is drawn from them and they tell the dust its colours.
    explicit ScratchImage(const plat::TextureSource& bitmap, AttrbScratchImage settings = AttrbScratchImage());
    ~ScratchImage() override;

    // Sweeps the whole picture away, leg by leg; a sweep already begun goes on alone. fReport
    // matters on the desktop only, where the sweep then says "complete".
    void autoScratch(bool fReport = true);
    // Completes the picture, once, when more than the set share of a grid of points is erased.
    void checkComplete();
    bool fCompleted() const { return _fComplete; }
    bool fStarted() const { return _fStarted; }
    // The pixels shown: the bitmap with what has been erased taken out. Null once disposed.
    const std::shared_ptr<plat::TextureSource>& cover() const { return _sourceCover; }

    void dispose() override;
    std::string typeName() const override { return "ScratchImage"; }

private:
    class Sweep;

    void followTouches(plat::Event& event);
    // A stroke to p from q; fDraw for a finger, which sounds and throws dust.
    void erase(plat::Point p, std::optional<plat::Point> q, bool fDraw);
    void drawEraser(plat::Point centre);
    // The zig-zags of the sweep can miss a pixel in a corner; the end of the sweep takes it.
    void clearCover();
    void throwDust(plat::Point p, plat::Point q);
    // Transparent in the bitmap, or within the radius of an erased centre.
    bool fErased(plat::Point point) const;
    std::uint32_t pixelBitmap(plat::Point point) const;

    AttrbScratchImage _settings;
    double _width;
    double _height;
    std::shared_ptr<plat::TextureSource> _sourceCover;
    std::shared_ptr<plat::Image> _imageCover;
    SDL_Surface* _surfaceBitmap = nullptr;
    SDL_Surface* _surfaceEraser = nullptr;
    SDL_Surface* _surfaceEraserSweep = nullptr;
    bool _fSweepEraser = false;
    bool _fComplete = false;
    bool _fStarted = false;
    bool _fFollowing = false;
    // The desktop's rule: a click uncovers everything.
    bool _fTapMode;
    std::vector<plat::Point> _rgcentreErased;
    std::shared_ptr<Sweep> _sweep;
    plat::ScopedListener _listenTouch;
};
