#pragma once
#include <functional>
#include <memory>
#include <vector>

class Ksound;

namespace plat {
class Image;
class Sprite;
class Texture;
class Tween;
}  // namespace plat

// The background rows of the scene screens: where each picture comes from, whether it carries
// drifting clouds and fading waves, and the ambient loop that belongs to it. Building a row makes
// a fresh container for a screen and switches the ambient loop. Each container owns its own clouds
// and wave fades, which end when it leaves the display tree.
class KspriteBackground {
public:
    using TextureCallback = std::function<void(std::shared_ptr<plat::Texture>)>;
    using TextureSource = std::function<void(TextureCallback)>;
    using SpriteCallback = std::function<void(std::shared_ptr<plat::Sprite>)>;

    static KspriteBackground Building, Tree, Sheep, City, Ship, Mine, Treasure;
    // Every row made, base and event rows alike.
    static inline int length = 0;

    explicit KspriteBackground(TextureSource functionTexture, Ksound* ksoundAmbient = nullptr, bool fClouds = true,
                               bool fPosition = true, bool fWaves = false, double dyOffset = 0);

    // The container comes to the callback once its picture has arrived; the ambient loop switches now.
    void buildSprite(SpriteCallback callback);

    double dyOffset;

    // The clouds of this row's latest container and their speeds, index for index.
    std::vector<std::shared_ptr<plat::Image>> rgimageCloud() const;
    std::vector<double> rgdx() const;
    std::vector<std::shared_ptr<plat::Tween>> rgtween() const;

private:
    struct Scenery;

    void switchAmbient();
    void buildClouds(const std::shared_ptr<plat::Sprite>& container, const std::shared_ptr<Scenery>& scenery) const;
    void buildWaves(const std::shared_ptr<plat::Sprite>& container, const std::shared_ptr<Scenery>& scenery) const;

    TextureSource _functionTexture;
    Ksound* _ksoundAmbient;
    bool _fClouds;
    bool _fPosition;
    bool _fWaves;
    std::weak_ptr<Scenery> _latest;
};
