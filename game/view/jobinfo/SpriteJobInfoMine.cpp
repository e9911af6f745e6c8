/*
 * Lays out the mine panel once from the mine's current state, then keeps it in step through two
 * listeners on the mine's events. A changed amount refreshes the bar and the value text in place,
 * while a changed kind recolours the bar, renames the title and swaps the resource label for a new
 * one.
 */
#include "view/jobinfo/SpriteJobInfoMine.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "view/helpers/DisplayH.h"
#include "helpers/EventStrings.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/TextField.h"
#include "view/SpriteFillbar.h"
#include "view/TextFieldVH.h"

namespace {

// In units: the name and the value lines, the resource label's box.
constexpr double dyName = 130, dyValue = 110, dxResource = 400, dyResource = 80;

// Units are divided by this to get stage lengths: at a scale of 2 the 130-unit name line is 65
// high.
double S() { return AssetScale::scale(); }
double W() { return StageHelper::stageWidth(); }

}  // namespace

SpriteJobInfoMine::SpriteJobInfoMine(std::shared_ptr<ScreenContext> context, Mine& mine, double dyBottom)
    : SpriteJobInfo(std::move(context), &mine, dyBottom), _mine(mine) {
    // The box is 0.6 of the stage wide and starts at 0.2, which leaves equal margins on both
    // sides.
    _labelName = DisplayH::makeTextFieldScale(mine.kmine().nameDisplay(), 0.9 * dyName / S(), static_cast<int>(0.6 * W()),
                                              static_cast<int>(dyName / S()), Kfont::KoriganBold);
    _labelName->setHAlign(plat::HAlign::Center);
    _labelName->setX(0.2 * W());
    addChild(_labelName);

    const double dxValue = 0.32 * W();
    _labelValue = DisplayH::makeTextFieldScale(mine.getStringValue(), 0.9 * dyValue / S(), static_cast<int>(dxValue),
                                               static_cast<int>(dyValue / S()), Kfont::KoriganBold);
    _labelValue->setHAlign(plat::HAlign::Center);
    _labelValue->setPosition((W() - dxValue) / 2, dyName / S());
    addChild(_labelValue);

    _bar = std::make_shared<SpriteFillbar>(mine.getResourcesTotal(), mine.getResourcesCurrent(), W() / 3,
                                           StageHelper::stageHeight() / 20, mine.getKresource().getColor());
    _bar->setPosition((W() - _bar->getWidth()) / 2, (dyName + dyValue) / S());
    addChild(_bar);

    buildLabelResource();
    // The handlers use the bar and the labels unchecked, so they are registered only after all of
    // these exist.
    listen(mine.events(), plat::events::kChange, [this](plat::Event&) { onChange(); });
    listen(mine.events(), std::string(EventStrings::KMINE_CHANGE), [this](plat::Event&) { onKmineChange(); });
}

void SpriteJobInfoMine::buildLabelResource() {
    // The text is made from the resource mined at this moment and does not follow a later switch
    // of kind.
    _labelResource = std::make_shared<TextFieldVH>(TextFieldVH::getStResourceIcon(_mine.getKresource(), true, false),
                                                   dxResource / S(), dyResource / S(), Kfont::KoriganBold);
    _labelResource->setPosition(20 / S(), dyBottom() - dyResource / S());
    addChild(_labelResource);
}

void SpriteJobInfoMine::onChange() {
    _bar->update(_mine.getResourcesCurrent());
    _labelValue->setText(_mine.getStringValue());
}

void SpriteJobInfoMine::onKmineChange() {
    // A mine keeps its totals when it switches kind, so the bar keeps its length.
    _bar->setColor(_mine.getKresource().getColor(), true);
    _labelName->setText(_mine.getStringTitle());
    // The old label has to leave the panel before the pointer is overwritten, or it would stay
    // visible under the new one.
    _labelResource->removeFromParent(true);
    buildLabelResource();
}
