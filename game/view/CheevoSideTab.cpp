/*
 * Runs the achievements drawer: a tab that stays on screen and a column, _spriteMain, that is
 * attached only while the drawer is in use. enable() must come first, since open() and peek()
 * depend on the loaded flag. Completions and new daily quests lead to peek(), which opens the
 * drawer in a restricted touch mode and starts a delayed close. Collecting a card changes the
 * model first, then fades the old card out and slides its successor in. The count _cOpening ties a
 * delayed close to the opening it was meant for.
 */
#include "view/CheevoSideTab.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/AssetScale.h"
#include "data/CheevoMan.h"
#include "data/Kfont.h"
#include "data/NewGamePlus.h"
#include "data/artifacts/KartifactPower.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/CheevoDaily.h"
#include "data/avatar/Kavatar.h"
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
#include "view/ScreenContext.h"
#include "view/SpriteCheevo.h"
#include "view/TutorialArrow.h"
#include "view/menu/ArtifactPictures.h"
#include "platform/display/Button.h"
#include "view/dialog/AvatarPictures.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgPopupBottom.h"

namespace {
// Lengths in this file are divided by this scale, so 110 becomes 55 at a scale of 2.
double s() { return AssetScale::scale(); }
constexpr double kTabLength = 420;
constexpr double kTabThickness = 110;

// Without a juggler the call is dropped, not run at once; a caller that needs it to happen must
// handle that case itself.
void later(plat::Juggler* juggler, const std::shared_ptr<plat::DisplayObject>& owner, double seconds, std::function<void()> call) {
    if (juggler) juggler->delayCall(seconds, std::move(call))->setOwner(owner);
}
}  // namespace

CheevoSideTab::CheevoSideTab(const std::shared_ptr<ScreenContext>& context, CheevoMan& cheevoman, bool fCheevoDaily)
    : _context(context), _cheevoman(cheevoman), _fCheevoDaily(fCheevoDaily) {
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
        // Only the lifting of the finger counts, so one tap toggles the drawer once.
        if (static_cast<plat::TouchEvent&>(event).phase() != plat::TouchPhase::Ended) return;
        // A drawer that opened by itself stays open for the player who taps its tab.
        if (_fPeek) {
            setPeek(false);
            // Makes the pending delayed close stale, as it compares this count with the one it
            // captured.
            ++_cOpening;
            return;
        }
        switchOpen();
    });
    // Not added as a child yet: open() attaches the column.
    _spriteMain = std::make_shared<plat::Sprite>();
    if (_fCheevoDaily) _listenDaily = Dispatcher::listen(hub::dailyCheevo, [this] { onCheevoDailyCreated(); });
}

// The pointer is not owning and the context is released again on return, so it is fetched anew for
// each use and not stored.
plat::Juggler* CheevoSideTab::juggler() const {
    const auto context = _context.lock();
    return context ? context->juggler() : nullptr;
}

// Defined here because the header only declares TimeLeft, and destroying the unique_ptr to it
// needs the complete type.
CheevoSideTab::~CheevoSideTab() = default;

// Slightly less than the tab's thickness: at scale 1, 104.5 of 110 sticks out. The column starts
// at this same x, so it overlaps the tab's last 5.5 and leaves no gap.
double CheevoSideTab::dxWidthButton() const { return 0.95 * kTabThickness / s(); }

void CheevoSideTab::enable() {
    _fLoaded = true;
    buildListCheevo();
    _dxWidthMain = SpriteCheevo::width();
}

// The column is replaced by a new sprite, so cards still fading or sliding go with the old one.
// Whether the drawer is open does not change; the new column is attached only if the old one was.
void CheevoSideTab::reset() {
    const bool fShown = _spriteMain && _spriteMain->parent() == this;
    if (_spriteMain) _spriteMain->removeFromParent(true);
    _spriteMain = std::make_shared<plat::Sprite>();
    if (fShown) addChild(_spriteMain);
    enable();
    // The rebuilt cards know nothing of a peek in progress, so the mode is applied again.
    setPeek(_fPeek);
}

// The handler keeps a reference to the achievement, which must therefore outlive the listener; the
// listeners are dropped when the list is rebuilt.
void CheevoSideTab::listenComplete(Cheevo& cheevo) {
    _rglistenComplete.emplace_back(cheevo.events(), Cheevo::kComplete, [this, &cheevo](plat::Event&) { onCheevoComplete(cheevo); });
}

