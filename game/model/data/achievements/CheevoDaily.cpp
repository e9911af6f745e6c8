/*
 * Draws, pays out and restores the one current quest, which is held in a function-local static.
 * buildCheevoDaily() seeds the shared random stream and takes first the reward and then the
 * condition from it, so a save needs just the seed, the date and the progress. collect() checks,
 * grants, replaces or clears the quest, and then saves, in that order. On load, checkObject() has
 * to accept the section before loadFromObject() reads it.
 */
#include "data/achievements/CheevoDaily.h"

#include <cmath>
#include <ctime>

#include "app/LangH.h"
#include "data/achievements/ConditionDaily.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBStone.h"
#include "data/stones/Kstone.h"
#include "helpers/MathH.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"

namespace {

std::unique_ptr<CheevoDaily>& current() {
    static std::unique_ptr<CheevoDaily> cheevo;
    return cheevo;
}

// Takes milliseconds since the epoch and gives the calendar fields in the device's own time zone.
std::tm local(double date) {
    const auto seconds = static_cast<std::time_t>(std::floor(date / 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

// "Mon Dec 28 2026".
std::string stDateShort(double date) {
    static const char* const weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm tm = local(date);
    return std::string(weekdays[tm.tm_wday]) + " " + months[tm.tm_mon] + " " + std::to_string(tm.tm_mday) + " " +
           std::to_string(tm.tm_year + 1900);
}

// The reward of one of twelve equally likely slots.
std::shared_ptr<AttrB> drawReward() {
    // Slots 0 to 4 give a stone (5 in 12), slot 5 XP (1 in 12), and build, mine and refine have
    // two slots each. A draw of 0.45 gives 5.4, so slot 5.
    const int slot = static_cast<int>(std::floor(Rndm::shared().random() * 12));
    if (slot <= 4) return std::make_shared<AttrBStone>(Kstone::getRandomOdds());
    if (slot == 5) return std::make_shared<AttrBMultiplierXP>(1.05);
    if (slot <= 7) return std::make_shared<AttrBMultiplierBuild>(1.1);
    if (slot <= 9) return std::make_shared<AttrBMultiplierMine>(1.1);
    return std::make_shared<AttrBMultiplierRefine>(1.1);
}

}  // namespace

CheevoDaily::CheevoDaily(double seed, double date, std::shared_ptr<ConditionDaily> condition, RgAttrB rgattrB)
    : Cheevo(LS("cheevo.daily_quest", stDateShort(date)), std::move(condition), std::move(rgattrB)),
      _seed(seed),
      _date(date) {}

CheevoDaily* CheevoDaily::cheevo() { return current().get(); }
void CheevoDaily::clear() { current().reset(); }

double CheevoDaily::seedFromDate(double date) {
    const std::tm tm = local(date);
    // tm_mon counts from 0, so 28 December 2026 joins 28, 11 and 2026 to 28112026.
    return std::stod(std::to_string(tm.tm_mday) + std::to_string(tm.tm_mon) + std::to_string(tm.tm_year + 1900));
}

CheevoDaily* CheevoDaily::buildCheevoDaily(double seed, double valueProgress, std::optional<double> date) {
    // The default seed asks for today's quest. A checked save record can't hold it, as
    // checkObject() refuses negative seeds.
    if (seed == -1) {
        date = TimeHelper::getDateNow();
        if (!date) return nullptr;
        seed = seedFromDate(*date);
    }
    Rndm& rndm = Rndm::shared();
    // The order of the draws is part of the quest: seed, ten discarded numbers, reward, condition.
    // A draw added, dropped or moved here would turn a saved seed into a different quest.
    rndm.reset();
    rndm.setSeed(seed);
    for (int i = 0; i < 10; ++i) rndm.random();
    auto reward = drawReward();
    auto condition = ConditionDaily::getRandom();
    condition->setValueProgress(valueProgress);
    // Replacing the current quest destroys the one before it, so pointers to that one end here.
    current() = std::make_unique<CheevoDaily>(seed, date.value_or(0), condition, RgAttrB{std::move(reward)});
    // Setting the flag directly raises no "complete" event for a quest that is restored finished.
    // Only an unfinished one starts to listen.
    if (condition->fAlreadyCompleted()) current()->setFCompleted(true);
    else condition->beginListeners();
    return current().get();
}

ConditionDaily& CheevoDaily::conditionDaily() const { return static_cast<ConditionDaily&>(*condition()); }

bool CheevoDaily::fCanMakeNew() const {
    const auto now = TimeHelper::getDateNow();
    return now && seedFromDate(*now) != _seed;
}

CheevoCollect CheevoDaily::collect() {
    CheevoDaily* quest = cheevo();
    if (std::string refusal = CheevoMan::collectRefusal(quest, true); !refusal.empty())
        return CheevoCollect::refused(std::move(refusal));
    for (const auto& attrb : quest->rgattrB()) attrb->trigger();
    quest->setFCollected(true);
    // Both branches destroy the object quest points to, so the result below asks cheevo() again.
    // With no game date, fCanMakeNew() is false and the quest is cleared.
    if (quest->fCanMakeNew()) buildCheevoDaily();
    else clear();
    SaveHelper::save();
    SaveHelper::flush();
    return CheevoCollect::done(cheevo());
}

SaveObject CheevoDaily::getObjectSave() const {
    // Completion is not stored, as the build works it out again from the progress.
    return {{"seed", _seed}, {"date", _date}, {"valueProgress", conditionDaily().valueProgress()}};
}

std::string CheevoDaily::checkObject(const SaveObject& section) {
    for (const char* key : {"seed", "valueProgress"}) {
        const auto it = section.find(key);
        if (it == section.end() || !it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0)
            return std::string("its ") + key + " is no number";
    }
    if (section.contains("date") && !section.at("date").is_number()) return "its date is no number";
    return "";
}

void CheevoDaily::loadFromObject(const SaveObject& section) {
    // The quest is named by its own date, whatever date the save was written on.
    const double date = section.contains("date") && section.at("date").is_number() ? section.at("date").get<double>() : 0;
    // at() throws on an absent key, which is why the section must have been checked.
    buildCheevoDaily(section.at("seed").get<double>(), section.at("valueProgress").get<double>(), date);
}
