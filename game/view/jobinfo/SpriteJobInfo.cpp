#include "view/jobinfo/SpriteJobInfo.h"

#include "assets/AssetHost.h"
#include "helpers/DebugMode.h"
#include "platform/display/Juggler.h"

SpriteJobInfo::SpriteJobInfo(std::shared_ptr<ScreenContext> context, Workable* workable, double dyBottom)
    : _context(std::move(context)), _workable(workable), _dyBottom(dyBottom) {
    setVisible(!DebugMode::fHideJobInfo());
    // Leaving its parent ends the panel's part, even when the HUD is not on the stage; the notice
    // bubbles up from the panel's own pictures too, which may come and go.
    addEventListener(plat::events::kRemoved, [this](plat::Event& event) {
        if (event.target() == this) stopListening();
    });
}

void SpriteJobInfo::listen(plat::EventDispatcher& dispatcher, std::string type, plat::Listener listener) {
    _rglisten.emplace_back(dispatcher, std::move(type), std::move(listener));
}

void SpriteJobInfo::callNextFrame(std::function<void()> call) {
    plat::Juggler* juggler = AssetHost::juggler();
    std::weak_ptr<plat::DisplayObject> weak = weak_from_this();
    // A panel still being made measures what it holds once it is built.
    if (!juggler || weak.expired()) return;
    juggler->delayCall(0, [weak, call = std::move(call)] {
        if (auto self = weak.lock(); self && !self->isDisposed()) call();
    });
}

void SpriteJobInfo::dispose() {
    stopListening();
    plat::Sprite::dispose();
}
