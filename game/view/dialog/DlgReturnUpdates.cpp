/*
 * Collects what changed during a catch-up and tells it in one dialog with a list of rows. open
 * starts a summary, addItem fills it, and showInst takes it out and waits until the pictures are
 * there before making the dialog; closeInst drops whatever stands. A generation counter, raised by
 * showInst and closeInst, lets an outdated wait notice that it is no longer wanted. The summary
 * keeps plain pointers to the workables, so texts, pictures and workers are read from them when
 * the rows are built, and they must outlive the dialog.
 */
#include "view/dialog/DlgReturnUpdates.h"

#include <algorithm>
#include <utility>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kfont.h"
#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/building/Building.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/ship/Ship.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "helpers/TimeLeft.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ResourceIcon.h"
#include "view/ScreenContext.h"
#include "view/SpriteUI.h"
#include "view/SpriteWorkerChooser.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/menu/BuildablePictures.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListVH.h"

namespace {

double s() { return AssetScale::scale(); }

// What a workable did while the player was away, as its row tells it.
std::string stChange(const Workable& workable) {
    if (const auto* ship = dynamic_cast<const Ship*>(&workable); ship && ship->fPhaseFinished()) {
        if (ship->fTripFinished()) return std::string("Trip Finished!");
        const std::string stFor = ship->fExploring() ? ship->getStSearching() : LS("ship.shipping_goods");
        // Distance done and total on one line, the time to arrival on the next; TimeLeft counts in
        // milliseconds, so 90 seconds go in as 90000.
        return Kfont::formatInteger(ship->getMetersCurrentTravel()) + " / " +
               Kfont::formatInteger(ship->getMetersTotalTravel()) + " " + LS("ship.meters") + "\n" +
               TimeLeft(ship->getSecondsArrive() * 1000).getStringShort() + "  " + stFor;
    }
    if (const auto* mine = dynamic_cast<const Mine*>(&workable)) return mine->getStringValue(true);
    if (const auto* building = dynamic_cast<const Building*>(&workable)) {
        if (building->fPhaseFinished() || building->fPercentCompleted()) return std::string("Built!");
        // getPercentComplete is a fraction: 0.5 reads "50% Built".
        return Kfont::formatInteger(building->getPercentComplete() * 100) + "% Built";
    }
    if (const auto* kresource = dynamic_cast<const Kresource*>(&workable)) {
        std::string st = kresource->getValueString();
        // The two tests are independent, so a resource that is both gets both lines under its
        // value.
        if (const auto* supply = dynamic_cast<const KresourceSupply*>(kresource))
            st += "\n" + LS("resource.max_supply.title", supply->getStringSupply());
        if (const auto* pool = dynamic_cast<const KresourceConfined*>(kresource))
            st += "\n" + Kfont::formatInteger(pool->getValueCanHarvest()) + " / " +
                  Kfont::formatInteger(pool->getValueCanHarvestTotal()) + " " + std::string("left to harvest");
        return st;
    }
    return "";
}

bool fShowsWorkers(const Workable& workable) {
    return &workable != &KresourceRefined::Coin && &workable != &KresourceConfined::Stamina &&
           &workable != &KresourceConfined::CasinoStamina;
}

// The workable's picture, as the menus show it.
void getPicture(const Workable& workable, ItemVH::Deliver deliver) {
    // getBuilding wants a changeable building, while the summary holds its workables as const.
    auto& changing = const_cast<Workable&>(workable);
    if (auto* building = dynamic_cast<Building*>(&changing)) return BuildablePictures::getBuilding(*building, std::move(deliver));
    if (const auto* mine = dynamic_cast<const Mine*>(&workable)) {
        SpriteBackgroundMine::pictures().getImage(mine->kmine().valueAsset(), AssetScale::Small, false,
                                                  [deliver](std::shared_ptr<plat::Image> image) { deliver(std::move(image)); });
        return;
    }
    if (const auto* kresource = dynamic_cast<const Kresource*>(&workable)) {
        ResourceIcon::get(*kresource, true, [deliver](std::shared_ptr<plat::Image> image) { deliver(std::move(image)); });
        return;
    }
    // An unknown kind is answered with null, so deliver is called on this path too.
    deliver(nullptr);
}

struct ItemRetUpdate : ItemVH {
    // Borrowed from the summary; build stops early when it is null.
    const Workable* workable = nullptr;
};

// A workable's row: its picture, its title in bold (left out for a ship whose trip ended with
// its crew aboard, as the change names it), what changed, and its workers now.
class ItemRendererListRetUpdates : public ItemRendererVH {
public:
    explicit ItemRendererListRetUpdates(AssetStore& assetman) : ItemRendererVH(assetman, false, false) {}
    std::string typeName() const override { return "ItemRendererListRetUpdates"; }

protected:
    void initialize() override {
        ItemRendererVH::initialize();
        const plat::Rect bg = _imageBg->getBounds(_sprite.get());
        _labelTitle = DisplayH::makeTextFieldSmall("?", 64 / s(), Kfont::KoriganBold);
        _labelTitle->setName("returnTitle");
        _labelTitle->setPosition(0.27 * bg.width, bg.y + 0.08 * bg.height);
        // Made once without a workable and only for show; build hands it the row's workable.
        _workerChooser = SpriteWorkerChooser::create(
            nullptr, {.fEnabled = false, .fAddBackground = false, .fAddInfoToStage = true, .fTouchable = false});
        _workerChooser->setTouchable(false);
        _workerChooser->setPosition(0.72 * bg.width, bg.y + 0.1 * bg.height);
        _sprite->addChild(_labelTitle);
        _sprite->addChild(_workerChooser);
    }
    // Names the pieces made once in initialize; the change text is missing here because build
    // makes a new one.
    std::vector<const plat::DisplayObject*> rgdobKeep() const override { return {_labelTitle.get(), _workerChooser.get()}; }
    void build() override {
        ItemRendererVH::build();
        const auto* item = dynamic_cast<const ItemRetUpdate*>(_dataPrev.get());
        const Workable* workable = item ? item->workable : nullptr;
        // Cleared first, so the chooser does not go on showing the previous workable when this
        // build stops early or shows no workers.
        _workerChooser->setWorkable(nullptr);
        if (!workable) return;
        const plat::Rect bg = _imageBg->getBounds(_sprite.get());
        const auto* ship = dynamic_cast<const Ship*>(workable);
        // With cWorkerPrev at 0 a finished ship keeps its title; at 1 or more it is hidden.
        const bool fTitle = !(ship && ship->fTripFinished() && ship->cWorkerPrev() > 0);
        _labelTitle->setText(workable->getStringTitle());
        _labelTitle->setVisible(fTitle);
        // Built anew each time the row is built, so it tells the workable's state now.
        auto change = DisplayH::makeTextFieldWrap(stChange(*workable), 50 / s(), DlgReturnUpdates::dxWidthItem / s());
        change->setName("returnChange");
        // Without a title the change text moves up into its place.
        change->setPosition(0.27 * bg.width, fTitle ? _labelTitle->y() + _labelTitle->height() : _labelTitle->y());
        _sprite->addChild(change);
        const bool fWorkers = fShowsWorkers(*workable) && KgenStat::Population.getValueTotal() > 0;
        if (fWorkers) _workerChooser->setWorkable(const_cast<Workable*>(workable));
        _workerChooser->setVisible(fWorkers);
        updateHeight();
    }
    void disposeExtra() override {
        _workerChooser->setWorkable(nullptr);
        ItemRendererVH::disposeExtra();
    }

private:
    std::shared_ptr<plat::TextField> _labelTitle;
    std::shared_ptr<SpriteWorkerChooser> _workerChooser;
};

// Which show is current: a later catch-up makes a summary still waiting for its pictures stale.
int g_generation = 0;

// When both the dialog panel and the HUD's menu pictures are there; at start-up the catch-up
// runs before either. The wait ends when a later catch-up or a close makes the summary stale.
void whenDlgReady(int generation, std::function<void()> callback) {
    // Say showInst started this wait as 5: the next open or closeInst makes the counter 6, and the
    // wait ends here without calling back.
    if (generation != g_generation) return;
    if (Dlg::fHasAssets()) return callback();
    // Without an engine there is no timer to wait on, so the summary is dropped.
    if (!MainUITester::engine) return;
    // Asks again every half second, handing the same callback on.
    MainUITester::engine->juggler().delayCall(0.5, [generation, callback = std::move(callback)]() mutable {
        whenDlgReady(generation, std::move(callback));
    });
}

}  // namespace

