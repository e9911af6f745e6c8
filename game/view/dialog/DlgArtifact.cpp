/*
 * Gives artifact dialogs their picture loading, name line, fades and clean-up. loadPicture passes
 * the picture on only while the token _alive exists, and close drops that token before anything is
 * taken away. The artifact is held by plain pointer, so it has to outlive the dialog.
 */
#include "view/dialog/DlgArtifact.h"

#include "app/MainUITester.h"
#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/artifacts/Kartifact.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ArtifactPictures.h"

DlgArtifact::DlgArtifact(const Kartifact& kartifact, bool fNew)
    : DlgOkay(fNew ? LS("artifact.found_new") : ""), _kartifact(&kartifact), _fNew(fNew) {}

void DlgArtifact::loadPicture(std::function<void(std::shared_ptr<plat::Image>)> then) {
    ArtifactPictures::getImage(*_kartifact, AssetScale::Large,
                               [self = shared_from_this(), alive = alive(), then = std::move(then)](
                                   std::shared_ptr<plat::Image> picture) {
                                   if (!alive.expired()) then(std::move(picture));
                               });
}

std::shared_ptr<plat::TextField> DlgArtifact::addName(double dyBelowMessage) {
    auto name = DisplayH::makeTextFieldSmall(_kartifact->name(), 100 / AssetScale::scale(), Kfont::KoriganBold);
    name->setName("artifactName");
    name->setPosition((dxPanel() - name->width()) / 2, dyHeightTextField + dyBelowMessage);
    addChild(name);
    fadeIn(name, 1);
    return name;
}

plat::Juggler* DlgArtifact::juggler() {
    return MainUITester::engine ? &MainUITester::engine->juggler() : nullptr;
}

void DlgArtifact::fadeIn(const std::shared_ptr<plat::DisplayObject>& dob, double delay) {
    plat::Juggler* j = juggler();
    // Returns before the alpha is touched, so without an engine the object is simply visible.
    if (!j) return;
    dob->setAlpha(0);
    auto fade = std::make_shared<plat::Tween>(dob, 1);
    // With a delay of 1 the object starts to appear after one second and is full after two.
    fade->fadeTo(1).setDelay(delay);
    j->add(fade);
}

void DlgArtifact::close() {
    auto keep = weak_from_this().lock();
    // Dropped first, so a picture that arrives during or after the close is ignored.
    _alive.reset();
    DlgOkay::close();
    // Reads a member after the base close, which the reference in keep makes possible.
    ArtifactPictures::disposeTexture(*_kartifact, AssetScale::Large);
}
