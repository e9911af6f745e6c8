/*
 * Grants a list of loot, then plays its reveal, in which items rise from behind a container
 * picture when it is touched. Control runs from open to onDobMain, which places the container, and
 * from a touch through step and launch to onRisen. There an item either shows its name and flies
 * off or, with fCombineItems, flies to a tally row shared by all items of its name. _rgloot
 * shrinks with every step, while _rglootAll keeps the starting list for the grant and the close.
 * Pictures and tweens report back later, so their call backs hold weak pointers and most check
 * _fClosed.
 */
#include "view/dialog/DlgLoot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/LootBlueprint.h"
#include "data/artifacts/Kartifact.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/Loot.h"
#include "data/treasure/LootArtifact.h"
#include "data/treasure/LootStoneMany.h"
#include "data/treasure/TreasureCommands.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/PopupH.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "view/dialog/DlgCheat.h"
#include "view/dialog/DlgStoneTutorial.h"
#include "view/dialog/DlgUnlockArtifact.h"
#include "view/effects/LootFloat.h"
#include "view/effects/TouchBounce.h"

namespace {

// Sizes are divided by this: at scale 2 a text size of 90 becomes 45.
double s() { return AssetScale::scale(); }

// A flight's jitter and turn are only shown.
double between(double low, double high) { return low + (high - low) * plat::CosmeticRandom::unit(); }

// Null while no engine is set; addTween then drops its tween, and the tween's onComplete does not
// run.
plat::Juggler* juggler() { return MainUITester::engine ? &MainUITester::engine->juggler() : nullptr; }

void addTween(const std::shared_ptr<plat::Tween>& tween) {
    if (plat::Juggler* j = juggler()) j->add(tween);
}

void fadeIn(const std::shared_ptr<plat::DisplayObject>& dob, double seconds, double delay = 0) {
    dob->setAlpha(0);
    auto fade = std::make_shared<plat::Tween>(dob, seconds);
    fade->fadeTo(1).setDelay(delay);
    addTween(fade);
}

// The tally reads plural for blueprints, which come many to a bag.
std::string stRowName(const Loot& loot) {
    return dynamic_cast<const LootBlueprint*>(&loot) ? "Blueprints" : loot.getName();
}

// The artifact an item grants, if it is one.
// The artifact whose found dialog the close opens; none for one granted without it.
const Kartifact* kartifactOf(const Loot& loot) {
    // An artifact reaches the list in two forms, wrapped in a LootArtifact or as the Kartifact
    // itself; other loot gives null.
    if (const auto* artifact = dynamic_cast<const LootArtifact*>(&loot)) return artifact->fHideDlg() ? nullptr : &artifact->kartifact();
    return dynamic_cast<const Kartifact*>(&loot);
}

}  // namespace

// --- SpriteLootLabel ---

SpriteLootLabel::SpriteLootLabel(const Loot& loot, double width) {
    const double dyPicture = 0.7 * dyRow / s();
    setVisible(false);
    _textfieldCount = DisplayH::makeTextFieldSmall("x0", 90 / s(), Kfont::KoriganBold, 0xFFFFFF);
    _textfieldCount->setName("count");
    _textfieldCount->setPosition(dyPicture + 30 / s(), 0.1 * dyPicture);
    addChild(_textfieldCount);
    // The name gets what the picture leaves of the column, but at least 1. At scale 1, with a
    // width of 450 and a picture of 140, that is 450 - 140 - 30 = 280.
    _textfieldName = DisplayH::makeTextFieldScale(stRowName(loot), 60 / s(),
                                                  static_cast<int>(std::max(1.0, width - dyPicture - 30 / s())),
                                                  static_cast<int>(80 / s()), Kfont::Korigan, 0xFFFFFF);
    _textfieldName->setName("name");
    _textfieldName->setPosition(_textfieldCount->x(), _textfieldCount->y() + _textfieldCount->height());
    addChild(_textfieldName);
}

// The picture can arrive after the texts are in place; index 0 puts it beneath them.
void SpriteLootLabel::setPicture(std::shared_ptr<plat::DisplayObject> dob) {
    const double dyPicture = 0.7 * dyRow / s();
    DisplayH::scaleToSize(*dob, dyPicture, dyPicture, true);
    addChildAt(std::move(dob), 0);
}

