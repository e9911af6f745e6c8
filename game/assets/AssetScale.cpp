/*
 * Keeps three shared picture scales in the ratio 1:2:4, all multiplied by one screen factor. Until
 * init runs they hold their bare base factors; scale and stfolder read whatever init or forceSmall
 * set last.
 */
#include "assets/AssetScale.h"

#include <algorithm>

#include "helpers/PlatHelper.h"

AssetScale AssetScale::Large(1);
AssetScale AssetScale::Medium(2);
AssetScale AssetScale::Small(4);

const std::array<AssetScale*, 3>& AssetScale::rg() {
    static const std::array<AssetScale*, 3> list{&Large, &Medium, &Small};
    return list;
}

int AssetScale::scale() { return static_cast<int>(Large._scale); }

void AssetScale::init(bool fExtendedProfile, double stageWidth, double stageHeight) {
    int factor = 1;
    if (stageHeight > stageWidth) {
        if (stageWidth <= 600) factor = 4;
        else if (stageWidth <= 1080) factor = 2;
    } else {
        if (stageWidth <= 600) factor = 4;
        else if (stageHeight <= 1080) factor = 2;
    }
    // Full-size pictures need the larger textures of the extended profile.
    if (!fExtendedProfile && factor == 1) factor = 2;
    // Starts from the base factor, so a repeated init does not compound and undoes forceSmall: a
    // 720 by 1280 stage gives 2, 4 and 8.
    for (AssetScale* s : rg()) s->_scale = s->_baseFactor * factor;
}

void AssetScale::forceSmall() {
    for (AssetScale* s : rg()) s->_scale *= 2;
}

std::string AssetScale::stfolder() const {
    return _scale == 1 ? std::string() : std::to_string(static_cast<int>(_scale));
}

AssetScale& AssetScale::getDown(int steps) const {
    const auto& list = rg();
    int index = static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    // Medium with -5 steps gives index -4, clamped to 0, which is Large.
    index = std::clamp(index + steps, 0, static_cast<int>(list.size()) - 1);
    return *list[static_cast<std::size_t>(index)];
}
