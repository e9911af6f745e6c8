#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Savable.h"
#include "data/SaveFields.h"
#include "data/Workable.h"

// A resource kind and, at the same time, the player's running stock of it. Amounts change only
// through harvestValue, subtractValue, subtractValueFull, addValueDirect and setValue, each of
// which raises "change" on the resource.
class Kresource : public Workable, public Savable {
public:
    static Kresource Experience;
    static Kresource ExperienceWork;
    static Kresource None;
    static Kresource Stone;
    static Kresource Clay;
    static Kresource Iron;
    static Kresource Marble;
    static Kresource Coal;
    static Kresource Gold;

    // Harvestable kinds: all but None, Stamina and the two experiences.
    static const std::vector<Kresource*>& rg();
    // Every kind but None: what the save, the load, the offline catch-up and the reset walk.
    static const std::vector<Kresource*>& rgTotal();
    // Kinds made while an event builds its tables.
    static const std::vector<Kresource*>& rgspecial();
    static Kresource* fromName(std::string_view name);
    // A random unlocked kind of rg, drawn from the shared seeded stream.
    static Kresource* random();
    static std::vector<Kresource*> rgMenu();
    // The amount of b worth v of a, by their clay ratios.
    static double getValueMultiplied(const Kresource& a, const Kresource& b, double v);
    static double getRatio(const Kresource& a, const Kresource& b);

    // A missing or overflowed amount in a save record.
    static constexpr double valueMissing = 1.7976931348623157e+308;

    Kresource(std::string name, std::string key, std::uint32_t color, std::uint32_t colorText = 0xFFFFFF,
              int iassetIcon = 0, bool fMined = false, bool fHidden = false);
    ~Kresource() override;

    // Adds a gain counted as harvested; returns the amount.
    virtual double harvestValue(double d);
    // Takes at most what is held; returns the change, zero or negative.
    double subtractValue(double d);
    // All or nothing.
    bool subtractValueFull(double d);
    // Changes the amount without counting it harvested or used.
    virtual double addValueDirect(double d, bool fShowTut = true);
    void setValue(double v);

    double getValue() const { return _value; }
    double getValueTotalHarvested() const { return _valueTotalHarvested; }
    double getValueTotalUsed() const { return _valueTotalUsed; }
    double valuePrev() const { return _valuePrev; }
    double valueAtSave() const { return _valueAtSave; }
    std::string getValueString() const;
    const std::string& getName() const { return _name; }
    std::string getNameDisplay() const;
    std::string getStringTitle() const override { return getNameDisplay(); }
    std::uint32_t getColor() const { return _color; }
    std::uint32_t getColorText() const { return _colorText; }
    int iassetIcon() const { return _iassetIcon; }
    bool fMined() const { return _fMined; }
    bool fMystery() const { return _fMystery; }
    void setfMystery(bool f, bool fShowTut = true);
    bool fHidden() const { return _fHidden; }
    void setfHidden(bool f) { _fHidden = f; }
    void unhide() { _fHidden = false; }

    virtual Kresource* getKresourceRefinedFrom() const { return &Clay; }
    virtual bool fShowHarvestButton() const;
    virtual double getSellMultiplier() const;
    virtual bool fUnlocked() const;
    virtual void divideValue(double n);

    // What the player's other current jobs add or take of this resource per second.
    double getKresourceUsedPerSecond(bool fPositiveOnly = false) const;
    double getValueKresourceUsedPerSecond(const Kresource& kresource) const override;
    // What the player's mines of this resource yield within the seconds, each as long as it lasts.
    double getValueAddedMines(double seconds) const;
    // The amount expected after the seconds, counting only what comes in: the positive rates of
    // the other jobs while this job lasts, and the mines.
    double getValueFuturePositive(double seconds) const;
    double getSecondsJobLasts(double secondsMax, bool fFuture = false, bool fIgnoreResources = false) const override;
    void updateSinceSave(double seconds, double secondsLastSave) override;
    std::optional<std::string> getStringAllWorkersRemoved() const override;
    void reset(bool fCompleteErase) override;
    void doWorkPublic(std::size_t i) { doWork(i); }

    SaveObject getObjectSave() const override;
    // Why the record cannot be loaded, or "" when it can.
    virtual std::string checkObject(const SaveObject& record) const;
    // Refuses the record, changing nothing, when it is unsound; the refusal goes to the save's
    // load-error report.
    bool loadFromSection(const SaveObject& record);
    // Takes a record already checked.
    virtual void loadDataFromObject(const SaveObject& record);

    // Every kind of rgTotal, keyed by name, as the save writes them.
    static void writeSections(SaveObject& save);
    // Each kind loads its section, or keeps its state when the save has none. Returns whether
    // every section present was taken.
    static bool loadSections(const SaveObject& save);

    // "change" {valueAdd}, for the views of the amount.
    void raiseChange(double valueAdd = 0);

protected:
    void doWork(std::size_t i) override;
    // The amount plus the harvest's bookkeeping and "change" {valueAdd}.
    void addHarvested(double d);
    void checkNotANumber();
    void noticeOutOfCoin();
    void addReturnRow() const;
    void setValuePrev(double v) { _valuePrev = v; }

    void checkTutorialTotal(double totalBefore) const;

    double _value = 0;
    double _valueTotalHarvested = 0;
    double _valueTotalUsed = 0;
    mutable double _valueAtSave = 0;

private:
    static const SaveFields<Kresource>& fields();

    std::string _name;
    std::string _key;
    std::uint32_t _color;
    std::uint32_t _colorText;
    int _iassetIcon;
    bool _fMined;
    bool _fMystery;
    bool _fHidden;
    bool _fHiddenOriginal;
    double _valuePrev = 0;
};
