/*
 * Runs a scratch card of two rows, rewards and multipliers, from the first touch to the payout.
 * addRow hides each tile under a cover whose events go to onSelect and onComplete: the first
 * stores the pick in the build phase and saves, the second marks it finished. When both rows are
 * finished, endCardSoon reveals the rest after a pause and offers collect or redo. The picks live
 * in the build phase, so a dialog opened again restores them. The payout happens only when the
 * collect screen calls back.
 */
#include "view/dialog/DlgScratchCasino.h"

#include <SDL.h>

#include <algorithm>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/building/AttrB.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/building/BuildPhaseScratchCard.h"
#include "data/building/Building.h"
#include "view/helpers/DisplayH.h"
#include "helpers/SaveHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureSource.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/building_ui/ScratchImage.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"
#include "view/dialog/SpriteSelector.h"

namespace {

double S() { return AssetScale::scale(); }

constexpr plat::Color kGreyCover = 0xD3D3D3;
constexpr plat::Color kGreyBorder = 0x555555;

// Rewards that have no picture worth showing: their text tells them better.
bool fTextAlone(const AttrB& attrb) {
    return dynamic_cast<const AttrBMultiplierXP*>(&attrb) || dynamic_cast<const AttrbShipExploreMax*>(&attrb) ||
           dynamic_cast<const AttrBLevelupWorker*>(&attrb);
}

std::shared_ptr<SpriteSelector> makeContentReward(const std::shared_ptr<AttrB>& wrapped) {
    // The picture comes from the reward inside the wrapper; when unwrap gives null the wrapper
    // itself is drawn.
    const std::shared_ptr<AttrB> attrb = DlgAttrBCollect::unwrap(wrapped);
    const AttrB& shown = attrb ? *attrb : *wrapped;
    return SpriteSelector::ofAttrB(shown, nullptr, "reward", fTextAlone(shown), true);
}

std::shared_ptr<SpriteSelector> makeContentMultiplier(int multiplier) {
    SpriteSelector::Options options;
    options.colorText = 0xFFFFFF;
    options.fYellowBack = true;
    return std::make_shared<SpriteSelector>(nullptr, std::to_string(multiplier) + "x", nullptr, "multiplier",
                                            std::move(options));
}

// The cover: a plain light-grey card with a dark-grey border.
std::shared_ptr<ScratchImage> makeCover(double width, double height) {
    // Rounded up so the cover leaves no strip of the tile bare, and at least 1 so the surface is
    // never empty: 99.2 becomes 100.
    const int dx = std::max(1, static_cast<int>(std::ceil(width))), dy = std::max(1, static_cast<int>(std::ceil(height)));
    auto bitmap = plat::TextureSource::blank(dx, dy);
    SDL_FillRect(bitmap->surface(), nullptr, 0xFF000000 | kGreyCover);
    // At least one pixel. The rectangle is set in by half the line, so a line of 6 starts at 3 and
    // keeps the whole border on the card.
    const double line = std::max(1.0, 6 / S());
    plat::strokeRect(bitmap->surface(), line / 2, line / 2, dx - line, dy - line, line, kGreyBorder);
    return std::make_shared<ScratchImage>(*bitmap);
}

}  // namespace

std::shared_ptr<Dlg> DlgScratchCasino::show(BuildPhaseScratchCard& buildphase, Building& building) {
    auto dlg = std::make_shared<DlgScratchCasino>(buildphase, building);
    dlg->showModal();
    return dlg;
}

