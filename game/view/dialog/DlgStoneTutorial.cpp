#include "view/dialog/DlgStoneTutorial.h"

#include <algorithm>
#include <utility>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "app/MainUITester.h"
#include "data/stones/Kstone.h"
#include "data/treasure/LootPicture.h"
#include "platform/app/Engine.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "view/effects/LootFloat.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/PopupH.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/StoneTutorialScene.h"

namespace {

double s() { return AssetScale::scale(); }

std::string descLong(const Kstone& kstone) {
    const auto* other = dynamic_cast<const KstoneOther*>(&kstone);
    return other ? other->descLong() : kstone.getDesc();
}

void tween(const std::shared_ptr<plat::Tween>& tween) {
    if (MainUITester::engine) MainUITester::engine->juggler().add(tween);
}

// The stone at the top right with its count, and a copy of it that glides down to the left 2 s
// later, as a stone is dragged to where it works; the count then reads 0 and onLanded runs.
void demonstrate(const std::shared_ptr<DlgOkay>& dlg, const Kstone& kstone, std::function<void()> onLanded) {
    std::weak_ptr<DlgOkay> weak = dlg;
    const double dyGlide = (&kstone == &KstoneOther::City ? 1000 : 300) / s();
    kstone.getDob([weak, dyGlide, onLanded](const LootPicture& picture) {
        LootFloat::buildDob(picture, "", [weak, picture, dyGlide, onLanded](std::shared_ptr<plat::DisplayObject> stone) {
            auto shown = weak.lock();
            if (!shown || shown->isDisposed()) return;
            // Without its picture the stone has nothing to show: it lands at once.
            if (!stone) return onLanded();
            stone->setName("stoneTutorialStone");
            shown->addChild(stone);
            const double w = stone->width();
            stone->setPosition(shown->dxPanel() - 2 * w, 20 / s());
            auto count = DisplayH::makeTextFieldSmall("1", 60 / s(), Kfont::KoriganBold, 0xFFFFFF);
            count->setName("stoneTutorialCount");
            count->setPosition(stone->x() + (w - count->width()) / 2, stone->y() + stone->height());
            shown->addChild(count);
            LootFloat::buildDob(picture, "", [weak, dyGlide, count, onLanded](std::shared_ptr<plat::DisplayObject> copy) {
                auto dialog = weak.lock();
                if (!dialog || dialog->isDisposed()) return;
                const auto original = dialog->getChildByName("stoneTutorialStone");
                if (!copy || !original) {
                    count->setText("0");
                    return onLanded();
                }
                copy->setPosition(original->x(), original->y());
                dialog->addChild(copy);
                auto glide = std::make_shared<plat::Tween>(copy, 2, plat::transitions::easeInOut);
                glide->setDelay(2).moveTo(copy->x() - 400 / s(), copy->y() + dyGlide);
                glide->onComplete([copy, count, onLanded] {
                    copy->removeFromParent(true);
                    count->setText("0");
                    onLanded();
                });
                tween(glide);
            });
        });
    });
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
    // Beside the stone at the top right.
    auto desc = DisplayH::makeTextFieldWrap(descLong(kstone), 60 / s(), 0.6 * dlg->dxPanel(), Kfont::Korigan, 0xFFFFFF);
    desc->setName("stoneTutorialText");
    dlg->addDob(desc);
    dlg->removeBackground();
    dlg->updateHeight();
    // Okay waits for the stone to land: the example is what the dialog is there for.
    const auto& okay = dlg->buttonOkay();
    okay->setVisible(false);
    okay->setTouchable(false);
    auto scene = StoneTutorialScene::build(kstone, dlg);
    // Full screen: the overlay darkens to 90 %; closing any dialog sets it back.
    PopupH::setPopupAlpha(0.9);
    dlg->showModal();
    // Centred, but never nearer the top than 350 units: the HUD stays in sight above it.
    dlg->setY(std::max(dlg->y(), 350 / s()));
    dlg->addEventListener("close", [scene](plat::Event&) {
        if (scene) scene->dispose();
    });
    std::weak_ptr<DlgOkay> weak = dlg;
    demonstrate(dlg, kstone, [weak, scene] {
        auto shown = weak.lock();
        if (!shown || shown->isDisposed()) return;
        if (scene) scene->play();
        const auto& okay = shown->buttonOkay();
        okay->setVisible(true);
        okay->setTouchable(true);
        if (!MainUITester::engine) return;
        okay->setAlpha(0);
        auto fade = std::make_shared<plat::Tween>(okay, 1);
        fade->fadeTo(1);
        tween(fade);
    });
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
