#include "data/Kability.h"

#include "app/LangH.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "special/Kspecialevent.h"

namespace {
// Filled by the constructors, which run before any code can ask for the list.
std::vector<Kability*>& list() {
    static std::vector<Kability*> rg;
    return rg;
}
}  // namespace

Kability::Kability(std::string key) : _key(std::move(key)) {
    if (!Kspecialevent::fOverrideInit) list().push_back(this);
}

const std::vector<Kability*>& Kability::rg() { return list(); }

std::string Kability::stname() const { return LS(_key); }

bool Kability::fUnlocked() const { return _fUnlocked || DebugMode::fDisableAbilityLock(); }

void Kability::unlock() {
    _fUnlocked = true;
    Dispatcher::dispatch(HubEvent{stname()});
}
