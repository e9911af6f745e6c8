/*
 * Lays out a fight panel in two directions: title, resource rows and hit-point bar run down from
 * the top, each step handing its lower edge to the next, while the fighter rows are stacked upward
 * from the auto-click button. Later changes arrive as events: resource changes rewrite amounts,
 * worker changes rebuild the column or clear ticks, and a regen event runs the boss sequence. That
 * sequence cuts the bar off from the monster's hit points, animates it, and reconnects it once the
 * refill is done. Its delayed steps are dropped when the panel is gone or off the stage.
 */
#include "view/special/halloween/SpriteJobInfoMonster.h"

#include <utility>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "helpers/EventStrings.h"
#include "helpers/PlayerNotices.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"
#include "platform/ui/CheckBox.h"
#include "special/Kspecialevent.h"
#include "platform/display/Tween.h"
#include "special/halloween/BossCommands.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/WorkerTypeHalloween.h"
#include "view/ResourceIcon.h"
#include "view/ScreenContext.h"
#include "view/SpriteFillbar.h"
#include "view/SpriteWorkerRotator.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/special/DlgSpecialEvent.h"
#include "view/special/halloween/TutFighterHint.h"

namespace {

// In layout units at asset scale 1.
constexpr double dyTitleDown = 220, dyTitle = 110, dyIcon = 120, dxRowText = 420, dyRowGap = 8, dyBarGap = 24;
constexpr double scaleRow = 0.9, scaleBox = 0.6, scalePicture = 0.8, dyColumnAboveButton = 48;
constexpr double shareColumnMax = 0.45, dxShrinkShift = 0.7, dyShrinkShift = 1.05;

double S() { return AssetScale::scale(); }
double W() { return StageHelper::stageWidth(); }
double H() { return StageHelper::stageHeight(); }

void playEither(const char* first, const char* second) {
    KsoundHalloween::play(plat::CosmeticRandom::unit() < 0.5 ? first : second);
}

}  // namespace

SpriteJobInfoMonster::SpriteJobInfoMonster(std::shared_ptr<ScreenContext> context, Kmonster& kmonster,
                                           SpecialDataHalloween& data, double dyBottom,
                                           std::shared_ptr<plat::DisplayObject> buttonAutoClick,
                                           std::shared_ptr<SpriteWorkerRotator> workerRotator)
    : SpriteJobInfo(std::move(context), &kmonster, dyBottom),
      _kmonster(kmonster),
      _data(data),
      _buttonAutoClick(std::move(buttonAutoClick)),
      _workerRotator(std::move(workerRotator)) {
    _labelTitle = DisplayH::makeTextFieldScale(kmonster.name(), 0.9 * dyTitle / S(), static_cast<int>(0.8 * W()),
                                               static_cast<int>(dyTitle / S()), Kfont::KoriganBoldBitmap, 0xFFFFFF);
    _labelTitle->setHAlign(plat::HAlign::Center);
    _labelTitle->setPosition(0.1 * W(), dyTitleDown / S());
    _labelTitle->setTouchable(false);
    addChild(_labelTitle);

    double y = addResourceRow(*kmonster.kresource(), _labelTitle->y() + _labelTitle->height() + dyRowGap / S());
    // The player's worker event rebuilds the whole column, as the roster itself may have changed;
    // the monster's event of the same name, below, just corrects ticks.
    if (SpecialPlayerHalloween* player = data.player())
        listen(player->events(), std::string(EventStrings::EVENT_WORKER_CHANGE), [this](plat::Event&) { buildFighterColumn(); });
    if (Kresource* rare = kmonster.kresourceSpecial()) y = addResourceRow(*rare, y + dyRowGap / S());
    buildFighterColumn();
    listen(kmonster.events(), std::string(EventStrings::EVENT_WORKER_CHANGE), [this](plat::Event&) { onFightersChange(); });
    // The watcher asks for the column when it needs it, not now, because buildFighterColumn()
    // replaces the object on each rebuild.
    if (TutFighterHint::fDue(kmonster, data.player()))
        listen(kmonster.kresource()->events(), plat::events::kChange,
               TutFighterHint::watcher(kmonster, [this] { return _columnFighters.get(); }));
    // A monster may already need its regen when the panel opens, so it is run at once here. The
    // bar must exist first: regen() gives up without one.
    if (kmonster.fHasHP() || kmonster.fNeedsRegen()) {
        buildBar(y + dyBarGap / S());
        listen(kmonster.events(), std::string(Kmonster::EVENT_REGEN), [this](plat::Event&) { regen(); });
        if (kmonster.fNeedsRegen()) regen();
    }
}

