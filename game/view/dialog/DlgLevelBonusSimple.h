#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ToggleGroup.h"
#include "view/dialog/ChoiceTiles.h"
#include "view/dialog/Dlg.h"

class AttrB;
class LevelBonus;
class SpecialData;
namespace plat {
class Button;
}

// The base of the events' level-up choosers: one row of tiles from the subclass's generator, one
// pick handed to the collect screen. The bonus stays pending, with its seed and so its offer,
// until the collect screen calls back; then it is spent and the pick applied.
//
// The generator is the subclass's, and a base constructor cannot reach it, so a chooser is made
// by `show`, which builds the subclass and then draws the offer and shows it.
class DlgLevelBonusSimple : public Dlg {
public:
    using RgAttrB = std::vector<std::shared_ptr<AttrB>>;
    using FunctionTriggered = std::function<void(LevelBonus&)>;

    // T's constructor takes (levelbonus, functionTriggered, specialdata, stTitle) on to the base.
    template <class T, class... Args>
    static std::shared_ptr<T> show(Args&&... args) {
        auto dlg = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<DlgLevelBonusSimple&>(*dlg).open();
        return dlg;
    }

    // Drops the group's listener.
    void close() override;

    const ChoiceTiles& choicetiles() const { return _choicetiles; }
    const std::shared_ptr<plat::Button>& buttonChoose() const { return _buttonChoose; }
    std::string typeName() const override { return "DlgLevelBonusSimple"; }

protected:
    // Seeds the bonus when it has no seed yet, seeds the shared stream with it and builds the
    // panel. Without event data the chooser serves the base game.
    DlgLevelBonusSimple(LevelBonus& levelbonus, FunctionTriggered functionTriggered = {},
                        SpecialData* specialdata = nullptr, std::optional<std::string> stTitle = std::nullopt);

    // After the collect screen has closed: spends the bonus, from the event player's list with
    // event data, and applies the pick. The bonus is gone afterwards, so `_levelbonus` must not
    // be read by steps an override adds after this one.
    virtual void onCollectClosed();
    // The offer at this level; called once, with the stream seeded and the panel built.
    virtual RgAttrB generateRandomAttrB(double level);

    LevelBonus& _levelbonus;
    SpecialData* _specialdata;
    RgAttrB _rgattrB;
    plat::ToggleGroup _togglegroup;
    RgAttrB _rgattrbSelected;
    std::shared_ptr<plat::Button> _buttonChoose;

private:
    void open();
    void choose();
    // The level the offer is drawn at: a bonus level takes the track's current level.
    double levelOffer() const;

    FunctionTriggered _functionTriggered;
    ChoiceTiles _choicetiles;
};
