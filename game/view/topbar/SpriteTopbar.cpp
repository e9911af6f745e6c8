#include "view/topbar/SpriteTopbar.h"

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "helpers/StageHelper.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace {
double dyBar() { return 230 / AssetScale::scale(); }
}  // namespace

SpriteTopbar::SpriteTopbar() : _assetman(std::make_unique<AssetStore>()) {
    // Its size holds from the start, so the HUD's measures do not wait for the picture.
    auto spacer = std::make_shared<plat::Quad>(StageHelper::stageWidth(), dyBar(), 0x000000);
    spacer->setAlpha(0);
    addChild(spacer);
}

SpriteTopbar::~SpriteTopbar() = default;

std::shared_ptr<SpriteTopbar> SpriteTopbar::create(std::function<void()> callbackLoaded) {
    auto bar = std::make_shared<SpriteTopbar>();
    std::weak_ptr<SpriteTopbar> weak = bar;
    AssetBlock::ensureTexture(*bar->_assetman, AssetBlock::getFolder("ui", AssetScale::Large) + "top_ui.png",
                              [weak, callbackLoaded = std::move(callbackLoaded)] {
                                  auto self = weak.lock();
                                  if (!self) return;
                                  AssetBlock::loadQueueChecked(*self->_assetman, [weak, callbackLoaded] {
                                      auto loaded = weak.lock();
                                      if (!loaded) return;
                                      if (auto texture = loaded->_assetman->getTexture("top_ui")) {
                                          auto image = std::make_shared<plat::Image>(texture);
                                          image->setWidth(StageHelper::stageWidth());
                                          image->setHeight(dyBar());
                                          loaded->addChild(image);
                                      }
                                      if (callbackLoaded) callbackLoaded();
                                  });
                              },
                              "top_ui");
    return bar;
}
