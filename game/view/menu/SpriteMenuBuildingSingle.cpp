/*
 * Shows one kind's page in the shared menu frame, made when the menu first reaches the stage.
 */
#include "view/menu/SpriteMenuBuildingSingle.h"

#include "platform/display/Button.h"
#include "view/menu/SpriteBuildingData.h"

SpriteMenuBuildingSingle::SpriteMenuBuildingSingle(const Kbuildable& kbuildable, AssetStore& assetman,
                                                   const std::shared_ptr<ScreenContext>& context)
    : SpriteMenuBackground(assetman, context), _kbuildable(kbuildable) {
    // No tabs are built here to place the button, so it is set by hand, half over the panel's
    // right edge.
    _buttonClose->setX(widthMax() - _buttonClose->width() / 2);
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() != this || _spriteData) return;
        _spriteData = std::make_shared<SpriteBuildingData>(
            _assetman, this->context(), &_kbuildable, widthMax(), [this] { close(); }, [this] { close(); });
        addSpriteToMain(_spriteData);
    });
}
