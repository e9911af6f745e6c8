/*
 * Lets the player pick a worker kind by its tile and spend pending level-ups on it. A press goes
 * through levelup(), which checks and may ask first, to applyLevelup(), which spends; either way
 * refresh() then brings the pool text and the controls in line with the player's pool. The reset
 * takes its own path through askReset() to reset(), which closes the dialog when it succeeds.
 * Answers to questions arrive later, so they hold the dialog weakly.
 */
#include "view/dialog/DlgWorkerLevelup.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Player.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerCommands.h"
#include "data/worker/WorkerType.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "view/SpriteSelectorWork.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"

namespace {

double S() { return AssetScale::scale(); }

}  // namespace

std::shared_ptr<DlgWorkerLevelup> DlgWorkerLevelup::show() {
    auto dlg = std::make_shared<DlgWorkerLevelup>();
    dlg->showModal();
    return dlg;
}

std::string DlgWorkerLevelup::stquestionLevelup(const Kworker& kworker) {
    // The kind's plain name: the type's name carries a new-game-plus numeral ("Sailor II").
    return LS("worker_levelup.question", kworker.nameDisplay() + "s");
}

// Stacks the content from top to bottom in the order of the addDob() calls: pool, reset row,
// tiles, level-up row, close button.
DlgWorkerLevelup::DlgWorkerLevelup()
    : Dlg(-1, LS("worker_levelup.title"), true), _togglegroup(std::make_shared<plat::ToggleGroup>(false)) {
    if (!fBuilt()) return;
    _textfieldPool = DisplayH::makeTextFieldSmall(LS("worker_levelup.pool", Player::inst().cLevelupWork()), 50 / S());
    addDob(_textfieldPool, 20, static_cast<int>((dxPanel() - _textfieldPool->width()) / 2));

    auto rowReset = std::make_shared<plat::Sprite>();
    auto labelReset = DisplayH::makeTextFieldSmall(LS("worker_levelup.reset"), 50 / S());
    _buttonReset = DisplayH::makeButtonTrade(cGemReset, false);
    _buttonReset->setName("reset");
    labelReset->setY((_buttonReset->height() - labelReset->height()) / 2);
    // The row's width follows from where its children stand, so both are placed before the row is
    // centred in the panel.
    _buttonReset->setX(labelReset->width() + 20 / S());
    rowReset->addChild(labelReset);
    rowReset->addChild(_buttonReset);
    addDob(rowReset, 20, static_cast<int>((dxPanel() - rowReset->width()) / 2));
    _buttonReset->addEventListener(plat::events::kTriggered, [this](plat::Event&) { askReset(); });

    for (Kworker* kworker : Kworker::rg()) {
        auto tile = std::make_shared<SpriteSelectorWork>(kworker->workerType(), _togglegroup, dxPanel() - 2 * dx());
        addDob(tile, 10);
        _rgtile.push_back(std::move(tile));
    }

    auto rowLevelup = std::make_shared<plat::Sprite>();
    double x = 0;
    for (std::size_t i = 0; i < rgcLevelup.size(); ++i) {
        const int c = rgcLevelup[i];
        auto button = DisplayH::makeButton(LS("worker_levelup.button", c));
        button->setName("levelup_" + std::to_string(c));
        // Three buttons and two gaps of 20/S fill the content width: with 640 units and S = 1 each
        // button gets (640 - 40) / 3 = 200, and they start at 0, 220 and 440.
        DisplayH::scaleToSize(*button, (dxPanel() - 2 * dx() - 40 / S()) / 3);
        button->setX(x);
        x += button->width() + 20 / S();
        button->addEventListener(plat::events::kTriggered, [this, c](plat::Event&) { levelup(c); });
        rowLevelup->addChild(button);
        _rgbuttonLevelup[i] = std::move(button);
    }
    addDob(rowLevelup, 20, static_cast<int>((dxPanel() - rowLevelup->width()) / 2));

    _buttonDone = DisplayH::makeButton(LS("button.close"));
    addDob(_buttonDone, 20, static_cast<int>((dxPanel() - _buttonDone->width()) / 2));
    _buttonDone->addEventListener(plat::events::kTriggered, [this](plat::Event&) { close(); });

    // With an empty pool nothing is preselected, since refresh() would clear the selection again.
    if (Player::inst().cLevelupWork() > 0 && !_rgtile.empty()) _togglegroup->setSelectedItem(*_rgtile.front()->radio());
    // Runs only now because it uses the pool text, the tiles and all three level-up buttons.
    refresh();
    updateHeight();
}

