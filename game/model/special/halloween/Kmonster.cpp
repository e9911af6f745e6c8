/*
 * Runs the event's monsters, from their making to their defeat. ladder() builds them once from
 * monster_table, each constructor adds its monster to the shared list(), and the lookups walk that
 * list through rg(). setKresource binds a monster to the running event; until then event() throws,
 * and unbind takes the binding, the own upgrades and the timer away again. Fighters join through
 * addWorkerMonster, which starts the timer tick, and doWork turns one fighter's strength into
 * harvested resource, through removeHp where the monster has hit points. A fallen Cthulhu then
 * waits for collectCthulhu, a boss with lives left for regenAll.
 */
#include "special/halloween/Kmonster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/AppConfig.h"
#include "app/NativeAppStartup.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/NotMan.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/EventStrings.h"
#include "helpers/PlayerNotices.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "special/SpecialPlayer.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/ClickModifierFamily.h"
#include "special/halloween/CostIncreaserLadder.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/MonsterEvent.h"
#include "special/halloween/MonsterRandom.h"
#include "special/halloween/WorkerTypeHalloween.h"

namespace {

// Never freed, as the ladder is not: the event's data, a static's at exit, lets its monsters go
// after the statics made later than it (this list among them) are gone.
std::vector<Kmonster*>& list() {
    static auto& monsters = *new std::vector<Kmonster*>;
    return monsters;
}

MonsterHooks& hooksStored() {
    static MonsterHooks hooks;
    return hooks;
}

constexpr std::string_view kCthulhuLast = "cthul5";
constexpr std::string_view kSaveLockCthulhu = "cthulhuerror";
// The seeded stream starts again after each fighter second from a number this large at most.
constexpr double kSeedFighterMax = 16'777'215;

// The walk from kresource's owner through the ladder monsters beyond it, one way or the other.
template <class Iterator>
Kresource* neighbour(Iterator begin, Iterator end, const Kresource& kresource, int iPass) {
    auto owner = std::find_if(begin, end, [&](const Kmonster* m) { return m->kresource() == &kresource; });
    // A boss stands apart from the ladder: its resource has no neighbours.
    if (owner == end || (*owner)->fSolo()) return nullptr;
    // With iPass 2 the walk passes one ladder monster and returns the second one's resource.
    // Cthulhus and bosses are stepped over uncounted, an iPass below 1 counts as 1, and the answer
    // is null when the ladder ends first.
    const int cPass = std::max(iPass, 1);
    int c = 0;
    for (auto it = std::next(owner); it != end; ++it) {
        if ((*it)->fCthulhu() || (*it)->fSolo()) continue;
        if (++c == cPass) return (*it)->kresource();
    }
    return nullptr;
}

class MonsterLadder : public CostIncreaserLadder {
public:
    Kresource* getKresourceNext(const Kresource& kresource, int iPass) const override {
        return Kmonster::getKresourceNext(kresource, iPass);
    }
    Kresource* getKresourcePrev(const Kresource& kresource, int iPass) const override {
        return Kmonster::getKresourcePrev(kresource, iPass);
    }
};

}  // namespace

// The ladder, made on first use in table order; then each Cthulhu takes the mini games it shares.
// It is never freed: the event's fighters, made and dropped with the event, may still stand on
// monsters while the program's statics go at exit.
Kmonster& Kmonster::ladder(monster_table::Row row) {
    // The monsters' constructors run inside this initialiser, so they must not call ladder() or a
    // named accessor such as Ghost(), which would enter it again before it is finished.
    static const auto& table = *new auto([] {
        std::array<std::unique_ptr<Kmonster>, monster_table::cRow> monsters;
        for (std::size_t i = 0; i < monsters.size(); ++i)
            monsters[i] = std::make_unique<Kmonster>(monster_table::rgrow[i]);
        // A second pass, so that every owner exists whatever its place in the table. The borrowed
        // modifiers are raw pointers to ones the owner keeps, and a negative entry means no owner.
        for (std::size_t i = 0; i < monsters.size(); ++i)
            for (const int owner : monster_table::rgrow[i].shares)
                if (owner >= 0)
                    for (const auto& clickmod : monsters[static_cast<std::size_t>(owner)]->_rgclickmodOwn)
                        monsters[i]->_rgclickmod.push_back(clickmod.get());
        return monsters;
    }());
    return *table[static_cast<std::size_t>(row)];
}

