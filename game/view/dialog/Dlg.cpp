/*
 * Builds a panel with an optional message and close button, stacks content on it and shows it as a
 * pop-up. The constructor draws the panel only when textureBg finds a picture; _sprite then marks
 * the dialog as built, and sizing, addButtonOkay and showModal do nothing without it. addDob moves
 * a cursor down from the message, updateHeight grows the panel around what was added, and
 * showModal scales the result to the free room and hands it to the pop-up manager. close undoes
 * this, or just leaves the parent when the dialog is no pop-up.
 */
#include "view/dialog/Dlg.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/MainUITester.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "view/helpers/CalloutH.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/NineSlice.h"
#include "view/helpers/PopupH.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/PopupManMine.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "view/ScreenMan.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgCheat.h"

namespace {

double s() { return AssetScale::scale(); }

// The height a centred dialog may take: the stage, less the bottom bar's band at the foot and as
// much at the top, while the bar shows; on a stage too low for that, half the stage.
double dyRoomCentred() {
    const double dyStage = StageHelper::stageHeight();
    const auto& hud = ScreenMan::spriteUI();
    const auto bar = hud ? hud->spriteBottomBar() : nullptr;
    if (!bar || !bar->isOnStage() || !bar->visible()) return dyStage;
    // The band is taken twice because a centred dialog has equal room above and below: a stage of
    // 1000 with a band of 150 leaves 700, while a band of 300 would leave 400 and is raised to
    // 500.
    return std::max(dyStage / 2, dyStage - 2 * hud->dyBottomHeight());
}

std::unique_ptr<AssetStore>& store() {
    // Empty until init fills it, so users check the pointer before they read from it.
    static std::unique_ptr<AssetStore> dialogs;
    return dialogs;
}

}  // namespace

void Dlg::init(std::function<void()> callback) {
    store() = std::make_unique<AssetStore>();
    AssetStore& dialogs = *store();
    PictureLoader::load(dialogs, {{AssetBlock::getFolder("ui", AssetScale::Large) + "Dialog.png", "Dialog"}},
                        [callback = std::move(callback)] {
                            fLoaded = true;
                            if (callback) callback();
                        });
}

std::shared_ptr<plat::Texture> Dlg::textureBg() {
    if (store())
        if (auto texture = store()->getTexture("Dialog")) return texture;
    // The menu pictures carry a copy of the panel too.
    return DisplayH::fMenuTexturesLoaded() ? DisplayH::menuTexture("Dialog") : nullptr;
}

AssetStore& Dlg::assetmanDlg() {
    if (!fLoaded || !store()) throw std::runtime_error("Haven't loaded Dlg assets");
    return *store();
}

bool Dlg::fHasAssets() { return textureBg() != nullptr && SpriteUI::fLoaded; }


Dlg::Dlg(double height, std::optional<std::string> stmessage, bool fClose) : _stmessage(std::move(stmessage)) {
    // Without a picture the constructor stops here and leaves the text field, the close button and
    // _sprite null, which is what fBuilt reports.
    const auto texture = textureBg();
    if (!texture) return;
    _dxPanel = StageHelper::getWidthDlg();
    // The default height of -1 stands for the picture's own height.
    _dyPanel = height > -1 ? height : texture->height();
    rebuildPanel();

    _textfieldMessage = DisplayH::makeTextFieldWrap(_stmessage.value_or(""), 70 / s(), 0.8 * _dxPanel);
    _textfieldMessage->setPosition(0.1 * _dxPanel, 60 / s());
    // Words answer no tap: a dialog laid inside a panel as a card lets the taps of the HUD's
    // buttons beneath its wide message box through to them.
    _textfieldMessage->setTouchable(false);
    if (_stmessage) {
        addChild(_textfieldMessage);
        dyHeightTextField = _textfieldMessage->y() + _textfieldMessage->height() + 20 / s();
    } else {
        dyHeightTextField = 0.07 * _dyPanel;
    }
    // addDob starts here; the cursor is kept in whole units, so fractions are cut off.
    _dyCurrent = static_cast<int>(dyHeightTextField);

    // A dialog that leaves the stage without being shown (a toast) goes with it; showing it
    // strips this, and the pop-up manager takes over.
    addEventListener(plat::events::kRemovedFromStage, [this](plat::Event&) { dispose(); });

    if (fClose) {
        _buttonClose = DisplayH::makeButtonClose();
        _buttonClose->setName("close");
        _buttonClose->setScale(1.2);
        _buttonClose->setPosition(_dxPanel - _buttonClose->width(), 0);
        _buttonClose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { close(); });
        addChild(_buttonClose);
    }
}

