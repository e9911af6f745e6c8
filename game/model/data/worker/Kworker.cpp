/*
 * Keeps a registry of the worker kinds and applies bulk work to it: resets, scaling, saving and
 * loading. A kind joins the registry in its constructor and leaves it in its destructor, while its
 * stats live in the WorkerType it owns. Loading checks the whole section before it changes any
 * kind.
 */
#include "data/worker/Kworker.h"

#include <algorithm>

#include "data/Player.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "special/Kspecialevent.h"

namespace {

// A function-local static, so the list exists as soon as the first kind registers, whatever the
// order in which static objects are built.
std::vector<Kworker*>& kinds() {
    static std::vector<Kworker*> list;
    return list;
}

}  // namespace

Kworker Kworker::Sailor("Sailor", "kworker.sailor", 1, 1, 2, 6);
Kworker Kworker::Miner("Miner", "kworker.miner", 1, 1, 2, 9);
Kworker Kworker::Builder("Builder", "kworker.builder", 1, 1, 2, 0);
Kworker Kworker::Refiner("Refiner", "kworker.refiner", 1, 1, 2, 3);

// Whether the kind is listed is decided once, here, and remembered, so the destructor undoes
// exactly what was done even if an event has started or ended since.
Kworker::Kworker(std::string stname, std::string key, double dcoinPerSecond, double dpop, double dworkSec, int iBase)
    : _iBase(iBase), _fListed(Kspecialevent::current == nullptr) {
    _rgworkerType.push_back(
        std::make_unique<WorkerType>(std::move(stname), std::move(key), dcoinPerSecond, dpop, dworkSec));
    _rgworkerType.front()->unlock();
    if (_fListed) kinds().push_back(this);
}

Kworker::~Kworker() {
    if (_fListed) std::erase(kinds(), this);
}

const std::vector<Kworker*>& Kworker::rg() { return kinds(); }

std::vector<WorkerType*> Kworker::rgworkerType() const {
    std::vector<WorkerType*> list;
    for (const auto& type : _rgworkerType) list.push_back(type.get());
    return list;
}

// The name must match in full, numeral included, as WorkerType::stname() builds it; null when no
// listed kind has it.
Kworker* Kworker::fromName(std::string_view name) {
    for (Kworker* kworker : kinds())
        if (kworker->name() == name) return kworker;
    return nullptr;
}

Kworker* Kworker::getRandom() {
    const auto& list = kinds();
    auto i = static_cast<std::size_t>(Rndm::shared().integer(static_cast<double>(list.size())));
    // The clamp keeps the index on the last kind should the draw equal the list's size.
    return list[std::min(i, list.size() - 1)];
}

void Kworker::levelup(int c) {
    Player::inst().removeKworkers(*this);
    for (int i = 0; i < c; ++i) workerType().levelup();
}

void Kworker::reset(bool fGiveLevels, bool fCompleteErase, bool fDivide) {
    for (Kworker* kworker : kinds()) kworker->workerType().reset(fGiveLevels, fCompleteErase, fDivide);
}

// Scales the current stats only; the starting values that a reset returns to are left alone.
void Kworker::divideValues(double num) {
    for (Kworker* kworker : kinds())
        for (const auto& type : kworker->_rgworkerType) type->divideValues(num);
}

void Kworker::multiplyValues(double num) {
    for (Kworker* kworker : kinds())
        for (const auto& type : kworker->_rgworkerType) type->multiplyValues(num);
}

SaveObject Kworker::getObjectSave() {
    SaveObject section = SaveObject::object();
    for (const Kworker* kworker : kinds()) section[kworker->name()] = kworker->workerType().getObjectSave();
    return section;
}

std::string Kworker::checkObject(const SaveObject& section) {
    if (!section.is_object()) return "the section is not a map";
    for (const Kworker* kworker : kinds()) {
        auto it = section.find(kworker->name());
        // A kind absent from the section is no error: loading skips it too, and it keeps the stats
        // it has.
        if (it == section.end()) continue;
        if (std::string why = WorkerType::checkObject(*it); !why.empty()) return kworker->name() + ": " + why;
    }
    return {};
}

bool Kworker::loadFromObject(const SaveObject& section) {
    if (std::string why = checkObject(section); !why.empty()) {
        SaveHelper::reportLoadError("Workers: " + why);
        return false;
    }
    for (const Kworker* kworker : kinds()) {
        auto it = section.find(kworker->name());
        if (it != section.end()) kworker->workerType().loadFromObject(*it);
    }
    return true;
}
