/*
 * Moves an achievement from open to completed to collected, and makes its copies for higher
 * new-game-plus levels. The condition's event drives the first step through onConditionComplete(),
 * while a load sets the flags directly and so raises no event. Both setters bump one counter
 * shared by all achievements, so a flag changed around them would leave a cached save stale.
 */
#include "data/achievements/Cheevo.h"

#include <algorithm>

#include "data/CheevoMan.h"
#include "data/Kfont.h"
#include "data/NewGamePlus.h"
#include "data/achievements/Condition.h"
#include "data/artifacts/Kartifact.h"
#include "data/building/AttrB.h"
#include "data/building/AttrBArtifact.h"

// The listener goes through the member _condition, as the parameter is already moved from. It is
// declared last, so it is set up after the condition and released before it.
Cheevo::Cheevo(std::string name, std::shared_ptr<Condition> condition, RgAttrB rgattrB, int iNewGamePlus,
               int iNewGamePlusMin)
    : _name(std::move(name)),
      _condition(std::move(condition)),
      _rgattrB(std::move(rgattrB)),
      _iNewGamePlus(iNewGamePlus),
      _iNewGamePlusMin(iNewGamePlusMin),
      _listenerCondition(_condition->events(), Condition::kComplete, [this](plat::Event&) { onConditionComplete(); }) {}

Cheevo::~Cheevo() = default;

CheevoMan& Cheevo::cheevomanDefault() {
    static CheevoMan man;
    return man;
}

std::string Cheevo::nameDisplay() const {
    std::string st = _name;
    st.erase(std::remove(st.begin(), st.end(), '+'), st.end());
    const int level = _iNewGamePlus + NewGamePlus::iNewNewGamePlus;
    return st + " " + (level > 0 ? Kfont::toRoman(level) : "");
}

void Cheevo::setFCompleted(bool f) {
    _fCompleted = f;
    ++_generation;
}

void Cheevo::setFCollected(bool f) {
    _fCollected = f;
    ++_generation;
}

std::vector<Kartifact*> Cheevo::rgArtifact() const {
    std::vector<Kartifact*> rg;
    for (const auto& attrb : _rgattrB)
        if (const auto* artifact = dynamic_cast<const AttrBArtifact*>(attrb.get())) rg.push_back(&artifact->kartifact);
    return rg;
}

bool Cheevo::fNoRedo() const {
    const auto rg = rgArtifact();
    return std::any_of(rg.begin(), rg.end(), [](const Kartifact* kartifact) { return kartifact->fCollected(); });
}

void Cheevo::reset() {
    setFCompleted(false);
    setFCollected(false);
}

// A key that is absent or holds no boolean counts as false, so no flag from before the load
// survives it.
void Cheevo::setSaveData(const SaveObject& record) {
    auto flag = [&record](const char* key) {
        const auto it = record.find(key);
        return it != record.end() && it->is_boolean() && it->get<bool>();
    };
    setFCompleted(flag("fCom"));
    setFCollected(flag("fCol"));
}

SaveObject Cheevo::getObjectSave() const { return {{"name", _name}, {"fCol", _fCollected}, {"fCom", _fCompleted}}; }

std::unique_ptr<Cheevo> Cheevo::makeCheevoPlus(int iPlus) const {
    if (fHasArtifactReward()) return nullptr;
    // A reward without a copy is dropped: if one of three gives null, the new achievement has two.
    RgAttrB rgattrB;
    for (const auto& attrb : _rgattrB)
        if (auto plus = attrb->makeAttrBPlus(iPlus)) rgattrB.push_back(std::move(plus));
    if (rgattrB.empty()) return nullptr;
    auto condition = _condition->makeConditionPlus(iPlus);
    if (!condition) return nullptr;
    return std::make_unique<Cheevo>(_name + NewGamePlus::getStPlus(iPlus), std::move(condition), std::move(rgattrB),
                                    iPlus, 0);
}

void Cheevo::onConditionComplete() {
    if (_fCompleted) return;
    // The flag is set before the event goes out, so listeners already see it completed, and a
    // repeated report from the condition stops at the check above.
    setFCompleted(true);
    _events.dispatchEventWith(kComplete);
    if (const auto& play = CheevoMan::hooks().playComplete) play();
}
