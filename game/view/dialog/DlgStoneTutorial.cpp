#include "view/dialog/DlgStoneTutorial.h"

#include <utility>

#include "app/model/LangH.h"
#include "assets/AssetScale.h"
#include "data/stones/Kstone.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/PopupH.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgOkay.h"

namespace {

double s() { return AssetScale::scale(); }

std::string descLong(const Kstone& kstone) {
    const auto* other = dynamic_cast<const KstoneOther*>(&kstone);
    return other ? other->descLong() : kstone.getDesc();
}

// Starts the first of the list and the rest, one by one, each once the one before has closed.
void startInTurn(std::vector<const Kstone*> list) {
    if (list.empty()) return;
    const Kstone* first = list.front();
    list.erase(list.begin());
    std::shared_ptr<Dlg> dlg = DlgStoneTutorial::init(*first);
    // A plain notice counts as closed as soon as it is open; a dialog not shown cannot close.
    if (!dlg || DlgStoneTutorial::fSimple(*first) || !dlg->fShowingModal()) return startInTurn(std::move(list));
    auto rest = std::make_shared<std::vector<const Kstone*>>(std::move(list));
    dlg->addEventListener("close", [rest](plat::Event&) {
        // Once: the close listener goes with the dialog.
        if (rest->empty()) return;
        startInTurn(std::exchange(*rest, {}));
    });
}

}  // namespace

bool DlgStoneTutorial::fSimple(const Kstone& kstone) {
    return &kstone == &KstoneOther::Gem || &kstone == &KstoneOther::Sailing || &kstone == &KstoneOther::SuperSailing ||
           &kstone == &KstoneOther::NewGameBuild;
}

std::shared_ptr<Dlg> DlgStoneTutorial::init(const Kstone& kstone) {
    rgshown().push_back(&kstone);
    if (fSimple(kstone)) return DlgStoneTutSimple::show(kstone);
    auto dlg = std::make_shared<DlgOkay>("");
    dlg->setName("DlgStoneTutorial");
    auto name = DisplayH::makeTextFieldSmall(kstone.nameDisplay(), 90 / s(), Kfont::KoriganBold, 0xFFFFFF);
    name->setName("stoneTutorialName");
    dlg->addDob(name);
    auto desc = DisplayH::makeTextFieldWrap(descLong(kstone), 60 / s(), 0.83 * dlg->dxPanel(), Kfont::Korigan, 0xFFFFFF);
    desc->setName("stoneTutorialText");
    dlg->addDob(desc);
    dlg->removeBackground();
    dlg->updateHeight();
    // Full screen: the overlay darkens to 90 %; closing any dialog sets it back.
    PopupH::setPopupAlpha(0.9);
    dlg->showModal();
    return dlg;
}

void DlgStoneTutorial::releaseQueue() { startInTurn(std::exchange(rgqueued(), {})); }

std::shared_ptr<Dlg> DlgStoneTutSimple::show(const Kstone& kstone) {
    auto dlg = std::make_shared<DlgOkay>("", std::function<void()>{}, true);
    dlg->setName("DlgStoneTutSimple");
    auto desc = DisplayH::makeTextFieldWrap(descLong(kstone), 56 / s(), 0.66 * dlg->dxPanel());
    desc->setName("stoneTutorialText");
    dlg->addDob(desc);
    if (&kstone == &KstoneOther::Gem) {
        dlg->addDob(DisplayH::makeTextFieldWrap(stGemHint, 56 / s(), 0.83 * dlg->dxPanel()));
        auto sample = DisplayH::makeButtonTrade(3);
        sample->setTouchable(false);
        dlg->addDob(sample);
    }
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}