Kmonster& Kmonster::Skeleton() { return ladder(monster_table::Skeleton); }
Kmonster& Kmonster::Mummy() { return ladder(monster_table::Mummy); }
Kmonster& Kmonster::Zombie() { return ladder(monster_table::Zombie); }
Kmonster& Kmonster::Cthulhu() { return ladder(monster_table::Cthulhu); }
Kmonster& Kmonster::Werewolf() { return ladder(monster_table::Werewolf); }
Kmonster& Kmonster::CthulhuPrime() { return ladder(monster_table::CthulhuPrime); }
Kmonster& Kmonster::Vampire() { return ladder(monster_table::Vampire); }
Kmonster& Kmonster::ShadowCthulhu() { return ladder(monster_table::ShadowCthulhu); }
Kmonster& Kmonster::Alien() { return ladder(monster_table::Alien); }
Kmonster& Kmonster::GhostCthulhu() { return ladder(monster_table::GhostCthulhu); }
Kmonster& Kmonster::Orvid() { return ladder(monster_table::Orvid); }
Kmonster& Kmonster::CthulhuForever() { return ladder(monster_table::CthulhuForever); }
Kmonster& Kmonster::Ghost() { return ladder(monster_table::Ghost); }

// The returned list is the live one, not a copy: making or destroying a monster while walking it
// would break the walk.
const std::vector<Kmonster*>& Kmonster::rg() {
    KmonsterSolo::rgSolo();
    return list();
}

Kmonster* Kmonster::fromId(std::string_view id) {
    for (Kmonster* kmonster : rg())
        if (kmonster->id() == id) return kmonster;
    return nullptr;
}

std::vector<Kresource*> Kmonster::getRgKresourceSpecial() {
    std::vector<Kresource*> rgkresource;
    for (const Kmonster* kmonster : rg())
        if (!kmonster->fLocked() && kmonster->kresourceSpecial()) rgkresource.push_back(kmonster->kresourceSpecial());
    return rgkresource;
}

Kresource* Kmonster::getKresourceSpecialRandom() {
    const std::vector<Kresource*> rgkresource = getRgKresourceSpecial();
    if (rgkresource.empty()) return nullptr;
    // Three resources and a draw of 0.5 give floor(1.5) = 1, the second; the cap below holds the
    // index in range should the draw be 1.
    const auto i = static_cast<std::size_t>(std::floor(Rndm::shared().random() * static_cast<double>(rgkresource.size())));
    return rgkresource[std::min(i, rgkresource.size() - 1)];
}

bool Kmonster::fKresourceSpecial(const Kresource& kresource) {
    const auto& monsters = rg();
    return std::any_of(monsters.begin(), monsters.end(),
                       [&](const Kmonster* m) { return m->kresourceSpecial() == &kresource; });
}

std::vector<Kmonster*> Kmonster::getRgKmonsterfCanCollect() {
    std::vector<Kmonster*> monsters;
    for (Kmonster* kmonster : rg())
        if (kmonster->fCanCollect()) monsters.push_back(kmonster);
    return monsters;
}

Kresource* Kmonster::getKresourceNext(const Kresource& kresource, int iPass) {
    const auto& monsters = rg();
    return neighbour(monsters.begin(), monsters.end(), kresource, iPass);
}

Kresource* Kmonster::getKresourcePrev(const Kresource& kresource, int iPass) {
    const auto& monsters = rg();
    return neighbour(monsters.rbegin(), monsters.rend(), kresource, iPass);
}

const CostIncreaserLadder& Kmonster::costLadder() {
    static const MonsterLadder ladder;
    return ladder;
}

// The draw is scaled by the odds and rounded to the nearest whole number, and a single one of
// those numbers is a hit. At odds of 1000 that is a band of u at most 0.001 wide.
bool Kmonster::fRareRoll(double u, double oneinRareRes) { return std::floor(u * oneinRareRes + 0.5) == rareRollHit; }

void Kmonster::setHooks(MonsterHooks hooks) { hooksStored() = std::move(hooks); }
const MonsterHooks& Kmonster::hooks() { return hooksStored(); }

