/*
 * Builds the list of icon pictures for a set and hands it to the loader. current() picks the set
 * from the running event, and loadAllIcons reads rgiassetIcon to know which icons that set serves.
 */
#include "app/AssetBlockIcons.h"

#include <map>
#include <memory>
#include <string>

#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"

AssetBlockIcons::AssetBlockIcons(std::string folder, int cAssets, const Kspecialevent* event, bool fHasOn)
    : AssetBlock(std::move(folder), cAssets, event) {
    fOnTextureOverridesPreviousImage = true;
    fHasOnImage = fHasOn;
}

AssetBlockIcons& AssetBlockIcons::base() {
    static AssetBlockIcons icons;
    return icons;
}

AssetBlockIcons& AssetBlockIcons::current() {
    const Kspecialevent* event = Kspecialevent::current;
    const SpecialData* specialdata = event ? event->specialdata() : nullptr;
    if (!specialdata || specialdata->stFolderIcons.empty()) return base();
    // Keyed by folder, so two events that name the same folder share the set made for the first.
    static std::map<std::string, std::unique_ptr<AssetBlockIcons>> sets;
    auto& set = sets[specialdata->stFolderIcons];
    if (!set) {
        set = std::make_unique<AssetBlockIcons>(specialdata->stFolderIcons, specialdata->cIcons, event, false);
        // The list is set even when the event has no resources; left unset, loadAllIcons would
        // fall back to the base game's icons.
        set->rgiassetIcon.emplace();
        for (const Kresource* kresource : specialdata->rgkresource) set->rgiassetIcon->push_back(kresource->iassetIcon());
    }
    return *set;
}

void AssetBlockIcons::loadAllIcons(std::function<void()> callback, bool fIncludeOn) {
    std::vector<int> icons;
    if (rgiassetIcon) {
        icons = *rgiassetIcon;
    } else {
        for (const Kresource* kresource : Kresource::rg()) icons.push_back(kresource->iassetIcon());
        icons.push_back(KresourceConfined::Stamina.iassetIcon());
    }
    FileList files;
    const std::string folder = getFolder(AssetScale::Large);
    for (const int icon : icons) {
        // Icon 3 gives "3.png" and, when asked, "3_On.png", each stored under its own texture name
        // so that both can be held at once.
        files.emplace_back(folder + std::to_string(icon) + ".png", getStTexture(icon, AssetScale::Large));
        if (fIncludeOn) files.emplace_back(folder + std::to_string(icon) + "_On.png", getStTexture(icon, AssetScale::Large, true));
    }
    PictureLoader::load(assetman(), std::move(files), std::move(callback));
}
