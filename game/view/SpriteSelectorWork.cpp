#include "view/SpriteSelectorWork.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/worker/WorkerType.h"
#include "helpers/DisplayH.h"
#include "platform/display/Image.h"

namespace {

double S() { return AssetScale::scale(); }

std::string figure(double value) { return Kfont::formatInteger(value, nullptr, true, true); }

}  // namespace

SpriteSelectorWork::SpriteSelectorWork(WorkerType& workertypeIn, double width) : workertype(workertypeIn), _width(width) {
    drawBase();
}

void SpriteSelectorWork::drawBase() {
    removeChildren(0, -1, true);
    auto background = std::make_shared<plat::Image>(DisplayH::menuTexture("Bg_Building_Small_Gray"));
    const double dyTile = 1.5 * background->height();
    background->setWidth(_width);
    background->setHeight(dyTile);
    addChild(background);
    setTouchable(false);

    auto name = DisplayH::makeTextFieldSmall(workertype.stname(), 50 / S(), Kfont::KoriganBold);
    name->setPosition(0.25 * _width - name->width() / 2, 10 / S());
    addChild(name);
    _textfieldLevel = DisplayH::makeTextFieldSmall(LS("worker_tile.level", Kfont::formatInteger(workertype.level + 1)),
                                                   45 / S(), Kfont::KoriganBold);
    _textfieldLevel->setPosition(0.25 * _width - _textfieldLevel->width() / 2, dyTile - _textfieldLevel->height() - 10 / S());
    addChild(_textfieldLevel);

    double dyCaption = 0.25 * dyTile;
    for (const char* key : {"worker_tile.work", "worker_tile.population", "worker_tile.coin"}) {
        auto caption = DisplayH::makeTextFieldSmall(LS(key), 36 / S());
        caption->setPosition(0.42 * _width, dyCaption);
        addChild(caption);
        dyCaption += caption->height();
    }
    _columnCurrent = makeColumn(LS("worker_tile.current"), workertype.dworkSec(), workertype.dpop(),
                                workertype.dcoinPerSecond(), false);
    _columnCurrent->setPosition(0.7 * _width, 0.1 * dyTile);
    addChild(_columnCurrent);
    auto arrow = DisplayH::makeTextFieldSmall("->", 40 / S(), Kfont::KoriganBold);
    arrow->setPosition(0.8 * _width, 0.45 * dyTile);
    addChild(arrow);
    _columnNext = makeColumn(LS("worker_tile.next"), workertype.getWorkNext(), workertype.getDpopNext(),
                             workertype.getDcoinNext(), true);
    _columnNext->setPosition(0.86 * _width, 0.1 * dyTile);
    addChild(_columnNext);
}

std::shared_ptr<plat::Sprite> SpriteSelectorWork::makeColumn(const std::string& stHeading, double work, double pop,
                                                             double coin, bool fEmphasised) const {
    auto column = std::make_shared<plat::Sprite>();
    const Kfont& font = fEmphasised ? Kfont::KoriganBold : Kfont::Korigan;
    double dy = 0;
    for (const std::string& st : {stHeading, figure(work), figure(pop), figure(coin)}) {
        auto text = DisplayH::makeTextFieldSmall(st, 36 / S(), font);
        text->setY(dy);
        column->addChild(text);
        dy += text->height();
    }
    column->setAlpha(fEmphasised ? 1 : 0.5);
    return column;
}