// Only a row whose folder is "skeleton" starts unlocked; hit points start full. The constructor
// also puts the monster at the end of list(), so the order of construction is the order in which
// neighbours are found.
Kmonster::Kmonster(const MonsterRow& row)
    : Workable(nullptr),
      _row(row),
      _folder(row.folder),
      _name(row.name),
      _id(row.id),
      _color(row.color),
      _valueArmor(row.valueArmor),
      _dxOffset(row.dxOffset),
      _iNewGameShow(row.iNewGameShow),
      _hpStart(row.hp),
      _hpCurrent(row.hp),
      _oneinRareRes(BASE_RARE_RES),
      _fLocked(row.folder != "skeleton") {
    // _rgclickmodOwn keeps the modifier alive; _rgclickmod is the list the monster plays by, to
    // which ladder() later adds borrowed ones. A row that yields no modifier leaves both empty
    // here.
    if (auto clickmod = makeClickModifier(row.clickmod)) _rgclickmodOwn.push_back(std::move(clickmod));
    for (const auto& clickmod : _rgclickmodOwn) _rgclickmod.push_back(clickmod.get());
    list().push_back(this);
}

Kmonster::~Kmonster() {
    // Fighters outlive a monster only in tests; none may keep pointing at it.
    for (std::size_t i = _rgworker.size(); i-- > 0;) fighter(i).remove(*this);
    std::erase(list(), this);
}

void Kmonster::setKresource(MonsterEvent& event, Kresource& kresource, Kresource* kresourceSpecial) {
    _event = &event;
    _kresource = &kresource;
    _kresourceSpecial = kresourceSpecial;
    // A Cthulhu's mini games are its owners'; a boss's are its own.
    if (_hpStart > 0 && !fSolo()) return;
    for (const auto& clickmod : _rgclickmodOwn) clickmod->generateRgUpgradeItem(costLadder(), kresource);
}

void Kmonster::unbind() {
    _event = nullptr;
    _kresource = nullptr;
    _kresourceSpecial = nullptr;
    // Paid in the event's resources, which go with it.
    _rgupgradeitemOwn.clear();
    setClickHelper(nullptr);
    // Fighters may still be on the monster; a tick left running would reach event(), which throws
    // once unbound.
    _subTimerFighters.reset();
}

// With fBind the item is tied to the monster's resource, so the monster has to be bound first;
// without it the item is stored as it comes.
void Kmonster::addUpgradeItem(std::unique_ptr<UpgradeItemMonster> upgradeitem, bool fBind) {
    if (fBind) {
        if (!_kresource) throw std::logic_error("The monster " + _name + " is not bound to the event");
        upgradeitem->bindToMonster(*_kresource);
    }
    _rgupgradeitemOwn.push_back(std::move(upgradeitem));
}

// Own items come first, then those of each click modifier, borrowed ones included, so a Cthulhu
// lists the very item objects its owners list. Do not keep the pointers: unbind frees the own
// items.
std::vector<UpgradeItemMonster*> Kmonster::rgupgradeitem() const {
    std::vector<UpgradeItemMonster*> rg;
    for (const auto& upgradeitem : _rgupgradeitemOwn) rg.push_back(upgradeitem.get());
    for (const ClickModifier* clickmod : _rgclickmod)
        for (const auto& upgradeitem : clickmod->getRgUpgradeItem()) rg.push_back(upgradeitem.get());
    return rg;
}

void Kmonster::setupKsound(std::string ksoundStart, std::vector<std::string> rgksoundHit) {
    _ksoundStart = std::move(ksoundStart);
    _rgksoundHit = std::move(rgksoundHit);
}

MonsterEvent& Kmonster::event() const {
    if (!_event) throw std::logic_error("The monster " + _name + " is not bound to the event");
    return *_event;
}

// Locking needs no event, but unlocking does. The flag is set first so that onUnlock and the
// listeners see the monster open; unlocking twice calls onUnlock twice.
void Kmonster::setLocked(bool fLocked) {
    _fLocked = fLocked;
    if (!fLocked) {
        event().onUnlock(*this);
        Dispatcher::dispatch(hub::monsterUnlock);
    }
    dispatch(EVENT_CHANGE);
}

