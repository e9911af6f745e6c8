/*
 * Builds the whole stack of lines in the constructor and afterwards touches just the interest
 * amount and the countdown text. A global one-second timer drives onSecond(), which compares the
 * bank's current interest with the amount on screen and takes a second off the countdown. A change
 * event from the deposit resets the countdown without redrawing it, so the new time shows at the
 * next second. An empty deposit gets a single line and no listeners.
 */
#include "view/building_ui/SpriteBankData.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/bank/BankData.h"
#include "view/helpers/DisplayH.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/TextField.h"
#include "view/TextFieldVH.h"

namespace {

double S() { return AssetScale::scale(); }

constexpr double dyLineShare = 0.12;
constexpr double fontsize = 60;

}  // namespace

SpriteBankData::SpriteBankData(double width, double height, BankData& bankdata, bool fTimeLines)
    : _bankdata(&bankdata), _width(width), _height(height), _fTimeLines(fTimeLines) {
    if (fEmpty()) {
        addLine(LS("bank.none_saved"), 0, true);
        return;
    }
    // The steps add up down the panel: at a height of 1000 a line is 120, so the amounts stand at
    // 120 and 360, the vesting title at 540 after its wider gap and the countdown at 660.
    const double dyLine = dyLineShare * _height;
    const double value = _bankdata->resvalSaving()->value;
    double y = 0;
    addLine(LS("bank.currently_saved"), y);
    auto saved = makeAmount(value);
    saved->setY(y += dyLine);
    addChild(saved);
    addLine(LS("bank.current_interest"), y += dyLine);
    _valueInterest = _bankdata->getValueInterest();
    _labelInterest = makeAmount(_valueInterest);
    _labelInterest->setY(y += dyLine);
    addChild(_labelInterest);
    if (_fTimeLines) {
        addLine(LS("bank.vested_in"), y += 1.5 * dyLine);
        _labelTime = addLine("", y += dyLine, true);
        // Label and countdown must both exist before showTime(), which dereferences them
        // unchecked.
        _timeleft.emplace(_bankdata->getDtickLeft());
        showTime();
    }
    _listenSecond = TimerGlobalSeconds::addEventListener([this] { onSecond(); });
    _listenChange = plat::ScopedListener(*_bankdata, plat::events::kChange, [this](plat::Event&) {
        if (_timeleft && _bankdata->fHasData()) _timeleft->setDtick(_bankdata->getDtickLeft());
    });
}

SpriteBankData::~SpriteBankData() = default;

bool SpriteBankData::fEmpty() const { return !_bankdata->fHasData(); }

void SpriteBankData::dispose() {
    _listenSecond.reset();
    _listenChange.reset();
    plat::Sprite::dispose();
}

std::shared_ptr<plat::TextField> SpriteBankData::addLine(const std::string& st, double y, bool fBold) {
    auto line = DisplayH::makeTextFieldSmall(st, fontsize / S(), fBold ? Kfont::KoriganBold : Kfont::Korigan);
    line->setY(y);
    addChild(line);
    return line;
}

std::shared_ptr<TextFieldVH> SpriteBankData::makeAmount(double value) const {
    // Needs a deposit, since the resource is read from the saved value; the callers check fEmpty()
    // first.
    const Kresource& kresource = *Kresource::fromName(_bankdata->resvalSaving()->stkresource);
    return std::make_shared<TextFieldVH>(TextFieldVH::getStResourceIcon(kresource, false, false, value), _width,
                                         dyLineShare * _height, Kfont::Korigan, 0, static_cast<int>(fontsize / S()));
}

void SpriteBankData::onSecond() {
    if (fEmpty()) return;
    const double valueNow = _bankdata->getValueInterest();
    // A new label only when the player could see the difference.
    if (Kfont::formatInteger(valueNow) != Kfont::formatInteger(_valueInterest)) {
        auto label = makeAmount(valueNow);
        // The position is read from the old label, so this must come before _labelInterest is
        // reassigned.
        label->setPosition(_labelInterest->x(), _labelInterest->y());
        _labelInterest->removeFromParent(true);
        _labelInterest = label;
        addChild(_labelInterest);
        // Holds the amount on screen, not the latest one, so slow growth adds up until the text
        // differs.
        _valueInterest = valueNow;
    }
    if (!_timeleft) return;
    _timeleft->removeSecond();
    showTime();
}

void SpriteBankData::showTime() {
    _labelTime->setText(_timeleft->fNone() ? LS("bank.fully_vested") : _timeleft->getString());
}
