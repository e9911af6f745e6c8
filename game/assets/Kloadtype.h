#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AssetScale;
class Ksound;

// The load stages of the staged download, in the order a device walks them. A stage says which
// levels of which picture folders it lists and what it brings along beside the picture sets; its
// rows and their folder rules are in KloadtypeTable.cpp.
class Kloadtype {
public:
    // Folders are matched by a part of their name ("building/keep" has "keep"); scales by the
    // scale's number at the time of asking, as the device's scale is known only at run time.
    struct Folders {
        // Every folder, every level, every scale.
        bool fEverything = false;
        // What this stage lists on top of the stage it extends.
        const Kloadtype* extends = nullptr;
        // Every level, at the Large scale only.
        std::vector<std::string> rgstEveryLevelLarge{};
        // Every level at every scale.
        std::vector<std::string> rgstEveryLevel{};
        // Building and ship folders ("building", "ships"). The mine's folder, matched whole or by
        // part, lists only levelMine at every scale; at the scales of rgscaleFirstOnly only level
        // 0 of rgstFirst; at the other scales level 0 (fLevel0Elsewhere) or every level.
        std::string stMine{};
        bool fMineWhole = false;
        int levelMine = -1;
        std::vector<const AssetScale*> rgscaleFirstOnly{};
        std::vector<std::string> rgstFirst{};
        bool fLevel0Elsewhere = false;
        // City folders: every level at the Small scale and this level at every scale; -1: none.
        int levelCity = -1;
    };

    static const Kloadtype Tutorial;
    static const Kloadtype Priority;
    static const Kloadtype All;
    static const Kloadtype Complete;
    static const std::vector<const Kloadtype*>& rg();
    // The HUD's pictures below "ui/" that the stages with fAssetUi bring along.
    static std::vector<std::string> rgstAssetUi;

    // Any other name, or none, is the first stage: a store that lost its stage starts again.
    static const Kloadtype& fromName(std::string_view name);
    // The stage after this one; the last stays where it is.
    const Kloadtype& getNext() const;

    const std::string& stdesc() const { return _stdesc; }
    // Whether a set's level at a scale number belongs to this stage.
    bool fAdmits(const std::string& folder, int level, int scaleNumber) const;
    // The music the stage brings along, beside the picture sets.
    const std::vector<const Ksound*>& rgksoundMusic() const { return _rgksoundMusic; }
    bool fAssetUi() const { return _fAssetUi; }

private:
    Kloadtype(std::string stdesc, Folders folders, std::vector<const Ksound*> rgksoundMusic = {}, bool fAssetUi = false)
        : _stdesc(std::move(stdesc)), _folders(std::move(folders)), _rgksoundMusic(std::move(rgksoundMusic)),
          _fAssetUi(fAssetUi) {}
    bool fBuildingAdmits(const std::string& folder, int level, int scaleNumber) const;

    std::string _stdesc;
    Folders _folders;
    std::vector<const Ksound*> _rgksoundMusic;
    bool _fAssetUi;
};