// The permanent decrease is applied on reading and never written back, so it does not compound: 7
// at 0.9 reads floor(6.3) = 6 each time.
double Kmonster::valueArmor() const { return std::floor(_valueArmor * event().percentArmorDecreasePerm()); }

void Kmonster::reduceArmor(double percent) {
    // percent is the part that stays: 5 halved goes to 2, then 1, and remains 1. Armor of 0 stays
    // 0 instead of rising to 1.
    if (_valueArmor != 0) _valueArmor = std::max(1.0, std::floor(_valueArmor * percent));
    dispatch(EventStrings::UPDATE_VIEW);
}

void Kmonster::multiplyArmor(double percent) {
    _valueArmor *= percent;
    dispatch(EventStrings::UPDATE_VIEW);
}

// Capped at _hpStart, so that has to hold its final value before the current hit points are set.
void Kmonster::setHpCurrent(double hp) { _hpCurrent = std::min(hp, _hpStart); }

double Kmonster::removeHp(double value) {
    // A value that is not positive would heal the monster; not-a-number would poison its hit points.
    if (_hpCurrent <= 0 || !(value > 0)) return 0;
    // Clipped so that the return value is what was really taken: a hit of 50 on 30 hit points
    // returns 30, which doWork harvests.
    value = std::min(value, _hpCurrent);
    _hpCurrent -= value;
    if (_hpCurrent <= 0) {
        _hpCurrent = 0;
        // With _cRegenTimes 2, the falls at counts 0, 1 and 2 wait for regenAll and the fall at
        // count 3 is final. The mark is set before the fighters leave and the events go out, so
        // listeners already find it.
        if (_cRegenTimes > 0 && _cRegenCurrent <= _cRegenTimes) {
            _fNeedsRegen = true;
            removeWorkers(true);
            dispatch(EVENT_REGEN);
        } else {
            removeWorkers();
            PlayerNotices::get().bottomNotice("You've defeated " + _name + "!");
        }
        event().notman().addNotify();
        dispatch(EVENT_COMPLETE);
    }
    dispatch(EventStrings::LEVEL_CHANGE);
    return value;
}

void Kmonster::setupRegen(double multiplierHp, double multiplierArmor, int cRegenTimes, std::vector<std::string> rgstRegen) {
    _multiplierHpRegen = multiplierHp;
    _multiplierArmorRegen = multiplierArmor;
    _cRegenTimes = cRegenTimes;
    _rgstRegen = std::move(rgstRegen);
}

bool Kmonster::regenAll() {
    // Twice for one fall would skip a life.
    if (!_fNeedsRegen) return false;
    playSoundStart();
    if (_cRegenCurrent < static_cast<double>(_rgstRegen.size()) && hooks().showTaunt)
        hooks().showTaunt(*this, _rgstRegen[static_cast<std::size_t>(_cRegenCurrent)]);
    // Raised after the taunt is picked and before the hit points are worked out. From a row of
    // 1000 at multiplier 2, a return at count 0 shows text 0 and gives 2000; the next shows text 1
    // and gives 4000.
    ++_cRegenCurrent;
    _hpStart = _row.hp * std::pow(_multiplierHpRegen, _cRegenCurrent);
    _hpCurrent = _hpStart;
    // Multiplied, not rebuilt: the Shield Break's halvings carry over.
    _valueArmor *= _multiplierArmorRegen;
    _fNeedsRegen = false;
    if (_event) _event->notman().removeNotify();
    dispatch(EventStrings::UPDATE_VIEW);
    return true;
}

// Not a plain query: it can set _fNeedsRegen, which regenAll requires and doWork obeys. Cthulhus
// qualify when dead and uncollected, other monsters only while waiting for a regeneration.
bool Kmonster::fCanCollect() {
    // The waiting mark is not saved: a boss that fell before a reload is marked again here.
    if (_cRegenTimes > 0 && !_fNeedsRegen && _cRegenCurrent <= _cRegenTimes && _hpCurrent <= 0) {
        _fNeedsRegen = true;
        return true;
    }
    return (fDead() && !_fCollected && fCthulhu()) || _fNeedsRegen;
}

bool Kmonster::fShow() const { return this != &Ghost() && _iNewGameShow <= event().iNewGame(); }

