/*
 * Shows the player's jobs as rows, optionally those of one worker kind, and fills them in batches.
 * A fill in initData copies the matching jobs to _rgworkable and raises _generation; askPictures
 * then requests one batch of pictures and schedules the next, and each delivered picture becomes
 * an item that insertInOrder puts in its place. ItemRendererWorkable makes its lasting parts in
 * initialize and fits them to the item at hand in build. Callbacks reach the list through a weak
 * _self and compare the generation, so late ones change nothing.
 */
#include "view/menu/ListWorkers.h"

#include <algorithm>
#include <string>

#include "app/LangH.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/mine/Mine.h"
#include "data/worker/Kworker.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/PickerList.h"
#include "view/PickerListVH.h"
#include "view/ResourceIcon.h"
#include "view/ScreenMan.h"
#include "view/SpriteWorkerChooser.h"
#include "view/jobinfo/SpriteLabelResourceCurrent.h"
#include "view/menu/BuildablePictures.h"

namespace {
double s() { return AssetScale::scale(); }

// The job's picture: a building or ship by its build state, a mine or a resource by the
// resource's icon. A picture that cannot be had still gives its row, only empty.
void getPicture(Workable& workable, ItemVH::Deliver deliver) {
    // A source that is set takes over completely. The deliver callback is moved into it, so the
    // function has to return here.
    if (ListWorkers::pictureSource) {
        ListWorkers::pictureSource(workable, std::move(deliver));
        return;
    }
    if (auto* building = dynamic_cast<Building*>(&workable)) {
        BuildablePictures::getBuilding(*building, std::move(deliver));
        return;
    }
    const Kresource* kresource = dynamic_cast<const Kresource*>(&workable);
    if (const auto* mine = dynamic_cast<const Mine*>(&workable)) kresource = &mine->getKresource();
    if (!kresource) {
        // The row is made inside the callback, so a job without a picture has to be answered too,
        // or it would be missing from the list.
        deliver(nullptr);
        return;
    }
    ResourceIcon::get(*kresource, false, [deliver = std::move(deliver)](std::shared_ptr<plat::Image> image) {
        deliver(std::move(image));
    });
}

// A filter entry: a worker kind, or none for all.
struct ItemKworker : ItemVH {
    Kworker* kworker = nullptr;
};

// What is left of the job, in a line; empty where the live amount says it.
std::string stSummary(Workable& workable) {
    if (auto* mine = dynamic_cast<Mine*>(&workable)) return mine->getStringValue(true);
    // Compared by address: Lumber is the one resource described by this text, while build gives
    // the others a live amount.
    if (&workable == &KresourceSupply::Lumber) return LS("workers.supply_max", KresourceSupply::Lumber.getStringSupply());
    return "";
}
}  // namespace

ItemRendererWorkable::ItemRendererWorkable(AssetStore& assetman, std::function<void()> functionChangeWorkers)
    : ItemRendererVH(assetman, false, false), _functionChangeWorkers(std::move(functionChangeWorkers)) {}

std::vector<const plat::DisplayObject*> ItemRendererWorkable::rgdobKeep() const {
    // These parts are made in initialize and used again by each build. The summary is not among
    // them, because build drops it and makes a new one where the job has one.
    return {_buttonGo.get(), _spriteWorker.get(), _label.get()};
}

void ItemRendererWorkable::initialize() {
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _buttonGo = DisplayH::makeButton(LS("workers.go"));
    _buttonGo->setName("workerGo");
    // Scales the button to 24.2% of the background's width: on a background 1000 wide, a button
    // 484 wide gets the scale 0.5. A button of zero width is left alone to avoid the division.
    if (_buttonGo->width() > 0) _buttonGo->setScale(0.242 * bg.width / _buttonGo->width());
    _buttonGo->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onGo(); });
    _sprite->addChild(_buttonGo);
    initChooser();
    _label = DisplayH::makeTextFieldScale("", 80 / s(), static_cast<int>(bg.width / 2.6), static_cast<int>(90 / s()),
                                          Kfont::KoriganBold);
    _label->setName("workerTitle");
    _label->setPosition(bg.x + 0.28 * bg.width, bg.y + 0.08 * bg.height);
    _sprite->addChild(_label);
}

void ItemRendererWorkable::initChooser() {
    _spriteWorker = std::make_shared<SpriteWorkerChooser>(
        SpriteWorkerChooser::Options{.fAddBackground = false, .fAddInfoToStage = true});
    _spriteWorker->setInMenu();
    _spriteWorker->setName("workerChooser");
    _sprite->addChild(_spriteWorker);
    _listenChooser = plat::ScopedListener(*_spriteWorker, SpriteWorkerChooser::EVENT_CHANGE,
                                          [this](plat::Event&) { onChange(); });
}

