#include "helpers/ClickHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "app/FacebookH.h"
#include "app/LangH.h"
#include "app/Ktimespecial.h"
#include "data/Gconst.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "helpers/AutoClicker.h"
#include "helpers/Dispatcher.h"
#include "helpers/LootHelper.h"
#include "helpers/MathH.h"
#include "helpers/PlatHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/Rndm.h"
#include "helpers/StartupState.h"
#include "helpers/Tutorial.h"
#include "special/Kspecialevent.h"

namespace {

// The rules made at start-up live for the whole run: workables made meanwhile keep them.
std::vector<std::unique_ptr<ClickHelper>>& owned() {
    static std::vector<std::unique_ptr<ClickHelper>> list;
    return list;
}

// One remembered level per experience resource, whatever instance computed it. The resources
// keep the rules of their construction while later workables take the ones start-up made; were
// each to remember on its own, a gain seen first by one and then by the other would be granted
// twice.
std::map<const Kresource*, double>& mpkresource_level() {
    static std::map<const Kresource*, double> map;
    return map;
}

// Levels and counts are announced as 32-bit integers; an overflowed or broken level must not
// make that conversion undefined, nor the next level's number overflow.
int toInt32(double value) {
    return std::clamp(MathH::toInteger<int>(value), std::numeric_limits<int>::min() + 1,
                      std::numeric_limits<int>::max() - 1);
}

double base() { return Player::inst().fUseNewLevelPercent ? Gconst::dpercentLevelNewNew : Gconst::dpercentLevelNew; }

}  // namespace

ClickHelper::ClickHelper(Kresource& kresourceXP) : _kresourceXP(&kresourceXP) { initTimer(); }

void ClickHelper::initTimer() {
    _subSecond = TimerGlobalSeconds::addEventListener([this] { _cclickSecond = 0; });
}

void ClickHelper::init() {
    if (!rgLevelCheck) rgLevelCheck.emplace();
    rgLevelCheck->push_back("startup");
    mpkresource_level().clear();
    ClickHelperWork::forgetLevel();
    owned().push_back(std::make_unique<ClickHelper>(Kresource::Experience));
    Game = owned().back().get();
    owned().push_back(std::make_unique<ClickHelper>(Kresource::None));
    Empty = owned().back().get();
}

void ClickHelper::addLevelCheckLock(std::string reason) {
    if (!rgLevelCheck) rgLevelCheck.emplace();
    rgLevelCheck->push_back(std::move(reason));
}

void ClickHelper::removeLevelCheckLock(std::string_view reason) {
    if (!rgLevelCheck) return;
    auto it = std::find(rgLevelCheck->begin(), rgLevelCheck->end(), reason);
    if (it != rgLevelCheck->end()) rgLevelCheck->erase(it);
}

int ClickHelper::cClickSecondMax() const { return cClickSecondMax(PlatHelper::fMobile()); }

double& ClickHelper::levelRemembered() const { return mpkresource_level().try_emplace(_kresourceXP, -1).first->second; }

// Taps.

ClickResult& ClickHelper::onDoAction(double multiplierLoot, bool fAddXP) {
    if (Kspecialevent::current) {
        _clickresultEvent.emplace(true);
        return *_clickresultEvent;
    }
    if (!_clickresult) _clickresult.emplace(false);
    if (_cclickSecond >= cClickSecondMax()) {
        _clickresult->setData(false);
        return *_clickresult;
    }
    if (!AutoClicker::fClickFrame) ++_cclickSecond;
    if (Ktimespecial::fHas(Ktimespecial::NewYear) && Rndm::shared().random() > 0.985) Dispatcher::dispatch(hub::firework);
    Player& player = Player::inst();
    if (fAddXP && !player.fNewLevelSystem) _kresourceXP->harvestValue(player.multiplierXP());
    player.addClickTotal();
    _clickresult->setData(true);
    if (!Tutorial::fEnabled) {
        if (auto loot = LootHelper::getRandomLootOnClick(multiplierLoot)) _clickresult->setData(true, std::move(loot));
    }
    return *_clickresult;
}

// Experience and levels.

void ClickHelper::addXP(double value, bool fIncludeMultiplier) {
    if (Kspecialevent::current || fXPLock) return;
    if (fIncludeMultiplier) value *= Player::inst().multiplierXPNew();
    if (value > 0) _kresourceXP->harvestValue(value);
}

double ClickHelper::getExpForLevel(int level) {
    const Player& player = Player::inst();
    if (!player.fNewLevelSystem) return Gconst::level * level + Gconst::dlevel * level * (level + 1) / 2;
    if (level < 1) return 0;
    return Gconst::level * std::pow(base(), level) / player.getDivisorNGP();
}

