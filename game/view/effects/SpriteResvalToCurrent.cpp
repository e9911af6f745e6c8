/*
 * Turns a list of amounts into a stacked column of counters. The constructor makes the caption and
 * one empty slot per amount, then asks for each slot to be filled: at once for the population, or
 * from the icon callback for a resource. Each filled slot causes the whole column to be stacked
 * again from the top, so icons may arrive in any order. Starting the animation runs the filled
 * rows together and reports back through the last of them.
 */
#include "view/effects/SpriteResvalToCurrent.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/KgenStat.h"
#include "data/building/AttrBGenStat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "special/Kspecialevent.h"
#include "view/ResourceIcon.h"
#include "view/effects/SpriteValueChange.h"

namespace {

double S() { return AssetScale::scale(); }

// The population's picture from the menu atlas, the workers' button, as high as a resource's icon
// on its round background.
std::shared_ptr<plat::Image> iconPopulation() {
    auto icon = std::make_shared<plat::Image>(DisplayH::menuTexture(AttrBGenStat::iconStat().texture));
    icon->setName("iconPopulation");
    DisplayH::scaleToSize(*icon, 128 / S(), 128 / S(), true);
    return icon;
}

}  // namespace

// The amounts are moved into the member first, and the slots are then sized from that member. This
// relies on _rgresval being declared before _rgrow in the class.
SpriteResvalToCurrent::SpriteResvalToCurrent(std::vector<ResVal> rgresvalToAdd, int width)
    : _rgresval(std::move(rgresvalToAdd)), _width(width), _rgrow(_rgresval.size()) {
    auto caption = DisplayH::makeTextFieldSmall(LS("effects.current"), 64 / S(), Kfont::KoriganBold);
    caption->setX(0.95 * width);
    addChild(caption);
    // Must be known before the first row is built, since a row that is ready at once is laid out
    // below the caption straight away.
    _dyCaption = caption->height();
    for (std::size_t i = 0; i < _rgresval.size(); ++i) buildRow(i);
}

void SpriteResvalToCurrent::buildRow(std::size_t i) {
    const ResVal& resval = _rgresval[i];
    if (resval.fPop) {
        const double start = Kspecialevent::getKgenstat()->getValue();
        _rgrow[i] = std::make_shared<SpriteValueChange>(start, resval.value, iconPopulation(), nullptr, _width);
        layOut();
        return;
    }
    Kresource* kresource = Kresource::fromName(resval.stkresource);
    // An unknown resource name leaves its slot null, and both the layout and the animation skip
    // it.
    if (!kresource) return;
    std::weak_ptr<int> alive = _alive;
    ResourceIcon::get(*kresource, true, [this, alive, i, kresource](std::shared_ptr<plat::Image> icon) {
        // The lambda holds a plain this, so the weak pointer is tested first: it expires together
        // with the column, and only then is it valid to ask isDisposed().
        if (alive.expired() || isDisposed() || !icon) return;
        const ResVal& value = _rgresval[i];
        DisplayH::addKresourceCallout(*kresource, icon, "right");
        double start = kresource->getValue();
        std::shared_ptr<plat::TextField> labelPool;
        // An amount for the pool counts from the pool's size instead of the amount held. A
        // resource that is neither a supply nor a confined one keeps its held value as the start
        // and gets no label.
        if (value.fAddedToSupplyPool) {
            std::string stPool;
            if (auto* supply = dynamic_cast<KresourceSupply*>(kresource)) {
                start = supply->valueMaxSupply();
                stPool = LS("effects.max_supply") + " ";
            } else if (auto* confined = dynamic_cast<KresourceConfined*>(kresource)) {
                start = confined->getValueCanHarvestTotal();
                stPool = "(" + confined->nameHarvest() + ")";
            }
            if (!stPool.empty()) {
                labelPool = DisplayH::makeTextFieldScale(stPool, 54 / S(), static_cast<int>(400 / S()),
                                                         static_cast<int>(110 / S()), Kfont::KoriganBold);
                labelPool->setY(32 / S());
            }
        }
        _rgrow[i] = std::make_shared<SpriteValueChange>(start, value.value, icon, labelPool, _width);
        layOut();
    });
}

// Positions are worked out afresh on each call, and empty slots take no space. With a caption 50
// high and rows 40 high, the first and third rows stand at 50 and 98; once the second arrives it
// takes 98 and the third moves to 146.
void SpriteResvalToCurrent::layOut() {
    double y = _dyCaption;
    for (const auto& row : _rgrow) {
        if (!row) continue;
        row->setY(y);
        if (!row->parent()) addChild(row);
        y += 1.2 * row->height();
    }
}

void SpriteResvalToCurrent::animate(std::function<void()> callback) {
    Ksound::Score_Count.play();
    std::shared_ptr<SpriteValueChange> last;
    for (const auto& row : _rgrow)
        if (row) last = row;
    // With no row to wait for, the callback runs at once, so the caller is not left hanging.
    if (!last) {
        if (callback) callback();
        return;
    }
    // All rows count for the same time, so the last one ends the column.
    auto fCalled = std::make_shared<bool>(false);
    // The shared flag lets the callback run a single time, even if the row is animated again and
    // raises its event once more.
    last->addEventListener(plat::events::kComplete, [callback, fCalled](plat::Event&) {
        if (*fCalled) return;
        *fCalled = true;
        if (callback) callback();
    });
    for (const auto& row : _rgrow)
        if (row) row->animate();
}