// The first count also reveals the row, so a row made ahead of its items stays unseen until one
// lands. Counts of 3 and then 2 read x3 and x5. The row must be owned by a shared_ptr, as the fade
// takes shared_from_this.
void SpriteLootLabel::addCount(int count) {
    if (_count == 0) {
        setVisible(true);
        fadeIn(shared_from_this(), 0.2);
    }
    _count += count;
    _textfieldCount->setText("x" + std::to_string(_count));
}

// --- DlgLoot ---

std::shared_ptr<DlgLoot> DlgLoot::show(FunctionDob functionDobMain, RgLoot rgloot, Options options) {
    auto dlg = std::make_shared<DlgLoot>(std::move(functionDobMain), std::move(rgloot), std::move(options));
    dlg->open();
    return dlg;
}

// _rglootAll is copied from the member because the parameter has been moved from by then. The
// order of the reveal has its own generator: seedPick, when set, makes it repeatable, and
// otherwise the seed comes from the cosmetic stream.
DlgLoot::DlgLoot(FunctionDob functionDobMain, RgLoot rgloot, Options options)
    : Dlg(StageHelper::stageHeight()), _functionDobMain(std::move(functionDobMain)), _rgloot(std::move(rgloot)),
      _rglootAll(_rgloot), _options(std::move(options)),
      _pick(seedPick.value_or(static_cast<std::minstd_rand::result_type>(plat::CosmeticRandom::next()))) {}

// Covers a reveal destroyed without a close. After a close the flag is already false, so the
// shared count drops just once.
DlgLoot::~DlgLoot() {
    if (_fRevealing) --_cRevealing;
}

void DlgLoot::open() {
    Ksound::Unlock_Level.play();
    _textfieldTitle = DisplayH::makeTextFieldSmall(_options.stTitle.value_or("Congrats!\nLet's see what you got..."),
                                                   100 / s(), Kfont::KoriganBold, 0xFFFFFF);
    _textfieldTitle->setName("title");
    _textfieldTitle->setPosition(dx(), 60 / s());
    addChild(_textfieldTitle);

    // The show starts only once the loot is the player's and on disk: written through at once,
    // not at the next flush. Loot already granted was saved by the command that granted it.
    if (!_options.fGranted) TreasureCommands::grant(_rglootAll);
    // Called before the early exit below, so the caller hears of the grant even when no show
    // follows.
    if (_options.callbackAdded) _options.callbackAdded();

    // With no panel, or with dialogs skipped, only the show is lost: the loot is granted, and the
    // close still brings the artifact dialogs. The reveal has not been counted yet, so the close
    // leaves _cRevealing alone.
    if (!fBuilt() || DlgCheat::fSkipDlg) {
        closeAndRelease();
        return;
    }
    std::weak_ptr<DlgLoot> weak = std::static_pointer_cast<DlgLoot>(shared_from_this());
    _functionDobMain([weak](std::shared_ptr<plat::DisplayObject> dob) {
        if (auto self = weak.lock(); self && dob && !self->_fClosed) self->onDobMain(std::move(dob));
    });
    removeBackground();
    PopupH::setPopupAlpha(0.9);
    showModal();
    // Flag and count change together; close and the destructor rely on the flag to know whether
    // there is a count to take back.
    _fRevealing = true;
    ++_cRevealing;
}

