/*
 * Lays out the workers menu around its list and keeps the coin label current. The list is made
 * first, because the buttons, the picker and the label are all placed from its position. A change
 * reported by the list, a successful Remove All and a reinit all end in restartCountdown, which
 * sets the countdown's length afresh and rewrites the label at once. After that the countdown's
 * ticks rewrite it through writeCoin.
 */
#include "view/menu/SpriteMenuWorkers.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/KlabelTabbar.h"
#include "data/Kfont.h"
#include "data/worker/WorkerCommands.h"
#include "data/Workable.h"
#include "view/helpers/DisplayH.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/PickerListVH.h"
#include "view/dialog/DlgWorkerLevelup.h"
#include "view/menu/ListWorkers.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kButtonScale = 0.88;
}  // namespace

SpriteMenuWorkers::SpriteMenuWorkers(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : SpriteMenuBackground(assetman, context) {
    // The target test lets only the menu's own arrival count, and the tabbar test keeps a second
    // arrival from building a second bar.
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() == this && !tabbar()) buildTabbar({MenuTab{&KlabelTabbar::Workers}});
    });
    // The strip above the list holds the label, picker and buttons. At a scale of 2 it is 125
    // high, and the list gets the rest of the height.
    const double dyTop = 250 / s();
    _listWork = std::make_shared<ListWorkers>(_assetman, context, widthMax(), heightMax() - dyTop, [this] { onChangeWorkers(); });
    addSpriteToMain(_listWork, dyTop);

    _buttonRemoveAll = DisplayH::makeButton(LS("workers.remove_all"), kButtonScale);
    _buttonRemoveAll->setName("workersRemoveAll");
    _buttonRemoveAll->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onRemoveAll(); });
    _buttonRemoveAll->setPosition(_listWork->x() + widthMax() - _buttonRemoveAll->width() - 30 / s(),
                                  _listWork->y() - _buttonRemoveAll->height());
    _spriteMain->addChild(_buttonRemoveAll);

    _buttonStats = DisplayH::makeButton(LS("workers.stats"), kButtonScale);
    _buttonStats->setName("workersStats");
    _buttonStats->addEventListener(plat::events::kTriggered, [](plat::Event&) { DlgWorkerLevelup::show(); });
    _buttonStats->setPosition(_buttonRemoveAll->x(), _buttonRemoveAll->y() - 16 / s() - _buttonStats->height());
    _spriteMain->addChild(_buttonStats);

    const auto& picker = _listWork->picker();
    picker->setPosition(_listWork->x() + 30 / s(), _listWork->y() - 118 / s());
    _spriteMain->addChild(picker);

    const double xCoin = _listWork->x() + 100 / s();
    _textfieldCoin = DisplayH::makeTextFieldScale("", 70 / s(), static_cast<int>(widthMax() - xCoin),
                                                  static_cast<int>(70 / s()), Kfont::KoriganBold, 0xFFFFFF);
    _textfieldCoin->setName("workersCoin");
    _textfieldCoin->setTouchable(false);
    _textfieldCoin->setPosition(xCoin, _listWork->y() - dyTop + 20 / s());
    _spriteMain->addChild(_textfieldCoin);
    // Comes last because it writes to the label at once.
    restartCountdown();
}

SpriteMenuWorkers::~SpriteMenuWorkers() = default;

void SpriteMenuWorkers::reinit() {
    _listWork->update();
    restartCountdown();
}

void SpriteMenuWorkers::dispose() {
    // The tick callback holds a bare this, so the countdown goes before the base class takes the
    // menu apart.
    _timeleft.reset();
    SpriteMenuBackground::dispose();
}

void SpriteMenuWorkers::onChangeWorkers() { restartCountdown(); }

void SpriteMenuWorkers::onRemoveAll() {
    if (WorkerCommands::dismissAll().fDone) onChangeWorkers();
}

void SpriteMenuWorkers::restartCountdown() {
    // Ticks rewrite the label for as long as coin or the longest job lasts; a change made here
    // starts the count again.
    const double dtick = TimeHelper::getSecondsCoinOrJobs() * 1000;
    // The length is in milliseconds, so 90 seconds give 90000. The existing countdown is reused
    // with the callback it was made with.
    if (_timeleft) _timeleft->setDtick(dtick, true);
    else _timeleft = std::make_unique<TimeLeft>(dtick, true, [this] { writeCoin(); });
    writeCoin();
}

void SpriteMenuWorkers::writeCoin() {
    _textfieldCoin->setText(LS("workers.coin_used", Kfont::formatInteger(Workable::getCoinUsedTotal())));
}
