#include "app/DialogNotices.h"

#include <utility>

#include "app/CoreMobileH.h"
#include "app/MainUITester.h"
#include "data/avatar/Kavatar.h"
#include "data/artifacts/Kartifact.h"
#include "view/helpers/DisplayH.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgLabelAvatar.h"
#include "view/dialog/DlgAvatarStep.h"
#include "view/dialog/DlgCheat.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgPopTutorial.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgLoot.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/dialog/DlgResourceTutorial.h"
#include "view/dialog/DlgReturnUpdates.h"
#include "view/dialog/DlgStoneTutorial.h"
#include "view/dialog/DlgTreasureTutorial.h"
#include "view/dialog/DlgDailyReward.h"
#include "view/dialog/DlgUnlockArtifact.h"
#include "view/dialog/DlgUpsellStarter.h"
#include "view/dialog/DlgYesNo.h"

bool DialogNotices::fAlerts() { return CoreMobileH::fSupported(); }

void DialogNotices::alert(const std::string& title, const std::string& text, Action onClose) {
    CoreMobileH::showPopup(title, text, std::move(onClose));
}

void DialogNotices::ask(const std::string& title, const std::string& text, Action yes, Action no) {
    CoreMobileH::showYesNo(title, text, std::move(yes), std::move(no));
}

void DialogNotices::message(const std::string& text, Action onClose) {
    // A message raised before the HUD has its pictures waits for them, then shows.
    if (SpriteUI::fLoaded || !MainUITester::engine) {
        DlgOkay::show(text, std::move(onClose));
        return;
    }
    SpriteUI::ensureAtlas([text, onClose = std::move(onClose)] { DlgOkay::show(text, onClose); });
}

void DialogNotices::messageCloseLocked(const std::string& text, int secondsLocked) {
    auto show = [text, secondsLocked] {
        auto dlg = DlgOkay::show(text, {}, true);
        dlg->addCloseDelay(secondsLocked);
    };
    if (SpriteUI::fLoaded || !MainUITester::engine) return show();
    SpriteUI::ensureAtlas(show);
}

void DialogNotices::question(const std::string& text, Action yes) {
    if (SpriteUI::fLoaded || !MainUITester::engine) {
        DlgYesNo::show(text, std::move(yes));
        return;
    }
    SpriteUI::ensureAtlas([text, yes = std::move(yes)] { DlgYesNo::show(text, yes); });
}

void DialogNotices::bottomNotice(const std::string& text, bool fImportant, const Workable* workable) {
    DlgPopupBottom::show(std::make_shared<DlgLabel>(text), fImportant, false, workable);
}

void DialogNotices::advisorNotice(const std::string& text, bool fImportant) {
    DlgPopupBottom::show(std::make_shared<DlgLabelAvatar>(Kavatar::A, text), fImportant);
}

void DialogNotices::explainResource(const Kresource& kresource) {
    // The explanation needs the menu pictures; a first gain before they are loaded goes without.
    if (DlgResourceTutorial::fHasTutorial(kresource) && DisplayH::fMenuTexturesLoaded())
        DlgResourceTutorial::open(kresource);
}

void DialogNotices::explainPopulation() { DlgPopTutorial::open(); }

void DialogNotices::explainDailyStone() { DlgDailyRewardTutorial::show(); }

void DialogNotices::explainStone(const Kstone& kstone) {
    // A stone found by a tap just before a chest's reveal would cover it: it waits for the close.
    if (DlgLoot::fRevealing()) DlgStoneTutorial::addToQueue(kstone);
    else DlgStoneTutorial::init(kstone);
}

void DialogNotices::queueStoneExplanation(const Kstone& kstone) { DlgStoneTutorial::addToQueue(kstone); }

void DialogNotices::explainTreasure() {
    // Its pictures come with the menu pictures.
    if (SpriteUI::fLoaded || !MainUITester::engine) {
        DlgTreasureTutorial::show();
        return;
    }
    SpriteUI::ensureAtlas([] { DlgTreasureTutorial::show(); });
}

bool DialogNotices::fSilenced() { return DlgCheat::fSkipDlg; }

void DialogNotices::offerStarterPack() { DlgUpsellStarter::show(); }

void DialogNotices::showArtifact(const Kartifact& kartifact, bool fNew) {
    // The table's rows live for the whole run, so the wait may hold the artifact.
    const Kartifact* shown = &kartifact;
    auto show = [shown, fNew] { DlgUnlockArtifact::showFor(*shown, fNew); };
    if (SpriteUI::fLoaded || !MainUITester::engine) show();
    else SpriteUI::ensureAtlas(show);
}

void DialogNotices::showAvatarStep(const Kavatar& kavatar) {
    // The table's rows live for the whole run, so the wait may hold the advisor.
    const Kavatar* shown = &kavatar;
    auto show = [shown] { DlgAvatarStep::show(*shown); };
    if (SpriteUI::fLoaded || !MainUITester::engine) show();
    else SpriteUI::ensureAtlas(show);
}

void DialogNotices::addReturnRow(const Workable& workable) { DlgReturnUpdates::addItem(workable); }
