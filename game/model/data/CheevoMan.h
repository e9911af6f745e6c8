#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "data/commands/CommandResult.h"

namespace pugi {
class xml_document;
}

class Cheevo;

// What collecting an achievement answers: done with the achievement that took the collected one's
// place among the current ones (none when none did), or refused for one not current, collected
// already or not completed yet.
using CheevoCollect = CommandResult<Cheevo*>;

// The achievement list and the few current achievements the side tab shows. The list holds the
// achievements read from the file, then their copies for each new-game-plus level reached, in
// rising level order. Until the list has loaded, work that needs it waits in ensure.
class CheevoMan {
public:
    static constexpr int kLevelCurrentMax = 10;

    // What the manager reaches above the model, handed in at start-up.
    struct Hooks {
        // Reads the list's documents for init, best first: the copy the game uses (downloaded when
        // the application folder lacks one), then the shipped one; calls back with them.
        std::function<void(std::function<void(std::vector<std::shared_ptr<const pugi::xml_document>>)>)> readList;
        // An achievement completed: its sound.
        std::function<void()> playComplete;
        // The current achievements changed: the side tab draws them again.
        std::function<void()> redrawSideTab;
    };
    static void setHooks(Hooks hooks);
    static const Hooks& hooks();

    // The player has looked at the other games a moment, which an achievement asks for.
    static void reportOtherGamesSeen();

    explicit CheevoMan(int cMaxCheevo = 3);
    ~CheevoMan();

    // Loads the list, then calls back and tells the hub, whose held events then go out. In an
    // event edition nothing loads and the callback runs at once.
    void init(const std::function<void()>& callback);
    // Makes the list from the first document that reads in full; false when none does.
    bool loadList(const std::vector<std::shared_ptr<const pugi::xml_document>>& documents);
    // Calls back once the list is loaded: at once, or when it arrives.
    void ensure(std::function<void()> callback);
    bool fLoaded() const { return _fInitDone || !_rg.empty(); }

    const std::vector<std::unique_ptr<Cheevo>>& rg() const { return _rg; }
    const std::vector<Cheevo*>& rgCurrent() const { return _rgCurrent; }
    std::size_t lengthOriginal() const { return _lengthOriginal; }
    // Every achievement not yet collected, in list order.
    std::vector<Cheevo*> rgShow() const;
    // The achievements still to collect at the current level; none counted above level 10.
    int cNotCollected() const;
    std::vector<int> rgiCurrent() const;
    Cheevo* getByName(const std::string& name) const;
    int index(const Cheevo& cheevo) const;
    // Every achievement of the list is completed.
    bool fAllCompleted() const;

    bool fShouldAddToCurrent(Cheevo& cheevo, bool fOverrideSameType = false) const;
    void setupCurrent();
    void addToCurrent(Cheevo& cheevo);
    // Takes the achievement, if any, out of the current ones and adds the first eligible one
    // after it, which it returns.
    Cheevo* triggerCheevoComplete(Cheevo* cheevo, bool fOverrideSameType = false);
    // Fills the current list after a new level: a second achievement of a kind already current
    // may join.
    void topUpCurrent();

    // Grants a completed current achievement's rewards once, marks it collected, puts the next
    // one in its place and saves, all in one step: a save never holds the rewards without the
    // mark or the mark without the rewards.
    CheevoCollect collect(Cheevo& cheevo);
    // Why an achievement is not collected now, or "" when it may be.
    static std::string collectRefusal(const Cheevo* cheevo, bool fCurrent);
    // Whether the all-complete card offers the Magic Lamp: no achievement current from level 10
    // on, and the lamp not owned yet.
    bool fOffersMagicLamp() const;
    // Grants the lamp the all-complete card offers (saved as it is granted); refused, changing
    // nothing, when the card does not offer it.
    CommandResult<> collectMagicLamp();

    void reset(bool fCompleteErase);
    void resetSoft();
    // Completes and collects, without rewards, the achievements of the levels below iNGP that
    // grant no artifact.
    void autoCompleteFromNewGame(int iNGP, bool fRedraw = true);

    // The "Cheevo" section: a record per completed or collected achievement, under its position.
    SaveObject getObjectSave() const;
    // Applies a section by name: on a complete erase every achievement is reset first.
    void loadFromSave(const SaveObject& section, bool fCompleteErase = true);
    // The section last handed over by the save, applied again after the list or its copies change.
    void setSectionLoaded(SaveObject section) { _sectionLoaded = std::move(section); }

    void divideValues(double c);
    // Adds the copies of the levels from first to last.
    void updateNewGamePlus(int iNewGamePlusStart, int iNewGamePlusEnd);
    // Drops every copy above the level, from the list, the names and the current ones.
    void removeNewGamePlus(int iNewGamePlus);
    // The list holds the copies of exactly the levels up to this one: copies of higher levels
    // are dropped, missing ones made.
    void setNewGamePlus(int iNewGamePlus);

    void resetForTests();

private:
    void add(std::unique_ptr<Cheevo> cheevo);
    bool fCurrent(const Cheevo& cheevo) const;
    void refillCurrent();

    std::vector<std::unique_ptr<Cheevo>> _rg;
    std::map<std::string, Cheevo*> _mpname_cheevo;
    std::size_t _lengthOriginal = 0;
    int _cMaxCheevo;
    std::vector<Cheevo*> _rgCurrent;
    std::optional<SaveObject> _sectionLoaded;
    // Loading has ended, with a list or without a usable one, so nothing waits for it any more.
    bool _fInitDone = false;
    int _iNGPCopied = 0;
    // The section as last written, kept while no achievement changed.
    mutable std::optional<SaveObject> _saveCached;
    mutable unsigned long long _generationCached = 0;
    mutable std::size_t _sizeCached = 0;
};