DlgScratchCasino::DlgScratchCasino(BuildPhaseScratchCard& buildphase, Building& building)
    : Dlg(-1, LS("scratch_card.message")),
      _buildphase(buildphase),
      _building(building),
      _card(ScratchCard::draw(buildphase)),
      _rowReward{.getPick = &BuildPhaseScratchCard::iRewardScratch,
                 .setPick = &BuildPhaseScratchCard::setIRewardScratch,
                 .nameTile = "rewardTile"},
      _rowMult{.getPick = &BuildPhaseScratchCard::iMultScratch,
               .setPick = &BuildPhaseScratchCard::setIMultScratch,
               .nameTile = "multiplierTile"},
      _fRedoFree(ScratchCard::fRedoFree(buildphase)) {
    if (!fBuilt()) return;
    addRow(_rowReward, LS("scratch_card.choose_reward"),
           [this](std::size_t i) { return makeContentReward(_card.rgattrbReward[i]); });
    addRow(_rowMult, LS("scratch_card.choose_multiplier"),
           [this](std::size_t i) { return makeContentMultiplier(_card.rgmultiplier[i]); });

    _buttonCollect = DisplayH::makeButton(LS("scratch_card.collect"));
    _buttonCollect->setName("collect");
    _buttonCollect->setVisible(false);
    addDob(_buttonCollect, 20, static_cast<int>((dxPanel() - _buttonCollect->width()) / 2));
    _buttonCollect->addEventListener(plat::events::kTriggered, [this](plat::Event&) { collect(); });

    _buttonRedo = DisplayH::makeButton(LS("scratch_card.try_again", _fRedoFree ? 0 : ScratchCard::cGemRedo));
    _buttonRedo->setName("redo");
    if (auto texture = DisplayH::menuTexture("Gem")) {
        auto gem = std::make_shared<plat::Image>(texture);
        DisplayH::scaleToSize(*gem, 0.7 * _buttonRedo->height(), 0.7 * _buttonRedo->height(), true);
        gem->setPosition(15 / S(), (_buttonRedo->height() - gem->height()) / 2);
        // The price's caption stands right of the gem, as small as it must to fit.
        if (plat::TextField* caption = _buttonRedo->captionField()) {
            const double xCaption = gem->x() + gem->width() + 5 / S();
            caption->setWordWrap(false);
            caption->setShrinkToFit(true);
            // What is left of the button: at S() 1, a button 300 wide with a gem of 50 gives
            // xCaption 70 and a caption width of 220.
            caption->setWidth(_buttonRedo->width() - xCaption - 10 / S());
            caption->setX(xCaption);
        }
        _buttonRedo->addChild(gem);
    }
    _buttonRedo->setVisible(false);
    addDob(_buttonRedo, 20, static_cast<int>((dxPanel() - _buttonRedo->width()) / 2));
    _buttonRedo->addEventListener(plat::events::kTriggered, [this](plat::Event&) { redo(); });
    updateHeight();

    // Only after the buttons exist: without an engine a finished card reaches endCard straight
    // from here.
    restore(_rowReward);
    restore(_rowMult);
    if (_rowReward.iChosen >= 0 && _rowMult.iChosen >= 0) endCardSoon();
}

void DlgScratchCasino::addRow(Row& row, const std::string& stCaption,
                              const std::function<std::shared_ptr<SpriteSelector>(std::size_t)>& makeContent) {
    addDob(DisplayH::makeTextFieldSmall(stCaption, 55 / S(), Kfont::KoriganBold), 10);
    const double gap = 20 / S(), dxRow = dxPanel() - 2 * dx();
    // Three gaps part four tiles: a row of 460 with gaps of 20 gives tiles of 100 at 0, 120, 240
    // and 360. The 3 belongs to a cItems of 4.
    const double dxTile = (dxRow - 3 * gap) / BuildPhaseScratchCard::cItems;
    auto sprite = std::make_shared<plat::Sprite>();
    for (int i = 0; i < BuildPhaseScratchCard::cItems; ++i) {
        auto content = makeContent(static_cast<std::size_t>(i));
        // The four tiles share the row; the cover is the tile's size.
        content->setScale(dxTile / content->dxTile());
        // The height is taken after the scale is set, so the cover matches the tile as it appears.
        const double dyTile = content->dyTile() * content->scaleY();
        Item item{std::make_shared<plat::Sprite>(), std::move(content), makeCover(dxTile, dyTile)};
        item.sprite->setName(row.nameTile);
        item.sprite->setX(i * (dxTile + gap));
        item.content->setVisible(false);
        // Only the cover takes the finger: the tile under it shows and is never selected.
        item.content->setTouchable(false);
        item.sprite->addChild(item.content);
        item.sprite->addChild(item.cover);
        const auto index = static_cast<std::size_t>(i);
        // The listeners keep a reference to the row, so it must be one of the dialog's own members
        // and not a temporary.
        item.cover->addEventListener(ScratchImage::kSelect, [this, &row, index](plat::Event&) { onSelect(row, index); });
        item.cover->addEventListener(ScratchImage::kComplete, [this, &row, index](plat::Event&) { onComplete(row, index); });
        sprite->addChild(item.sprite);
        row.rgitem.push_back(std::move(item));
    }
    addDob(sprite, 30);
}

void DlgScratchCasino::restore(Row& row) {
    const int pick = (_buildphase.*row.getPick)();
    // A negative pick means this row was not begun; the upper bound keeps a stored number from
    // indexing past the tiles.
    if (pick < 0 || pick >= static_cast<int>(row.rgitem.size())) return;
    // Set before autoScratch, so a completion event from the cover finds the row already chosen
    // and onComplete ignores it.
    row.iChosen = pick;
    for (std::size_t j = 0; j < row.rgitem.size(); ++j) {
        Item& item = row.rgitem[j];
        if (static_cast<int>(j) != pick) {
            subdue(item);
            continue;
        }
        item.content->setVisible(true);
        item.cover->autoScratch();
    }
}

