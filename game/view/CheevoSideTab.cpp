#include "view/CheevoSideTab.h"

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "data/CheevoMan.h"
#include "data/Kfont.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/CheevoDaily.h"
#include "helpers/Dispatcher.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/Tutorial.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/app/Engine.h"
#include "platform/input/Touch.h"
#include "view/SpriteCheevo.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgPopupBottom.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kTabLength = 420;
constexpr double kTabThickness = 110;

void later(const std::shared_ptr<plat::DisplayObject>& owner, double seconds, std::function<void()> call) {
    if (!MainUITester::engine) return;
    MainUITester::engine->juggler().delayCall(seconds, std::move(call))->setOwner(owner);
}
}  // namespace

CheevoSideTab::CheevoSideTab(CheevoMan& cheevoman, bool fCheevoDaily) : _cheevoman(cheevoman), _fCheevoDaily(fCheevoDaily) {
    setName("cheevoSideTab");
    // The tab: a strip along the right edge with its caption reading upward.
    _spriteButton = std::make_shared<plat::Sprite>();
    _spriteButton->setName("cheevoTab");
    _spriteButton->addChild(std::make_shared<plat::Quad>(kTabThickness / s(), kTabLength / s(), 0xEAD8B0));
    auto caption = DisplayH::makeTextFieldSmall("Achievements", 44 / s(), Kfont::KoriganBold);
    caption->setRotation(-1.5707963267948966);
    _spriteButton->addChild(caption);
    // Centred on the strip, wherever the turn put it.
    const plat::Rect turned = caption->getBounds(_spriteButton.get());
    caption->setPosition(kTabThickness / s() / 2 - (turned.x + turned.width / 2),
                         kTabLength / s() / 2 - (turned.y + turned.height / 2));
    addChild(_spriteButton);
    _listenTab = plat::ScopedListener(*_spriteButton, plat::events::kTouch, [this](plat::Event& event) {
        if (static_cast<plat::TouchEvent&>(event).phase() == plat::TouchPhase::Ended) switchOpen();
    });
    _spriteMain = std::make_shared<plat::Sprite>();
    if (_fCheevoDaily) {
        _listenDaily = Dispatcher::listen(hub::dailyCheevo, [this] {
            reset();
            open();
            closeLater();
        });
    }
}

CheevoSideTab::~CheevoSideTab() = default;

double CheevoSideTab::dxWidthButton() const { return 0.95 * kTabThickness / s(); }

void CheevoSideTab::enable() {
    _fLoaded = true;
    buildListCheevo();
    _dxWidthMain = SpriteCheevo::width();
}

void CheevoSideTab::reset() {
    const bool fShown = _spriteMain && _spriteMain->parent() == this;
    if (_spriteMain) _spriteMain->removeFromParent(true);
    _spriteMain = std::make_shared<plat::Sprite>();
    if (fShown) addChild(_spriteMain);
    enable();
}

void CheevoSideTab::listenComplete(Cheevo& cheevo) {
    _rglistenComplete.emplace_back(cheevo.events(), Cheevo::kComplete, [this, &cheevo](plat::Event&) { onCheevoComplete(cheevo); });
}

void CheevoSideTab::buildListCheevo() {
    _rgsprite.clear();
    _rglistenComplete.clear();
    _labelCountdown.reset();
    _listenSecond.reset();
    _spriteMain->removeChildren(0, -1, true);
    const double x = dxWidthButton();
    const double dyCard = SpriteCheevo::height();
    // The daily quest one card above the achievements, which start at the tab's top.
    double y = -dyCard;
    if (_fCheevoDaily) {
        if (CheevoDaily* quest = CheevoDaily::cheevo()) {
            listenComplete(*quest);
            auto card = std::make_shared<SpriteCheevo>(*quest, [this](SpriteCheevo&, Cheevo&) { collectDaily(); },
                                                       [this] { switchOpen(); });
            card->setName("cheevoDaily");
            card->setPosition(x, y);
            _spriteMain->addChild(card);
        } else {
            buildSpriteEmpty();
        }
    }
    y = 0;
    for (Cheevo* cheevo : _cheevoman.rgCurrent()) {
        listenComplete(*cheevo);
        auto card = std::make_shared<SpriteCheevo>(
            *cheevo, [this](SpriteCheevo& shown, Cheevo& collected) { collect(shown, collected); }, [this] { switchOpen(); });
        card->setPosition(x, y);
        y += dyCard;
        _spriteMain->addChild(card);
        _rgsprite.push_back(card);
    }
}

