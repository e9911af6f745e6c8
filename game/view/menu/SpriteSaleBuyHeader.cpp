/*
 * Builds a sale panel whose layout is fixed at construction, with only the time left changing
 * afterwards. replaceIn removes the old header, makes a new one and places it by its measured
 * bounds. build sets three centred lines between two picture slots, fixes the content's size with
 * an unseen quad and then adds the frame. The pictures come by callback into slots of known size,
 * so a late one moves nothing else.
 */
#include "view/menu/SpriteSaleBuyHeader.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "data/Kbuybag.h"
#include "data/Kfont.h"
#include "helpers/FlashSaleH.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgBuyBag.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/SpriteMenuBackground.h"

namespace {

double s() { return AssetScale::scale(); }

// Clamped at zero, so a tick after the sale's end shows no negative time. The TimeLeft made here
// serves only to format the text.
std::string textEndsIn() { return "Ends In: " + TimeLeft(std::max(0.0, FlashSaleH::dtickLeft())).getStringShort(); }

// A slot of the picture's size at x, filled with the bag once its picture is there.
std::shared_ptr<plat::Sprite> makeBagSlot(double dxy, double x, double y) {
    auto slot = std::make_shared<plat::Sprite>();
    slot->setName("saleBag");
    slot->setTouchable(false);
    slot->setPosition(x, y);
    // With no bags the slot stays empty but keeps its place.
    if (Kbuybag::rg().empty()) return slot;
    // Held weakly, since the header may be gone before the picture comes and a pending request
    // should not keep the slot alive.
    std::weak_ptr<plat::Sprite> held = slot;
    DlgBuyBag::getImageBagAt(Kbuybag::rg().back()->iasset(), AssetScale::Medium,
                             [held, dxy](std::shared_ptr<plat::DisplayObject> dob) {
                                 const auto shown = held.lock();
                                 if (!shown || !dob || dob->height() <= 0) return;
                                 // The smaller factor wins, so the whole picture fits the square.
                                 // For a slot of 150, a picture 300 wide and 200 high gives 0.75
                                 // and 0.5, and is drawn 150 by 100. Width and height already
                                 // include the present scale, hence the product with scaleX.
                                 dob->setScale(dob->scaleX() * std::min(dxy / dob->height(), dxy / std::max(1.0, dob->width())));
                                 // These bounds are in the picture's own unscaled space. Their
                                 // scaled origin is taken off, so a picture not drawn from its top
                                 // left corner is still centred.
                                 const plat::Rect bounds = dob->getBounds(dob.get());
                                 dob->setPosition(-bounds.x * dob->scaleX() + (dxy - dob->width()) / 2,
                                                  -bounds.y * dob->scaleY() + (dxy - dob->height()) / 2);
                                 shown->addChild(dob);
                             });
    return slot;
}

}  // namespace

std::shared_ptr<SpriteSaleBuyHeader> SpriteSaleBuyHeader::replaceIn(plat::DisplayObjectContainer& menu,
                                                                const std::shared_ptr<SpriteSaleBuyHeader>& old,
                                                                double yBottom) {
    if (old) old->removeFromParent(true);
    auto header = std::make_shared<SpriteSaleBuyHeader>(SpriteMenuBackground::widthMax());
    // Measured from the header's own origin, which need not be the frame's corner. With a total
    // width of 1000 and bounds from -50 with width 600, x becomes 250 and the visible left edge
    // stands at 200.
    const plat::Rect bounds = header->getBounds(header.get());
    header->setPosition((SpriteMenuBackground::widthTotal() - bounds.width) / 2 - bounds.x, yBottom - bounds.bottom());
    menu.addChildAt(header, 0);
    return header;
}

SpriteSaleBuyHeader::SpriteSaleBuyHeader(double dxWidth) {
    setName("saleHeader");
    // Without a sale there are no children, no countdown, and labelEndsIn stays null.
    if (FlashSaleH::fFlashSale()) build(dxWidth);
}

void SpriteSaleBuyHeader::build(double dxWidth) {
    // The frame reaches a tenth of the content's width beyond it on either side.
    const double dxContent = dxWidth / 1.2;
    const double dxyBag = 150 / s();
    // What remains between the bags with a gap of 20 beside each. At scale 1 a width of 1200
    // leaves 1000 for the content and 660 for the text, which then starts at 170. The floor of 1
    // keeps the width positive on a narrow panel.
    const double dxText = std::max(1.0, dxContent - 2 * (dxyBag + 20 / s()));
    const auto line = [&](const std::string& text, double size, const Kfont& font, const std::string& name, double y) {
        auto label = DisplayH::makeTextFieldScale(text, size, static_cast<int>(dxText), static_cast<int>(1.25 * size), font);
        label->setName(name);
        label->setHAlign(plat::HAlign::Center);
        label->setPosition((dxContent - dxText) / 2, y);
        addChild(label);
        return label;
    };
    // Clear of the frame's border above and below.
    const double dyMargin = 40 / s();
    auto title = line("Gem Stones Flash Sale!", 80 / s(), Kfont::KoriganBold, "saleTitle", dyMargin);
    auto doubled = line("2x Gem Stones in Every Bag!", 56 / s(), Kfont::Korigan, "saleDoubled", title->y() + title->height());
    _labelEndsIn = line(textEndsIn(), 56 / s(), Kfont::Korigan, "saleEndsIn", doubled->y() + doubled->height());
    const double dyContent = std::max(dxyBag, _labelEndsIn->y() + _labelEndsIn->height() + dyMargin);

    // The content's size is fixed before the pictures come, so the frame fits it now.
    auto extent = std::make_shared<plat::Quad>(dxContent, dyContent);
    extent->setAlpha(0);
    extent->setTouchable(false);
    addChildAt(extent, 0);
    addChild(makeBagSlot(dxyBag, 0, (dyContent - dxyBag) / 2));
    addChild(makeBagSlot(dxyBag, dxContent - dxyBag, (dyContent - dxyBag) / 2));
    DisplayH::addDlgBackground(*this, true);

    // The listener catches the label weakly and not the header, so it keeps neither alive.
    std::weak_ptr<plat::TextField> held = _labelEndsIn;
    _countdown = TimerGlobalSeconds::addEventListener([held] {
        if (auto shown = held.lock()) shown->setText(textEndsIn());
    });
}
