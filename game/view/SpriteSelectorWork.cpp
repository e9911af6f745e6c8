/*
 * Draws one worker type's tile as a radio background with an untouchable content sprite over it.
 * drawBase rebuilds the whole content, then calls refreshLook for the two columns of figures and
 * drawPicture for the picture, which arrives through a callback. A change in the group calls
 * refreshLook alone, since only the emphasis moves. The counter behind _drawing ties each picture
 * request to the drawing that made it.
 */
#include "view/SpriteSelectorWork.h"

#include <algorithm>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/NineSlice.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "view/WorkerPicture.h"

namespace {

double S() { return AssetScale::scale(); }

std::string figure(double value) { return Kfont::formatInteger(value, nullptr, true, true); }

// The tile's background: the menu picture stretched to the width and to 1.5 times its own height,
// its 30-unit borders kept whole.
std::shared_ptr<plat::Sprite> makeBackground(const std::string& name, double width) {
    // At scale 1 a picture 200 by 100 has a stretchable centre of 140 by 40 starting at 30, 30,
    // and the result is 150 high.
    const auto texture = DisplayH::menuTexture(name);
    const double border = 30 / S();
    return makeNineSlice(texture, {border, border, texture->width() - 2 * border, texture->height() - 2 * border},
                         width, 1.5 * texture->height());
}

// Matches by address, so the type passed must be the very object the worker refers to; null means
// no worker uses it, and the tile then goes without a picture.
const Kworker* kworkerOf(const WorkerType& workertype) {
    for (const Kworker* kworker : Kworker::rg())
        if (&kworker->workerType() == &workertype) return kworker;
    return nullptr;
}

}  // namespace

SpriteSelectorWork::SpriteSelectorWork(WorkerType& workertypeIn, std::shared_ptr<plat::ToggleGroup> togglegroupIn,
                                       double width, bool fAlwaysOn)
    : workertype(workertypeIn), togglegroup(std::move(togglegroupIn)), _width(width), _fAlwaysOn(fAlwaysOn) {
    auto skinUnselected = makeBackground("Bg_Building_Small_Gray", _width);
    // drawBase places its texts by this height, so it must be set before that call.
    _dyTile = skinUnselected->height();
    // Without a group both skins are the same grey, so the checked state makes no difference to
    // the look.
    auto skinSelected = makeBackground(togglegroup ? "Bg_Building_Small" : "Bg_Building_Small_Gray", _width);
    _radio = std::make_shared<plat::CheckBox>(std::move(skinUnselected), std::move(skinSelected));
    _radio->setName(workertype.stname());
    addChild(_radio);
    _content = std::make_shared<plat::Sprite>();
    // Taps must pass through the content to the radio beneath it.
    _content->setTouchable(false);
    addChild(_content);
    drawBase();
    // Alone, a tap on it means nothing.
    _radio->setEnabled(togglegroup != nullptr);
    if (!togglegroup) return;
    _listenGroup = plat::ScopedListener(*togglegroup, plat::events::kChange, [this](plat::Event&) {
        refreshLook();
        Ksound::Button_Click.play();
    });
    // Joins last, when the tile is drawn and listening, so a change raised by the group finds the
    // columns in place.
    togglegroup->addItem(_radio);
}

SpriteSelectorWork::~SpriteSelectorWork() {
    // The group is shared and can outlive the tile, so the tile's radio is taken out of it here.
    if (togglegroup) togglegroup->removeItem(*_radio);
}

bool SpriteSelectorWork::fEmphasisNext() const {
    return _fAlwaysOn || (togglegroup && togglegroup->selectedItem() == _radio);
}

