#pragma once
#include <functional>
#include <memory>

class AssetBlock;
class Dlg;
class Kstone;

namespace plat {
class Image;
}

// The example behind a stone's explanation: the stone at work on the game's own pictures. The
// Sheep stone regrows a flock's wool, the Treasure stone opens a chest, the City stone re-rolls a
// city's prices and the Mine stone burns a Stone Mine away into a Coal Mine. The pictures are laid
// out behind the dialog's texts when it opens; play runs the example once the stone has landed.
class StoneTutorialScene : public std::enable_shared_from_this<StoneTutorialScene> {
public:
    using ImageCallback = std::function<void(std::shared_ptr<plat::Image>)>;
    // Replaces the city's and the mines' pictures (tests): the set, the level and where it goes.
    using PictureSource = std::function<void(AssetBlock&, int level, ImageCallback)>;
    static inline PictureSource pictureSource;

    virtual ~StoneTutorialScene() = default;
    // The kind's example in the dialog, or null for a kind without one.
    static std::shared_ptr<StoneTutorialScene> build(const Kstone& kstone, const std::shared_ptr<Dlg>& dlg);
    virtual void play() = 0;
    // The dialog has closed: what the example loaded for itself goes.
    virtual void dispose() {}

    // Units below the dialog's top where the pictures start.
    static constexpr double dyScene = 310;
    static constexpr double dyCity = 500;
    // The wool's empty share at first, what it regrows each frame, and the frames it takes.
    static constexpr double percentWoolEmpty = 0.9;
    static constexpr double percentRegrowFrame = 0.01;
    static constexpr int cFramesRegrow = 90;

protected:
    // Puts the pictures in the dialog, behind what it holds; those still loading follow.
    virtual void layOut(const std::shared_ptr<Dlg>& dlg) = 0;
    // The scene as its own kind, for pictures that arrive after it may have gone.
    template <class T>
    std::weak_ptr<T> weakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
};