void DlgWorkerLevelup::levelup(int c) {
    const auto selected = _togglegroup->selectedItem();
    // The selected radio's name is the key to its kind, so the two names must stay equal; with no
    // selection or an unknown name the press does nothing.
    Kworker* kworker = selected ? Kworker::fromName(selected->name()) : nullptr;
    if (!kworker) return;
    // Checked before the question, so the player is not asked to confirm a level-up that would be
    // refused anyway.
    if (const std::string stRefusal = WorkerCommands::levelupRefusal(*kworker, c); !stRefusal.empty()) {
        DlgOkay::show(stRefusal);
        refresh();
        return;
    }
    // A strong pointer in the callback would keep a closed dialog alive for as long as the
    // question holds it. shared_from_this() needs a dialog owned by a shared_ptr, as show() makes
    // it.
    std::weak_ptr<DlgWorkerLevelup> weak = std::static_pointer_cast<DlgWorkerLevelup>(shared_from_this());
    auto apply = [weak, kworker, c] {
        if (auto self = weak.lock()) self->applyLevelup(*kworker, c);
    };
    // Only a level-up that dismisses workers needs a yes; any other is applied at once.
    if (WorkerCommands::fLevelupDismisses(*kworker)) DlgYesNo::show(stquestionLevelup(*kworker), apply);
    else apply();
}

void DlgWorkerLevelup::applyLevelup(Kworker& kworker, int c) {
    // The spending can still be refused here, because the state may have changed while the
    // question was open.
    if (const CommandResult<> spent = WorkerCommands::spendLevelups(kworker, c); !spent.fDone) {
        DlgOkay::show(spent.refusal);
    } else {
        Ksound::Achievement6.play();
        for (const auto& tile : _rgtile)
            if (&tile->workertype == &kworker.workerType()) tile->drawBase();
    }
    refresh();
}

void DlgWorkerLevelup::refresh() {
    // With 7 in the pool the buttons for 10 and 100 are disabled and the one for 1 stays. At 0 all
    // three are, the selection is cleared and the tiles stop taking touches.
    const int cPool = Player::inst().cLevelupWork();
    _textfieldPool->setText(LS("worker_levelup.pool", cPool));
    if (cPool == 0) {
        _togglegroup->clearSelection();
        for (const auto& tile : _rgtile) tile->setTouchable(false);
    }
    // A disabled button stays so until the dialog opens again.
    for (std::size_t i = 0; i < rgcLevelup.size(); ++i)
        if (rgcLevelup[i] > cPool) _rgbuttonLevelup[i]->setEnabled(false);
}

void DlgWorkerLevelup::askReset() {
    std::weak_ptr<DlgWorkerLevelup> weak = std::static_pointer_cast<DlgWorkerLevelup>(shared_from_this());
    DlgYesNo::show(LS("worker_levelup.reset_question", cGemReset), [weak] {
        if (auto self = weak.lock()) self->reset();
    });
}

void DlgWorkerLevelup::reset() {
    // A refusal leaves the dialog open and unchanged. After success it closes, and the next
    // opening builds tiles and buttons anew from the new levels and pool.
    if (const CommandResult<> bought = WorkerCommands::buyBackLevels(cGemReset); !bought.fDone) {
        DlgOkay::show(bought.refusal);
        return;
    }
    close();
}
