/*
 * Explains a resource by laying its name and a fixed text into an empty okay dialog, with the icon
 * added when its picture arrives. open records the resource, builds the body, sizes it, points the
 * tutorial arrow at the button and then shows it. stTutorial is the single source of the texts,
 * and fHasTutorial depends on its empty answer.
 */
#include "view/dialog/DlgResourceTutorial.h"

#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/ResourceIcon.h"
#include "view/dialog/DlgOkay.h"
#include "view/TutorialArrow.h"
#include "platform/display/Button.h"

std::string DlgResourceTutorial::stTutorial(const Kresource& kresource) {
    // Matched by address, so only the shared resource objects count, not a copy of one.
    if (&kresource == &Kresource::Coal)
        return "Is used every time you refine a Resource.  Also used as fuel for advanced ships.  Found in Coal Mines.";
    if (&kresource == &KresourceRefined::Oil) return "Refines Resources at 4x rate.  Used as fuel for advanced ships";
    if (&kresource == &Kresource::Clay)
        return "Extra valuable when selling to Cities.  Can be refined to any Resource after building a Brickworks.";
    if (&kresource == &Kresource::Iron) return "More rare than Stone, used to build many advanced Buildings";
    if (&kresource == &Kresource::Gold)
        return "Very valuable when selling to Cities.  Also used when upgrading Ships and other special buildings.";
    if (&kresource == &Kresource::Marble) return "Most rare resource.  Used in many advanced buildings.";
    return "";
}

std::shared_ptr<DlgOkay> DlgResourceTutorial::open(const Kresource& kresource) {
    _rgopened.push_back(&kresource);
    const double s = AssetScale::scale();
    // No message: the icon, the name and the text make the body.
    auto dlg = std::make_shared<DlgOkay>("");
    dlg->setName("DlgResourceTutorial");
    auto name = DisplayH::makeTextFieldSmall(kresource.getNameDisplay(), 80 / s, Kfont::KoriganBold);
    name->setName("tutorialName");
    // Name and text both start at 0.3 of the panel; the text is 0.6 wide and so ends at 0.9,
    // leaving the left part to the icon.
    dlg->addDob(name, 20, static_cast<int>(0.3 * dlg->dxPanel()));
    auto text = DisplayH::makeTextFieldWrap(stTutorial(kresource), 56 / s, 0.6 * dlg->dxPanel());
    text->setName("tutorialText");
    dlg->addDob(text, 20, static_cast<int>(0.3 * dlg->dxPanel()));
    std::weak_ptr<DlgOkay> weak = dlg;
    const double yIcon = name->y();
    // The picture may come after the player has closed the dialog, so the callback holds it weakly
    // and copies the name's y.
    ResourceIcon::get(kresource, true, [weak, yIcon, s](std::shared_ptr<plat::Image> icon) {
        auto shown = weak.lock();
        if (!icon || !shown || shown->isDisposed()) return;
        DisplayH::scaleToSize(*icon, 200 / s, 200 / s);
        icon->setPosition(shown->dx(), yIcon);
        shown->addChild(icon);
    });
    dlg->updateHeight();
    TutorialArrow::overrideStep(std::static_pointer_cast<plat::DisplayObject>(dlg->buttonOkay()), "bottom", dlg);
    dlg->showModal();
    return dlg;
}