// The rows of the summary, in the order the workables came.
class ListRetUpdates : public ListVH {
public:
    ListRetUpdates(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                   std::vector<const Workable*> rgworkable)
        : ListVH(assetman, context, width, height), _rgworkable(std::move(rgworkable)) {
        // Set before initData adds the first item. initData is called here because a base
        // constructor cannot reach this class's override.
        setItemRendererFactory([this] { return std::make_shared<ItemRendererListRetUpdates>(_assetman); });
        initData();
    }
    void initData() override {
        for (const Workable* workable : _rgworkable) {
            auto item = std::make_shared<ItemRetUpdate>();
            item->workable = workable;
            item->text = workable->getStringTitle();
            // Only a recipe: the picture is fetched when this function is called.
            item->functionDobIcon = [workable](ItemVH::Deliver deliver) { getPicture(*workable, std::move(deliver)); };
            _listcollection->add(std::move(item));
        }
    }
    std::string typeName() const override { return "ListRetUpdates"; }

private:
    std::vector<const Workable*> _rgworkable;
};

void DlgReturnUpdates::open(double dtickAway) {
    // Has to come first, since it also clears the summary that the next line sets.
    closeInst();
    summary = Summary{dtickAway, KresourceRefined::Coin.getValue(), {}};
}

void DlgReturnUpdates::addItem(const Workable& workable) {
    if (!summary) return;
    auto& rgworkable = summary->rgworkable;
    // Compared by address: a workable that changes three times still has one row, at its first
    // place.
    if (std::find(rgworkable.begin(), rgworkable.end(), &workable) == rgworkable.end()) rgworkable.push_back(&workable);
}