void Dlg::rebuildPanel() {
    auto panel = makeNineSlice(textureBg(), {118 / s(), 90 / s(), 1109 / s(), 383 / s()}, _dxPanel, _dyPanel);
    if (_sprite) {
        // Carries the visibility over, so a background hidden by removeBackground stays hidden
        // when the height or width changes later.
        panel->setVisible(_sprite->visible());
        removeChild(_sprite.get(), true);
    }
    _sprite = panel;
    // Index 0 puts the new panel behind the content that is already there.
    addChildAt(_sprite, 0);
}

void Dlg::setHeight(double height) {
    if (!fBuilt()) return;
    _dyPanel = height;
    rebuildPanel();
}

void Dlg::scaleWidth(double scale) {
    if (!fBuilt()) return;
    // Counts from the picture's own width and not from the current panel, so repeated calls do not
    // multiply. Content already placed keeps its position.
    _dxPanel = textureBg()->width() * scale;
    rebuildPanel();
}

void Dlg::removeBackground() {
    if (_sprite) _sprite->setVisible(false);
}

double Dlg::dx() const { return 0.085 * StageHelper::getWidthDlg(); }

double Dlg::getWidthTrue() const {
    if (PlatHelper::fWidescreen) return StageHelper::getWidthDlg();
    return getBounds(this).width;
}

double Dlg::dyContentBottom() const {
    // Far above any usual content, so a dialog with no children besides the panel yields a
    // negative height and updateHeight leaves the panel as it is.
    double bottom = -10000;
    for (const auto& child : children()) {
        if (child == _sprite) continue;
        const plat::Rect bounds = child->getBounds(this);
        bottom = std::max(bottom, bounds.y + bounds.height);
    }
    return bottom;
}

double Dlg::getHeightTrue() const { return dyContentBottom() + 60 / s(); }

void Dlg::updateHeight(double dyExtra) {
    if (!fBuilt()) return;
    const double dyContent = getHeightTrue();
    // The extra room is added only when the content has outgrown the panel. At scale 1, a height
    // of 660 in a panel of 500 makes the panel 740, and a height of 480 changes nothing.
    if (dyContent > _dyPanel) setHeight(dyContent + 80 / s() + dyExtra);
}

void Dlg::addDob(const std::shared_ptr<plat::DisplayObject>& dob, int dyPad, int dxAt, int dyAt) {
    const int dyGap = static_cast<int>(dyPad / s());
    // -1 means "at the cursor". A given position moves the cursor too: at scale 2, an object 100
    // high placed at 240 with a pad of 20 leaves it at 350.
    const double y = dyAt == -1 ? _dyCurrent : dyAt;
    dob->setPosition(dxAt == -1 ? dx() : dxAt, y);
    addChild(dob);
    _dyCurrent = static_cast<int>(y + dob->height() + dyGap);
}

void Dlg::setMessage(const std::string& st) {
    _stmessage = st;
    if (!_textfieldMessage) return;
    _textfieldMessage->setText(st);
    // Content already placed and the addDob cursor do not move with the new text, so set the
    // message before placing anything by dyHeightTextField.
    dyHeightTextField = _textfieldMessage->y() + _textfieldMessage->height() + 20 / s();
}

void Dlg::addButtonOkay(std::function<void()> callback) {
    if (!fBuilt()) return;
    auto button = DisplayH::makeButton("Okay");
    // Starts at the panel's lower edge or below longer content, and the updateHeight at the end
    // then stretches the panel around it. At scale 1, a panel of 500 with a button 100 high ends
    // at 600 + 60 + 80 = 740.
    button->setPosition((_dxPanel - button->width()) / 2, std::max(_dyPanel, dyContentBottom()));
    button->addEventListener(plat::events::kTriggered, [this, callback = std::move(callback)](plat::Event&) {
        close();
        if (callback) callback();
    });
    addChild(button);
    updateHeight();
}

