/*
 * Passes requests for an artifact's picture to the asset block of the "artifacts" folder, which
 * finds it by the artifact's picture number and the scale.
 */
#include "view/ArtifactPictures.h"

#include "assets/AssetBlock.h"
#include "data/artifacts/Kartifact.h"

AssetBlock& ArtifactPictures::assetblock() { return AssetBlock::forFolder("artifacts", cPictures); }

void ArtifactPictures::getImage(const Kartifact& kartifact, const AssetScale& scale, ImageCallback callback) {
    assetblock().getImage(kartifact.iasset(), scale, false, std::move(callback));
}

void ArtifactPictures::disposeTexture(const Kartifact& kartifact, const AssetScale& scale) {
    assetblock().disposeTexture(kartifact.iasset(), scale);
}