// Sets name, icon and amount side by side and returns the row's lower edge, without a gap. At
// asset scale 1 the name is right-aligned in a box 420 wide, the icon stands at 420 and the amount
// at 420 + 120 = 540; the row is then scaled by 0.9 and centred by its scaled width.
double SpriteJobInfoMonster::addResourceRow(Kresource& kresource, double y) {
    auto row = std::make_shared<plat::Sprite>();
    row->setTouchable(false);
    const double dy = dyIcon / S(), dx = dxRowText / S();
    auto name = DisplayH::makeTextFieldScale(kresource.getNameDisplay(), 0.8 * dy, static_cast<int>(dx),
                                             static_cast<int>(dy), Kfont::KoriganBitmap, 0xFFFFFF);
    name->setHAlign(plat::HAlign::Right);
    row->addChild(name);
    auto icon = ResourceIcon::box(kresource, dy);
    icon->setX(dx);
    row->addChild(icon);
    auto value = DisplayH::makeTextFieldScale(Kfont::formatInteger(kresource.getValue()), 0.8 * dy,
                                              static_cast<int>(dx), static_cast<int>(dy), Kfont::KoriganBitmap, 0xFFFFFF);
    value->setX(dx + dy);
    row->addChild(value);
    row->setScale(scaleRow);
    row->setPosition((W() - row->width()) / 2, y);
    addChild(row);
    _rglabelValue.push_back(value);
    plat::TextField* raw = value.get();
    listen(kresource.events(), plat::events::kChange, [raw, &kresource](plat::Event&) { raw->setText(Kfont::formatInteger(kresource.getValue())); });
    return y + row->height();
}

void SpriteJobInfoMonster::buildBar(double y) {
    const double width = 0.4 * W(), height = H() / 20;
    _barBacking = std::make_shared<plat::Quad>(width, height, colorBarBacking);
    _barBacking->setTouchable(false);
    _barBacking->setPosition((W() - width) / 2, y);
    addChild(_barBacking);
    _bar = std::make_shared<SpriteFillbar>(_kmonster.getHpTotal(), _kmonster.getHpCurrent(), width, height, colorBar, false);
    _bar->addLabel(Kfont::KoriganBoldBitmap, 0xFFFFFF, 0, " hp", false);
    _bar->setTouchable(false);
    _bar->setPosition(_barBacking->x(), y);
    addChild(_bar);
    const bool fShown = !_kmonster.fRegenDead();
    _bar->setVisible(fShown);
    _barBacking->setVisible(fShown);
    followHp();
}

// Kept in its own subscription, apart from the panel's other listeners, so that regen() can
// suspend it while the bar is animated and restore it by calling this again.
void SpriteJobInfoMonster::followHp() {
    _subHp = plat::ScopedListener(_kmonster.events(), std::string(EventStrings::LEVEL_CHANGE),
                                  [this](plat::Event&) { _bar->update(_kmonster.getHpCurrent()); });
}

void SpriteJobInfoMonster::delayCall(double secondsDelay, std::function<void(SpriteJobInfoMonster&)> call) {
    plat::Juggler* juggler = context()->juggler();
    if (!juggler) return;
    juggler->delayCall(secondsDelay, [this, alive = std::weak_ptr<int>(_alive), call = std::move(call)] {
        // Order matters: the token tells whether the panel still exists, and stage() may be called
        // just when it does.
        if (!alive.expired() && stage()) call(*this);
    });
}

