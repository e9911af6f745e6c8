#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/ListItemRenderer.h"
#include "platform/ui/ScrollPhysics.h"
#include "platform/ui/VirtualRowLayout.h"

namespace plat {

class Juggler;
class ScrollBar;
class Sprite;

// On: the list always scrolls and shows its bar; Auto: only when the rows are taller than the
// list; Off: the player cannot scroll it (code still can) and no bar shows.
enum class ScrollPolicy { On, Auto, Off };

// Payload of the list's events::kScroll.
struct ScrollInfo {
    double position = 0;
    double maximum = 0;
};

// A vertical list of rows over an item collection, in a view of fixed size that clips them. Only
// the rows in view exist as drawn objects: rows are made by the factory, measured after they take
// their item (heights may differ), and those scrolled out of view are reused for the rows coming
// in. A row that comes back to an item it already showed gets that same item again, so it need not
// rebuild.
//
// The player scrolls it by dragging (a drag begun on a row does not tap that row, and it glides on
// after the finger lets go) and with the mouse wheel; code scrolls it to an index or to the top.
// Every change of the scroll position raises events::kScroll with a ScrollInfo. Being added to the
// stage ends any scroll in progress at once. Movement runs on the juggler given, while the list is
// on stage. The list's touchable switch covers the list and all its rows.
class List : public DisplayObjectContainer {
public:
    using RendererFactory = std::function<std::shared_ptr<ListItemRenderer>()>;
    static constexpr double kSecondsScrollToIndex = 1.0;

    // The juggler must outlive the list's time on stage.
    explicit List(Juggler& juggler);
    ~List() override;

    void setDataProvider(std::shared_ptr<ListCollection> collection);
    const std::shared_ptr<ListCollection>& dataProvider() const { return collection_; }
    // Rows made so far are dropped; the next validation makes new ones.
    void setItemRendererFactory(RendererFactory factory);
    // The view the rows show in, in the list's own units.
    void setSize(double width, double height);
    double viewWidth() const { return viewWidth_; }
    double viewHeight() const { return viewHeight_; }
    void setVerticalScrollPolicy(ScrollPolicy policy);
    ScrollPolicy verticalScrollPolicy() const { return policy_; }

    double verticalScrollPosition() const { return physics_.position(); }
    double maxVerticalScrollPosition() const { return physics_.maximum(); }
    // Eases the row at index to the top of the view (or as near as the content allows).
    void scrollToDisplayIndex(std::size_t index, double duration = kSecondsScrollToIndex);
    void scrollToTop();
    bool isScrolling() const { return physics_.isMoving(); }
    // A glide or an ease in progress ends where it would have come to rest.
    void finishScrolling();

    // Lays the rows out now rather than before the next drawing.
    void validate();
    // The rows in view, top first.
    const std::vector<std::shared_ptr<ListItemRenderer>>& rowsInView() const { return shown_; }
    // Rows made, in view or waiting to be reused.
    std::size_t rowCount() const { return rows_.size(); }

    void advanceTime(double seconds);

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const Matrix& toTarget, double parentAlpha) override;
    // It clips its rows, so none of them is taken to cover what lies under the list.
    const DisplayObject* opaqueCover(const Matrix&, double, const Rect&) const override { return nullptr; }
    void dispose() override;
    std::string typeName() const override { return "List"; }

protected:
    void respondToEvent(Event& event) override;

private:
    class Ticker;
    void onCollectionChange(const CollectionChange& change);
    void layOutRows();
    void afterMove();
    bool scrollsByPlayer() const;
    void startTicking();
    void stopTicking();

    Juggler& juggler_;
    std::shared_ptr<Ticker> ticker_;
    std::shared_ptr<ListCollection> collection_;
    ScopedListener listenCollection_;
    RendererFactory factory_;
    std::shared_ptr<Sprite> content_;
    std::shared_ptr<ScrollBar> bar_;
    std::vector<std::shared_ptr<ListItemRenderer>> rows_;
    std::vector<std::shared_ptr<ListItemRenderer>> shown_;
    VirtualRowLayout layout_;
    ScrollPhysics physics_;
    ScrollPolicy policy_ = ScrollPolicy::Auto;
    double viewWidth_ = 0, viewHeight_ = 0;
    double positionTold_ = 0;
    // The index being eased to, or -1.
    long long indexTarget_ = -1;
    int touchId_ = -1;
    bool dirty_ = true;
};

}  // namespace plat
