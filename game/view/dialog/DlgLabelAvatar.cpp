#include "view/dialog/DlgLabelAvatar.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/dialog/AvatarPictures.h"
#include "view/helpers/DisplayH.h"

DlgLabelAvatar::DlgLabelAvatar(const Kavatar& kavatar, const std::string& st, double height) : Dlg(height) {
    if (!fBuilt()) return;
    const double s = AssetScale::scale();
    // As a plain toast's caption, it ends a tenth of the panel short of its right edge.
    const double dxLabel = 0.7 * dxPanel();
    const double xLabel = 0.9 * dxPanel() - dxLabel;
    auto label = DisplayH::makeTextFieldScale(st, 72 / s, static_cast<int>(dxLabel), static_cast<int>(160 / s), Kfont::KoriganBold);
    label->setHAlign(plat::HAlign::Center);
    label->setPosition(xLabel, 0.08 * dyPanel());
    addChild(label);
    // The head's place, left of the caption, filled once the picture is there.
    auto place = std::make_shared<plat::Sprite>();
    place->setName("avatarHead");
    place->setTouchable(false);
    addChild(place);
    const double dxRoom = xLabel - dx() / 2;
    const double dyRoom = dyPanel() * 0.84;
    std::weak_ptr<plat::Sprite> weak = place;
    AvatarPictures::getImageHead(kavatar, [weak, dxRoom, dyRoom, s](std::shared_ptr<plat::Image> head) {
        auto shown = weak.lock();
        if (!shown || !head) return;
        head->setScale(1.2);
        // However large it came, it keeps to its room.
        const double fit = std::min(dxRoom / head->width(), dyRoom / head->height());
        if (fit < 1) head->setScale(head->scaleX() * fit);
        shown->setPosition(dxRoom - head->width() + 10 / s, (dyRoom - head->height()) / 2 + dyRoom * 0.08);
        shown->addChild(head);
    }, AssetScale::Medium);
}