// A win in the game where the monster first shows is worth 3 levels, one in a later game 1.
int Kmonster::getCLevelup() const { return event().iNewGame() > _iNewGameShow ? 1 : 3; }

CommandResult<> Kmonster::collectCthulhu() {
    if (_fCollected) return CommandResult<>::refused(_name + " has been collected already.");
    if (!fCthulhu() || !fDead()) return CommandResult<>::refused("Only a beaten Cthulhu can be collected.");
    MonsterEvent& monsterevent = event();
    try {
        if (hooks().closeMenus) hooks().closeMenus();
        monsterevent.notman().removeNotify();
        // Take a Cthulhu first shown in game 1. Collected in game 1, it gives three level bonuses
        // and starts a new game or world; collected in game 2, it gives one Cthulhu Head and one
        // level bonus, and the mark bars a second collection.
        if (monsterevent.iNewGame() > _iNewGameShow) {
            monsterevent.kresourceCthulhuHead().harvestValue(1);
            monsterevent.addLevelBonusSpecial();
            _fCollected = true;
        } else {
            // Not marked collected: the next game's reset brings the Cthulhu back.
            for (int i = 0; i < getCLevelup(); ++i) monsterevent.addLevelBonusSpecial();
            if (hooks().showStory) hooks().showStory(*this);
            if (_id == kCthulhuLast) monsterevent.addNewWorld();
            else monsterevent.addNewGame();
        }
        // The spoils and the game they start are saved together.
        SaveHelper::save();
    } catch (const std::exception& e) {
        // Half a new game must never be saved: nothing more is saved in this run.
        SaveHelper::addSaveLock(std::string(kSaveLockCthulhu));
        // The details are for the developer's output; the player reads what to do.
        std::cerr << "Collecting " << _name << " failed: " << e.what() << '\n';
        const std::string text = "A critical error occurred. I'm trying to fix this, email " +
                                 AppConfig::current().supportAddress + ". Try restarting the game.";
        PlayerNotices::get().message(text, [] { NativeAppStartup::exit(); });
        return CommandResult<>::refused(text);
    }
    return CommandResult<>::done();
}

double Kmonster::multiplierClick() const { return _multiplierClick * event().specialplayer().getMultiplier(); }

void Kmonster::multiplyClick(double percent) {
    _multiplierClick *= percent;
    dispatch(EventStrings::UPDATE_VIEW);
}

void Kmonster::multiplyWork(double percent) {
    _multiplierWorker *= percent;
    dispatch(EventStrings::UPDATE_VIEW);
}

// The number is the N of "1 in N", so a percent below 1 makes finds more frequent. Rounding up
// keeps it whole: 1001 at 0.5 becomes 501.
void Kmonster::descreaseOddsSpecial(double percent) { _oneinRareRes = std::ceil(_oneinRareRes * percent); }

std::string Kmonster::getStOddsSpecial() const { return "1 in " + Kfont::formatInteger(_oneinRareRes); }

bool Kmonster::fFoundResourceSpecial(MonsterRandom& random) const { return fRareRoll(random.unit(), _oneinRareRes); }

void Kmonster::playSoundStart() const {
    KsoundHalloween::play(_ksoundStart);
}

void Kmonster::playSoundHit() const {
    if (_rgksoundHit.empty()) return;
    const auto c = static_cast<double>(_rgksoundHit.size());
    const auto i = static_cast<std::size_t>(std::floor(Rndm::shared().random() * c));
    KsoundHalloween::play(_rgksoundHit[std::min(i, _rgksoundHit.size() - 1)]);
}

MonsterTint Kmonster::tint() const { return _fLocked ? MonsterTint{0, 1} : MonsterFigure::tintFromColor(_color); }

void Kmonster::destroyFullSprite() const { hooks().releaseFigure(*this); }

// Fighters.

WorkerTypeHalloween& Kmonster::fighter(std::size_t i) const {
    // Only addWorkerMonster puts workers on a monster, and only fighters.
    return static_cast<WorkerTypeHalloween&>(*_rgworker[i]);
}

