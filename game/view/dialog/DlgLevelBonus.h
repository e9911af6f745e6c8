#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/daily/LevelBonusOffers.h"
#include "platform/core/EventDispatcher.h"
#include "platform/ui/ToggleGroup.h"
#include "view/dialog/ChoiceTiles.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/PowerStoneHold.h"

class LevelBonus;
namespace plat {
class Button;
}

// The chooser of a pending level reward: one pick per row, handed to the collect screen. The bonus
// stays pending, with its seed and so its offers, until the collect screen calls back; only then
// is it spent and are the picks triggered, once.
class DlgLevelBonus : public Dlg {
public:
    // Builds the chooser for a bonus the player holds and shows it.
    static std::shared_ptr<DlgLevelBonus> show(LevelBonus& levelbonus,
                                               std::function<void(LevelBonus&)> functionTriggered = {});
    // Opens the chooser of the oldest pending bonus at every level reached in play.
    static plat::ScopedListener listenLevelUps();

    explicit DlgLevelBonus(LevelBonus& levelbonus, std::function<void(LevelBonus&)> functionTriggered = {});

    // One row of tiles; the first starts selected.
    struct Row {
        LevelBonusOffers::RgAttrB rgattrb;
        plat::ToggleGroup togglegroup;
        ChoiceTiles choicetiles;
        const std::shared_ptr<AttrB>& selected() const { return rgattrb[ChoiceTiles::iSelected(togglegroup)]; }
    };
    const Row& rowMain() const { return _rowMain; }
    const Row& rowWork() const { return _rowWork; }
    const Row& rowMult() const { return _rowMult; }
    const std::shared_ptr<plat::Button>& buttonChoose() const { return _buttonChoose; }
    void close() override;
    std::string typeName() const override { return "DlgLevelBonus"; }

private:
    void addRow(Row& row, const std::string& stHeading);
    void choose();

    LevelBonus& _levelbonus;
    std::function<void(LevelBonus&)> _functionTriggered;
    Row _rowMain;
    Row _rowWork;
    Row _rowMult;
    std::shared_ptr<plat::Button> _buttonChoose;
    PowerStoneHold _hold;
    bool _fClosed = false;
};