std::shared_ptr<SpriteCheevo> CheevoSideTab::makeCard(Cheevo& cheevo) {
    listenComplete(cheevo);
    return std::make_shared<SpriteCheevo>(
        cheevo, [this](SpriteCheevo& shown, Cheevo& collected) { collect(shown, collected); }, [this] { switchOpen(); });
}

std::shared_ptr<SpriteCheevo> CheevoSideTab::makeCardDaily(CheevoDaily& quest) {
    listenComplete(quest);
    auto card = std::make_shared<SpriteCheevo>(quest, [this](SpriteCheevo& shown, Cheevo&) { collectDaily(shown); },
                                               [this] { switchOpen(); });
    card->setName("cheevoDaily");
    return card;
}

// Clears the listeners and references of the previous build before the column is filled again. The
// achievements run down from y = 0, with the other items above them: for a card height of 200, the
// avatar's goal is at -400, the daily quest at -200, and the achievements at 0, 200, 400.
void CheevoSideTab::buildListCheevo() {
    _rgsprite.clear();
    _rglistenComplete.clear();
    _rglistenItem.clear();
    _labelCountdown.reset();
    _spriteEmptyDaily.reset();
    _listenSecond.reset();
    _spriteMain->removeChildren(0, -1, true);
    const double x = dxWidthButton();
    const double dyCard = SpriteCheevo::height();
    // The daily quest one card above the achievements, which start at the tab's top.
    if (_fCheevoDaily) {
        if (CheevoDaily* quest = CheevoDaily::cheevo()) {
            auto card = makeCardDaily(*quest);
            card->setPosition(x, -dyCard);
            _spriteMain->addChild(card);
        } else {
            buildSpriteEmpty();
        }
    }
    if (const Kavatar* kavatar = Kavatar::getAvatarCurrent()) {
        const AvatarStep* step = kavatar->getStepCurrent();
        // An avatar without a current step, or a step without a goal text, gets no item.
        if (const auto stAchieve = step ? step->stAchieve() : std::nullopt) buildSpriteAvatar(*kavatar, *stAchieve);
    }
    double y = 0;
    for (Cheevo* cheevo : _cheevoman.rgCurrent()) {
        auto card = makeCard(*cheevo);
        card->setPosition(x, y);
        y += dyCard;
        _spriteMain->addChild(card);
        _rgsprite.push_back(card);
    }
    // An empty list alone is not enough: below the top level the space stays blank.
    if (_rgsprite.empty() && NewGamePlus::iNewGamePlus >= CheevoMan::kLevelCurrentMax) buildSpriteAllComplete();
}

