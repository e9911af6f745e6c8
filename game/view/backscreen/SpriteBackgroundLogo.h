#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Animatable.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackground.h"

class AssetStore;

namespace plat {
class DelayedCall;
class Image;
class Texture;
}  // namespace plat

// The home scene: the game's logo, or the running event's, bobbing over the meadow. It has no tap
// action. While the logo is on its way the screen counts as loading, so the scene layer holds
// other screen changes back; a logo file that cannot be had still ends the loading, with the
// placeholder picture in its place. The Easter egg hunt's egg joins it once that event exists.
class SpriteBackgroundLogo : public SpriteBackground {
public:
    using LogoSource = std::function<void(std::function<void(std::shared_ptr<plat::Texture>)> callback)>;
    // Replaces the logo file (tests); none: the file is loaded.
    static inline LogoSource logoSource;

    // An event's home stands on a background of its own, its logo dyLogo lower than the game's.
    explicit SpriteBackgroundLogo(std::shared_ptr<ScreenContext> context, KspriteBackground& kbackground = KspriteBackground::Building,
                                  double dyLogo = 0);
    ~SpriteBackgroundLogo() override;

    bool compareAssets(const SpriteBackground&) const override { return false; }
    // None until the logo has arrived.
    const std::shared_ptr<plat::Image>& imageLogo() const { return _imageLogo; }
    // The logo's y when the bob passes its middle.
    double yBase() const;
    void dispose() override;
    std::string typeName() const override { return "SpriteBackgroundLogo"; }

    // In units: how far the logo rises and falls; a full bob takes 2 pi seconds.
    static constexpr double dyBob = 40;
    // How often the screen looks whether the running event's pictures hold its logo yet.
    static constexpr double secondsRetryEventLogo = 0.1;

protected:
    int cLoadExtra() const override { return 1; }
    void buildPictures() override;

private:
    // Moves the logo on the frame clock while the screen is on the stage.
    class Bob : public plat::Animatable {
    public:
        explicit Bob(SpriteBackgroundLogo& screen) : _screen(&screen) {}
        void advanceTime(double seconds) override;
        bool isFinished() const override { return _screen == nullptr; }
        void stop() { _screen = nullptr; }

    private:
        SpriteBackgroundLogo* _screen;
    };

    void waitForEventLogo();
    void loadLogoFile();
    void placeLogo(std::shared_ptr<plat::Texture> texture);
    // Ends the bob and frees the logo file's picture, when the screen leaves the stage or goes.
    void stop();

    std::shared_ptr<plat::Image> _imageLogo;
    // The logo file's own store, emptied when the screen leaves.
    std::unique_ptr<AssetStore> _assetman;
    std::shared_ptr<Bob> _bob;
    std::shared_ptr<plat::DelayedCall> _callRetry;
    double _dyLogo;
    double _t = 0;
    plat::ScopedListener _subRemoved;
};
