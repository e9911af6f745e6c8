#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class Cheevo;
class CheevoMan;
class SpriteCheevo;
class TimeLeft;

namespace plat {
class TextField;
}

// The drawer at the right edge of the HUD: closed, only its tab sticks out; a touch on the tab
// slides it open on a column of cards, the daily quest above the current achievements. It opens
// by itself when a shown achievement completes or a new daily quest arrives, and swaps a
// collected achievement for the next one.
class CheevoSideTab : public plat::Sprite {
public:
    // While set, completions open no drawer.
    static inline bool fKeepClosed = false;

    explicit CheevoSideTab(CheevoMan& cheevoman, bool fCheevoDaily = true);
    ~CheevoSideTab() override;

    // The part of the tab that sticks out while closed; hosts place the drawer at the stage
    // width less this.
    double dxWidthButton() const;
    // The list has loaded: the cards are built.
    void enable();
    // Builds the cards again, as after the current achievements changed.
    void reset();
    void open();
    void close();
    void switchOpen() { _fOpen ? close() : open(); }
    bool fOpen() const { return _fOpen; }
    bool fLoaded() const { return _fLoaded; }
    std::string typeName() const override { return "CheevoSideTab"; }

private:
    void buildListCheevo();
    void listenComplete(Cheevo& cheevo);
    void onCheevoComplete(Cheevo& cheevo);
    void collect(SpriteCheevo& card, Cheevo& cheevo);
    void collectDaily();
    void rebuildAfterCollect(bool fClose);
    void closeLater();
    void buildSpriteEmpty();
    void updateCountdown();

    CheevoMan& _cheevoman;
    bool _fCheevoDaily;
    bool _fOpen = false;
    bool _fLoaded = false;
    double _dxWidthMain = 0;
    std::shared_ptr<plat::Sprite> _spriteButton;
    std::shared_ptr<plat::Sprite> _spriteMain;
    std::vector<std::shared_ptr<SpriteCheevo>> _rgsprite;
    std::shared_ptr<plat::TextField> _labelCountdown;
    std::unique_ptr<TimeLeft> _timeleftDay;
    std::vector<plat::ScopedListener> _rglistenComplete;
    plat::ScopedListener _listenDaily;
    plat::ScopedListener _listenTab;
    plat::ScopedListener _listenSecond;
};
