/*
 * Tells the player the event's currency has run short, then sends them to its shop. The message is
 * composed before the base dialog exists, so an event without a currency throws and nothing opens.
 */
#include "view/special/DlgNoCurrency.h"

#include <stdexcept>

#include "data/Currency.h"
#include "special/SpecialData.h"
#include "view/ScreenContext.h"
#include "view/special/SpriteUISpecial.h"

namespace {

std::string lineOf(const SpecialData& specialdata) {
    if (!specialdata.currencyMain) throw std::logic_error("an event without a currency finds too little of it");
    return "You don't have enough " + specialdata.currencyMain->name + " to do this, let's get you some more!";
}

}  // namespace

std::shared_ptr<DlgNoCurrency> DlgNoCurrency::show(const SpecialData& specialdata, std::shared_ptr<ScreenContext> context) {
    auto dlg = std::make_shared<DlgNoCurrency>(specialdata, std::move(context));
    dlg->start();
    return dlg;
}

DlgNoCurrency::DlgNoCurrency(const SpecialData& specialdata, std::shared_ptr<ScreenContext> context)
    : DlgSpecialEvent({lineOf(specialdata)}, {.title = "Sorry"}), _context(std::move(context)) {}

// The flag is set before the base close runs, so a second or nested call returns at once and the
// shop is opened a single time. Without a context or its hudSpecial, the dialog just closes.
void DlgNoCurrency::close() {
    if (_fClosed) return;
    _fClosed = true;
    // Closing may let go the last hold on this dialog: what follows reaches nothing of it.
    const auto context = _context;
    DlgSpecialEvent::close();
    if (context && context->hudSpecial) context->hudSpecial->linkToMenuBuySpecial();
}
