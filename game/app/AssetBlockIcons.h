#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "assets/AssetBlock.h"

// Resource icons: picture number = the resource's icon index (0 to 13, Paper the last); the plain
// picture is the bare icon, the "on" picture the icon on its background. The base game has one
// set, each event its own.
class AssetBlockIcons : public AssetBlock {
public:
    explicit AssetBlockIcons(std::string folder = "icons", int cAssets = 14, const Kspecialevent* kspecialevent = nullptr,
                             bool fHasOn = true);

    // The base game's set, made once and shared by every view of the icons.
    static AssetBlockIcons& base();
    // The set every resource's icon comes from: the running event's own set when it has one (made
    // on first use and kept), else the base game's.
    static AssetBlockIcons& current();

    // Icon indexes of the resources this set serves; unset: the base game's resources and Stamina.
    std::optional<std::vector<int>> rgiassetIcon;

    // Every icon of the set at the large scale, with the "on" pictures when asked (whatever the
    // set's own flag says), then the callback.
    void loadAllIcons(std::function<void()> callback = {}, bool fIncludeOn = true);
};
