/*
 * Builds an artifact's dialog once its picture has loaded, or has failed to. showFor picks the
 * dialog class, load requests the picture, and build lays out name, picture, text, power and
 * buttons from top to bottom before it shows the dialog. Delayed effects and confirmations keep
 * only weak references, so the dialog may close before they run. Using a power and planting both
 * go through a yes/no question and check again that the power can be used.
 */
#include "view/dialog/DlgUnlockArtifact.h"

#include <algorithm>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/artifacts/ArtifactGemForge.h"
#include "data/artifacts/ArtifactRedButton.h"
#include "data/artifacts/Kartifact.h"
#include "data/artifacts/KartifactPower.h"
#include "data/artifacts/MushroomPlanting.h"
#include "data/building/Building.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgBattleship.h"
#include "view/dialog/DlgUnlockGemForge.h"
#include "view/dialog/DlgUnlockRedButton.h"
#include "view/dialog/DlgYesNo.h"
#include "view/effects/BurningEffect.h"
#include "view/helpers/DisplayH.h"

namespace {

double S() { return AssetScale::scale(); }

// Null for an artifact that is not a KartifactPower, which callers take as having no power.
const KartifactPower* powered(const Kartifact& kartifact) { return dynamic_cast<const KartifactPower*>(&kartifact); }

}  // namespace

// Artifacts are told apart by address, so this needs a reference to the one static object and not
// a copy. While either special artifact is uncollected it gets the ordinary dialog.
std::shared_ptr<Dlg> DlgUnlockArtifact::showFor(const Kartifact& kartifact, bool fNew) {
    if (&kartifact == &ArtifactGemForge::GemForge && kartifact.fCollected()) return DlgUnlockGemForge::show(kartifact, fNew);
    if (&kartifact == &ArtifactRedButton::RedButton && kartifact.fCollected()) return DlgUnlockRedButton::show(fNew);
    return show(kartifact, fNew);
}

// Loading is kept out of the constructor because build calls the virtual addListenerDob, and a
// call during construction would not reach a derived class's override.
std::shared_ptr<DlgUnlockArtifact> DlgUnlockArtifact::show(const Kartifact& kartifact, bool fNew) {
    auto dlg = std::make_shared<DlgUnlockArtifact>(kartifact, fNew);
    dlg->load();
    return dlg;
}

DlgUnlockArtifact::DlgUnlockArtifact(const Kartifact& kartifact, bool fNew) : DlgArtifact(kartifact, fNew) {}

void DlgUnlockArtifact::close() {
    // Worked out before the base class closes the dialog, because the answer depends on its still
    // being shown. A close without the dialog on screen therefore opens nothing further.
    const bool fBattleship = fShowingModal() && fNew() && &kartifact() == &KartifactPower::ShipBottle;
    DlgArtifact::close();
    if (fBattleship) DlgBattleship::show();
}

void DlgUnlockArtifact::load() {
    loadPicture([this](std::shared_ptr<plat::Image> picture) { build(std::move(picture)); });
}

std::string DlgUnlockArtifact::text() const {
    if (kartifact().fCollected()) return kartifact().desc();
    return kartifact().stCondition().empty() ? "????" : kartifact().stCondition();
}

// The cases are tested in order: an uncollected artifact hides its power, and one that can no
// longer be used but originally could is reported as used up. Otherwise the uses are added only
// when cUse() is above zero, so a power without a count shows just its description.
std::string DlgUnlockArtifact::textPower(const KartifactPower& kartifact) {
    const std::string head = LS("artifact.power") + "  ";
    if (!kartifact.fCollected()) return head + "????";
    if (!kartifact.fCanUse() && kartifact.fCanUseOriginal())
        return head + kartifact.descPower() + "\n\nYou've used all of this Power!";
    std::string st = head + kartifact.descPower();
    if (kartifact.cUse() > 0) st += "  " + LS("artifact.power_times", kartifact.cUse());
    return st;
}

