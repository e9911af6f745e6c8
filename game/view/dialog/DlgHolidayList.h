#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/artifacts/RedButtonTrips.h"
#include "view/dialog/Dlg.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"
#include "view/menu/ListVH.h"

namespace plat {
class TextField;
}

// A row item of the holiday list: the holiday and what closes the dialogs open under the list.
struct ItemHoliday : ItemVH {
    RedButtonTrips::Holiday holiday{};
    std::function<void()> functionClose;
};

// A past holiday the Red Button can go back to: its artifact's dark picture, its name, its days
// and the "GO!" button with the trip's Gem price. "GO!" asks, closes the dialogs, charges the
// button and then makes the trip.
class ItemRendererHoliday : public ItemRendererVH {
public:
    explicit ItemRendererHoliday(AssetStore& assetman);
    const std::shared_ptr<plat::Button>& buttonGo() const { return _buttonGo; }
    std::string typeName() const override { return "ItemRendererHoliday"; }

    static constexpr const char* stTooFewGems =
        "Sorry, you don't have enough Gem Stones to charge this up. Come back later!";
    static constexpr const char* stQuestion =
        "You'll teleport back to this time, but only for ONE day! Are you sure you want to go?";

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void disposeExtra() override;

private:
    void onGo();

    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelDates;
    std::shared_ptr<plat::Button> _buttonGo;
};

// The holidays offered now, filled again at each update; the text about having them all when
// none is left.
class ListHoliday : public ListVH {
public:
    // functionClose: closes the dialogs open under the list when a trip is chosen.
    ListHoliday(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                std::function<void()> functionClose);
    void initData() override;
    const std::shared_ptr<plat::TextField>& labelEmpty() const { return _labelEmpty; }
    std::string typeName() const override { return "ListHoliday"; }

private:
    std::shared_ptr<plat::TextField> _labelEmpty;
    std::function<void()> _functionClose;
};

// The Red Button's dial: the list of past holidays, greyed and untouchable while any calendar
// period runs. A trip chosen closes it and, through functionClose, the Red Button's dialog.
class DlgHolidayList : public Dlg {
public:
    static std::shared_ptr<DlgHolidayList> show(std::function<void()> functionClose);
    explicit DlgHolidayList(std::function<void()> functionClose);

    const std::shared_ptr<ListHoliday>& list() const { return _list; }
    void close() override;
    std::string typeName() const override { return "DlgHolidayList"; }

    static constexpr const char* stBlocked =
        "Sorry, you can only use the Red Button when there are currently no events going on.";
    static constexpr const char* stDial = "You find a dial on the machine and change its setting.  Here goes nothing...";
    static constexpr const char* stAllFound =
        "You seem to have all the holiday artifacts!  Come back later when more are added with game updates!";

private:
    // Tells the rows' choice, which comes after a question, whether the dialog is still there.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::shared_ptr<ListHoliday> _list;
};
