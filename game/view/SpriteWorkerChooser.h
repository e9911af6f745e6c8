#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Button;
class Image;
class TextField;
class Texture;
}  // namespace plat
class Dlg;
class Workable;

// The current job's worker count: a left arrow, the count and a right arrow on one line, the
// worker's picture hanging below the count. The arrows take one worker off and put one on, up to
// cWorkerMax; the workable itself refuses a worker it cannot pay or house, and says why. The
// picture opens a short pop-up with the worker type's costs and output. Hidden without a
// workable or while the player has no population. Lengths are written for the largest pictures
// and divided by the asset scale.
class SpriteWorkerChooser : public plat::Sprite {
public:
    // The most workers the arrows put on one workable.
    static constexpr int cWorkerMax = 10;
    // Dispatched on the chooser after each press of an arrow that reached the workable.
    static constexpr const char* EVENT_CHANGE = "change";
    // How long the pop-up stays before it fades out.
    static constexpr double secondsInfoShown = 4;

    // What each place that shows workers wants: the HUD all of it with the pop-up inside the
    // chooser, the menus' rows no background and the pop-up on the HUD, where a row cannot clip it.
    struct Options {
        // The arrows; without them nothing changes the count.
        bool fEnabled = true;
        // The dialog panel behind it.
        bool fAddBackground = true;
        // The pop-up at the top of the HUD rather than at the chooser's origin.
        bool fAddInfoToStage = false;
        // The picture opens the pop-up.
        bool fTouchable = true;
    };

    // Bound to the workable, its count read once (which tells the hub) and its picture asked for.
    static std::shared_ptr<SpriteWorkerChooser> create(Workable* workable, Options options);
    static std::shared_ptr<SpriteWorkerChooser> create(Workable* workable) { return create(workable, Options{}); }
    explicit SpriteWorkerChooser(Options options);
    SpriteWorkerChooser() : SpriteWorkerChooser(Options{}) {}
    ~SpriteWorkerChooser() override;

    // Binds another workable (or none) without raising the hub's "worker" event.
    void setWorkable(Workable* workable);
    Workable* workable() const { return _workable; }
    // A chooser on a row of the workers menu reports its presses as managed there.
    void setInMenu() { _fInMenu = true; }
    int cWorker() const { return _cWorker; }

    void onButtonLeft();
    void onButtonRight();
    // Opens the pop-up unless one is shown.
    void openWorkerInfo();

    // None without fEnabled.
    const std::shared_ptr<plat::Button>& buttonLeft() const { return _buttonLeft; }
    const std::shared_ptr<plat::Button>& buttonRight() const { return _buttonRight; }
    const std::shared_ptr<plat::TextField>& labelValueWorker() const { return _labelValueWorker; }
    const std::shared_ptr<plat::Image>& imageWorker() const { return _imageWorker; }
    // The pop-up while it shows, inside the chooser or on the HUD.
    const std::shared_ptr<Dlg>& dlgInfo() const { return _dlgInfo; }
    const std::shared_ptr<plat::DisplayObject>& imageBg() const { return _imageBg; }
    void dispose() override;
    std::string typeName() const override { return "SpriteWorkerChooser"; }

private:
    void bind(Workable* workable);
    // Reads the count, tells the hub and shows it.
    void onWorkerChange();
    void setImageWorker();
    void showPicture(const std::shared_ptr<plat::Texture>& texture);

    Options _options;
    Workable* _workable = nullptr;
    bool _fInMenu = false;
    int _cWorker = 0;
    double _dxWidth = 0;
    double _dyArrow = 0;
    std::shared_ptr<plat::Button> _buttonLeft;
    std::shared_ptr<plat::Button> _buttonRight;
    std::shared_ptr<plat::TextField> _labelValueWorker;
    std::shared_ptr<plat::Image> _imageWorker;
    std::shared_ptr<plat::DisplayObject> _imageBg;
    std::shared_ptr<Dlg> _dlgInfo;
    plat::ScopedListener _listenWorkable;
    plat::ScopedListener _listenTouchPicture;
    plat::ScopedListener _listenLeaveStage;
    // A pop-up on the HUD goes with the chooser that opened it.
    void removeInfoFromHud();
    // Pictures asked for a binding that has since changed are dropped.
    int _generation = 0;
};