void CheevoSideTab::buildSpriteAllComplete() {
    auto item = std::make_shared<plat::Sprite>();
    item->setName("cheevoAllComplete");
    auto bg = std::make_shared<plat::Image>(DisplayH::menuTexture("Bg_MenuGroup"));
    bg->setWidth(SpriteCheevo::width());
    bg->setHeight(3 * SpriteCheevo::height());
    item->addChild(bg);
    // y moves down by the height of each line, so after the loop it marks where the lamp's row can
    // begin.
    double y = 60 / s();
    for (const char* line : {"Congratulations!", "All Achievements", "Completed!"}) {
        auto label = DisplayH::makeTextFieldSmall(line, 90 / s(), Kfont::KoriganBold);
        label->setPosition((SpriteCheevo::width() - label->width()) / 2, y);
        y += label->height();
        item->addChild(label);
    }
    if (_cheevoman.fOffersMagicLamp()) {
        auto lamp = std::make_shared<plat::Sprite>();
        lamp->setName("magicLamp");
        item->addChild(lamp);
        auto button = DisplayH::makeButton("Collect");
        const double yLamp = y + 64 / s();
        // The picture arrives later; until then the button stands where it will stand beside it.
        const double dxLampGuess = 200 / s();
        // Lamp and button are centred by the lamp's guessed width alone: at scale 1 and a card
        // width of 1000, the lamp is at 400 and the button at 400 + 200 + 24 = 624.
        lamp->setPosition((SpriteCheevo::width() - dxLampGuess) / 2, yLamp);
        button->setPosition(lamp->x() + dxLampGuess + 24 / s(), yLamp);
        item->addChild(button);
        // Held weakly, so a picture that arrives after the item was rebuilt finds no lamp and is
        // ignored.
        std::weak_ptr<plat::Sprite> weakLamp = lamp;
        ArtifactPictures::getImage(KartifactPower::MagicLamp, AssetScale::Medium, [weakLamp](std::shared_ptr<plat::Image> image) {
            if (auto place = weakLamp.lock(); place && image) place->addChild(image);
        });
        _rglistenItem.emplace_back(*button, plat::events::kTriggered, [this, weakButton = std::weak_ptr<plat::Button>(button)](plat::Event&) {
            auto pressed = weakButton.lock();
            if (!pressed || !pressed->enabled()) return;
            // Disabled before collecting, so another press before the rebuild stops at the check
            // above.
            pressed->setEnabled(false);
            if (!_cheevoman.collectMagicLamp().fDone) return;
            // Rebuilt on the next frame: the press is still being told to the button.
            std::weak_ptr<plat::DisplayObject> weak = shared_from_this();
            auto rebuild = [weak] {
                if (auto self = std::static_pointer_cast<CheevoSideTab>(weak.lock())) self->reset();
            };
            if (plat::Juggler* frames = juggler()) later(frames, shared_from_this(), 0, rebuild);
            else rebuild();
        });
    }
    _rglistenItem.emplace_back(*item, plat::events::kTouch, [this](plat::Event& event) {
        auto& touch = static_cast<plat::TouchEvent&>(event);
        if (touch.phase() != plat::TouchPhase::Ended) return;
        // The lamp's button keeps its own taps.
        for (auto* dob = dynamic_cast<plat::DisplayObject*>(touch.target()); dob; dob = dob->parent())
            if (dynamic_cast<plat::Button*>(dob)) return;
        switchOpen();
    });
    item->setPosition(dxWidthButton(), 0);
    _spriteMain->addChild(item);
}

void CheevoSideTab::buildSpriteAvatar(const Kavatar& kavatar, const std::string& stAchieve) {
    auto item = std::make_shared<plat::Sprite>();
    item->setName("cheevoAvatar");
    auto bg = std::make_shared<plat::Image>(DisplayH::menuTexture("Bg_MenuGroup"));
    bg->setWidth(SpriteCheevo::width());
    bg->setHeight(SpriteCheevo::height());
    bg->setColor(0x6495ED);
    item->addChild(bg);
    const double xText = 250 / s();
    auto goal = DisplayH::makeTextFieldWrap(stAchieve, 50 / s(), SpriteCheevo::width() - xText - 40 / s(), Kfont::Korigan, 0x000000);
    goal->setName("avatarGoal");
    goal->setPosition(xText, (SpriteCheevo::height() - goal->height()) / 2);
    item->addChild(goal);
    std::weak_ptr<plat::Sprite> weak = item;
    AvatarPictures::getImageHead(kavatar, [weak](std::shared_ptr<plat::Image> head) {
        auto place = weak.lock();
        if (!place || !head) return;
        head->setName("avatarHead");
        // The scale starts at 1.25 and is only ever reduced. At scale 1 the room is 250 - 60 =
        // 190, so a picture 200 wide grows to 250 and is brought back to 1.25 * 190 / 250 = 0.95.
        // The height check can only shrink it further, so the width still fits.
        head->setScale(1.25);
        // The head keeps to the room left of the goal, however large it came.
        const double dxRoom = 250 / s() - 60 / s();
        if (head->width() > dxRoom) head->setScale(head->scaleX() * dxRoom / head->width());
        const double dyRoom = SpriteCheevo::height() - 20 / s();
        if (head->height() > dyRoom) head->setScale(head->scaleX() * dyRoom / head->height());
        head->setPosition(50 / s(), (SpriteCheevo::height() - head->height()) / 2);
        place->addChild(head);
    }, AssetScale::Medium);
    item->setPosition(dxWidthButton(), -2 * SpriteCheevo::height());
    _spriteMain->addChild(item);
}

void CheevoSideTab::buildSpriteEmpty(bool fSlideIn) {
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
    // Set before the slide-in, because tweenInSpriteNew applies the peek mode and setPeek
    // recognises this item by the member.
    _spriteEmptyDaily = item;
    if (fSlideIn) {
        tweenInSpriteNew(item, dxWidthButton(), -SpriteCheevo::height());
        return;
    }
    item->setPosition(dxWidthButton(), -SpriteCheevo::height());
    _spriteMain->addChild(item);
}