// Plays a boss's return or its final fall; a monster that is not a KmonsterSolo, or has no bar, is
// left alone. On a return the bar is emptied, waits 2.1 s and fills over 1.5 s, so the boss's own
// fighter comes back about 3.6 s after the command.
void SpriteJobInfoMonster::regen() {
    auto* boss = dynamic_cast<KmonsterSolo*>(&_kmonster);
    if (!boss || !_bar) return;
    // Following stops before the command, so that hit points it restores do not fill the bar ahead
    // of the refill.
    _subHp.reset();
    if (!BossCommands::regen(*boss, _data).fDone) return;
    _bar->setValueMax(boss->getHpTotal());
    if (boss->fRegenDead()) {
        _bar->update(0);
        boss->removeWorkers(true);
        delayCall(secondsClosing, [](SpriteJobInfoMonster& self) { self.showClosing(); });
        return;
    }
    _bar->update(0);
    delayCall(secondsRefillWait, [](SpriteJobInfoMonster& self) {
        plat::Juggler* juggler = self.context()->juggler();
        auto* bar = self._bar.get();
        // Read when the refill starts, so a change during the wait is already counted.
        const double hp = self._kmonster.getHpCurrent();
        auto refill = std::make_shared<plat::Tween>(self._bar, secondsRefill, plat::transitions::easeInOut);
        refill->animate([bar] { return bar->valueCurrent(); }, [bar](double value) { bar->update(value); }, hp);
        // The tween dies with the bar, which dies with the panel.
        refill->onComplete([&self] {
            if (!self.stage()) return;
            if (auto* shown = dynamic_cast<KmonsterSolo*>(&self._kmonster)) shown->addWorkerInit();
            // Nothing followed the hit points during the refill. If the tween aimed at 500 and 20
            // were lost meanwhile, this sets the bar to 480 before following resumes.
            self._bar->update(self._kmonster.getHpCurrent());
            self.followHp();
        });
        juggler->add(refill);
    });
}

void SpriteJobInfoMonster::showClosing() {
    struct Closing {
        const char* id;
        const char* picture;
        std::vector<std::string> lines;
    };
    static const Closing rgclosing[] = {
        {"kramp", nullptr,
         {"You've done it!  Krampus will terrorize us no more!", "Enjoy the spoils you've got from disposing of him!"}},
        {"demon", "mascot2",
         {"This realm is no longer in danger of evil.",
          "Enjoy these angelic gifts you've received for defeating this beast."}},
        {"trex", "caveman",
         {"Strange man do good, gives us room to breath.", "Now maybe our people can grow all over world.",
          "Thank you, enjoy rewards."}},
    };
    // A monster with no entry gets no closing dialog. A picture that is not named or not loaded
    // just leaves the dialog without one.
    for (const Closing& closing : rgclosing) {
        if (_kmonster.id() != closing.id) continue;
        auto dialog = std::make_shared<DlgSpecialEvent>(closing.lines, DlgSpecialEvent::Options{});
        const Kspecialevent* event = Kspecialevent::current;
        if (closing.picture && event && event->assetmanUI) {
            if (auto texture = event->assetmanUI->getTexture(closing.picture))
                dialog->setPicture(std::make_shared<plat::Image>(texture));
        }
        if (_kmonster.id() == "trex") KsoundHalloween::play("CaveGrunt");
        dialog->start();
        return;
    }
}

// Builds the column anew and drops the old one. The two lists are cleared and filled together,
// since onFightersChange() relies on an index meaning the same fighter in both. A solo monster
// gets no column; without a player the column is made but stays empty and off the panel.
void SpriteJobInfoMonster::buildFighterColumn() {
    if (_kmonster.fSolo()) return;
    if (_columnFighters) _columnFighters->removeFromParent(true);
    _rgcheckbox.clear();
    _rgfighter.clear();
    _columnFighters = std::make_shared<plat::Sprite>();
    _columnFighters->setName("columnFighters");
    SpecialPlayerHalloween* player = _data.player();
    if (!player) return;
    // Rows go upward from the column's origin: with rows 100 high the first sits at -100 and the
    // second at -200, so the first fighter is lowest and the origin is the bottom edge.
    double y = 0;
    for (const auto& fighter : player->getRgWorkertype()) {
        auto row = makeFighterRow(*fighter);
        y -= row->height();
        row->setY(y);
        _columnFighters->addChild(row);
    }
    addChild(_columnFighters);
    const double xButton = _buttonAutoClick ? _buttonAutoClick->x() : 20 / S();
    const double yButton = _buttonAutoClick ? _buttonAutoClick->y() : H() - dyColumnAboveButton / S();
    _columnFighters->setPosition(xButton, yButton - dyColumnAboveButton / S());
    // The column may take 45 % of the stage height. On a stage 1000 high, a column 200 wide and
    // 600 high is scaled by 450 / 600 = 0.75. It loses 50 in width and 150 in height, so it moves
    // right by 0.7 * 50 = 35 and down by 1.05 * 150 = 157.5. The old sizes must be taken before
    // scaling.
    const double heightMax = shareColumnMax * H();
    if (_columnFighters->height() > heightMax) {
        const double widthBefore = _columnFighters->width(), heightBefore = _columnFighters->height();
        _columnFighters->setScale(heightMax / heightBefore);
        _columnFighters->setPosition(_columnFighters->x() + dxShrinkShift * (widthBefore - _columnFighters->width()),
                                     _columnFighters->y() + dyShrinkShift * (heightBefore - _columnFighters->height()));
    }
}

