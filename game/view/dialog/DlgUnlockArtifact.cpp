#include "view/dialog/DlgUnlockArtifact.h"

#include "app/LangH.h"

std::shared_ptr<DlgOkay> DlgUnlockArtifact::show(const Kartifact& kartifact, const std::string& stname) {
    auto dlg = std::make_shared<DlgUnlockArtifact>(kartifact, stname);
    dlg->showModal();
    return dlg;
}

DlgUnlockArtifact::DlgUnlockArtifact(const Kartifact& kartifact, const std::string& stname)
    : DlgOkay(LS("artifact.found_new") + "\n\n" + stname), _kartifact(&kartifact) {}
