#include "view/dialog/DlgAvatar.h"

#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "view/dialog/AvatarPictures.h"

namespace {
double s() { return AssetScale::scale(); }
}  // namespace

DlgAvatar::DlgAvatar(const Kavatar& kavatar) : Dlg(-1, std::nullopt, true), _kavatar(kavatar) {
    _yColumn = dyHeightTextField;
}

double DlgAvatar::dxLeft() const { return 610 / s(); }

double DlgAvatar::widthColumn() const { return dxPanel() - dxLeft() - dx(); }

double DlgAvatar::dxCenter() const { return dxLeft() + widthColumn() / 2; }

void DlgAvatar::addToColumn(const std::shared_ptr<plat::DisplayObject>& dob, double dyPad) {
    dob->setPosition(dxLeft(), _yColumn);
    addChild(dob);
    _yColumn += dob->height() + dyPad / s();
}

void DlgAvatar::addToColumnCentred(const std::shared_ptr<plat::DisplayObject>& dob, double dyPad) {
    addToColumn(dob, dyPad);
    dob->setX(dxCenter() - dob->width() / 2);
}

void DlgAvatar::showWithPicture() {
    if (!fBuilt()) return;
    // Until it is shown nobody else holds the dialog; the picture always comes, a stand-in if
    // the file cannot be had.
    auto self = std::static_pointer_cast<DlgAvatar>(shared_from_this());
    AvatarPictures::getImageMain(_kavatar, [self](std::shared_ptr<plat::Image> image) {
        image->setName("avatarPicture");
        image->setTouchable(false);
        // Her picture keeps to its place left of the column, however large it came.
        const double dxRoom = self->dxLeft() - 40 / s();
        if (image->width() > dxRoom) image->setScale(dxRoom / image->width());
        image->setPosition(20 / s(), self->dyHeightTextField);
        self->addChild(image);
        self->updateHeight();
        self->showModal();
    });
}