std::shared_ptr<plat::Sprite> SpriteJobInfoMonster::makeFighterRow(WorkerTypeHalloween& fighter) {
    auto row = std::make_shared<plat::Sprite>();
    auto picture = std::make_shared<plat::Sprite>();
    picture->setName("fighterPicture");
    row->addChild(picture);
    const double side = dyIcon / S() * scalePicture;
    const Kspecialevent* event = Kspecialevent::current;
    if (auto texture = event && event->assetmanUI ? event->assetmanUI->getTexture(_data.nameTextureWorker) : nullptr) {
        auto image = std::make_shared<plat::Image>(texture);
        image->setScale(side / image->height());
        picture->addChild(image);
    } else {
        // The row keeps its size while the event's pictures are not in.
        auto room = std::make_shared<plat::Quad>(side, side);
        room->setAlpha(0);
        picture->addChild(room);
    }
    std::weak_ptr<plat::DisplayObject> weakPicture = picture;
    auto box = DisplayH::makeCheckbox(scaleBox, nullptr, "", 1, 1, fighter.kmonsterAssigned() == &_kmonster);
    plat::CheckBox* raw = box.get();
    // The listener lives in the box, so it holds the box by bare pointer; an owning pointer would
    // keep the box alive through itself.
    box->addEventListener(plat::events::kChange, [this, &fighter, raw, weakPicture](plat::Event&) {
        if (auto shown = weakPicture.lock()) onBox(fighter, *raw, *shown);
    });
    box->setX(picture->width());
    row->addChild(box);
    if (_kmonster.fCthulhu()) {
        box->setEnabled(false);
        box->addEventListener(plat::events::kTouch, [raw](plat::Event& e) {
            if (static_cast<plat::TouchEvent&>(e).getTouch(*raw, plat::TouchPhase::Ended))
                PlayerNotices::get().bottomNotice(stCthulhuRefusal);
        });
    }
    _rgcheckbox.push_back(box);
    _rgfighter.push_back(&fighter);
    return row;
}

// Turns a box change into a fighter command. The rest starts before the command is tried, so a
// refused tick rests too, and the rotator moves to the fighter's picture in either case.
void SpriteJobInfoMonster::onBox(WorkerTypeHalloween& fighter, plat::CheckBox& box, const plat::DisplayObject& picture) {
    if (_fSettingBox) return;
    box.setEnabled(false);
    TutFighterHint::onBoxChanged();
    if (plat::Juggler* juggler = context()->juggler()) {
        std::weak_ptr<plat::DisplayObject> weakBox = box.shared_from_this();
        // A Cthulhu's boxes stay disabled.
        juggler->delayCall(secondsBoxRest, [weakBox, fCthulhu = _kmonster.fCthulhu()] {
            if (auto held = std::static_pointer_cast<plat::CheckBox>(weakBox.lock()); held && !fCthulhu) held->setEnabled(true);
        });
    }
    if (_workerRotator) {
        const plat::Rect bounds = picture.getBounds(nullptr);
        _workerRotator->setCircle(_workerRotator->radius(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    const bool fOn = box.isSelected();
    // An untick concerns this monster alone: a fighter who is now elsewhere, or nowhere, is not
    // called back.
    if (!fOn && fighter.kmonsterAssigned() != &_kmonster) return;
    const CommandResult<> result = MonsterCommands::setFighter(fighter, _kmonster, fOn);
    // A refused tick is taken back under the flag, so a change event raised by setSelected()
    // returns at the top and sends no second command.
    if (fOn && !result.fDone) {
        _fSettingBox = true;
        box.setSelected(false);
        _fSettingBox = false;
        return;
    }
    if (fOn) playEither("AsYouWish", "VeryWell");
    else playEither("Disappoint", "Hrmm");
}

// Clears the tick of a fighter who is no longer on this monster. It does not set ticks, and the
// flag keeps the correction from being sent on as an order.
void SpriteJobInfoMonster::onFightersChange() {
    for (std::size_t i = 0; i < _rgcheckbox.size(); ++i) {
        if (_rgcheckbox[i]->isSelected() && _rgfighter[i]->kmonsterAssigned() != &_kmonster) {
            _fSettingBox = true;
            _rgcheckbox[i]->setSelected(false);
            _fSettingBox = false;
        }
    }
}