void SpriteSelectorWork::drawBase() {
    // Makes pending picture requests stale: one made at count 1 later finds 2 and is dropped, so
    // an old picture cannot land on the new content.
    ++*_drawing;
    _content->removeChildren(0, -1, true);
    // The children were just disposed, so the pointers are cleared before refreshLook could try to
    // remove the old columns again.
    _columnCurrent.reset();
    _columnNext.reset();
    _imageWorker.reset();
    _iPictureShown = -1;

    auto name = DisplayH::makeTextFieldSmall(workertype.stname(), 50 / S(), Kfont::KoriganBold);
    name->setPosition(0.2 * _width - name->width() / 2, 10 / S());
    _content->addChild(name);
    const double level = _fAlwaysOn ? workertype.level + 1 : workertype.level;
    _textfieldLevel = DisplayH::makeTextFieldSmall(LS("worker_tile.level", Kfont::formatInteger(level)), 45 / S(),
                                                   Kfont::KoriganBold);
    _textfieldLevel->setPosition(0.2 * _width - _textfieldLevel->width() / 2,
                                 _dyTile - _textfieldLevel->height() - 10 / S());
    _content->addChild(_textfieldLevel);

    double dyCaption = 0.25 * _dyTile;
    for (const char* key : {"worker_tile.work", "worker_tile.population", "worker_tile.coin"}) {
        auto caption = DisplayH::makeTextFieldSmall(LS(key), 36 / S());
        caption->setPosition(0.42 * _width, dyCaption);
        _content->addChild(caption);
        dyCaption += caption->height();
    }
    auto arrow = DisplayH::makeTextFieldSmall("->", 40 / S(), Kfont::KoriganBold);
    arrow->setPosition(0.8 * _width, 0.45 * _dyTile);
    _content->addChild(arrow);
    refreshLook();
    drawPicture();
}

void SpriteSelectorWork::drawPicture() {
    const Kworker* kworker = kworkerOf(workertype);
    if (!kworker) return;
    const int iPicture = WorkerPicture::iPicture(*kworker, workertype.dworkSec());
    const bool fGrey = WorkerPicture::fGrey(workertype);
    const int drawing = *_drawing;
    std::weak_ptr<int> alive = _drawing;
    WorkerPicture::get(iPicture, AssetScale::Large, [this, alive, drawing, iPicture, fGrey](auto texture) {
        const auto held = alive.lock();
        // The order matters: held is tested first, as neither the counter nor this may be touched
        // once the tile is gone.
        if (!held || *held != drawing || !texture || isDisposed()) return;
        _imageWorker = std::make_shared<plat::Image>(WorkerPicture::forColor(texture, fGrey ? 0x999999 : 0xFFFFFF));
        _imageWorker->setName("worker_picture");
        // Between the name and the level, in the tile's left part.
        const double dyTop = 70 / S();
        // With the level text at 200 and scale 1 the box is 200 - 70 - 5 = 125 high; on a low tile
        // it could fall to zero or less, hence the floor of 1 below.
        const double dyBox = _textfieldLevel->y() - dyTop - 5 / S();
        DisplayH::scaleToSize(*_imageWorker, 0.3 * _width, std::max(dyBox, 1.0), true);
        _imageWorker->setPosition(0.2 * _width - _imageWorker->width() / 2, dyTop + (dyBox - _imageWorker->height()) / 2);
        _content->addChild(_imageWorker);
        _iPictureShown = iPicture;
        _fPictureGrey = fGrey;
    });
}

void SpriteSelectorWork::refreshLook() {
    // Both are null on the first pass of a drawing; after a group change the old columns must go,
    // or the new ones would lie over them.
    if (_columnCurrent) _columnCurrent->removeFromParent(true);
    if (_columnNext) _columnNext->removeFromParent(true);
    const bool fNext = fEmphasisNext();
    _columnCurrent = makeColumn(LS("worker_tile.current"), workertype.dworkSec(), workertype.dpop(),
                                workertype.dcoinPerSecond(), !fNext);
    _columnCurrent->setPosition(0.68 * _width, 0.1 * _dyTile);
    _content->addChild(_columnCurrent);
    _columnNext = makeColumn(LS("worker_tile.next"), workertype.getWorkNext(), workertype.getDpopNext(),
                             workertype.getDcoinNext(), fNext);
    _columnNext->setPosition(0.86 * _width, 0.1 * _dyTile);
    _content->addChild(_columnNext);
}

std::shared_ptr<plat::Sprite> SpriteSelectorWork::makeColumn(const std::string& stHeading, double work, double pop,
                                                             double coin, bool fEmphasised) const {
    auto column = std::make_shared<plat::Sprite>();
    const Kfont& font = fEmphasised ? Kfont::KoriganBold : Kfont::Korigan;
    double dy = 0;
    // The order must match the captions in drawBase (work, population, coin), with the heading on
    // the first line.
    for (const std::string& st : {stHeading, figure(work), figure(pop), figure(coin)}) {
        auto text = DisplayH::makeTextFieldSmall(st, 36 / S(), font);
        text->setY(dy);
        column->addChild(text);
        dy += text->height();
    }
    column->setAlpha(fEmphasised ? 1 : 0.5);
    return column;
}