void DlgLoot::onDobMain(std::shared_ptr<plat::DisplayObject> dob) {
    _dobMain = std::move(dob);
    _dobMain->setName("container");
    // Multiplies the scale the picture came with. This has to precede the placing, which reads the
    // scaled width and height.
    _dobMain->setScale(_options.scaleDob * _dobMain->scaleX());
    const double dyBelow = _options.fCombineItems ? dyCombinedBelow / s() : 0;
    _dobMain->setPosition((dxPanel() - _dobMain->width()) / 2,
                          (StageHelper::stageHeight() - _dobMain->height()) / 2 + dyBelow);
    addChild(_dobMain);

    _imageArrow = DisplayH::buildImageArrowTweening(true);
    _imageArrow->setName("arrow");
    _imageArrow->setTouchable(false);
    _imageArrow->setPosition(_dobMain->x() - _imageArrow->width(),
                             _dobMain->y() + (_dobMain->height() - _imageArrow->height()) / 2);
    addChild(_imageArrow);

    // The squash may end after the reveal has gone.
    std::weak_ptr<DlgLoot> weak = std::static_pointer_cast<DlgLoot>(shared_from_this());
    _bounce = std::make_unique<TouchBounce>(_dobMain, [weak] {
        if (auto self = weak.lock(); self && !self->_fClosed) self->onTouch();
    });
    // Rows for the starting loot are laid out now, still hidden, so they do not shift about while
    // items land.
    if (_options.fCombineItems) {
        for (const auto& loot : _rglootAll) rowFor(*loot);
    }
}

void DlgLoot::onTouch() {
    if (_fFinished && _rgloot.empty()) return;
    if (_options.fCombineItems) onTouchCombine();
    else step();
}

// One touch empties the whole list: the first step runs at once and the rest follow on a timer.
void DlgLoot::onTouchCombine() {
    if (_imageArrow) {
        _imageArrow->removeFromParent(true);
        _imageArrow.reset();
    }
    const int g = std::max(1, _options.valueGrouped);
    const int cLeft = static_cast<int>(_rgloot.size());
    // Counts the steps still needed after the first. With 10 items in groups of 3, floor(9 / 3) =
    // 3 more steps follow, taking 3, 3, 3 and 1 in all. A single item gives 0 and needs no timer.
    const int c = static_cast<int>(std::floor(static_cast<double>(cLeft - 1) / g));
    step();
    plat::Juggler* j = juggler();
    if (c < 1 || !j) return;
    std::weak_ptr<DlgLoot> weak = std::static_pointer_cast<DlgLoot>(shared_from_this());
    // The pause shortens for long lists so that the repeats take about 4 seconds at most: 5
    // repeats come 0.4 apart, 40 come 0.1 apart.
    j->repeatCall(std::min(0.4, 4.0 / c), [weak] {
         if (auto self = weak.lock(); self && !self->_fClosed) self->step();
     }, c)->setOwner(shared_from_this());
}

void DlgLoot::step() {
    if (_options.fDisableClickAfterOnce && _bounce) _bounce->disable();
    if (!_rgloot.empty()) {
        // The bounds are inclusive, and the check for an empty list above keeps size() - 1 from
        // wrapping round.
        std::uniform_int_distribution<std::size_t> pick(0, _rgloot.size() - 1);
        const auto it = _rgloot.begin() + static_cast<std::ptrdiff_t>(pick(_pick));
        std::shared_ptr<Loot> chosen = *it;
        _rgloot.erase(it);
        int cTaken = 1;
        // The chosen item stands for its group; the others leave from the end of the list without
        // a flight. With groups of 3 and 7 items remaining after the choice, 2 are dropped, 5 stay
        // and cTaken is 3.
        if (_options.valueGrouped > 1) {
            const auto cDrop = std::min<std::size_t>(static_cast<std::size_t>(_options.valueGrouped - 1), _rgloot.size());
            _rgloot.resize(_rgloot.size() - cDrop);
            cTaken += static_cast<int>(cDrop);
        }
        const auto* many = dynamic_cast<const LootStoneMany*>(chosen.get());
        // A LootStoneMany is one item worth many, so its row grows by its value and not by the
        // number of items taken.
        const int credit = many ? static_cast<int>(many->value) : cTaken;
        Treasure::reportRevealed(*chosen);
        if (const std::string ksound = chosen->getKsound(); !ksound.empty()) {
            if (Ksound* sound = Ksound::fromName(ksound)) sound->play();
        }
        launch(chosen, credit);
    }
    // Reached with the last item, and again by any step on an empty list; finish ignores the
    // repeat. It is handed over as a call back, so checkExtraOnFinish settles when the ending
    // comes.
    if (!_rgloot.empty()) return;
    std::weak_ptr<DlgLoot> weak = std::static_pointer_cast<DlgLoot>(shared_from_this());
    checkExtraOnFinish([weak] {
        if (auto self = weak.lock()) self->finish();
    });
}

