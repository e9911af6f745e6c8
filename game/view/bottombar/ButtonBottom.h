#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Button.h"
#include "view/menu/MenuClass.h"

class AssetStore;
class Koptionbottom;
struct ScreenContext;
namespace plat {
class Juggler;
}  // namespace plat

// One button of a bottom bar. Its touch area reaches beyond its sides by the spacing's share and a
// ninth of its height above and below, so the gaps between buttons still count. A tap hands the
// option on and keeps every button of the bar untouchable for a second, so a double tap opens
// nothing twice.
class ButtonBottom : public plat::Button {
public:
    using Row = std::vector<std::shared_ptr<ButtonBottom>>;

    // rgbuttonbottom: the bar's buttons, filled as the bar builds; it outlives the buttons. The
    // fade of enable and the second without taps run on the engine of the context given; without
    // one the button is at once bright and the bar stays untouchable.
    ButtonBottom(const std::shared_ptr<ScreenContext>& context, AssetStore& assetmanMenu, Koptionbottom& koptionBottom,
                 std::function<void(Koptionbottom&)> functionClick, const Row& rgbuttonbottom);

    static ButtonBottom* getFromOption(const Koptionbottom& koptionbottom, const Row& rgbuttonbottom);

    Koptionbottom& koptionBottom() const { return _koptionBottom; }
    // A "!" badge (c = -1) or a count badge showing c; a count badge already there takes c.
    void showNotify(int c = -1);
    void removeNotify();
    const std::shared_ptr<plat::DisplayObject>& spriteNotify() const { return _spriteNotify; }
    bool fLinkedClass(const MenuClass& classMenu) const;
    void setDxSpacing(double dx) { _dxSpacing = dx; }
    double dxSpacing() const { return _dxSpacing; }
    // Untouchable and dimmed; enable brings it back over 0.5 s.
    void disable();
    void enable();

    plat::DisplayObject* hitTest(plat::Point local) override;
    std::string typeName() const override { return "ButtonBottom"; }

private:
    void onTriggered();
    // The context's juggler; none without an engine.
    plat::Juggler* juggler() const;

    // Held weakly: the context holds the HUD that holds the bar.
    std::weak_ptr<ScreenContext> _context;
    Koptionbottom& _koptionBottom;
    std::function<void(Koptionbottom&)> _functionClick;
    const Row& _rgbuttonbottom;
    double _dxSpacing = 0;
    std::shared_ptr<plat::DisplayObject> _spriteNotify;
    bool _fNotifyCount = false;
    // What fits a picture of the option's own to the bar's height; its badge does not take it.
    double _scaleFit = 1;
};
