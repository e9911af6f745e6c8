#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "view/dialog/Dlg.h"
#include "view/dialog/PowerStoneHold.h"

class AttrB;
class SpriteResvalToCurrent;
class SpriteSelectorWork;
namespace plat {
class Button;
}

// Shows what a list of benefits is about to give and counts the amounts into the totals. It never
// grants anything itself: OK calls the caller back once, and the caller closes the screen and
// triggers the benefits, so a benefit applied before the screen is built is already in the start
// totals. OK is the only way out and takes no taps for its first 0.3 s, so a tap meant for the
// dialog underneath cannot skip the screen.
class DlgAttrBCollect : public Dlg {
public:
    using RgAttrB = std::vector<std::shared_ptr<AttrB>>;
    static constexpr double secondsOkDelay = 0.3;
    // The side of the box a text line's icon is fitted into, at asset scale 1, and the icon's name.
    static constexpr double dxIcon = 120;
    static constexpr const char* stNameIcon = "icon";

    DlgAttrBCollect(RgAttrB rgattrB, std::function<void()> callbackComplete,
                    std::optional<std::string> stTitleOverride = std::nullopt);

    // Asks first when a worker kind on a job would be levelled up; "No" leaves the screen unshown
    // and the callback unrun, so the caller's reward stays pending.
    void showModal(bool fModal = true, bool fAnimate = true) override;
    void close() override;

    // The benefit a row shows: an altar's gift shows the one it wraps, a random benefit the one it
    // holds now.
    static std::shared_ptr<AttrB> unwrap(const std::shared_ptr<AttrB>& attrb);

    const std::shared_ptr<plat::Button>& buttonOk() const { return _buttonOk; }
    const RgAttrB& rgattrB() const { return _rgattrB; }
    const std::shared_ptr<SpriteResvalToCurrent>& spriteResval() const { return _spriteResval; }
    // The tile of the last worker level-up that names a kind.
    const std::shared_ptr<SpriteSelectorWork>& spriteWorkerChange() const { return _spriteWorkerChange; }
    std::string typeName() const override { return "DlgAttrBCollect"; }

private:
    void onOk();
    void callBack();

    RgAttrB _rgattrB;
    std::function<void()> _callbackComplete;
    std::shared_ptr<SpriteResvalToCurrent> _spriteResval;
    std::shared_ptr<SpriteSelectorWork> _spriteWorkerChange;
    std::shared_ptr<plat::Button> _buttonOk;
    PowerStoneHold _hold;
    bool _fPressed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