// Adds loot to a running reveal and plays it as if touched. Nothing is granted here, so the loot
// must already be the player's, and since _rglootAll is left as it was, the close opens no
// artifact dialog for these items.
void DlgLoot::showMore(const RgLoot& more) {
    if (_fClosed || more.empty()) return;
    for (const auto& loot : more) {
        _rgloot.push_back(loot);
        rowFor(*loot);
    }
    onTouchCombine();
}

void DlgLoot::finish() {
    if (_fFinished || _fClosed) return;
    _fFinished = true;
    if (_bounce) _bounce->disable();
    std::weak_ptr<DlgLoot> weak = std::static_pointer_cast<DlgLoot>(shared_from_this());
    // A tally stays up to be read until Okay is pressed; the plain show fades and closes by
    // itself.
    if (_options.fCombineItems) {
        _buttonOkay = DisplayH::makeButton("Okay");
        _buttonOkay->setName("okay");
        _buttonOkay->setPosition((dxPanel() - _buttonOkay->width()) / 2,
                                 StageHelper::stageHeight() - _buttonOkay->height() - 60 / s());
        _buttonOkay->addEventListener(plat::events::kTriggered, [weak](plat::Event&) {
            if (auto self = weak.lock()) self->closeAndRelease();
        });
        addChild(_buttonOkay);
        fadeIn(_buttonOkay, 1);
        return;
    }
    // The last item is still flying while the show fades.
    auto fade = std::make_shared<plat::Tween>(shared_from_this(), secondsFadeOut);
    fade->fadeTo(0).onComplete([weak] {
        if (auto self = weak.lock()) self->closeAndRelease();
    });
    addTween(fade);
}

void DlgLoot::closeAndRelease() {
    // Holds the dialog through the close. weak_from_this gives null instead of throwing if no
    // shared_ptr owns it. The tutorial queue is released last, after close has put up the artifact
    // dialogs.
    auto keep = weak_from_this().lock();
    close();
    DlgStoneTutorial::releaseQueue();
}

void DlgLoot::close() {
    if (_fClosed) return;
    // Set before anything else, so a close that comes back in returns at once and late call backs
    // find the reveal over.
    _fClosed = true;
    // The pop-up manager may hold the last reference, which the base close lets go.
    auto keep = weak_from_this().lock();
    _bounce.reset();
    _hold.release();
    if (std::exchange(_fRevealing, false)) --_cRevealing;
    Dlg::close();
    // Artifacts were collected without their dialogs; those come now, in list order.
    for (const auto& loot : _rglootAll)
        if (const Kartifact* kartifact = kartifactOf(*loot)) DlgUnlockArtifact::showFor(*kartifact);
}

const SpriteLootLabel* DlgLoot::row(const std::string& name) const {
    // Uses find because indexing the map would leave an empty entry behind for an unknown name.
    const auto it = _mpname_sprite.find(name);
    return it == _mpname_sprite.end() ? nullptr : it->second.get();
}

// Returns the one row for this loot's name, making it on first use, so three items of the same
// name share a row. The picture is asked for once and may come after the row has been disposed of,
// which its call back checks.
SpriteLootLabel& DlgLoot::rowFor(const Loot& loot) {
    const std::string name = loot.getName();
    auto& row = _mpname_sprite[name];
    if (!row) {
        row = std::make_shared<SpriteLootLabel>(loot, dxPanel() / 2 - dx());
        std::weak_ptr<SpriteLootLabel> weakRow = row;
        loot.getDob([weakRow, name](const LootPicture& picture) {
            LootFloat::buildDob(picture, name, [weakRow](std::shared_ptr<plat::DisplayObject> dob) {
                if (auto shown = weakRow.lock(); shown && dob && !shown->isDisposed()) shown->setPicture(std::move(dob));
            });
        });
        addChild(row);
        _rgrow.push_back(row);
        layoutRows();
    }
    return *row;
}

