#pragma once
#include <functional>
#include <memory>

class AssetBlock;
class AssetScale;
class Kartifact;
namespace plat {
class Image;
}

// The artifacts' pictures: picture 0 and 1 are the shelf boards, then one per artifact, by the
// artifact's picture number.
class ArtifactPictures {
public:
    using ImageCallback = std::function<void(std::shared_ptr<plat::Image>)>;
    static AssetBlock& assetblock();
    // The artifact's plain picture at that scale.
    static void getImage(const Kartifact& kartifact, const AssetScale& scale, ImageCallback callback);
    // Lets the picture at that scale go.
    static void disposeTexture(const Kartifact& kartifact, const AssetScale& scale);

    static constexpr int cPictures = 52;
};