void DlgUnlockArtifact::build(std::shared_ptr<plat::Image> picture) {
    if (isDisposed() || !fBuilt()) return;
    const double dxDialog = dxPanel();
    auto name = addName(30 / S());

    std::shared_ptr<plat::DisplayObject> dob = picture;
    // Without a picture a black square holds its place, so the text beside it still has something
    // to line up with. No silhouette is made then, and nothing burns.
    if (!dob) dob = std::make_shared<plat::Quad>(220 / S(), 220 / S(), 0x000000);
    dob->setName("artifactPicture");
    dob->setPosition(dx() + 20 / S(), name->y() + name->height() + 30 / S());
    addChild(dob);
    if (picture) {
        // The plain picture laid over the full one, black: the artifact shows as a silhouette first.
        auto cover = std::make_shared<plat::Image>(picture->texture());
        cover->setColor(0x000000);
        cover->setPosition(picture->x(), picture->y());
        // The pivot is copied along with the position; with another pivot the cover would sit
        // beside the picture.
        cover->setPivot(picture->pivotX(), picture->pivotY());
        cover->setName("artifactSilhouette");
        // Touches pass through the cover to the picture, where an override of addListenerDob may
        // listen for a tap.
        cover->setTouchable(false);
        addChild(cover);
        _silhouette = cover;
    }
    addListenerDob(dob);

    const double xText = dob->x() + dob->width() + 30 / S();
    // With a scale of 1, a panel 1000 wide and text starting at 300, the wrap width is 1000 - 300
    // - 120 = 580.
    _labelText = DisplayH::makeTextFieldWrap(text(), 70 / S(), dxDialog - xText - 120 / S());
    _labelText->setName("artifactText");
    _labelText->setPosition(xText, dob->y());
    addChild(_labelText);
    fadeIn(_labelText, 2);

    const KartifactPower* power = powered(kartifact());
    if (power && power->fHasPower())
        addPower(*power, std::max(dob->y() + dob->height(), _labelText->y() + _labelText->height()));

    std::weak_ptr<int> alive = this->alive();
    plat::Juggler* j = juggler();
    // An uncollected artifact skips this block, so its picture stays black and Okay can be pressed
    // at once.
    if (kartifact().fCollected()) {
        if (fNew()) Ksound::AchievementBig.play();
        if (j && _silhouette) {
            j->delayCall(secondsBurn, [this, alive] {
                if (alive.expired() || !_silhouette || _silhouette->isDisposed()) return;
                // Measured in the cover's own coordinates, so that the fire starts at its centre.
                const plat::Rect local = _silhouette->getBounds(_silhouette.get());
                if (plat::Juggler* burning = juggler())
                    burning->add(BurningEffect::create(_silhouette, local.x + local.width / 2,
                                                       local.y + local.height / 2, 15, [this, alive] {
                                                           if (!alive.expired()) _silhouette = nullptr;
                                                       }));
            });
        }
        // Okay is locked for 2 s, past the start of the burning at 1.5 s, so a hasty tap does not
        // close the dialog before the reveal. Without a juggler it is left alone, as nothing would
        // unlock it again.
        if (j && _buttonOkay) {
            _buttonOkay->setTouchable(false);
            j->delayCall(secondsOkayLocked, [this, alive] {
                if (!alive.expired() && _buttonOkay) _buttonOkay->setTouchable(true);
            });
        }
    }
    // Comes after all other content because addButtonPlant places itself by the height reached so
    // far, and before updateHeight so that the button is counted in.
    if (&kartifact() == &KartifactPower::MagicMushroom && kartifact().fCollected() && !fNew()) addButtonPlant();
    updateHeight();
    showModal(true, false);
}

void DlgUnlockArtifact::addPower(const KartifactPower& kartifact, double yBelow) {
    _labelPower = DisplayH::makeTextFieldWrap(textPower(kartifact), 70 / S(), dxPanel() - 3 * dx());
    _labelPower->setName("artifactPower");
    _labelPower->setPosition(dx(), yBelow + (40 + 80) / S());
    addChild(_labelPower);
    fadeIn(_labelPower, 2);
    // The button is offered only for a collected artifact whose power is used from the dialog.
    // With no use left it is still shown, but disabled.
    if (!kartifact.fPowerInDialog() || !kartifact.fCollected()) return;
    _buttonUse = DisplayH::makeButton("USE");
    _buttonUse->setName("artifactUse");
    _buttonUse->setPosition((dxPanel() - _buttonUse->width()) / 2, _labelPower->y() + _labelPower->height() + 50 / S());
    _buttonUse->setEnabled(kartifact.fCanUse());
    _buttonUse->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onUse(); });
    addChild(_buttonUse);
}

void DlgUnlockArtifact::onUse() {
    // The shelf hands its artifact on read-only; the use is the table's own artifact's.
    auto* artifact = dynamic_cast<KartifactPower*>(Kartifact::fromID(kartifact().id()));
    if (!artifact || !artifact->fCanUse()) return;
    const KartifactPower* power = artifact;
    std::weak_ptr<Dlg> weak = std::static_pointer_cast<Dlg>(shared_from_this());
    // Yes closes this dialog before the power is used, whether or not the use succeeds; the sound
    // plays only for a use that was done.
    DlgYesNo::show("Are you sure you want to use this Power now? " + power->descPower() + ".", [weak, artifact] {
        if (auto dlg = weak.lock()) dlg->close();
        if (!artifact->useItem().fDone) return;
        Ksound::AchievementBig.play();
    });
}

void DlgUnlockArtifact::addButtonPlant() {
    const double yContent = getHeightTrue() - 60 / S();
    _buttonPlant = DisplayH::makeButton("Plant Now");
    _buttonPlant->setName("artifactPlant");
    _buttonPlant->setPosition((dxPanel() - _buttonPlant->width()) / 2, yContent + 40 / S());
    _buttonPlant->setEnabled(KartifactPower::MagicMushroom.fCanUse());
    _buttonPlant->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onPlant(); });
    addChild(_buttonPlant);
}

void DlgUnlockArtifact::onPlant() {
    if (!KartifactPower::MagicMushroom.fCanUse()) return;
    // The building found here serves only to name it in the question. plant() gets the current
    // workable again when the player answers, so a change in the meantime is judged then.
    Building* building = MushroomPlanting::plantable(SpriteUI::workableCurrent);
    if (!building) {
        DlgOkay::show(MushroomPlanting::stNothingToPlant);
        return;
    }
    std::weak_ptr<Dlg> weak = std::static_pointer_cast<Dlg>(shared_from_this());
    // The full name of a first level ends in the blank before a level number it does not have.
    std::string name = building->getNameFull();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    DlgYesNo::show("Are you sure you want to finish your " + name + " immediately and for NO resources?",
                   [weak] {
                       // A refused planting leaves this dialog and the menus open, unlike onUse,
                       // which closes first.
                       if (!MushroomPlanting::plant(SpriteUI::workableCurrent).fDone) return;
                       if (auto dlg = weak.lock()) dlg->close();
                       ScreenMan::closeMenus();
                   });
}
