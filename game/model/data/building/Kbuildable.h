#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/BuildableLevel.h"
#include "data/Savable.h"
#include "data/building/BuildPhase.h"

class Kbuildcat;

// Everything the player can build, a building or a ship kind, with its ordered levels. The
// registry holds the table kinds (the buildings in catalogue order, then the ships) and then
// the new-game-plus copies, named after their table kind with one "+" per level.
class Kbuildable {
public:
    static constexpr int lengthOriginal = 34;
    static constexpr int cNoLimit = 2147483647;

    // What a kind allows besides its levels; the defaults are those of most kinds.
    struct Rules {
        int maxCanBuild = 1;
        double percentMultiple = 0.25;  // a stacked copy costs this much more per copy completed
        bool fNGPEnabled = true;
        bool fWorkerOnly = false;
        bool fHidden = false;
        int iNGPMin = 0;  // the first new-game-plus level that offers the kind
    };

    // Joins the registry unless an event is building its own tables. stfolder names the
    // kind's picture set; copies share their table kind's.
    Kbuildable(std::string stname, std::string key, const Kbuildcat* kbuildcat, int levelMax, std::string stBackground,
               std::string stfolder, std::vector<std::unique_ptr<BuildPhase>> rgbuildPhase, Rules rules);
    virtual ~Kbuildable() = default;
    Kbuildable(const Kbuildable&) = delete;
    Kbuildable& operator=(const Kbuildable&) = delete;

    // The registry; the catalogues are built on first use.
    static const std::vector<Kbuildable*>& rg();
    static Kbuildable* fromName(const std::string& stname);
    static std::string getStPrefix(int level);
    // The kinds a build-menu page lists: every kind of the category for ships or iNGP -1, else
    // those of that new-game-plus page and those without copies; hidden kinds are left out.
    static std::vector<Kbuildable*> rgkbuildableInCat(const Kbuildcat& kbuildcat, int iNGP = -1);
    static int getCTotalBuildPhase();
    static int getCBuildCanCompleteAtLevel(int level, const Kbuildcat* kbuildcat = nullptr, int iNGP = 0);
    static int getBlueprintTotal(int iNGP = 0);

    // Re-prices every stackable kind of the list by the copies completed at each level.
    static void updateAttrCres(const std::vector<Kbuildable*>& list);
    static void updateAttrCres() { updateAttrCres(rg()); }
    // The copies of new-game-plus level n; called once per new level, in increasing order.
    static void updateNewGamePlus(int n);
    // Only kinds of levels up to n stay registered.
    static void removeNewGamePlus(int n);
    static void unlockBlueprintsNGP();
    // After a load: each Library kind takes up the research its finished Libraries have reached.
    static void initLibraryData();
    static void resetBuildPhase(bool fCompleteErase);
    // The "BuildPhase" section: the state of every registered level that keeps its own, under
    // the level's key. Only levels registered now are written and read, so a record of a copy
    // above the current new-game-plus level is ignored and gone after the next save.
    static SaveObject save();
    static std::string checkSection(const SaveObject& section);
    static void load(const SaveObject& section);
    static void divideValues(double num);
    static void multiplyValues(double num) { divideValues(1 / num); }

    const std::string& getName() const { return _stname; }
    const std::string& key() const { return _key; }
    std::string getNameDisplay() const;
    // The display name with the numeral of its level, computed once.
    const std::string& nameDisplay() const;
    std::string getNameFull(int level) const;
    const std::string& getDescription() const { return _stdescription; }
    void setDescription(std::string st) { _stdescription = std::move(st); }

    const std::vector<std::unique_ptr<BuildPhase>>& getRgbuildPhase() const { return _rgbuildPhase; }
    BuildPhase* getBuildPhaseAt(int i) const;
    const std::string& stfolder() const { return _stfolder; }
    const std::string& stBackground() const { return _stBackground; }

    int maxCanBuild;
    const Kbuildcat* kbuildcat;
    int levelMax;
    int iNGPMin;

    bool fHidden() const { return _fHidden; }
    bool fHiddenOriginal() const { return _fHiddenOriginal; }
    void setHidden(bool f) { _fHidden = f; }
    // With fUnhidePlus, every kind sharing the picture set (the table kind and its copies) too.
    void unhide(bool fUnhidePlus = true);
    bool fWorkerOnly() const { return _fWorkerOnly; }
    bool fNGPEnabled() const { return _fNGPEnabled; }
    double percentMultipleOverride() const { return _percentMultipleOverride; }
    int iPlus() const;
    int iPlusMenu() const;
    // A building kind with a stack limit above 1; ship kinds never stack.
    bool fStackable() const { return maxCanBuild > 1 && fBuildingKind(); }
    virtual bool fBuildingKind() const { return false; }

    Kbuildable* getKbuildableOriginal() const;
    Kbuildable* getKbuildablePlus(int n) const;
    double getCTotalResource(int i) const;

    // The level-n copy, registered; none when the kind makes none.
    virtual Kbuildable* makeKbuildablePlus(int n);
    std::vector<std::unique_ptr<BuildPhase>> makeRgBuildPhasePlus(int n) const;
    // Wires the prerequisites of a copy from those of its table kind.
    virtual void updateRgBuildableLevelPlus(int n);
    // Ship kinds keep the levels of new-game-plus levels up to n; building kinds have none.
    virtual void removeBuildPhasePlus(int /*n*/) {}

protected:
    std::vector<std::unique_ptr<BuildPhase>> _rgbuildPhase;

private:
    static std::vector<Kbuildable*>& registry();
    static void indexName(Kbuildable* kbuildable);

    std::string _stfolder;
    std::string _stname;
    std::string _key;
    std::string _stdescription;
    std::string _stBackground;
    bool _fNGPEnabled;
    double _percentMultipleOverride;
    bool _fWorkerOnly;
    bool _fHidden;
    bool _fHiddenOriginal;
    mutable std::string _nameDisplay;
};
