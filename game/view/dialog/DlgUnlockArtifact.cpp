#include "view/dialog/DlgUnlockArtifact.h"

#include "app/model/LangH.h"
#include "app/MainUITester.h"
#include "platform/app/Engine.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/artifacts/ArtifactGemForge.h"
#include "data/artifacts/Kartifact.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/menu/ArtifactPictures.h"
#include "view/dialog/DlgUnlockGemForge.h"
#include "view/effects/BurningEffect.h"

namespace {

double S() { return AssetScale::scale(); }

plat::Juggler* juggler() { return MainUITester::engine ? &MainUITester::engine->juggler() : nullptr; }

// Shows the object after `delay` seconds, fading in over one.
void fadeIn(const std::shared_ptr<plat::DisplayObject>& dob, double delay) {
    plat::Juggler* j = juggler();
    if (!j) return;
    dob->setAlpha(0);
    auto fade = std::make_shared<plat::Tween>(dob, 1);
    fade->fadeTo(1).setDelay(delay);
    j->add(fade);
}

}  // namespace

std::shared_ptr<Dlg> DlgUnlockArtifact::showFor(const Kartifact& kartifact, bool fNew) {
    if (&kartifact == &ArtifactGemForge::GemForge && kartifact.fCollected()) return DlgUnlockGemForge::show(kartifact, fNew);
    return show(kartifact, fNew);
}

std::shared_ptr<DlgUnlockArtifact> DlgUnlockArtifact::show(const Kartifact& kartifact, bool fNew) {
    auto dlg = std::make_shared<DlgUnlockArtifact>(kartifact, fNew);
    dlg->load();
    return dlg;
}

DlgUnlockArtifact::DlgUnlockArtifact(const Kartifact& kartifact, bool fNew)
    : DlgOkay(fNew ? LS("artifact.found_new") : ""), _kartifact(&kartifact), _fNew(fNew) {}

void DlgUnlockArtifact::load() {
    auto self = std::static_pointer_cast<DlgUnlockArtifact>(shared_from_this());
    ArtifactPictures::getImage(*_kartifact, AssetScale::Large,
                               [self](std::shared_ptr<plat::Image> picture) { self->build(std::move(picture)); });
}

std::string DlgUnlockArtifact::text() const {
    if (_kartifact->fCollected()) return _kartifact->desc();
    return _kartifact->stCondition().empty() ? "????" : _kartifact->stCondition();
}

void DlgUnlockArtifact::build(std::shared_ptr<plat::Image> picture) {
    if (isDisposed() || !fBuilt()) return;
    const double dxDialog = dxPanel();
    auto name = DisplayH::makeTextFieldSmall(_kartifact->name(), 100 / S(), Kfont::KoriganBold);
    name->setName("artifactName");
    name->setPosition((dxDialog - name->width()) / 2, dyHeightTextField + 30 / S());
    addChild(name);
    fadeIn(name, 1);

    std::shared_ptr<plat::DisplayObject> dob = picture;
    if (!dob) dob = std::make_shared<plat::Quad>(220 / S(), 220 / S(), 0x000000);
    dob->setName("artifactPicture");
    dob->setPosition(dx() + 20 / S(), name->y() + name->height() + 30 / S());
    addChild(dob);
    if (picture) {
        // The plain picture laid over the full one, black: the artifact shows as a silhouette first.
        auto cover = std::make_shared<plat::Image>(picture->texture());
        cover->setColor(0x000000);
        cover->setPosition(picture->x(), picture->y());
        cover->setPivot(picture->pivotX(), picture->pivotY());
        cover->setName("artifactSilhouette");
        addChild(cover);
        _silhouette = cover;
    }

    const double xText = dob->x() + dob->width() + 30 / S();
    _labelText = DisplayH::makeTextFieldWrap(text(), 70 / S(), dxDialog - xText - 120 / S());
    _labelText->setName("artifactText");
    _labelText->setPosition(xText, dob->y());
    addChild(_labelText);
    fadeIn(_labelText, 2);

    std::weak_ptr<int> alive = _alive;
    plat::Juggler* j = juggler();
    if (_kartifact->fCollected()) {
        if (_fNew) Ksound::AchievementBig.play();
        if (j && _silhouette) {
            j->delayCall(secondsBurn, [this, alive] {
                if (alive.expired() || !_silhouette || _silhouette->isDisposed()) return;
                const plat::Rect local = _silhouette->getBounds(_silhouette.get());
                if (plat::Juggler* burning = juggler())
                    burning->add(BurningEffect::create(_silhouette, local.x + local.width / 2,
                                                       local.y + local.height / 2, 15, [this, alive] {
                                                           if (!alive.expired()) _silhouette = nullptr;
                                                       }));
            });
        }
        if (j && _buttonOkay) {
            _buttonOkay->setTouchable(false);
            j->delayCall(secondsOkayLocked, [this, alive] {
                if (!alive.expired() && _buttonOkay) _buttonOkay->setTouchable(true);
            });
        }
    }
    updateHeight();
    showModal(true, false);
}

void DlgUnlockArtifact::close() {
    auto keep = weak_from_this().lock();
    _alive.reset();
    DlgOkay::close();
    ArtifactPictures::disposeTexture(*_kartifact, AssetScale::Large);
}
