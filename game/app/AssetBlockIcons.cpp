#include "app/AssetBlockIcons.h"

#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"

AssetBlockIcons::AssetBlockIcons(std::string folder, int cAssets, const Kspecialevent* event, bool fHasOn)
    : AssetBlock(std::move(folder), cAssets, event) {
    fOnTextureOverridesPreviousImage = true;
    fHasOnImage = fHasOn;
}

AssetBlockIcons& AssetBlockIcons::base() {
    static AssetBlockIcons icons;
    return icons;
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
        files.emplace_back(folder + std::to_string(icon) + ".png", getStTexture(icon, AssetScale::Large));
        if (fIncludeOn) files.emplace_back(folder + std::to_string(icon) + "_On.png", getStTexture(icon, AssetScale::Large, true));
    }
    PictureLoader::load(assetman(), std::move(files), std::move(callback));
}