// The time left is fetched again on each tick, but the text changes only while the drawer is open;
// open() calls this once so that no old time shows.
void CheevoSideTab::updateCountdown() {
    if (!_timeleftDay || !_labelCountdown) return;
    _timeleftDay = TimeHelper::getTimeLeftNewDay();
    if (_timeleftDay && _fOpen) _labelCountdown->setText(_timeleftDay->getString());
}

void CheevoSideTab::onCheevoComplete(Cheevo& cheevo) {
    if (fKeepClosed) return;
    // During the tutorial a completed daily quest does not open the drawer, while an ordinary
    // achievement still does.
    if (Tutorial::fEnabled && dynamic_cast<CheevoDaily*>(&cheevo)) return;
    peek();
}

void CheevoSideTab::onCheevoDailyCreated() {
    CheevoDaily* quest = CheevoDaily::cheevo();
    // Before loading there is nothing to swap: enable() builds the list with whatever quest exists
    // by then.
    if (!_fLoaded || !quest) return;
    peek();
    // The member is emptied as the item is handed over. Otherwise a later setPeek(false) would
    // make the fading item touchable again.
    if (_spriteEmptyDaily) fadeOut(std::exchange(_spriteEmptyDaily, nullptr));
    _labelCountdown.reset();
    _listenSecond.reset();
    tweenInSpriteNew(makeCardDaily(*quest), dxWidthButton(), -SpriteCheevo::height());
}

// The replacement takes over the old card's slot in the list and its position on screen. Without a
// replacement the slot is erased, but the cards below keep their places until the next rebuild.
void CheevoSideTab::collect(SpriteCheevo& card, Cheevo& cheevo) {
    const CheevoCollect result = _cheevoman.collect(cheevo);
    if (!result.fDone) return;
    // Shares ownership of the card, so it stays alive while its slot is overwritten or erased and
    // its position is read.
    auto shown = std::static_pointer_cast<SpriteCheevo>(card.shared_from_this());
    const auto place = std::find(_rgsprite.begin(), _rgsprite.end(), shown);
    if (result.changed) {
        auto fresh = makeCard(*result.changed);
        if (place != _rgsprite.end()) *place = fresh;
        else _rgsprite.push_back(fresh);
        tweenInSpriteNew(fresh, shown->x(), shown->y());
    } else if (place != _rgsprite.end()) {
        _rgsprite.erase(place);
    }
    fadeOut(shown);
    // A replacement that is complete already stays in view to be collected at once.
    if (!result.changed || !result.changed->fCompleted()) closeLater();
}

void CheevoSideTab::collectDaily(SpriteCheevo& card) {
    if (!CheevoDaily::collect().fDone) return;
    auto shown = card.shared_from_this();
    fadeOut(shown);
    if (!_fCheevoDaily) return;
    // The model drew today's quest when the collected one was from an earlier day.
    if (CheevoDaily* quest = CheevoDaily::cheevo()) {
        tweenInSpriteNew(makeCardDaily(*quest), shown->x(), shown->y());
    } else {
        // No quest is left for today, so the countdown item slides into the daily quest's place.
        buildSpriteEmpty(true);
    }
    closeLater();
}

// The item is first put at its target, which is where it stays if there is no juggler. Only when a
// slide can run is it moved out to the right.
void CheevoSideTab::tweenInSpriteNew(const std::shared_ptr<plat::DisplayObject>& item, double x, double y) {
    const double xTarget = std::round(x);
    item->setPosition(xTarget, std::round(y));
    _spriteMain->addChild(item);
    // The new item has just joined the column and needs the current touch mode as well.
    setPeek(_fPeek);
    plat::Juggler* frames = juggler();
    if (!frames) return;
    // From beyond the screen's right edge, in the panel's own lengths.
    item->setX(StageHelper::stageWidth());
    auto tween = std::make_shared<plat::Tween>(item, 1.0, plat::transitions::easeInOut);
    tween->moveTo(xTarget, item->y());
    frames->add(tween);
}

