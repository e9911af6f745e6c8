/*
 * Draws, counts and words the conditions of daily quests. ConditionDaily::getRandom() picks a kind
 * from the shared random stream, then that kind's own getRandom() draws its target. Once
 * beginListeners() runs, the kind's makeListeners() ties a hub event to count(), which raises the
 * progress by one and passes the outcome to heard(). The draws share one stream, so their number
 * and order decide which quest a given seed yields.
 */
#include "data/achievements/ConditionDaily.h"

#include <cmath>

#include "app/LangH.h"
#include "data/KresourceSupply.h"
#include "data/building/Building.h"
#include "data/mine/Mine.h"
#include "data/ship/Ship.h"
#include "helpers/Dispatcher.h"
#include "helpers/Rndm.h"

namespace {

// An integer from a to b, both included, from one draw.
int drawInteger(int a, int b) { return a + static_cast<int>(std::floor(Rndm::shared().random() * (b + 1 - a))); }

std::string plain(double value) { return LS("{0}", value); }

}  // namespace

// Only the tenth draw picks the kind. The nine before it are dropped but still advance the stream,
// so another loop length would change the quest drawn from the same seed. A draw of 0.6 is not
// below 0.5 but is below 0.7, so it gives a building quest.
std::shared_ptr<ConditionDaily> ConditionDaily::getRandom() {
    double r = 0;
    for (int i = 0; i < 10; ++i) r = Rndm::shared().random();
    if (r < 0.5) return ConditionDailyClick::getRandom();
    if (r < 0.7) return ConditionDailyBuild::getRandom();
    return ConditionDailyStoneUse::getRandom();
}

std::string ConditionDaily::getStringProgress() const { return plain(_valueProgress); }

// Testing again after the increment finds the exact moment: with a target of 4, the third call
// leaves 3 and heard(false) does nothing, while the fourth makes 4 and heard(true) stops the
// listeners, then tells.
void ConditionDaily::count() {
    if (fAlreadyCompleted()) return;
    _valueProgress += 1;
    heard(fAlreadyCompleted());
}

std::shared_ptr<ConditionDaily> ConditionDailyClick::getRandom() {
    const double r = Rndm::shared().random();
    const Kobject kobject = r < 0.4    ? Kobject::Any
                            : r < 0.55 ? Kobject::Mine
                            : r < 0.7  ? Kobject::Building
                            : r < 0.85 ? Kobject::Ship
                                       : Kobject::Lumber;
    auto condition = std::make_shared<ConditionDailyClick>(kobject);
    // Targets are multiples of three: 450 to 597 for any object, 210 to 267 for one kind. A draw
    // of 0.5 for mines gives 70 + 10 = 80, so 240 taps.
    condition->setValueCondition(3.0 * (kobject == Kobject::Any ? drawInteger(150, 199) : drawInteger(70, 89)));
    return condition;
}

std::vector<plat::ScopedListener> ConditionDailyClick::makeListeners() {
    std::vector<plat::ScopedListener> listeners;
    listeners.push_back(Dispatcher::listen(hub::clickObject, [this](const EventData& data) {
        const Workable* object = data.workable;
        // Lumber is one particular object and is matched by address, the other kinds by class. A
        // null object fails each cast and so counts only for Any.
        const bool fCounts = kobject == Kobject::Any ||
                             (kobject == Kobject::Mine && dynamic_cast<const Mine*>(object)) ||
                             (kobject == Kobject::Building && dynamic_cast<const Building*>(object)) ||
                             (kobject == Kobject::Ship && dynamic_cast<const Ship*>(object)) ||
                             (kobject == Kobject::Lumber && object == &KresourceSupply::Lumber);
        if (fCounts) count();
    }));
    return listeners;
}

std::string ConditionDailyClick::getStringCondition() const {
    const char* key = kobject == Kobject::Any        ? "cheevo.condition.dailyclick.something"
                      : kobject == Kobject::Mine     ? "cheevo.condition.dailyclick.mine"
                      : kobject == Kobject::Building ? "cheevo.condition.dailyclick.building"
                      : kobject == Kobject::Ship     ? "cheevo.condition.dailyclick.ship"
                                                     : "resource.lumber";
    return LS("cheevo.condition.dailyclick", LS(key), plain(valueCondition()));
}

std::shared_ptr<ConditionDaily> ConditionDailyBuild::getRandom() {
    auto condition = std::make_shared<ConditionDailyBuild>();
    condition->setValueCondition(drawInteger(4, 5));
    return condition;
}

std::vector<plat::ScopedListener> ConditionDailyBuild::makeListeners() {
    std::vector<plat::ScopedListener> listeners;
    listeners.push_back(Dispatcher::listen(hub::buildComplete, [this] { count(); }));
    return listeners;
}

std::string ConditionDailyBuild::getStringCondition() const {
    return LS("cheevo.condition.dailybuild", plain(valueCondition()));
}

std::shared_ptr<ConditionDaily> ConditionDailyStoneUse::getRandom() {
    auto condition = std::make_shared<ConditionDailyStoneUse>();
    condition->setValueCondition(drawInteger(3, 4));
    return condition;
}

std::vector<plat::ScopedListener> ConditionDailyStoneUse::makeListeners() {
    std::vector<plat::ScopedListener> listeners;
    // Every use of every kind, heard by every listener: the catalogue's row hears its first only.
    listeners.push_back(Dispatcher::listen(HubEvent{hub::stoneUsed.name}, [this] { count(); }));
    return listeners;
}

std::string ConditionDailyStoneUse::getStringCondition() const {
    return LS("cheevo.condition.dailystones", plain(valueCondition()));
}
