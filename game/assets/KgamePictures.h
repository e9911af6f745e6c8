#pragma once
#include <functional>
#include <memory>
#include <vector>

class AssetBlock;
class Kgame;
namespace plat {
class Image;
class Texture;
}  // namespace plat

// The editions' pictures, "games": each edition's logo at its iasset and its main picture after
// it, all at the large scale.
class KgamePictures {
public:
    // The set, made (and so registered for the download) at the first call.
    static AssetBlock& assetblock();
    // All eight pictures of the set.
    static void loadAssets(std::function<void(std::vector<std::shared_ptr<plat::Texture>>)> callback);
    static void getTextureLogo(const Kgame& kgame, std::function<void(std::shared_ptr<plat::Texture>)> callback);
    static void getTextureMain(const Kgame& kgame, std::function<void(std::shared_ptr<plat::Texture>)> callback);
    static void getImageMain(const Kgame& kgame, std::function<void(std::shared_ptr<plat::Image>)> callback);
};