// Places every row afresh, since a new one can move the one before it. Rows go in pairs, left and
// right, with an odd last one centred. With a panel of 1000 and dx() of 50, columns are 450 wide
// and start at 50 and 500; a lone third row sits at 275 until a fourth sends it back to 50.
void DlgLoot::layoutRows() {
    const double yStart = _textfieldTitle->y() + 220 / s();
    const double widthColumn = dxPanel() / 2 - dx();
    const std::size_t cRow = _rgrow.size();
    for (std::size_t i = 0; i < cRow; ++i) {
        const bool fLastAlone = i + 1 == cRow && cRow % 2 == 1;
        const double x = fLastAlone ? (dxPanel() - widthColumn) / 2 : (i % 2 == 0 ? dx() : dxPanel() / 2);
        _rgrow[i]->setPosition(x, yStart + static_cast<double>(i / 2) * SpriteLootLabel::dyRow / s());
    }
}

// Sends one item up from the container. The credit travels through the call backs with it, so the
// tally grows only when the item reaches its row.
void DlgLoot::launch(const std::shared_ptr<Loot>& loot, int credit) {
    const double dxJitter = between(-dxyJitter, dxyJitter) / s();
    const double dyJitter = between(-dxyJitter, dxyJitter) / s();
    // flyToRow indexes the map without a check, so the row has to exist before the item sets off.
    if (_options.fCombineItems) rowFor(*loot);
    std::weak_ptr<DlgLoot> weak = std::static_pointer_cast<DlgLoot>(shared_from_this());
    loot->getDob([weak, loot, credit, dxJitter, dyJitter](const LootPicture& picture) {
        LootFloat::buildDob(picture, loot->getName(), [weak, loot, credit, dxJitter, dyJitter](std::shared_ptr<plat::DisplayObject> dob) {
            auto self = weak.lock();
            if (!self || !dob || self->_fClosed || !self->_dobMain) return;
            const auto& main = self->_dobMain;
            dob->setPosition(main->x() + (main->width() - dob->width()) / 2 + dxJitter, main->y());
            // Taking the container's own index puts the item just beneath it, so it seems to come
            // out from behind.
            self->addChildAt(dob, self->getChildIndex(main.get()));
            auto rise = std::make_shared<plat::Tween>(dob, secondsRise, plat::transitions::easeOut);
            rise->moveTo(dob->x(), dob->y() - dyRise / s() - dyJitter);
            std::weak_ptr<plat::DisplayObject> weakDob = dob;
            // The dialog and the picture are held weakly, as the tween may outlast both. The loot
            // is held strongly, because _rgloot has already let it go.
            rise->onComplete([weak, weakDob, loot, credit] {
                auto owner = weak.lock();
                auto risen = weakDob.lock();
                if (owner && risen && !owner->_fClosed) owner->onRisen(risen, *loot, credit);
            });
            addTween(rise);
        });
    });
}

void DlgLoot::onRisen(const std::shared_ptr<plat::DisplayObject>& dob, const Loot& loot, int credit) {
    if (_options.fCombineItems) {
        flyToRow(dob, loot.getName(), credit);
        return;
    }
    showName(loot.getName());
    std::weak_ptr<DlgLoot> weak = std::static_pointer_cast<DlgLoot>(shared_from_this());
    std::weak_ptr<plat::DisplayObject> weakDob = dob;
    // Copied now: the loot is only a reference here, and the float ends after this call has
    // returned.
    const LootPoint end = loot.getPointTweenEnd();
    LootFloat::addFloatTween(dob, [weak, weakDob, end] {
        auto self = weak.lock();
        auto floated = weakDob.lock();
        if (!self || !floated || self->_fClosed || floated->isDisposed()) return;
        // The end point is given in fractions of the stage. On a stage of 1000 by 1600, 0.5 and 1
        // mean (500, 1600), which is then turned into this dialog's own coordinates, the ones
        // moveTo works in.
        const plat::Point target =
            self->globalToLocal({end.xOfWidth * StageHelper::stageWidth(), end.yOfHeight * StageHelper::stageHeight()});
        auto flight = std::make_shared<plat::Tween>(floated, LootFloat::secondsFly, plat::transitions::easeInOut);
        flight->moveTo(target.x, target.y)
            .rotateTo(std::numbers::pi / 4)
            .scaleTo(LootFloat::scaleFlown)
            .fadeTo(0)
            .onComplete([weakDob] {
                if (auto flown = weakDob.lock()) flown->removeFromParent(true);
            });
        addTween(flight);
    }, cFloatLegs, false);
}

