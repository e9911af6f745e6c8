#include "view/special/halloween/DlgWorkerReturn.h"

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "view/TextFieldVH.h"

namespace {

double s() { return AssetScale::scale(); }
constexpr plat::Color kColorRare = 0xFFFFFF;
constexpr plat::Color kColorMain = 0x000000;
constexpr plat::Color kColorRareBand = 0x3B2347;

// Shown at the start, before the event's pictures are in, the dialog waits for its mascot; it is
// held until it shows, as nothing else holds it yet.
void holdUntilShown(const std::shared_ptr<DlgWorkerReturn>& dlg) {
    if (!MainUITester::engine || dlg->fShowingModal() || dlg->isDisposed()) return;
    MainUITester::engine->juggler().delayCall(0.1, [dlg] { holdUntilShown(dlg); });
}

}  // namespace

std::shared_ptr<DlgWorkerReturn> DlgWorkerReturn::show(std::vector<Gathered> rggathered) {
    auto dlg = std::make_shared<DlgWorkerReturn>(std::move(rggathered));
    dlg->start();
    holdUntilShown(dlg);
    return dlg;
}

DlgWorkerReturn::DlgWorkerReturn(std::vector<Gathered> rggathered)
    : DlgSpecialEvent({stWelcome}, {.fClose = false}), _rggathered(std::move(rggathered)) {
    setOkayText(stCollect);
}

void DlgWorkerReturn::initAfter() {
    auto block = std::make_shared<plat::Sprite>();
    block->setName("lootGathered");
    const double dyRow = 64 / s();
    double y = 0;
    for (const Gathered& gathered : _rggathered) {
        if (!gathered.kresource) continue;
        auto row = std::make_shared<TextFieldVH>(
            TextFieldVH::getStResourceIcon(*gathered.kresource, false, false, gathered.value), widthRight, dyRow,
            Kfont::KoriganBold, gathered.fRare ? kColorRare : kColorMain);
        row->setName(gathered.fRare ? "lootRare" : "loot");
        row->setY(y);
        // White reads on the panel's cream only over a dark band.
        if (gathered.fRare) {
            auto band = std::make_shared<plat::Quad>(widthRight, dyRow, kColorRareBand);
            band->setName("lootRareBand");
            band->setY(y);
            block->addChild(band);
        }
        block->addChild(row);
        y += dyRow + 10 / s();
    }
    // Beside the picture while it is tall enough, else shrunk to the room it leaves.
    const double dyRoom = imageMascot()->y() + imageMascot()->height() - dyCurrent;
    if (y > 0 && dyRoom > 0 && y > dyRoom) block->setScale(dyRoom / y);
    block->setPosition(leftX, dyCurrent);
    addChild(block);
    // The picture stays in front.
    addChild(imageMascot());
    updateHeight();
}