void CheevoSideTab::fadeOut(const std::shared_ptr<plat::DisplayObject>& item) {
    // Gone from the taps at once; from the picture in a second.
    item->setTouchable(false);
    plat::Juggler* frames = juggler();
    if (!frames) {
        item->setVisible(false);
        return;
    }
    // The callback holds the item weakly, so it does nothing if the item went away with a rebuilt
    // column.
    std::weak_ptr<plat::DisplayObject> weak = item;
    auto tween = std::make_shared<plat::Tween>(item, 1.0);
    tween->fadeTo(0).onComplete([weak] {
        if (auto faded = weak.lock()) faded->removeFromParent(true);
    });
    frames->add(tween);
}

// In a peek the cards react to their buttons alone, and the two message items to nothing, so a
// stray tap does not toggle the drawer. Called with false, it gives them back their full touch.
void CheevoSideTab::setPeek(bool fPeek) {
    _fPeek = fPeek;
    for (int i = 0; i < _spriteMain->numChildren(); ++i) {
        const auto item = _spriteMain->getChildAt(i);
        if (auto* card = dynamic_cast<SpriteCheevo*>(item.get())) card->setFButtonOnly(fPeek);
        else if (item == _spriteEmptyDaily || item->name() == "cheevoAllComplete") item->setTouchable(!fPeek);
    }
}

void CheevoSideTab::peek() {
    // A drawer the player opened stays as the player left it.
    if (!_fLoaded || _fOpen) return;
    setPeek(true);
    open();
    // Must follow open(), which raises the count that the delayed close captures.
    closeLater();
}

// Closes the drawer in 3 s unless the count has moved on. If the count is 5 when this is called
// and the player's tap on the tab makes it 6, the timer finds 6 and does nothing. Without a
// juggler nothing is scheduled and the drawer stays open.
void CheevoSideTab::closeLater() {
    std::weak_ptr<plat::DisplayObject> weak = shared_from_this();
    later(juggler(), shared_from_this(), 3, [weak, cOpening = _cOpening] {
        auto self = std::static_pointer_cast<CheevoSideTab>(weak.lock());
        if (!self || self->_cOpening != cOpening) return;
        // The tutorial blocks every tap but the one it waits on: a control of this drawer stays in
        // view until it is used, also while a dialog over it holds the arrow for a while.
        if (TutorialArrow::fWaitsWithin(*self->_spriteMain)) return self->closeLater();
        self->close();
    });
}

void CheevoSideTab::open() {
    if (!_fLoaded) {
        DlgPopupBottom::show(std::make_shared<DlgLabel>("Achievements haven't loaded yet... please wait..."), false);
        return;
    }
    if (_fOpen) return;
    // Set before the slide begins, so a second call during it returns above, and updateCountdown
    // below sees an open drawer.
    _fOpen = true;
    ++_cOpening;
    updateCountdown();
    if (_spriteMain->parent() != this) addChild(_spriteMain);
    // Taps are ignored until the slide ends, so the drawer cannot be toggled halfway by touch.
    setTouchable(false);
    // Puts the column's right edge on the stage's edge: with a stage of 1080, a tab of 104.5 and
    // cards 900 wide, x is 75.5, and 75.5 + 104.5 + 900 = 1080.
    const double xOpen = StageHelper::stageWidth() - dxWidthButton() - _dxWidthMain;
    plat::Juggler* frames = juggler();
    if (!frames) {
        setX(xOpen);
        setTouchable(true);
        return;
    }
    auto tween = std::make_shared<plat::Tween>(shared_from_this(), 0.5, plat::transitions::easeInOut);
    tween->moveTo(xOpen, y()).onComplete([this] { setTouchable(true); });
    frames->add(tween);
}

void CheevoSideTab::close() {
    if (!_fOpen) return;
    _fOpen = false;
    // Ends the peek, so the next opening by the player starts with fully touchable cards.
    setPeek(false);
    setTouchable(false);
    const double xClosed = StageHelper::stageWidth() - dxWidthButton();
    // Runs when the slide is over, as the column must stay visible until then. It is detached
    // without being disposed, so the same cards serve the next opening.
    auto closed = [this] {
        if (_spriteMain->parent() == this) _spriteMain->removeFromParent(false);
        setTouchable(true);
    };
    plat::Juggler* frames = juggler();
    if (!frames) {
        setX(xClosed);
        closed();
        return;
    }
    auto tween = std::make_shared<plat::Tween>(shared_from_this(), 0.5, plat::transitions::easeInOut);
    tween->moveTo(xClosed, y()).onComplete(closed);
    frames->add(tween);
}