// Returns false and changes nothing while fRegenDead() holds, so the caller must look at the
// answer before counting the fighter as placed.
bool Kmonster::addWorkerMonster(WorkerTypeHalloween& workertype) {
    if (fRegenDead()) return false;
    _rgworker.push_back(&workertype);
    listenTimer();
    dispatch(EventStrings::EVENT_WORKER_CHANGE);
    return true;
}

void Kmonster::reinit() {
    if (!_rgworker.empty()) listenTimer();
}

void Kmonster::listenTimer() {
    // One subscription serves all the fighters here; onTimerWork drops it on the first tick that
    // finds none left.
    if (!_subTimerFighters.isActive()) _subTimerFighters = TimerGlobalSeconds::addEventListener([this] { onTimerWork(); });
}

void Kmonster::removeWorkerMonster(WorkerTypeHalloween& workertype) {
    const auto it = std::find(_rgworker.begin(), _rgworker.end(), &workertype);
    if (it == _rgworker.end()) throw std::logic_error("Worker not here");
    _rgworker.erase(it);
    dispatch(EventStrings::EVENT_WORKER_CHANGE);
}

bool Kmonster::fHasWorker(const WorkerType& workertype) const {
    return std::find(_rgworker.begin(), _rgworker.end(), &workertype) != _rgworker.end();
}

void Kmonster::removeWorkers(bool fSkipDlg) {
    _cRemoved = static_cast<int>(_rgworker.size());
    if (!_rgworker.empty() && !fSkipDlg) PlayerNotices::get().bottomNotice(*getStringAllWorkersRemoved());
    // Backwards, so that the indexes still to come stay valid as each fighter leaves _rgworker.
    for (std::size_t i = _rgworker.size(); i-- > 0;) fighter(i).remove(*this);
    // A notice shown, or skipped, now; otherwise the next work tick with fighters tells it again,
    // unless the fighters fell off inside a tick, which has just told it.
    if (fSkipDlg || _fInTick) _cRemoved = 0;
}

void Kmonster::removeWorker(bool fShowLabel) {
    if (!_rgworker.empty()) fighter(0).remove(*this);
    if (fShowLabel) ++_cRemoved;
    dispatch(EventStrings::EVENT_WORKER_CHANGE);
    Dispatcher::dispatch(hub::workersRemoved, {.workable = this});
}

std::optional<std::string> Kmonster::getStringAllWorkersRemoved() const { return "Hunter removed from " + _name + "!"; }

double Kmonster::getSecondsJobLasts(double, bool, bool) const { return secondsJobNever; }

void Kmonster::onTimerWork() {
    if (_rgworker.empty()) {
        _subTimerFighters.reset();
        return;
    }
    // Seeded draws after fighter work must not repeat those before it.
    Rndm::shared().setSeed(std::floor(event().random().unit() * kSeedFighterMax));
    for (ClickModifier* clickmod : _rgclickmod) clickmod->onTimerWork();
    // Read by removeWorkers when a fall strips the fighters during this tick. The guard's
    // destructor clears it even when the work throws, so a later removal is not taken for one
    // inside a tick.
    _fInTick = true;
    struct TickEnd {
        bool& fInTick;
        ~TickEnd() { fInTick = false; }
    } tickEnd{_fInTick};
    Workable::onTimerWork();
}

void Kmonster::doWork(std::size_t i) {
    if (_fNeedsRegen) return;
    addGain(*_kresource, 0);
    // Fighters ignore armor.
    double value = fighter(i).dworkSec();
    // The strength is read before this call because removeHp may strip the fighters and leave i
    // without an entry. Only hit points really taken are harvested; a dead monster yields 0.
    if (fHasHP()) value = removeHp(value);
    _kresource->harvestValue(value);
    // Spoils from a boss are kept out of the event's fighter count and give the click helper no
    // XP.
    if (!fSolo()) {
        event().addResourceFighter(value);
        if (ClickHelper* clickhelper = getClickHelper()) clickhelper->addXP(value);
    }
    addGain(*_kresource, value);
    // The value test comes first, so a monster with nothing left gives no rare find and uses up no
    // draw from the event's random stream.
    if (value > 0 && _kresourceSpecial && fFoundResourceSpecial(event().random())) {
        _kresourceSpecial->harvestValue(1);
        addGain(*_kresourceSpecial, 1);
    }
}
