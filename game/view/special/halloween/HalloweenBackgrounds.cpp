/*
 * Turns an entry index of the event data into a background row a scene can show. rowOf finds the
 * index through the monster's binding and passes it to row, which builds a row once for an index
 * and sets its offset anew at each call.
 */
#include "view/special/halloween/HalloweenBackgrounds.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "view/backscreen/KspriteBackground.h"

KspriteBackground& HalloweenBackgrounds::row(const SpecialDataHalloween& data, int index) {
    if (index == SpecialDataHalloween::ibackgroundMine || index < 0 || index >= static_cast<int>(data.rgkbackground.size()))
        return KspriteBackground::Mine;
    static std::map<int, std::unique_ptr<KspriteBackground>> rows;
    // A copy, as the lambda below keeps the entry for as long as the row lives, whatever becomes
    // of the data.
    const HalloweenBackground background = data.rgkbackground[static_cast<std::size_t>(index)];
    std::unique_ptr<KspriteBackground>& made = rows[index];
    if (!made) {
        made = std::make_unique<KspriteBackground>(
            [background](KspriteBackground::TextureCallback callback) {
                AssetBlockFamily::forFolder(std::string(background.stAssetBlock), background.cPicture)
                    .getTexture(background.iPicture, AssetScale::Large, background.fOn, std::move(callback));
            },
            nullptr, false, true, false);
    }
    // The scale of the moment: a test's stage may change it between screens.
    made->dyOffset = background.dyOffset / AssetScale::scale();
    return *made;
}

KspriteBackground& HalloweenBackgrounds::rowOf(const SpecialDataHalloween& data, const Kmonster& kmonster) {
    // A monster without a binding gets entry 0.
    const MonsterBinding* binding = data.bindingOf(kmonster.id());
    return row(data, binding ? binding->ibackground : 0);
}
