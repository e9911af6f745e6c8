#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "platform/core/EventDispatcher.h"

class AttrB;
class CheevoMan;
class Condition;
class Kartifact;

// An achievement: a condition and the rewards its collection grants. It is open, completed (its
// condition was met) or collected (its rewards granted; it stays completed). It raises
// "complete" on events() each time it goes from open to completed through its condition.
class Cheevo : public Savable {
public:
    using RgAttrB = std::vector<std::shared_ptr<AttrB>>;
    static constexpr const char* kComplete = "complete";

    Cheevo(std::string name, std::shared_ptr<Condition> condition, RgAttrB rgattrB, int iNewGamePlus = 0,
           int iNewGamePlusMin = 0);
    ~Cheevo() override;

    // The base game's achievement manager.
    static CheevoMan& cheevomanDefault();

    const std::string& name() const { return _name; }
    // The name without its plus signs, a blank and the roman numeral of its level.
    std::string nameDisplay() const;
    const std::shared_ptr<Condition>& condition() const { return _condition; }
    const RgAttrB& rgattrB() const { return _rgattrB; }
    int iNewGamePlus() const { return _iNewGamePlus; }
    int iNewGamePlusMin() const { return _iNewGamePlusMin; }

    bool fCompleted() const { return _fCompleted; }
    bool fCollected() const { return _fCollected; }
    // Views mark it completed when its condition is met at the moment they show it.
    void setFCompleted(bool f);
    void setFCollected(bool f);
    bool fNeedsCollected() const { return _fCompleted && !_fCollected; }
    // The artifacts its rewards grant.
    std::vector<Kartifact*> rgArtifact() const;
    bool fHasArtifactReward() const { return !rgArtifact().empty(); }
    // One of its artifacts is owned already, so collecting it again would grant nothing new.
    bool fNoRedo() const;

    virtual void reset();
    virtual void setSaveData(const SaveObject& record);
    SaveObject getObjectSave() const override;

    // The copy for new-game-plus level iPlus; none when no reward or no condition copies, or
    // when a reward grants an artifact.
    std::unique_ptr<Cheevo> makeCheevoPlus(int iPlus) const;

    plat::EventDispatcher& events() { return _events; }

    // Changes to any achievement's flags, so a cached save knows when it is stale.
    static unsigned long long generation() { return _generation; }

private:
    void onConditionComplete();

    std::string _name;
    std::shared_ptr<Condition> _condition;
    RgAttrB _rgattrB;
    int _iNewGamePlus;
    int _iNewGamePlusMin;
    bool _fCompleted = false;
    bool _fCollected = false;
    plat::EventDispatcher _events;
    plat::ScopedListener _listenerCondition;
    static inline unsigned long long _generation = 0;
};