double ClickHelper::getLevel(double experience, bool fNewLevelSystemOverride) {
    const Player& player = Player::inst();
    if (!player.fNewLevelSystem && !fNewLevelSystemOverride) return 0;
    const double current = _kresourceXP->getValue();
    if (experience == -1) experience = current;

    double& level = levelRemembered();
    const double levelPrev = level;
    const double x = experience * player.getDivisorNGP() / Gconst::level;
    double levelNew = std::log(x) / std::log(base());
    if (std::isnan(levelNew)) {
        levelNew = experience < 0 ? 0 : levelNew;
    } else if (levelNew <= 0) {
        levelNew = 0;
    } else if (!std::isinf(levelNew)) {
        levelNew = std::floor(levelNew);
        // The logarithm may land a hair off a whole number: holding exactly the experience a
        // level begins at is that level, as the level bar and getExpForLevel count it.
        const int l = toInt32(levelNew);
        if (experience >= getExpForLevel(l + 1)) levelNew += 1;
        else if (levelNew >= 1 && experience < getExpForLevel(l)) levelNew -= 1;
    }
    level = levelNew;
    if (std::isinf(levelNew)) return levelNew;

    if (experience != current) {
        level = levelPrev;
        return levelNew;
    }
    if (levelPrev != -1 && levelNew > 0 && levelNew != levelPrev && !fLevelCheckLocked()) grantLevels(levelPrev, levelNew);
    return level;
}

void ClickHelper::grantLevels(double levelPrev, double level) {
    // A level can drop (experience taken away outside a reset); only levels above the last one
    // are earned.
    if (level < levelPrev) return;
    Player& player = Player::inst();
    const int n = toInt32(level);
    if (level - levelPrev > 1) {
        for (int i = toInt32(levelPrev) + 1; i <= n; ++i) {
            FacebookH::logEventLevel(n);
            player.addLevelBonus(i);
        }
    } else {
        FacebookH::logEventLevel(n);
        player.addLevelBonus(level);
    }
    Dispatcher::dispatch(hub::levelChange, {.level = n, .fWork = false});
    PlayerNotices::get().bottomNotice(LS("level.now", n));
}

double ClickHelper::getDExpLevelNext() {
    const int level = toInt32(levelRemembered());
    return getExpForLevel(level + 1) - getExpForLevel(level);
}

double ClickHelper::getPercentNextLevel() {
    const int level = toInt32(getLevel());
    return (_kresourceXP->getValue() - getExpForLevel(level)) / getDExpLevelNext();
}

// The work level of the old system.

void ClickHelperWork::onWork() {
    const Player& player = Player::inst();
    if (!player.fNewLevelSystem) Kresource::ExperienceWork.harvestValue(player.multiplierXPWork());
}

double ClickHelperWork::getExpForLevel(int level) {
    if (Player::inst().fNewLevelSystem) return 0;
    return Gconst::levelWork * level + Gconst::dlevelWork * level * (level + 1) / 2;
}

double ClickHelperWork::getLevel(double experience) {
    if (Player::inst().fNewLevelSystem) return 0;
    if (experience == -1) experience = Kresource::ExperienceWork.getValue();
    const double levelPrev = _level;
    // The curve above is a L^2 + b L; its root gives the level of an experience total.
    constexpr double a = Gconst::dlevelWork / 2;
    constexpr double b = Gconst::levelWork + Gconst::dlevelWork / 2;
    double level = std::floor((-b + std::sqrt(b * b + 4 * a * experience)) / (2 * a));
    // The root may land a hair below a whole number where a level begins.
    if (!std::isnan(level) && !std::isinf(level) && experience >= getExpForLevel(toInt32(level) + 1)) level += 1;
    _level = level;
    if (levelPrev != -1 && level > 0 && level != levelPrev && StartupState::fInit && level > levelPrev) {
        Player::inst().addLevelupWork(toInt32(level - levelPrev));
        Dispatcher::dispatch(hub::levelChange, {.level = toInt32(level), .fWork = true});
    }
    return level;
}

double ClickHelperWork::getDExpLevelNext() {
    if (Player::inst().fNewLevelSystem) return 0;
    const int level = toInt32(getLevel());
    return getExpForLevel(level + 1) - getExpForLevel(level);
}

double ClickHelperWork::getPercentNextLevel() {
    if (Player::inst().fNewLevelSystem) return 0;
    const int level = toInt32(getLevel());
    return (Kresource::ExperienceWork.getValue() - getExpForLevel(level)) / getDExpLevelNext();
}
