#include "view/special/halloween/ListMonster.h"

#include <algorithm>
#include <utility>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterFigure.h"
#include "view/special/halloween/ItemRendererMonster.h"

ListMonster::ListMonster(AssetStore& assetman, double width, double height, ChooseCallback callbackChoose,
                         std::shared_ptr<plat::Texture> textureFighter, FigureSource figureSource,
                         std::vector<Kmonster*> rgkmonster)
    : ListVH(assetman, width, height),
      _figureSource(std::move(figureSource)),
      _fGiven(!rgkmonster.empty()),
      _rgkmonster(_fGiven ? std::move(rgkmonster) : Kmonster::rg()) {
    setItemRendererFactory([this, callbackChoose = std::move(callbackChoose), textureFighter = std::move(textureFighter)] {
        return std::make_shared<ItemRendererMonster>(_assetman, callbackChoose, textureFighter, *this);
    });
    initData();
}

void ListMonster::initData() {
    for (Kmonster* kmonster : _rgkmonster) {
        if (!_fGiven && !kmonster->fShow()) continue;
        auto item = std::make_shared<ItemMonster>();
        item->kmonster = kmonster;
        item->text = kmonster->name();
        item->functionDobIcon = [this, kmonster](ItemVH::Deliver deliver) { picture(*kmonster, std::move(deliver)); };
        _listcollection->add(std::move(item));
    }
}

void ListMonster::picture(const Kmonster& kmonster, ItemVH::Deliver deliver) {
    auto shown = [&kmonster, deliver = std::move(deliver)](const std::shared_ptr<plat::Texture>& texture) {
        if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
        auto image = std::make_shared<plat::Image>(texture);
        image->setName("monsterPicture");
        const double box = MonsterFigure::sizeIconBox / AssetScale::scale();
        const double scale = std::min(box / MainUITester::scaleX / texture->width(), box / texture->height());
        image->setScale(scale);
        image->setScaleX(scale * MainUITester::scaleX);
        const MonsterTint tint = kmonster.tint();
        image->setColor(tint.rgb);
        image->setAlpha(tint.alpha);
        deliver(std::move(image));
    };
    auto& kept = _mptexture[&kmonster];
    if (kept && kept->fArrived) return shown(kept->texture);
    if (kept) return kept->rgwaiting.push_back(std::move(shown));
    kept = std::make_shared<Kept>();
    kept->rgwaiting.push_back(std::move(shown));
    _figureSource(kmonster, [weak = std::weak_ptr<Kept>(kept)](std::shared_ptr<plat::Texture> texture) {
        const auto arrived = weak.lock();
        if (!arrived || arrived->fArrived) return;
        arrived->texture = std::move(texture);
        arrived->fArrived = true;
        for (auto& waiting : std::exchange(arrived->rgwaiting, {})) waiting(arrived->texture);
    });
}
