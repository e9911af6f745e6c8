/*
 * Passes artifact picture requests on to the asset block of one folder; imageSource can stand in
 * for requests by picture number, while those by Kartifact go straight to the block.
 */
#include "view/menu/ArtifactPictures.h"

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/artifacts/Kartifact.h"

namespace ArtifactPictures {

AssetBlock& assetblock() { return AssetBlock::forFolder("artifacts", cAssets); }

void getImage(int iasset, bool fBlack, Deliver deliver) {
    // Boards and silhouettes alike go to the replacement, and the block is then not asked.
    if (imageSource) {
        imageSource(iasset, fBlack, std::move(deliver));
        return;
    }
    if (fBlack) assetblock().getImageBlack(iasset, AssetScale::Medium, std::move(deliver), 1);
    else assetblock().getImage(iasset, AssetScale::Medium, false, std::move(deliver));
}

void getImage(const Kartifact& kartifact, const AssetScale& scale, Deliver deliver) {
    assetblock().getImage(kartifact.iasset(), scale, false, std::move(deliver));
}

void disposeTexture(const Kartifact& kartifact, const AssetScale& scale) {
    assetblock().disposeTexture(kartifact.iasset(), scale);
}

}  // namespace ArtifactPictures