void DlgReturnUpdates::showInst() {
    // Taken out whether or not it is shown, so addItem does nothing until the next open.
    std::optional<Summary> filled = std::exchange(summary, std::nullopt);
    // Nothing changed: nothing to tell, however long the absence.
    if (!filled || filled->rgworkable.empty()) return;
    // Behind a pointer, because the callback's own captures are const and the summary could not be
    // moved out of them.
    auto placeholder = std::make_shared<Summary>(std::move(*filled));
    // The rows are the workables now: read when the dialog is made, after the catch-up.
    whenDlgReady(++g_generation, [placeholder] {
        inst = std::make_shared<DlgReturnUpdates>(std::move(*placeholder));
        inst->showModal();
    });
}

void DlgReturnUpdates::closeInst() {
    // Ends a wait that has no dialog yet; a dialog already shown is closed below.
    ++g_generation;
    summary.reset();
    // inst is emptied before close runs, and shown keeps the dialog alive until close returns.
    if (auto shown = std::exchange(inst, nullptr)) shown->close();
}

std::string DlgReturnUpdates::stTitle(double dtickAway) {
    return "Welcome back! You've been gone for " + TimeLeft(dtickAway).getString() + ".  Here's what's changed.";
}

std::string DlgReturnUpdates::stCoin(double coinBefore, double coinNow) {
    if (coinNow == coinBefore) return "";
    // From 500 to 380 Coin, paid is 120 and the workers were paid; from 500 to 650 it is -150 and
    // they earned 150.
    const double paid = coinBefore - coinNow;
    // Refineries making coin may leave more than there was: then the workers earned it.
    const std::string stFirst = paid >= 0 ? "You paid " + Kfont::formatInteger(paid) + " Coin to your Workers."
                                          : "Your Workers earned you " + Kfont::formatInteger(-paid) + " Coin.";
    return stFirst + "\nYou now have " + Kfont::formatInteger(coinNow) + " Coins";
}

// The title is read before the summary is moved, as the base is initialised before the members.
DlgReturnUpdates::DlgReturnUpdates(Summary summaryShown) : Dlg(-1, stTitle(summaryShown.dtickAway)), _summary(std::move(summaryShown)) {
    if (!fBuilt()) return;
    const double dyStage = StageHelper::stageHeight();
    // Without coin lines the list takes their room. Less than half the stage, so that the dialog,
    // centred, keeps its Okay above the bottom bar.
    double dyList = 0.46 * dyStage;
    // Compares against the coin at this moment, which may include changes made while the pictures
    // were awaited.
    const std::string stcoin = stCoin(_summary.coinBefore, KresourceRefined::Coin.getValue());
    if (!stcoin.empty()) {
        _textfieldCoin = DisplayH::makeTextFieldWrap(stcoin, 56 / s(), 0.83 * dxPanel(), Kfont::KoriganBold);
        _textfieldCoin->setName("returnCoin");
        addDob(_textfieldCoin);
    } else {
        // Room for two lines of 70: with s() at 2, the list grows by 70.
        dyList += 2 * 70 / s();
    }
    // The rows are plain: the store is asked for nothing.
    static AssetStore rowPictures;
    _list = std::make_shared<ListRetUpdates>(rowPictures, ScreenContext::ofRunningEngine(), 0.9 * dxPanel(), dyList,
                                             _summary.rgworkable);
    addDob(_list, 20, static_cast<int>(0.05 * dxPanel()));
    _buttonOkay = DisplayH::makeButton(LS("button.ok"));
    _buttonOkay->setName("returnOkay");
    addDob(_buttonOkay, 20, static_cast<int>((dxPanel() - _buttonOkay->width()) / 2));
    _buttonOkay->addEventListener(plat::events::kTriggered, [this](plat::Event&) { close(); });
    updateHeight();
}

void DlgReturnUpdates::close() {
    // inst may be the last owner, and resetting it would then destroy the dialog in the middle of
    // this method.
    auto self = shared_from_this();
    // Only its own entry is cleared: closing an older dialog leaves a newer one in place.
    if (inst.get() == this) inst.reset();
    Dlg::close();
}
