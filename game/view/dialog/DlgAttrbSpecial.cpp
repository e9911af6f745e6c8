#include "view/dialog/DlgAttrbSpecial.h"

#include "app/LangH.h"
#include "data/NewGamePlus.h"
#include "data/building/AttrB.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/ResearchQuote.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/PlayerNotices.h"

namespace {

// Copies above this plus level allow only two Libraries, all built by then.
constexpr int iPlusMoreLibraries = 10;

std::string stMessage(const BuildPhaseResearch& level) {
    const auto& quote = level.researchQuote();
    if (!quote) return {};
    return quote->stQuote() + "\n\n" + quote->attrb->getStDescriptor();
}

}  // namespace

DlgAttrbSpecial::DlgAttrbSpecial(BuildPhaseResearch& level) : DlgOkay(stMessage(level)) {
    _fHandedOver = level.handOver();
}

void DlgAttrbSpecial::close() {
    if (!_fClosed && _fHandedOver) {
        _fClosed = true;
        Dispatcher::dispatch(hub::libraryResearch);
        if (NewGamePlus::iNewGamePlus <= iPlusMoreLibraries)
            PlayerNotices::get().bottomNotice(LS("research.another_library"));
    }
    DlgOkay::close();
}
