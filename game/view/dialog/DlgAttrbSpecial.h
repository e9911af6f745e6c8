#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOkay.h"

class BuildPhaseResearch;
namespace plat {
class DisplayObject;
}

// The librarian's words and the reward of an ended research. The reward is handed over the
// moment the dialog is made, so closing it any way keeps it; closing tells the hub, and while
// further Libraries can be built, says so. A reward with a picture shows it black first, which
// burns away to reveal it; "Okay" waits for the reveal, the close button does not.
class DlgAttrbSpecial : public DlgOkay {
public:
    explicit DlgAttrbSpecial(BuildPhaseResearch& level);

    // Whether a reward was handed over: false when the research had none waiting.
    bool fHandedOver() const { return _fHandedOver; }
    // The reward's icon as shown, once it has arrived; null before and for none.
    const std::shared_ptr<plat::DisplayObject>& icon() const { return _icon; }
    void close() override;
    std::string typeName() const override { return "DlgAttrbSpecial"; }

    static constexpr double secondsBeforeBurn = 1;
    static constexpr double flameMultiplier = 10;
    // The box the icon is scaled down into: a share of the dialog's width, and a height at asset scale 1.
    static constexpr double dxIconMax = 0.5;
    static constexpr double dyIconMax = 300;

private:
    void showReward(const std::string& stReward, std::shared_ptr<plat::DisplayObject> icon);
    void burnCover(const std::shared_ptr<plat::DisplayObject>& cover);

    bool _fHandedOver = false;
    bool _fClosed = false;
    std::shared_ptr<plat::DisplayObject> _icon;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
