#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class Cheevo;
class CheevoDaily;
class CheevoMan;
class Kavatar;
struct ScreenContext;
class SpriteCheevo;
class TimeLeft;

namespace plat {
class Juggler;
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

    // Made for the context of the HUD that shows it; its slides and its closing later run on that
    // context's engine, and without one the drawer moves at once.
    CheevoSideTab(const std::shared_ptr<ScreenContext>& context, CheevoMan& cheevoman, bool fCheevoDaily = true);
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
    // Opens by itself to show news (a completion, a new daily quest): until the player taps its
    // tab, the drawer takes only the taps on its tab and Collect buttons, and closes 3 s later,
    // or later still while the tutorial waits on one of its Collect buttons. A drawer already
    // open stays as it is.
    void peek();
    bool fPeeking() const { return _fPeek; }
    bool fOpen() const { return _fOpen; }
    bool fLoaded() const { return _fLoaded; }
    std::string typeName() const override { return "CheevoSideTab"; }

private:
    // The context's juggler; none without an engine.
    plat::Juggler* juggler() const;
    void buildListCheevo();
    void listenComplete(Cheevo& cheevo);
    void onCheevoComplete(Cheevo& cheevo);
    void onCheevoDailyCreated();
    std::shared_ptr<SpriteCheevo> makeCard(Cheevo& cheevo);
    std::shared_ptr<SpriteCheevo> makeCardDaily(CheevoDaily& quest);
    void collect(SpriteCheevo& card, Cheevo& cheevo);
    void collectDaily(SpriteCheevo& card);
    void closeLater();
    void setPeek(bool fPeek);
    // Places the item beyond the screen's right edge and slides it in to (x, y) in 1 s.
    void tweenInSpriteNew(const std::shared_ptr<plat::DisplayObject>& item, double x, double y);
    // Fades the item out in 1 s, then removes and disposes it.
    void fadeOut(const std::shared_ptr<plat::DisplayObject>& item);
    void buildSpriteAllComplete();
    void buildSpriteEmpty(bool fSlideIn = false);
    // The advisor's current goal, two items above the achievements.
    void buildSpriteAvatar(const Kavatar& kavatar, const std::string& stAchieve);
    void updateCountdown();

    // Held weakly: the context holds the HUD that holds the drawer.
    std::weak_ptr<ScreenContext> _context;
    CheevoMan& _cheevoman;
    bool _fCheevoDaily;
    bool _fOpen = false;
    bool _fLoaded = false;
    bool _fPeek = false;
    // Counts the openings, so that a delayed close skips a drawer the player opened since.
    int _cOpening = 0;
    double _dxWidthMain = 0;
    std::shared_ptr<plat::Sprite> _spriteButton;
    std::shared_ptr<plat::Sprite> _spriteMain;
    std::vector<std::shared_ptr<SpriteCheevo>> _rgsprite;
    std::shared_ptr<plat::DisplayObject> _spriteEmptyDaily;
    std::shared_ptr<plat::TextField> _labelCountdown;
    std::unique_ptr<TimeLeft> _timeleftDay;
    std::vector<plat::ScopedListener> _rglistenComplete;
    // The all-complete item's touch and its lamp's button.
    std::vector<plat::ScopedListener> _rglistenItem;
    plat::ScopedListener _listenDaily;
    plat::ScopedListener _listenTab;
    plat::ScopedListener _listenSecond;
};
