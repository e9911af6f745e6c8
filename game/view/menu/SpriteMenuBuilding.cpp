/*
 * Swaps the category list and a kind's page in the one content slot of the build menu. Whichever
 * comes first of being put on stage, reinit or linkToBuild builds the tabs and the list through
 * ensureBuilt. After that a tab change leads to showList and a chosen kind to choose, and both go
 * through showContent, which takes out the other one.
 */
#include "view/menu/SpriteMenuBuilding.h"

#include <algorithm>
#include <string>

#include "assets/KlabelTabbar.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuildcat.h"
#include "helpers/Tutorial.h"
#include "platform/ui/TabBar.h"
#include "view/ScreenContext.h"
#include "view/SpriteUI.h"
#include "view/TutorialArrow.h"
#include "view/menu/ListKbuildableCat.h"
#include "view/menu/SpriteBuildingData.h"

namespace {
// A category other than the three tested gets the Special label.
const KlabelTabbar* klabelOf(const Kbuildcat& kbuildcat) {
    if (&kbuildcat == &Kbuildcat::Basic) return &KlabelTabbar::Basic;
    if (&kbuildcat == &Kbuildcat::Refining) return &KlabelTabbar::Refinery;
    if (&kbuildcat == &Kbuildcat::Guilds) return &KlabelTabbar::Guilds;
    return &KlabelTabbar::Special;
}
}  // namespace

SpriteMenuBuilding::SpriteMenuBuilding(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : SpriteMenuBackground(assetman, context) {
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() == this) ensureBuilt();
    });
}

void SpriteMenuBuilding::ensureBuilt() {
    if (_fBuilt) return;
    _fBuilt = true;
    std::vector<MenuTab> rgtab;
    // Tabs follow the order of rgMenuBuild; kbuildcatSelected and linkToBuild rely on that to turn
    // an index into a category and back.
    for (const Kbuildcat* kbuildcat : Kbuildcat::rgMenuBuild()) rgtab.push_back(MenuTab{klabelOf(*kbuildcat)});
    buildTabbar(std::move(rgtab), [this] { showList(kbuildcatSelected()); });
    // Called directly as well, so the first list doesn't depend on a change event from the tab
    // bar.
    showList(kbuildcatSelected());
}

const Kbuildcat& SpriteMenuBuilding::kbuildcatSelected() const {
    const auto& rgkbuildcat = Kbuildcat::rgMenuBuild();
    const int index = tabbar() ? tabbar()->selectedIndex() : 0;
    // The index is forced into range: with four categories -1 gives the first and 7 the last.
    // There must be at least one category.
    return *rgkbuildcat.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(rgkbuildcat.size()) - 1)));
}

void SpriteMenuBuilding::reinit() {
    ensureBuilt();
    if (Tutorial::getTutStep() == TutStep::RefineryTab && tabbar() && tabbar()->tabCount() > 1) {
        TutorialArrow::point(tabbar()->tab(1), "top", TutStep::RefineryTab);
        // The content last shown stays, though it was made before what was built meanwhile.
        redrawContent();
        return;
    }
    showList(kbuildcatSelected());
}

void SpriteMenuBuilding::redrawContent() {
    // The page counts only while it stands in the slot; a kept but detached page leaves the list
    // to be refreshed.
    if (_spriteData && _spriteData->parent() == _spriteMain.get())
        _spriteData->update(_spriteData->kbuildable(), _spriteData->level());
    else if (_list)
        _list->updateKbuildcat(*_list->kbuildcat());
}

void SpriteMenuBuilding::showContent(const std::shared_ptr<plat::DisplayObject>& dob) {
    // The list may have its level selector beside it; the slot's whole content is replaced.
    for (const std::shared_ptr<plat::DisplayObject>& content :
         {std::static_pointer_cast<plat::DisplayObject>(_list), std::static_pointer_cast<plat::DisplayObject>(_spriteData)})
        if (content && content != dob && content->parent() == _spriteMain.get()) content->removeFromParent(false);
    // fRemove is false because the loop has already cleared the slot. Content that is already in
    // place isn't added twice.
    if (dob->parent() != _spriteMain.get()) addSpriteToMain(dob, 0, false);
}

void SpriteMenuBuilding::showList(const Kbuildcat& kbuildcat) {
    if (!_list) {
        // A new list is made with its category, so only a kept one needs updateKbuildcat.
        _list = std::make_shared<ListKbuildableCat>(_assetman, context(), kbuildcat, heightMax(), widthMax(),
                                                    [this](Kbuildable& kbuildable) { choose(kbuildable, 0); });
        showContent(_list);
        return;
    }
    showContent(_list);
    _list->updateKbuildcat(kbuildcat);
}

// Needs _list to exist, since the page's Back asks it for its category when pressed. The page is
// made at the first choice and updated afterwards.
void SpriteMenuBuilding::choose(const Kbuildable& kbuildable, int level) {
    if (!_spriteData)
        _spriteData = std::make_shared<SpriteBuildingData>(
            _assetman, context(), &kbuildable, widthMax(), [this] { showList(*_list->kbuildcat()); }, [this] { close(); }, level);
    else
        _spriteData->update(&kbuildable, level);
    // Named after what it shows, so the inspection tree tells the page's kind and level.
    _spriteData->setName(kbuildable.getName() + "@" + std::to_string(level));
    showContent(_spriteData);
    // The context is held weakly and may be gone, or have no HUD; the page is shown all the same.
    if (auto shown = context(); shown && shown->hud) shown->hud->openMenuResource();
}

void SpriteMenuBuilding::linkToBuild(const Kbuildable* kbuildable, int level) {
    ensureBuilt();
    if (!kbuildable) return;
    const auto& rgkbuildcat = Kbuildcat::rgMenuBuild();
    const auto it = std::find(rgkbuildcat.begin(), rgkbuildcat.end(), kbuildable->kbuildcat);
    // The tab is selected before choose runs, because a tab change shows the list and would
    // otherwise replace the page. A category without a tab leaves the selection alone.
    if (it != rgkbuildcat.end() && tabbar()) tabbar()->setSelectedIndex(static_cast<int>(it - rgkbuildcat.begin()));
    choose(*kbuildable, level);
}
