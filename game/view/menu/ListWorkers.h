#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListVH.h"

namespace plat {
class Button;
class DelayedCall;
class TextField;
}  // namespace plat
class Kworker;
class PickerListVH;
class SpriteWorkerChooser;
class Workable;

// A row item of the workers list: the job and where it stands among the player's jobs.
struct ItemWorkable : ItemVH {
    Workable* workable = nullptr;
    std::size_t index = 0;
};

// One job of the workers menu: its picture, its title, a line on its progress, a worker chooser
// and Go, which leaves the menu for the job's scene. The event menus derive their rows from it
// and put their own chooser in place of the standard one.
class ItemRendererWorkable : public ItemRendererVH {
public:
    ItemRendererWorkable(AssetStore& assetman, std::function<void()> functionChangeWorkers);

    Workable* workable() const { return _workable; }
    const std::shared_ptr<plat::Button>& buttonGo() const { return _buttonGo; }
    const std::shared_ptr<SpriteWorkerChooser>& spriteWorker() const { return _spriteWorker; }
    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    std::string typeName() const override { return "ItemRendererWorkable"; }

protected:
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void initialize() override;
    void build() override;
    void disposeExtra() override;
    virtual void initChooser();
    virtual void onChange();
    virtual void buildChooser();
    virtual void hideChooser();

    std::shared_ptr<SpriteWorkerChooser> _spriteWorker;

private:
    void onGo();

    Workable* _workable = nullptr;
    std::function<void()> _functionChangeWorkers;
    std::shared_ptr<plat::Button> _buttonGo;
    std::shared_ptr<plat::TextField> _label;
    std::shared_ptr<plat::DisplayObject> _dobSummary;
    plat::ScopedListener _listenComplete;
    plat::ScopedListener _listenChooser;
};

// The player's current jobs, one row each, optionally only those of one worker kind. Rows wait
// for their pictures; a fill started later drops what an earlier fill still receives, so the
// rows are always exactly those of the last fill. A fill asks for the pictures of the first rows
// at once and for the rest a few a frame after it: the first opening in a late city would
// otherwise read every building's picture in one frame.
class ListWorkers : public ListVH {
public:
    // The last list made; its rows stop it taking touches when they lead away.
    static inline ListWorkers* inst = nullptr;
    // Replaces the jobs' own pictures (tests): the job and where its picture goes.
    using PictureSource = std::function<void(Workable&, ItemVH::Deliver)>;
    static inline PictureSource pictureSource;
    // The rows' pictures asked for at each frame of a fill; more than the list shows at once.
    static constexpr std::size_t kPicturesAFrame = 8;

    ListWorkers(AssetStore& assetman, double width, double height, std::function<void()> functionChangeWorkers);
    ~ListWorkers() override;

    // Takes touches again; the rows are always all rebuilt, whatever the argument.
    void update(bool fRemoveAll = true) override;
    void initData() override;

    // Rows of the fill whose pictures are still to be asked for, at a later frame.
    bool fPicturesToAsk() const { return _callMorePictures != nullptr; }
    Kworker* kworkerFilter() const { return _kworkerFilter; }
    const std::shared_ptr<PickerListVH>& picker() const { return _picker; }
    std::string typeName() const override { return "ListWorkers"; }

private:
    void onFilterChange();
    // Asks for the pictures of the fill's rows from first on, a frame's share now.
    void askPictures(int generation, std::size_t first);
    void insertInOrder(std::shared_ptr<ItemWorkable> item);

    std::function<void()> _functionChangeWorkers;
    std::vector<Workable*> _rgworkable;
    Kworker* _kworkerFilter = nullptr;
    std::shared_ptr<PickerListVH> _picker;
    int _generation = 0;
    std::shared_ptr<plat::DelayedCall> _callMorePictures;
    // Tells pictures that arrive after the list has gone that there is nowhere to put them.
    std::shared_ptr<ListWorkers*> _self;
};
