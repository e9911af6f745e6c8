#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/topbar/SpriteLevelbar.h"

// The work level of the old level system, under the level bar: its frame and fill at 88% width,
// drawn in pink, with the builder's picture at its right end. It follows the work experience by
// itself, refreshing at once on each change.
class SpriteWorkerbar : public SpriteProgbar {
public:
    static constexpr double scale = 0.88;

    // The bar, and the builder's picture added when it arrives.
    static std::shared_ptr<SpriteWorkerbar> create(AssetStore& assetman);
    explicit SpriteWorkerbar(AssetStore& assetman);
    ~SpriteWorkerbar() override;

    void setLabelLevel(double level);
    void refresh(bool fForce = false);
    const std::shared_ptr<LevelDigits>& spriteLabelLevel() const { return _spriteLabelLevel; }
    int levelCurrent() const { return _levelCurrent; }
    std::string typeName() const override { return "SpriteWorkerbar"; }

protected:
    std::shared_ptr<plat::Sprite> buildSpriteInfo() override;

private:
    std::shared_ptr<LevelDigits> _spriteLabelLevel;
    int _levelCurrent = 0;
    plat::ScopedListener _listenXP;
};
