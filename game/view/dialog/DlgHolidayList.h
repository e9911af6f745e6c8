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

// A row item of the holiday list.
struct ItemHoliday : ItemVH {
    RedButtonTrips::Holiday holiday{};
};

// A past holiday the Red Button can go back to: its artifact's dark picture, its name and the
// "GO!" button with the trip's Gem price. The calendar does not place the holidays in the year
// yet, so no trip can be forced on and "GO!" stands greyed until it does.
class ItemRendererHoliday : public ItemRendererVH {
public:
    explicit ItemRendererHoliday(AssetStore& assetman);
    const std::shared_ptr<plat::Button>& buttonGo() const { return _buttonGo; }
    std::string typeName() const override { return "ItemRendererHoliday"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void disposeExtra() override;

private:
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::Button> _buttonGo;
};

// The holidays offered now, filled again at each update; the text about having them all when
// none is left.
class ListHoliday : public ListVH {
public:
    ListHoliday(AssetStore& assetman, double width, double height);
    void initData() override;
    const std::shared_ptr<plat::TextField>& labelEmpty() const { return _labelEmpty; }
    std::string typeName() const override { return "ListHoliday"; }

private:
    std::shared_ptr<plat::TextField> _labelEmpty;
};

// The Red Button's dial: the list of past holidays, greyed and untouchable while any calendar
// period runs.
class DlgHolidayList : public Dlg {
public:
    static std::shared_ptr<DlgHolidayList> show();
    DlgHolidayList();

    const std::shared_ptr<ListHoliday>& list() const { return _list; }
    void close() override;
    std::string typeName() const override { return "DlgHolidayList"; }

    static constexpr const char* stBlocked =
        "Sorry, you can only use the Red Button when there are currently no events going on.";
    static constexpr const char* stDial = "You find a dial on the machine and change its setting.  Here goes nothing...";
    static constexpr const char* stAllFound =
        "You seem to have all the holiday artifacts!  Come back later when more are added with game updates!";

private:
    std::shared_ptr<ListHoliday> _list;
};
