#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/Savable.h"
#include "helpers/SaveHooks.h"
#include "platform/core/EventDispatcher.h"

// An artifact: a trophy the player collects once (a level artifact again, level by level) and
// keeps across new-game-plus restarts. It is granted only through setCollected, which shows its
// found dialog 1.5 s later (after the tutorial, when one runs) and writes the grant out with the
// save at once. Every artifact is a static row of the table, registered when it is made; raises
// "change" whenever its state changes.
class Kartifact : public Savable {
public:
    // The table's rows are made in KartifactTable.cpp, in shelf order.
    Kartifact(std::string id, int iasset, std::string stCondition = {});
    ~Kartifact() override = default;
    Kartifact(const Kartifact&) = delete;
    Kartifact& operator=(const Kartifact&) = delete;

    // ---- The table ----

    // Every artifact, in the order it was made (the shelf order).
    static const std::vector<Kartifact*>& rg();
    // What the artifacts menu shows: the powered artifacts, then the milestones, those with fShow.
    static std::vector<Kartifact*> rgMenu();
    // The artifact of an id; none for an id no artifact has.
    static Kartifact* fromID(std::string_view id);
    // Start-up, before the save is read: the watchers that grant four artifacts.
    static void init();
    // Log-out: every artifact back to not collected.
    static void resetAll();
    // Every collected powered artifact gets its uses back.
    static void resetSoft();

    // ---- The "Artifacts" save section ----

    // A record per artifact under its id, and the records of ids this game does not know, kept
    // as they were read.
    static SaveObject getObjectSaveSection();
    // Why a section cannot be read ("" when it can): a record that is no object or a field of
    // the wrong type.
    static std::string checkSection(const SaveObject& section);
    static void loadFromSection(const SaveObject& section);
    // The section's owner for the save container.
    static SaveSection saveSection();

    // While one lives, grants leave the save to its owner, which writes everything its command
    // granted in one save: a kill then finds all of it or none.
    class GrantBatch {
    public:
        GrantBatch() { ++_cBatch; }
        ~GrantBatch() { --_cBatch; }
        GrantBatch(const GrantBatch&) = delete;
        GrantBatch& operator=(const GrantBatch&) = delete;
    };

    // ---- One artifact ----

    const std::string& id() const { return _id; }
    // The picture's number in the "artifacts" picture set (0 and 1 are the shelf's boards).
    int iasset() const { return _iasset; }
    // The picture's layout file.
    std::string pathXML() const { return std::to_string(_iasset) + ".xml"; }
    virtual std::string name() const;
    virtual std::string desc() const;
    // How to get it, shown while it is not collected; empty for none.
    const std::string& stCondition() const { return _stCondition; }
    void setCondition(std::string stCondition) { _stCondition = std::move(stCondition); }
    virtual bool fShow() const { return true; }
    virtual bool fCollected() const;

    // Collects it: a plain artifact already owned changes nothing. Unless fHideDlg, its dialog
    // follows 1.5 s later. The save is written out before this returns.
    void setCollected(bool fHideDlg = false);
    // Back to not collected.
    virtual void reset();
    // Opens its dialog through the player's notices; fNew tells a fresh find from a look.
    virtual void showDlgUnlockArtifact(bool fNew = true);

    SaveObject getObjectSave() const override;
    virtual void loadFromObject(const SaveObject& record);

    plat::EventDispatcher& events() { return _events; }

    // A level artifact collects again below its highest level; the others only once.
    virtual bool fCollectsAgain() const { return false; }

protected:
    // What collecting does beyond the base step; the base step (mark, dialog, hub event) is
    // collectBase.
    virtual void collectKind(bool fHideDlg) { collectBase(fHideDlg); }
    // False when it was already collected and collects only once.
    bool collectBase(bool fHideDlg);
    // The found dialog, 1.5 s from now and never during the tutorial.
    void showDlgLater(double seconds = 1.5);
    void raiseChange();
    // Writes the save out at once: a change that must not wait for the autosave.
    static void saveGrant();
    // The name key's stem: "artifact." and the id.
    virtual std::string key() const { return "artifact." + _id; }

    bool _fCollected = false;

private:
    static inline int _cBatch = 0;
    std::string _id;
    int _iasset;
    std::string _stCondition;
    plat::EventDispatcher _events;
};