void CheevoSideTab::buildSpriteEmpty() {
    auto item = std::make_shared<plat::Sprite>();
    item->setName("cheevoDailyDone");
    auto bg = std::make_shared<plat::Image>(DisplayH::menuTexture("Bg_MenuGroup"));
    bg->setWidth(SpriteCheevo::width());
    bg->setHeight(SpriteCheevo::height());
    bg->setColor(0xD5FDD5);
    item->addChild(bg);
    double y = 20 / s();
    for (const char* line : {"Daily Quest Completed!", "Wait until tomorrow for your next Daily Quest!", "Time Until New Day:"}) {
        auto label = DisplayH::makeTextFieldSmall(line, 50 / s(), Kfont::Korigan, 0x000000);
        label->setPosition(60 / s(), y);
        y += label->height();
        item->addChild(label);
    }
    _timeleftDay = TimeHelper::getTimeLeftNewDay();
    _labelCountdown = DisplayH::makeTextFieldSmall(_timeleftDay ? _timeleftDay->getString() : "", 50 / s(), Kfont::Korigan, 0x000000);
    _labelCountdown->setPosition(60 / s(), y);
    item->addChild(_labelCountdown);
    _listenSecond = TimerGlobalSeconds::addEventListener([this] { updateCountdown(); });
    item->setPosition(dxWidthButton(), -SpriteCheevo::height());
    _spriteMain->addChild(item);
}

void CheevoSideTab::updateCountdown() {
    if (!_timeleftDay || !_labelCountdown) return;
    _timeleftDay = TimeHelper::getTimeLeftNewDay();
    if (_timeleftDay && _fOpen) _labelCountdown->setText(_timeleftDay->getString());
}

void CheevoSideTab::onCheevoComplete(Cheevo& cheevo) {
    if (fKeepClosed) return;
    if (Tutorial::fEnabled && dynamic_cast<CheevoDaily*>(&cheevo)) return;
    // It shows the completion and gets out of the way of play again, as its other openings do.
    open();
    closeLater();
}

void CheevoSideTab::collect(SpriteCheevo& /*card*/, Cheevo& cheevo) {
    const CheevoCollect result = _cheevoman.collect(cheevo);
    if (result.outcome != CheevoCollect::Outcome::Collected) return;
    // A replacement that is complete already stays in view to be collected at once.
    rebuildAfterCollect(!result.next || !result.next->fCompleted());
}

void CheevoSideTab::collectDaily() {
    if (CheevoDaily::collect().outcome != CheevoCollect::Outcome::Collected) return;
    rebuildAfterCollect(true);
}

void CheevoSideTab::rebuildAfterCollect(bool fClose) {
    // The cards are rebuilt on the next frame: the press that collected is still being told to
    // the card and its parents.
    std::weak_ptr<plat::DisplayObject> weak = shared_from_this();
    auto rebuild = [weak, fClose] {
        auto self = std::static_pointer_cast<CheevoSideTab>(weak.lock());
        if (!self) return;
        self->reset();
        if (fClose) self->closeLater();
    };
    if (MainUITester::engine) later(shared_from_this(), 0, rebuild);
    else rebuild();
}

void CheevoSideTab::closeLater() {
    std::weak_ptr<plat::DisplayObject> weak = shared_from_this();
    later(shared_from_this(), 3, [weak] {
        if (auto self = std::static_pointer_cast<CheevoSideTab>(weak.lock())) self->close();
    });
}

void CheevoSideTab::open() {
    if (!_fLoaded) {
        DlgPopupBottom::show(std::make_shared<DlgLabel>("Achievements haven't loaded yet... please wait..."), false);
        return;
    }
    if (_fOpen) return;
    _fOpen = true;
    updateCountdown();
    if (_spriteMain->parent() != this) addChild(_spriteMain);
    setTouchable(false);
    const double xOpen = StageHelper::stageWidth() - dxWidthButton() - _dxWidthMain;
    if (!MainUITester::engine) {
        setX(xOpen);
        setTouchable(true);
        return;
    }
    auto tween = std::make_shared<plat::Tween>(shared_from_this(), 0.5, plat::transitions::easeInOut);
    tween->moveTo(xOpen, y()).onComplete([this] { setTouchable(true); });
    MainUITester::engine->juggler().add(tween);
}

void CheevoSideTab::close() {
    if (!_fOpen) return;
    _fOpen = false;
    setTouchable(false);
    const double xClosed = StageHelper::stageWidth() - dxWidthButton();
    auto closed = [this] {
        if (_spriteMain->parent() == this) _spriteMain->removeFromParent(false);
        setTouchable(true);
    };
    if (!MainUITester::engine) {
        setX(xClosed);
        closed();
        return;
    }
    auto tween = std::make_shared<plat::Tween>(shared_from_this(), 0.5, plat::transitions::easeInOut);
    tween->moveTo(xClosed, y()).onComplete(closed);
    MainUITester::engine->juggler().add(tween);
}