// The first touch is already the choice: the other tiles stop taking the finger before the cover
// is scratched through, so the pick cannot move to a neighbour.
void DlgScratchCasino::onSelect(Row& row, std::size_t i) {
    row.rgitem[i].content->setVisible(true);
    for (std::size_t j = 0; j < row.rgitem.size(); ++j)
        if (j != i) row.rgitem[j].sprite->setTouchable(false);
    // Saved at once: a game ended before the next autosave would otherwise offer a new card.
    if ((_buildphase.*row.setPick)(static_cast<int>(i))) SaveHelper::save();
}

void DlgScratchCasino::onComplete(Row& row, std::size_t i) {
    // The first completion counts; later ones in the same row change nothing.
    if (row.iChosen >= 0) return;
    row.iChosen = static_cast<int>(i);
    if (_rowReward.iChosen >= 0 && _rowMult.iChosen >= 0) endCardSoon();
}

void DlgScratchCasino::subdue(Item& item) {
    item.content->setVisible(true);
    item.sprite->setAlpha(alphaSubdued);
    item.sprite->setTouchable(false);
    // Taken off before autoScratch, so a cover that clears itself cannot be taken for a pick.
    item.cover->removeEventListeners(ScratchImage::kSelect);
    item.cover->removeEventListeners(ScratchImage::kComplete);
    item.cover->autoScratch(false);
}

void DlgScratchCasino::endCardSoon() {
    // Set once and not cleared, so the end is scheduled a single time for a card.
    if (_fEnding) return;
    _fEnding = true;
    if (!MainUITester::engine) return endCard();
    // close drops the token, so the pause may run out after the dialog is gone without touching
    // it.
    std::weak_ptr<int> alive = _alive;
    MainUITester::engine->juggler().delayCall(secondsEnd, [this, alive] {
        if (!alive.expired()) endCard();
    });
}

void DlgScratchCasino::endCard() {
    _buttonCollect->setVisible(true);
    _buttonRedo->setVisible(true);
    for (Row* row : {&_rowReward, &_rowMult})
        for (std::size_t j = 0; j < row->rgitem.size(); ++j)
            if (static_cast<int>(j) != row->iChosen) subdue(row->rgitem[j]);
}

void DlgScratchCasino::collect() {
    if (_rowReward.iChosen < 0 || _rowMult.iChosen < 0) return;
    const auto& reward = _card.rgattrbReward[static_cast<std::size_t>(_buildphase.iRewardScratch())];
    const int multiplier = _card.rgmultiplier[static_cast<std::size_t>(_buildphase.iMultScratch())];
    // The multiplier becomes repetition: 3x gives a list with the same reward three times.
    const DlgAttrBCollect::RgAttrB rgattrb(static_cast<std::size_t>(multiplier), reward);
    BuildPhaseScratchCard* buildphase = &_buildphase;
    Building* building = &_building;
    // The callback needs the screen before it exists, so it gets a cell filled in afterwards; a
    // weak one, or the screen would own itself through its callback.
    auto weak = std::make_shared<std::weak_ptr<DlgAttrBCollect>>();
    // The card is copied, since the dialog is closed by the time this runs. Saved only when
    // collect reports success.
    auto screen = std::make_shared<DlgAttrBCollect>(rgattrb, [weak, buildphase, building, card = _card] {
        if (auto dlg = weak->lock()) dlg->close();
        if (ScratchCard::collect(card, *buildphase, *building)) SaveHelper::save();
    });
    *weak = screen;
    // Closing may drop the last owner of this dialog: nothing of it is used after.
    close();
    screen->showModal();
}

void DlgScratchCasino::redo() {
    const bool fFree = _fRedoFree;
    const std::string stQuestion =
        (fFree ? LS("scratch_card.redo_free") : LS("scratch_card.redo_gems", ScratchCard::cGemRedo)) + "  " +
        LS("scratch_card.redo_forfeit");
    // The question can outlast this dialog, so it holds the dialog weakly and the phase and
    // building by plain pointers.
    std::weak_ptr<DlgScratchCasino> weak = std::static_pointer_cast<DlgScratchCasino>(shared_from_this());
    BuildPhaseScratchCard* buildphase = &_buildphase;
    Building* building = &_building;
    DlgYesNo::show(stQuestion, [weak, buildphase, building, fFree] {
        // On false no new card is shown: the player is told, sent to the buy menu on okay, and
        // this card closes.
        if (!ScratchCard::redo(*buildphase, fFree)) {
            DlgOkay::show(LS("scratch_card.gems_short"), [weak] {
                if (const auto& hud = ScreenMan::spriteUI()) hud->linkToMenuBuy();
                if (auto self = weak.lock()) self->close();
            });
            return;
        }
        SaveHelper::save();
        if (auto self = weak.lock()) self->close();
        show(*buildphase, *building);
    });
}

void DlgScratchCasino::close() {
    // First of all, so an end still waiting in the juggler does nothing.
    _alive.reset();
    Dlg::close();
}
