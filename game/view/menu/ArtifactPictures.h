#pragma once
#include <functional>
#include <memory>

class AssetBlock;
class AssetScale;
class Kartifact;
namespace plat {
class Image;
}

// The artifacts' picture set: pictures 0 and 1 are the shelf's middle and bottom boards, the
// others the artifacts by their picture number (iasset of Kartifact).
namespace ArtifactPictures {
using Deliver = std::function<void(std::shared_ptr<plat::Image>)>;
inline constexpr int iassetShelfMiddle = 0;
inline constexpr int iassetShelfBottom = 1;
inline constexpr int cAssets = 52;
// Replaces the set's pictures (tests): the picture number, whether black, where it goes.
using ImageSource = std::function<void(int iasset, bool fBlack, Deliver)>;
inline ImageSource imageSource;

AssetBlock& assetblock();
// The picture at the medium scale; fBlack gives its dark silhouette, for an artifact not owned.
void getImage(int iasset, bool fBlack, Deliver deliver);
// The artifact's plain picture at that scale, for its dialogs, and letting it go.
void getImage(const Kartifact& kartifact, const AssetScale& scale, Deliver deliver);
void disposeTexture(const Kartifact& kartifact, const AssetScale& scale);
}  // namespace ArtifactPictures