void ItemRendererWorkable::onChange() {
    if (_functionChangeWorkers) _functionChangeWorkers();
}

// Cuts the ties to the previous item first, then takes the new job. Data that is no ItemWorkable
// leaves _workable null, and the method stops after the base's build, so the lines below may
// dereference it.
void ItemRendererWorkable::build() {
    _listenComplete.reset();
    _dobSummary = nullptr;
    const auto* item = dynamic_cast<const ItemWorkable*>(_dataPrev.get());
    _workable = item ? item->workable : nullptr;
    ItemRendererVH::build();
    if (!_workable) return;
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _buttonGo->setPosition(bg.x, bg.bottom() - _buttonGo->height());
    _buttonGo->setTouchable(true);
    // In front of the row's picture, which the row puts down afresh with each item.
    _sprite->addChild(_buttonGo);
    _label->setText(_workable->getStringTitle());

    const double yBelow = _label->y() + 1.02 * _label->height();
    auto* kresource = dynamic_cast<Kresource*>(_workable);
    // Resources other than Lumber get the live amount. For the rest stSummary decides, and its
    // empty text for a building means that no summary is made.
    if (kresource && kresource != &KresourceSupply::Lumber) {
        _dobSummary = std::make_shared<SpriteLabelResourceCurrent>(*kresource, bg.width / 3, bg.height / 3);
    } else if (const std::string st = stSummary(*_workable); !st.empty()) {
        _dobSummary = DisplayH::makeTextFieldSmall(st, 56 / s(), Kfont::Korigan);
    }
    if (_dobSummary) {
        _dobSummary->setName("workerSummary");
        _dobSummary->setPosition(_label->x(), yBelow);
        _sprite->addChild(_dobSummary);
    }
    buildChooser();
    if (auto* building = dynamic_cast<Building*>(_workable)) {
        // Tied to the current item's building. Were it kept when the row moves on to another item,
        // the former building's completion would hide the chooser of the new job.
        _listenComplete = plat::ScopedListener(building->events(), "complete", [this](plat::Event&) {
            _listenComplete.reset();
            hideChooser();
        });
    }
}

void ItemRendererWorkable::buildChooser() {
    _spriteWorker->setWorkable(_workable);
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // Right-aligned with a margin, and centred on 48% of the background's height: with a
    // background at y 0 and 200 high, a chooser 60 high goes to 96 - 30 = 66.
    _spriteWorker->setPosition(bg.right() - _spriteWorker->width() - 40 / s(),
                               bg.y + 0.48 * bg.height - _spriteWorker->height() / 2);
}

void ItemRendererWorkable::hideChooser() { _spriteWorker->setVisible(false); }

void ItemRendererWorkable::onGo() {
    // Copied to a local, because closing the menus below may take this row and its members away
    // before the job is shown.
    Workable* workable = _workable;
    if (!workable) return;
    // Blocks further taps on the list while it leads away; ListWorkers::update lets touches in
    // again.
    if (ListWorkers::inst) ListWorkers::inst->setTouchable(false);
    auto* building = dynamic_cast<Building*>(workable);
    // If no original is found, the tapped building itself is shown.
    if (building && building->fPhaseFinished() && building->fBuildingStackable()) {
        // A stackable kind's copies all stand for the one that carries its count.
        if (Building* original = Player::inst().findBuildingOriginal(building->getKbuildable(), building->level()))
            workable = original;
    }
    ScreenMan::closeMenus();
    if (ScreenMan::current) ScreenMan::current->switchToWorkable(*workable);
}

void ItemRendererWorkable::disposeExtra() {
    _listenComplete.reset();
    _listenChooser.reset();
    // The chooser is null when the row is disposed before initialize has run.
    if (_spriteWorker) _spriteWorker->setWorkable(nullptr);
    ItemRendererVH::disposeExtra();
}

