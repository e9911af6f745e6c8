#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

// What completes an achievement: its task and progress texts, whether the game state meets it
// now, the listeners that hear the moment it becomes met, its copy for a new-game-plus level and
// the division of its numbers. It raises "complete" on events() each time a listener finds it met.
class Condition : public std::enable_shared_from_this<Condition> {
public:
    static constexpr const char* kComplete = "complete";

    virtual ~Condition() = default;

    // Divides the target numbers by the value; kinds without such numbers ignore it.
    virtual void divideValues(double /*value*/) {}
    virtual std::string getStringCondition() const = 0;
    // Empty when there is no progress to show.
    virtual std::string getStringProgress() const { return ""; }
    virtual bool fAlreadyCompleted() const { return false; }
    // The condition of the level-n copy: a new one, this one (shared with the copy), or none.
    virtual std::shared_ptr<Condition> makeConditionPlus(int /*n*/) { return shared_from_this(); }
    virtual bool fEnabled() const { return true; }

    // Starts listening. A condition already listening keeps its listeners and adds none, so a
    // condition that becomes current again and again never piles them up.
    void beginListeners();
    bool fListening() const { return !_rglistener.empty(); }
    // Ends every listener; the next beginListeners starts them again.
    void stopListeners() { _rglistener.clear(); }

    void dispatchComplete() { _events.dispatchEventWith(kComplete); }
    plat::EventDispatcher& events() { return _events; }

protected:
    // The kind's listeners; each calls heard() when something it listens to happens.
    virtual std::vector<plat::ScopedListener> makeListeners() { return {}; }
    // A one-shot kind stops after its first completion; a lasting one keeps listening.
    virtual bool fLasting() const { return false; }
    // A listener heard its moment, met or not (fMet).
    void heard(bool fMet);

private:
    std::vector<plat::ScopedListener> _rglistener;
    plat::EventDispatcher _events;
};
