#pragma once
#include <memory>
#include <string>

#include "helpers/TimeLeft.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Image;
class TextField;
}  // namespace plat
struct ScreenContext;
class Workable;

// How much longer the current job can go on with its workers: a countdown under a title, on the
// dialog panel. It is a still picture that its job refreshes at every second of work and every
// change of workers; once off the stage it follows the job no more. Lengths are written for the
// largest pictures and divided by the asset scale.
class SpriteTimeLeft : public plat::Sprite {
public:
    // The job's time means "never ends" at this many seconds.
    static constexpr double secondsForever = 2147483647;
    // Beyond this the countdown reads as a long time.
    static constexpr double dtickLongTime = 300.0 * 24 * 3600 * 1000;

    // widthDlg in stage units; below 0, 416 design units. Its fades run on the engine of the
    // context it is made for; without one it shows and hides at once.
    SpriteTimeLeft(const std::shared_ptr<ScreenContext>& context, Workable* workable, const std::string& stTitle,
                   double widthDlg = -1, bool fIgnoreResources = false);

    Workable* workable() const { return _workable; }
    const TimeLeft& timeleft() const { return _timeleft; }
    double widthDlg() const { return _widthDlg; }
    const std::shared_ptr<plat::TextField>& labelTime() const { return _labelTime; }
    const std::shared_ptr<plat::TextField>& labelTitle() const { return _labelTitle; }
    const std::shared_ptr<plat::Image>& imageBg() const { return _imageBg; }
    std::string typeName() const override { return "SpriteTimeLeft"; }

private:
    double secondsJob() const;
    std::string stTime() const;
    // A label wider than the box shrinks to 95 % of it; one that fits keeps its scale.
    void fitToBox(plat::TextField& label) const;
    void onUpdateTimeLeft();
    void fadeTo(double alpha);

    // Held weakly: the context holds the HUD that holds the box.
    std::weak_ptr<ScreenContext> _context;
    Workable* _workable;
    double _widthDlg;
    bool _fIgnoreResources;
    TimeLeft _timeleft;
    std::shared_ptr<plat::TextField> _labelTitle;
    std::shared_ptr<plat::TextField> _labelTime;
    std::shared_ptr<plat::Image> _imageBg;
    plat::ScopedListener _listenUpdate;
};