// One text field serves all names. The first name fades in; a later one waits for the old to fade
// out, so a change takes 0.3 + 0.3 seconds.
void DlgLoot::showName(const std::string& name) {
    // Run again after each change of text, since the width changes with it. It captures the bare
    // dialog pointer, so the delayed use below first locks the weak one.
    const auto centre = [this] {
        _textfieldName->setPosition((dxPanel() - _textfieldName->width()) / 2,
                                    _dobMain->y() + _dobMain->height() + 40 / s());
    };
    if (!_textfieldName) {
        _textfieldName = DisplayH::makeTextFieldSmall(name, 90 / s(), Kfont::KoriganBold, 0xFFFFFF);
        _textfieldName->setName("itemName");
        _textfieldName->setTouchable(false);
        centre();
        addChild(_textfieldName);
        fadeIn(_textfieldName, 0.3);
        return;
    }
    auto fadeOut = std::make_shared<plat::Tween>(_textfieldName, 0.3);
    std::weak_ptr<DlgLoot> weak = std::static_pointer_cast<DlgLoot>(shared_from_this());
    fadeOut->fadeTo(0).onComplete([weak, name, centre] {
        auto self = weak.lock();
        if (!self || self->_fClosed) return;
        self->_textfieldName->setText(name);
        centre();
        auto back = std::make_shared<plat::Tween>(self->_textfieldName, 0.3);
        back->fadeTo(1);
        addTween(back);
    });
    addTween(fadeOut);
}

void DlgLoot::flyToRow(const std::shared_ptr<plat::DisplayObject>& dob, const std::string& name, int credit) {
    const std::shared_ptr<SpriteLootLabel> row = _mpname_sprite[name];
    // Brings the row to the front, so the arriving item passes beneath its texts.
    setChildIndex(row.get(), numChildren() - 1);
    std::weak_ptr<plat::DisplayObject> weakDob = dob;
    auto flight = std::make_shared<plat::Tween>(dob, secondsFlyToRow, plat::transitions::easeInOut);
    flight->moveTo(row->x(), row->y()).onComplete([weakDob] {
        if (auto flown = weakDob.lock()) flown->removeFromParent(true);
    });
    addTween(flight);

    // Tilts the item towards its row. One straight below gets pi/2 - pi/2 = 0 and stays upright;
    // one level with it on the right gets 0 - pi/2, a quarter turn. The jitter adds up to pi/16,
    // about 11 degrees, either way.
    const double angle = std::atan2(dob->y() - row->y(), dob->x() - row->x()) - std::numbers::pi / 2 +
                         between(-std::numbers::pi / 16, std::numbers::pi / 16);
    auto turn = std::make_shared<plat::Tween>(dob, secondsFlyToRow / 2, plat::transitions::easeInOut);
    turn->rotateTo(angle);
    addTween(turn);
    auto turnBack = std::make_shared<plat::Tween>(dob, secondsFlyToRow / 2, plat::transitions::easeInOut);
    // The rotation is read now, before the first turn has begun, so the second half of the flight
    // brings the item back to the angle it started with.
    turnBack->rotateTo(dob->rotation()).setDelay(secondsFlyToRow / 2);
    addTween(turnBack);

    if (plat::Juggler* j = juggler()) {
        std::weak_ptr<SpriteLootLabel> weakRow = row;
        // The count has its own timer, apart from the flight's end, and holds the row weakly in
        // case it goes first.
        j->delayCall(secondsCredit, [weakRow, credit] {
             if (auto counted = weakRow.lock()) counted->addCount(credit);
         })->setOwner(row);
    } else {
        // With no juggler to wait on, the count is added at once.
        row->addCount(credit);
    }
}
