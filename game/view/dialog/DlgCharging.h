#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

namespace plat {
class DisplayObject;
class Juggler;
}  // namespace plat

// A full-screen charging animation before an expensive action: no panel, no buttons, a darker
// overlay. A picture bobs ever faster while Gem stones fly into it; the dialog closes itself at a
// fixed time after opening and then calls back, once. The player cannot close it.
class DlgCharging : public Dlg {
public:
    struct Timing {
        double secondsClose;
        // The bob: its first leg, how many legs, and how much shorter each is than the last.
        double secondsBobFirst = 0.7;
        int cBob;
        double factorBob;
        bool fBobSound;
        // Gem stones flying in: how many, and the start of each after the first.
        int cGem;
        double secondsBetweenGems;
    };

    DlgCharging(Timing timing, std::function<void()> callback);
    // Shows it over the darker overlay and starts the clock to its close.
    void open();
    // The picture at the centre of the screen; null until it is in.
    const std::shared_ptr<plat::DisplayObject>& picture() const { return _picture; }
    bool fClosedOnce() const { return _fClosed; }
    std::string typeName() const override { return "DlgCharging"; }

protected:
    // Takes the picture, enlarged 1.2 times and centred, and starts the bob and the gems; the
    // timeline of onPictureReady counts from here.
    void setPicture(std::shared_ptr<plat::DisplayObject> picture);
    virtual void onPictureReady() {}
    // After the dialog has closed and called back.
    virtual void onClosed() {}
    plat::Juggler* juggler() const;
    // Expires when the dialog closes; late pictures check it.
    std::weak_ptr<int> aliveToken() const { return _alive; }
    // A delayed call that is dropped once the dialog has gone.
    void later(double seconds, std::function<void()> call);

private:
    void bob(int leg, double seconds);
    void flyGem();
    void finish();

    Timing _timing;
    std::function<void()> _callback;
    std::shared_ptr<plat::DisplayObject> _picture;
    double _yRest = 0;
    bool _fClosed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
