#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "assets/AssetStore.h"
#include "helpers/Rndm.h"
#include "helpers/SheepPen.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Animatable.h"
#include "platform/display/Sprite.h"

namespace plat {
class TextField;
class Texture;
}

// The herding game under the download screen's progress bar: a green pen with gaps in its fences
// and sheep that walk in through the gate; a touch scares the sheep near it away, and a sheep
// driven out through a gap pays its coins. It needs nothing from the network: the sheep's picture
// ships with the application, and without it the game does not start. The rules are the pen's;
// this shows them.
class SheepGame : public plat::Sprite, public plat::Animatable {
public:
    // Made, placed and put on the screen by the caller, which adds it to the frame animator.
    SheepGame();

    void advanceTime(double seconds) override;
    bool isFinished() const override { return _fDestroyed; }
    // Ends the game: the pen and its sheep leave the screen at once.
    void destroy();
    bool fDestroyed() const { return _fDestroyed; }

    // A touch at a point of the stage.
    void onTouch(double xStage, double yStage);

    const SheepPen& pen() const { return _pen; }
    std::size_t cSheep() const { return _rgsheep.size(); }
    std::string typeName() const override { return "SheepGame"; }

    static constexpr const char* kLabelStart = "Enjoy this game while you wait...\nCoins Earned From Herding:\n";

private:
    static constexpr const char* kPicture = "sheep_game/sheep.png";

    struct SheepView {
        Sheep sheep;
        std::shared_ptr<plat::DisplayObject> sprite;
    };
    void addSheep();
    void showTotal(double ccoin);
    void place(SheepView& view);

    // The pen's own stream: how long the downloads take in real time sets how many frames the sheep
    // draw, which must not move the game's shared stream that offers and cities are drawn from.
    Rndm _rndm;
    SheepPen _pen;
    AssetStore _store;
    std::shared_ptr<plat::Texture> _textureSheep;
    std::size_t _iField = 0;
    std::vector<SheepView> _rgsheep;
    std::shared_ptr<plat::TextField> _label;
    plat::ScopedListener _listenTouch;
    double _secondsBleat = 0;
    bool _fDestroyed = false;
};
