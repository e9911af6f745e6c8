#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class AssetScale;
class Building;
namespace plat {
class Image;
class Texture;
}  // namespace plat

// A placed building's picture as far as it is built: the finished picture revealed from the bottom
// in proportion to what has been paid, over a dark silhouette of it (over the level before, for a
// ship being upgraded). The revealed part is the finished picture's own pixels below the unbuilt
// band, cut at a whole pixel, so a window and the headless game show the same pixels and no
// opening draws a picture anew. It follows the building's workers; taps do not move it.
class SpriteBuildingIncomplete : public plat::Sprite {
public:
    using Callback = std::function<void(SpriteBuildingIncomplete&)>;

    // Calls back once the pictures are in; never when the level has no picture.
    static std::shared_ptr<SpriteBuildingIncomplete> create(Building& building, const AssetScale& scale, Callback callback);

    explicit SpriteBuildingIncomplete(Building& building);
    ~SpriteBuildingIncomplete() override;

    // Height of the erased band at the top, in the picture's own units.
    double dyErased() const { return _dyErased; }
    // The revealed layer; the only layer of a finished level.
    const std::shared_ptr<plat::Image>& imageRevealed() const { return _imageRevealed; }
    // Null for a finished level.
    const std::shared_ptr<plat::Image>& imageBase() const { return _imageBase; }
    // Only once it has left its parent; stops following the building.
    void dispose() override;
    std::string typeName() const override { return "SpriteBuildingIncomplete"; }

private:
    void build(const AssetScale& scale, Callback callback);
    void layOut(std::shared_ptr<plat::Image> base, Callback callback);
    void update();
    void draw();

    Building* _building;
    std::shared_ptr<plat::Texture> _textureFull;
    std::shared_ptr<plat::Image> _imageBase;
    std::shared_ptr<plat::Image> _imageRevealed;
    double _dyErased = 0;
    bool _fDisposed = false;
    plat::ScopedListener _listenWorker;
};