ListWorkers::ListWorkers(AssetStore& assetman, double width, double height, std::function<void()> functionChangeWorkers)
    : ListVH(assetman, width, height),
      _functionChangeWorkers(std::move(functionChangeWorkers)),
      _self(std::make_shared<ListWorkers*>(this)) {
    // The first fill runs before the row factory and the picker exist, so initData must use
    // neither. It does need _self, which the picture callbacks hold on to and which is therefore
    // set in the initializer list.
    initData();
    setTouchable(true);
    inst = this;
    setItemRendererFactory([this] { return std::make_shared<ItemRendererWorkable>(_assetman, _functionChangeWorkers); });
    _picker = std::make_shared<PickerListVH>(
        LS("workers.filter"),
        [](plat::ListCollection& collection) {
            // Its kworker stays null, which onFilterChange takes over as no filter.
            auto all = std::make_shared<ItemKworker>();
            all->text = LS("workers.filter_all");
            collection.add(all);
            for (Kworker* kworker : Kworker::rg()) {
                auto entry = std::make_shared<ItemKworker>();
                entry->text = kworker->nameDisplay();
                entry->kworker = kworker;
                collection.add(entry);
            }
        },
        [this](plat::PickerList&) { onFilterChange(); });
    _picker->setName("workerFilter");
}

ListWorkers::~ListWorkers() {
    if (_callMorePictures) _callMorePictures->cancel();
    // A newer list may have taken over inst already, and its pointer must not be cleared by the
    // older one.
    if (inst == this) inst = nullptr;
}

void ListWorkers::update(bool) {
    setTouchable(true);
    ListVH::update(true);
}

void ListWorkers::onFilterChange() {
    const auto* entry = dynamic_cast<const ItemKworker*>(_picker->list()->selectedItem().get());
    _kworkerFilter = entry ? entry->kworker : nullptr;
    update();
}

void ListWorkers::initData() {
    // Pictures of an earlier fill that are still on their way find a newer generation and are dropped.
    const int generation = ++_generation;
    // The batch still waiting belongs to the earlier fill and would count positions in the old
    // _rgworkable. The reset also makes fPicturesToAsk false until a new batch is scheduled.
    if (_callMorePictures) _callMorePictures->cancel();
    _callMorePictures.reset();
    _listcollection->removeAll();
    _rgworkable.clear();
    for (Workable* workable : Player::inst().rgworkable())
        if (!_kworkerFilter || workable->getKworker() == _kworkerFilter) _rgworkable.push_back(workable);
    askPictures(generation, 0);
}

void ListWorkers::askPictures(int generation, std::size_t first) {
    // With 8 a frame, 20 jobs are asked for as 0 to 7, 8 to 15 and 16 to 19. The last range ends
    // at the size, so nothing more is scheduled; an empty fill ends at once in the same way.
    const std::size_t end = std::min(_rgworkable.size(), first + kPicturesAFrame);
    // A job that ended since the fill began has no row.
    const std::vector<Workable*> current = first == 0 ? std::vector<Workable*>{} : Player::inst().rgworkable();
    for (std::size_t i = first; i < end; ++i) {
        Workable* workable = _rgworkable[i];
        // The first batch runs in the same call as the copying and needs no check. Later the
        // stored pointer is only compared, and is not followed until it is found among the present
        // jobs.
        if (first > 0 && std::find(current.begin(), current.end(), workable) == current.end()) continue;
        getPicture(*workable, [weak = std::weak_ptr<ListWorkers*>(_self), generation, workable,
                               i](std::shared_ptr<plat::DisplayObject> dob) {
            auto self = weak.lock();
            if (!self || (*self)->_generation != generation) return;
            auto item = std::make_shared<ItemWorkable>();
            item->workable = workable;
            item->index = i;
            auto container = std::make_shared<plat::Sprite>();
            if (dob) container->addChild(dob);
            item->dobIcon = container;
            (*self)->insertInOrder(std::move(item));
        });
    }
    if (end == _rgworkable.size()) {
        _callMorePictures.reset();
        return;
    }
    plat::Juggler* juggler = AssetHost::juggler();
    // Without an engine there is no later frame to wait for, so the remaining batches are asked
    // for right away, one call inside the other.
    if (!juggler) {
        askPictures(generation, end);
        return;
    }
    _callMorePictures = juggler->delayCall(0, [weak = std::weak_ptr<ListWorkers*>(_self), generation, end] {
        auto self = weak.lock();
        if (self && (*self)->_generation == generation) (*self)->askPictures(generation, end);
    });
}

void ListWorkers::insertInOrder(std::shared_ptr<ItemWorkable> item) {
    // Pictures may come in any order; the rows keep the order of the jobs.
    const auto& items = _listcollection->items();
    // Looks for the first row with a higher index: with rows 0, 2 and 5 present, index 3 goes to
    // position 2, before 5, and index 7 goes to the end. The cast is unchecked, so this collection
    // may hold nothing but ItemWorkable items.
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& other) {
        return static_cast<const ItemWorkable&>(*other).index > item->index;
    });
    _listcollection->addAt(std::move(item), static_cast<std::size_t>(it - items.begin()));
}
