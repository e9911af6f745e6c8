#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/topbar/SpriteProgbar.h"

namespace plat {
class TextField;
}
class ClickHelper;
class Kresource;

// The row of level digits both level bars draw from "numbers_level", centred on the frame's left
// part and squeezed into a quarter of the frame when the level is too long.
class LevelDigits : public plat::Sprite {
public:
    void set(AssetStore& assetman, double level, plat::Color color, double dxFrame, double scale);
    std::string typeName() const override { return "LevelDigits"; }
};

// The player's level: its digits over the frame and the way to the next level as the fill. It
// follows its click rules' experience by itself, each change refreshing 0.1 s later; that refresh
// is where a level-up takes effect. A tap shows the experience and what the next level needs.
class SpriteLevelbar : public SpriteProgbar {
public:
    static constexpr double scale = 1;
    static constexpr double secondsRefreshDelay = 0.1;

    explicit SpriteLevelbar(ClickHelper& clickhelper, plat::Color color = 0xFFFFFF);
    ~SpriteLevelbar() override;

    void setLabelLevel(double level);
    void refresh(bool fForce = false);
    const std::shared_ptr<LevelDigits>& spriteLabelLevel() const { return _spriteLabelLevel; }
    const std::shared_ptr<plat::TextField>& labelMax() const { return _labelMax; }
    int levelCurrent() const { return _levelCurrent; }
    std::string typeName() const override { return "SpriteLevelbar"; }

protected:
    std::shared_ptr<plat::Sprite> buildSpriteInfo() override;

private:
    std::shared_ptr<LevelDigits> _spriteLabelLevel;
    int _levelCurrent = 0;
    ClickHelper* _clickhelper;
    plat::Color _color;
    std::shared_ptr<plat::TextField> _labelMax;
    plat::ScopedListener _listenXP;
};

// The info box both level bars open: a title over a value that follows the experience while the
// box is on the stage.
std::shared_ptr<plat::Sprite> buildLevelInfo(const std::string& title, Kresource& kresource,
                                             std::function<std::string()> value);