void Dlg::addCloseDelay(int seconds) {
    // The atlas may arrive after the dialog has gone, so the callback holds it weakly.
    // shared_from_this needs a shared owner, which rules out calling this from a constructor.
    std::weak_ptr<Dlg> weakSelf = std::static_pointer_cast<Dlg>(shared_from_this());
    SpriteUI::ensureAtlas([weakSelf, seconds] {
        auto self = weakSelf.lock();
        // Checked before the button is locked: without an engine no tick would ever unlock it.
        if (!self || !self->_buttonClose || !MainUITester::engine) return;
        auto button = self->_buttonClose;
        button->setTouchable(false);
        // The label becomes a child of the scaled button, so sizes are divided by the button's
        // scale: a button shown 120 high at scale 1.2 is 100 high inside and gets a text size of
        // 50.
        auto label = DisplayH::makeTextFieldSmall(std::to_string(seconds), button->height() / button->scaleY() / 2,
                                                  Kfont::KoriganBold, 0xFFFFFF);
        const auto centre = [button, label] {
            label->setPosition((button->width() / button->scaleX() - label->width()) / 2,
                               (button->height() / button->scaleY() - label->height()) / 2);
        };
        centre();
        button->addChild(label);
        // At least one tick has to run, because the last tick is what gives the button back its
        // taps.
        auto count = std::make_shared<int>(std::max(1, seconds));
        MainUITester::engine->juggler()
            .repeatCall(
                1.0,
                [button, label, count, centre] {
                    --*count;
                    label->setText(std::to_string(*count));
                    // The width of the text changes with its digits, as from 10 to 9, so it is
                    // centred again after each tick.
                    centre();
                    if (*count > 0) return;
                    button->setTouchable(true);
                    label->removeFromParent(true);
                },
                *count)
            ->setOwner(button);
    });
}

void Dlg::showModal(bool fModal, bool fAnimate) {
    // An empty dialog (no panel picture) would only lay an overlay no one can close.
    if (DlgCheat::fSkipDlg || !fBuilt()) return;
    // Set afresh on each showing, so the shrinking below does not build up when a dialog is shown
    // again.
    setScaleX(MainUITester::scaleX);
    setScaleY(MainUITester::scaleY);
    // Fits by the dialog's whole height, its panel included, so nothing hangs off the stage and,
    // centred, nothing reaches into the bottom bar.
    const double dyDialog = std::max(_dyPanel, getHeightTrue());
    const double dyRoom = dyRoomCentred();
    if (dyRoom > 0 && dyDialog > dyRoom) {
        // Both axes take the same factor to keep the proportions: a dialog 1000 high with room for
        // 700 is multiplied by 0.7.
        setScaleX(scaleX() * dyRoom / dyDialog);
        setScaleY(scaleY() * dyRoom / dyDialog);
    }
    auto self = shared_from_this();
    if (fAnimate && MainUITester::engine) {
        // Made transparent only when an engine can run the fade; otherwise the dialog would stay
        // invisible.
        setAlpha(0);
        auto fade = std::make_shared<plat::Tween>(self, 0.3);
        fade->fadeTo(1);
        MainUITester::engine->juggler().add(fade);
    }
    if (PopupManMine* popups = PopupManMine::inst()) popups->addPopUp(self, fModal, true);
}

bool Dlg::fShowingModal() const {
    const PopupManMine* popups = PopupManMine::inst();
    return popups && popups->isPopUp(this);
}

bool Dlg::dismiss() {
    // During the countdown of addCloseDelay the button is not touchable, so this returns false and
    // the dialog stays.
    if (!_buttonClose || !_buttonClose->visible() || !_buttonClose->enabled() || !_buttonClose->touchable()) return false;
    // Goes through the button's event, so listeners added to the button run just as they do for a
    // tap.
    _buttonClose->dispatchEventWith(plat::events::kTriggered, true);
    return true;
}

void Dlg::close() {
    // The pop-up manager may hold the last reference; the dialog lives until close returns.
    auto keep = weak_from_this().lock();
    PopupH::setPopupAlpha(0.4);
    // Sent while the dialog still has its children and its place, so listeners can read them
    // before the removal below.
    dispatchEventWith("close");
    CalloutH::destroyCallouts();
    PopupManMine* popups = PopupManMine::inst();
    // A dialog that was never handed to the pop-up manager, such as a toast, takes the other
    // branch and leaves its parent.
    if (popups && popups->isPopUp(this)) {
        removeChildren(0, -1, true);
        popups->removePopUp(this, true);
    } else {
        removeFromParent(true);
    }
}
