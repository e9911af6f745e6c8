/*
 * Lays out the chooser as one inner sprite holding the background, the list and the close button.
 * setPanelHeight sizes the background and the list together; moveDown applies it at full height,
 * and moveUp at whatever a bottom menu leaves free. A chosen row and the close button both end in
 * close().
 */
#include "view/special/halloween/SpriteMenuMonster.h"

#include <numbers>
#include <utility>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "helpers/PlatHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "special/TutSpecial.h"
#include "view/TutSpecialArrow.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"

namespace {

// Offsets written as n / s() shrink as the asset scale grows: 40 becomes 20 at scale 2.
double s() { return AssetScale::scale(); }

// On a stage 1000 high the full panel is 550 and the list takes 95% of that, 522.5.
constexpr double shareStageHeight = 0.55;
constexpr double shareList = 0.95;
constexpr double scaleClose = 1.2;

}  // namespace

double SpriteMenuMonster::widthMax() {
    return PlatHelper::fWidescreen ? StageHelper::getWidthDlg() : 0.96 * StageHelper::stageWidth();
}

SpriteMenuMonster::SpriteMenuMonster(AssetStore& assetmanMenu, const std::shared_ptr<ScreenContext>& context,
                                     ListMonster::ChooseCallback callbackChoose,
                                     std::shared_ptr<plat::Texture> textureFighter,
                                     ListMonster::FigureSource figureSource) {
    setName("monsterChooser");
    _inner = std::make_shared<plat::Sprite>();
    addChild(_inner);
    const double width = widthMax();
    const double height = shareStageHeight * StageHelper::stageHeight();
    const double xPanel = (StageHelper::stageWidth() - width) / 2;

    // The event's pictures may leave the menu panel to the menus' own.
    auto textureBackground = assetmanMenu.getTexture("Bg_Menu");
    _background = std::make_shared<plat::Image>(textureBackground ? textureBackground : DisplayH::menuTexture("Bg_Menu"));
    _background->setName("chooserBackground");
    _inner->addChild(_background);

    // The choice is handed on before the chooser leaves the stage; with no callback the tap simply
    // closes it.
    auto choose = [this, callbackChoose = std::move(callbackChoose)](Kmonster& kmonster) {
        if (callbackChoose) callbackChoose(kmonster);
        close();
    };
    _list = std::make_shared<ListMonster>(assetmanMenu, context, width, shareList * height, std::move(choose),
                                          std::move(textureFighter), std::move(figureSource));
    _list->setName("monsterList");
    _list->setPosition(PlatHelper::fWidescreen ? xPanel + 40 / s() : 0.03 * width, 0);
    _inner->addChild(_list);

    _buttonClose = DisplayH::makeButtonClose();
    _buttonClose->setName("chooserClose");
    _buttonClose->setScale(scaleClose);
    _buttonClose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { close(); });
    _inner->addChild(_buttonClose);
    // Needs the background, list and button made above, since it sizes or places all three.
    moveDown();
    // The tutorial points at the first row, the Skeletons.
    if (TutSpecial::fTutorialRunning) TutSpecialArrow::addArrow(*_inner, _list->x() + 180 / s(), _list->y() + 500 / s());
}

// The background hangs upside down from the top: turned half a turn about its far corner.
void SpriteMenuMonster::setPanelHeight(double height) {
    const double width = widthMax();
    const double xPanel = (StageHelper::stageWidth() - width) / 2;
    _background->setRotation(0);
    // Scales come from the texture's own size, not the present one, so repeated calls do not
    // compound.
    if (_background->texture()) {
        _background->setScaleX(width / _background->texture()->width());
        _background->setScaleY(height / _background->texture()->height());
    }
    _background->setRotation(std::numbers::pi);
    // Half a turn throws the image up and left of its origin, so the origin goes to the panel's
    // lower right corner. With a stage 1000 wide, width 960 and height 550, the origin at (980,
    // 550) covers x 20 to 980 and y 0 to 550.
    _background->setPosition(xPanel + width, height);
    _list->setSize(width, shareList * height);
}

void SpriteMenuMonster::moveUp(double limit) {
    const double height = shareStageHeight * StageHelper::stageHeight();
    // The test uses the full height. At y 0 and height 550, a limit of 600 changes nothing, while
    // a limit of 400 cuts the panel to 400.
    if (y() + height - limit <= 0) return;
    setPanelHeight(limit - y());
    _buttonClose->setVisible(false);
}

void SpriteMenuMonster::moveDown() {
    const double width = widthMax();
    const double height = shareStageHeight * StageHelper::stageHeight();
    setPanelHeight(height);
    const double xRight = PlatHelper::fWidescreen ? StageHelper::stageWidth() / 2 + width / 2
                                                  : width + 13 / s();
    // The button's right edge meets xRight, and about 43% of its height lies above the panel's
    // bottom edge, the rest below.
    _buttonClose->setPosition(xRight - _buttonClose->width(), height - _buttonClose->height() / 2.3);
    _buttonClose->setVisible(true);
}

void SpriteMenuMonster::close() {
    // Leaving the parent may drop the last outside reference; this one keeps the chooser alive
    // until the event has gone out. Listeners find it already off the stage.
    auto self = shared_from_this();
    removeFromParent();
    dispatchEventWith(EVENT_CLOSE);
}
