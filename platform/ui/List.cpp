/*
 * Shows a window onto a long column of items with a small set of row objects. Setters, collection
 * changes and scrolling mark the list dirty; validate later runs layOutRows, which binds rows to
 * the items in view, measures them and hands the heights to layout_. The content height found
 * there bounds physics_, which holds the scroll position, and afterMove tells listeners of a new
 * one. While on stage a Ticker on the juggler calls advanceTime, and render validates before it
 * draws.
 */
#include "platform/ui/List.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/display/Animatable.h"
#include "platform/display/Juggler.h"
#include "platform/display/Painter.h"
#include "platform/display/Sprite.h"
#include "platform/input/Touch.h"
#include "platform/input/WheelEvent.h"
#include "platform/ui/ScrollBar.h"

namespace plat {

namespace {
// One notch of the wheel moves this share of the view.
constexpr double kWheelShareOfView = 0.15;
}  // namespace

// Moves the list on the juggler; holds it weakly so that neither keeps the other alive.
class List::Ticker : public Animatable {
public:
    explicit Ticker(std::weak_ptr<List> list) : list_(std::move(list)) {}
    void advanceTime(double seconds) override {
        if (auto list = list_.lock()) list->advanceTime(seconds);
    }
    bool isFinished() const override { return stopped || list_.expired(); }
    bool stopped = false;

private:
    std::weak_ptr<List> list_;
};

List::List(Juggler& juggler)
    : juggler_(juggler), content_(std::make_shared<Sprite>()), bar_(std::make_shared<ScrollBar>()) {
    content_->setName("rows");
    bar_->setName("scrollBar");
    addChild(content_);
    addChild(bar_);
}

List::~List() { stopTicking(); }

void List::setDataProvider(std::shared_ptr<ListCollection> collection) {
    collection_ = std::move(collection);
    listenCollection_.reset();
    if (collection_) {
        listenCollection_ = ScopedListener(*collection_, events::kChange, [this](Event& event) {
            if (const auto* change = event.dataAs<CollectionChange>()) onCollectionChange(*change);
        });
    }
    layout_.reset(collection_ ? collection_->length() : 0);
    for (auto& row : rows_) row->setData(nullptr);
    dirty_ = true;
}

// An empty factory is allowed: layOutRows then places no rows, and the list stays blank until
// another is set. Measured heights are forgotten too, since new rows may measure differently.
void List::setItemRendererFactory(RendererFactory factory) {
    factory_ = std::move(factory);
    for (auto& row : rows_) {
        row->setOwner(nullptr);
        content_->removeChild(row.get(), true);
    }
    rows_.clear();
    shown_.clear();
    layout_.forgetAll();
    dirty_ = true;
}

void List::setSize(double width, double height) {
    viewWidth_ = std::max(0.0, width);
    viewHeight_ = std::max(0.0, height);
    bar_->setX(viewWidth_ - ScrollBar::kThickness);
    dirty_ = true;
}

void List::setVerticalScrollPolicy(ScrollPolicy policy) {
    policy_ = policy;
    dirty_ = true;
}

bool List::scrollsByPlayer() const {
    return policy_ == ScrollPolicy::On || (policy_ == ScrollPolicy::Auto && physics_.maximum() > 0);
}

void List::onCollectionChange(const CollectionChange& change) {
    using Kind = CollectionChange::Kind;
    // Single changes are mirrored at the same index, so layout_ stays at one entry per item. Were
    // the counts to differ, layOutRows would reset the whole layout.
    switch (change.kind) {
        case Kind::Add: layout_.insert(change.index); break;
        case Kind::Remove: layout_.erase(change.index); break;
        case Kind::Replace: layout_.forget(change.index); break;
        case Kind::Reset: layout_.reset(collection_->length()); break;
        case Kind::UpdateAll:
            layout_.forgetAll();
            // The item pointers have not changed, so setData would do nothing; flagging the data
            // makes the rows run commitData again.
            for (auto& row : rows_) row->invalidate(ListItemRenderer::kData);
            break;
    }
    // Rows out of view let go of items that may have left the collection.
    if (change.kind != Kind::Add && change.kind != Kind::UpdateAll)
        for (auto& row : rows_)
            if (!row->visible()) row->setData(nullptr);
    dirty_ = true;
}

void List::validate() {
    // Measuring rows can move the end of the content, and with it the scroll position; a second
    // pass lays out what that uncovers.
    for (int pass = 0; pass < 3 && dirty_; ++pass) {
        // Cleared before the pass, because layOutRows sets it again when the position moves. If
        // the third pass still leaves it set, the next validate goes on from there.
        dirty_ = false;
        layOutRows();
    }
}

void List::layOutRows() {
    const std::size_t count = collection_ ? collection_->length() : 0;
    if (layout_.count() != count) layout_.reset(count);

    // Every made row keeps the item it shows when that item is still to be shown; the others are
    // reused for the items coming into view.
    const double position = physics_.position();
    // Maps each item due in view to a row already holding it, or to null. An item listed twice in
    // view has one entry: one row holding it is kept, and the second place takes a spare or new
    // row.
    std::unordered_map<const ListItem*, std::shared_ptr<ListItemRenderer>> byItem;
    for (std::size_t i = layout_.indexAt(position); i < count && layout_.top(i) < position + viewHeight_; ++i)
        byItem.emplace(collection_->at(i).get(), nullptr);
    std::vector<std::shared_ptr<ListItemRenderer>> spare;
    for (auto& row : rows_) {
        auto wanted = row->data() ? byItem.find(row->data().get()) : byItem.end();
        if (wanted != byItem.end() && !wanted->second)
            wanted->second = row;
        else
            spare.push_back(row);
    }
    auto take = [&](const ListCollection::Item& item) -> std::shared_ptr<ListItemRenderer> {
        if (auto found = byItem.find(item.get()); found != byItem.end() && found->second)
            return std::move(found->second);
        if (!spare.empty()) {
            auto row = std::move(spare.back());
            spare.pop_back();
            return row;
        }
        auto row = factory_();
        rows_.push_back(row);
        content_->addChild(row);
        return row;
    };

    std::vector<std::shared_ptr<ListItemRenderer>> shown;
    if (factory_ && viewHeight_ > 0) {
        // Rows are stacked by measured height, from the top of the row that spans the position.
        // With rows 40 high and a position of 100, the first sits at 80 and shows its lower 20, as
        // content_ is shifted by -100. A row measuring 0 leaves y as it is, and count still ends
        // the loop.
        double y = layout_.top(layout_.indexAt(position));
        for (std::size_t i = layout_.indexAt(position); i < count && y < position + viewHeight_; ++i) {
            const auto& item = collection_->at(i);
            auto row = take(item);
            row->setOwner(this);
            row->setIndex(static_cast<int>(i));
            row->setData(item);
            row->setVisible(true);
            row->validate();
            const double height = row->measuredHeight();
            layout_.setHeight(i, height);
            row->setPosition(0, y);
            y += height;
            shown.push_back(std::move(row));
        }
    }
    for (auto& row : rows_)
        if (std::find(shown.begin(), shown.end(), row) == shown.end()) row->setVisible(false);
    shown_ = std::move(shown);

    // The new maximum can pull the position back, for instance after removals near the end; the
    // rows were then placed for the old position and need another pass. The bar comes after, since
    // Auto reads the maximum.
    const double before = physics_.position();
    physics_.setMaximum(layout_.contentHeight() - viewHeight_);
    if (physics_.position() != before) dirty_ = true;
    content_->setY(-physics_.position());
    bar_->setVisible(policy_ != ScrollPolicy::Off && scrollsByPlayer());
    bar_->show(viewHeight_, layout_.contentHeight(), physics_.position());
    afterMove();
}

void List::afterMove() {
    if (physics_.position() != positionTold_) {
        // Stored before the event goes out, so a listener that scrolls again from its handler is
        // compared with the position it was just told.
        positionTold_ = physics_.position();
        dirty_ = true;
        dispatchEventWith(events::kScroll, false, ScrollInfo{physics_.position(), physics_.maximum()});
    }
    // Rows take no touches while the list moves: a drag that ends on a row does not tap it, and a
    // touch that stops a glide stops only the glide.
    content_->setTouchable(!physics_.isMoving());
}

void List::scrollToDisplayIndex(std::size_t index, double duration) {
    validate();
    if (!collection_ || index >= collection_->length()) return;
    indexTarget_ = static_cast<long long>(index);
    physics_.animateTo(layout_.top(index), duration);
    if (!physics_.isAnimating()) indexTarget_ = -1;
    afterMove();
}

void List::scrollToTop() {
    indexTarget_ = -1;
    physics_.jumpTo(0);
    afterMove();
}

void List::finishScrolling() {
    if (indexTarget_ >= 0) {
        validate();
        // The goal is corrected before finish, so the list comes to rest at the row's present top
        // and not at the one known when the ease began.
        physics_.retarget(layout_.top(static_cast<std::size_t>(indexTarget_)));
        indexTarget_ = -1;
    }
    physics_.finish();
    afterMove();
}

void List::advanceTime(double seconds) {
    if (!physics_.isMoving()) {
        if (dirty_) validate();
        return;
    }
    physics_.advanceTime(seconds);
    if (indexTarget_ >= 0) {
        // Rows measured on the way may have moved the target row.
        validate();
        if (static_cast<std::size_t>(indexTarget_) < layout_.count())
            physics_.retarget(layout_.top(static_cast<std::size_t>(indexTarget_)));
        if (!physics_.isAnimating()) indexTarget_ = -1;
    }
    // This marks the list dirty when the position changed, so the validate after it lays out newly
    // uncovered rows in the same tick.
    afterMove();
    validate();
}

void List::respondToEvent(Event& event) {
    if (event.target() == this && event.type() == events::kAddedToStage) {
        finishScrolling();
        startTicking();
        return;
    }
    if (event.target() == this && event.type() == events::kRemovedFromStage) {
        stopTicking();
        return;
    }
    if (auto* wheel = dynamic_cast<WheelEvent*>(&event)) {
        // Policy On passes the first test even when all rows fit, hence the second; an event that
        // cannot move the list is left to travel on.
        if (!scrollsByPlayer() || physics_.maximum() <= 0) return;
        indexTarget_ = -1;
        // Two notches in a view 400 high make 2 * 400 * 0.15 = 120 units.
        physics_.wheel(wheel->notches() * viewHeight_ * kWheelShareOfView);
        afterMove();
        event.stopPropagation();
        return;
    }
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!touchEvent || !scrollsByPlayer()) return;
    const Touch* touch = touchEvent->getTouch(*this);
    if (!touch || (touchId_ >= 0 && touch->id != touchId_)) return;
    // Taken in the list's own space, which stays put while content_ moves under the finger.
    const double y = touch->locationIn(*this).y;
    switch (touch->phase) {
        case TouchPhase::Began:
            touchId_ = touch->id;
            indexTarget_ = -1;
            physics_.touchBegan(y, touch->timestamp);
            break;
        case TouchPhase::Moved:
            if (physics_.touchMoved(y, touch->timestamp)) event.stopPropagation();
            break;
        case TouchPhase::Ended:
            touchId_ = -1;
            physics_.touchEnded(y, touch->timestamp);
            break;
    }
    afterMove();
}

// The list must be owned by a shared_ptr when it enters the stage, as shared_from_this requires.
// Stopping first leaves no more than one running ticker.
void List::startTicking() {
    stopTicking();
    ticker_ = std::make_shared<Ticker>(std::static_pointer_cast<List>(shared_from_this()));
    juggler_.add(ticker_);
}

void List::stopTicking() {
    // Only marked: the juggler drops it on its own, which stays safe when the juggler went first.
    if (ticker_) ticker_->stopped = true;
    ticker_.reset();
}

Rect List::getBounds(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).apply(Rect{0, 0, viewWidth_, viewHeight_});
}

// Empty space, and rows made untouchable during a move, answer with the list itself, so a drag can
// begin anywhere in the view. Rows reaching beyond the view are not hit there.
DisplayObject* List::hitTest(Point local) {
    if (!isHitTestable() || !Rect{0, 0, viewWidth_, viewHeight_}.contains(local)) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

void List::render(Painter& painter, const Matrix& toTarget, double parentAlpha) {
    validate();
    const Rect view = toTarget.apply(Rect{0, 0, viewWidth_, viewHeight_});
    // Rounded outwards to whole pixels: edges at 10.4 and 110.2 give x 10 and width 101, so no
    // partly covered column is cut.
    SDL_Rect clip{static_cast<int>(std::floor(view.left())), static_cast<int>(std::floor(view.top())), 0, 0};
    clip.w = static_cast<int>(std::ceil(view.right())) - clip.x;
    clip.h = static_cast<int>(std::ceil(view.bottom())) - clip.y;
    SDL_Renderer* renderer = painter.renderer();
    // What was drawn before the list must go out under the old clip; the flush after the rows
    // likewise sends them before the clip is put back.
    painter.flush();
    SDL_Rect outer{};
    const bool fClipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (fClipped) SDL_RenderGetClipRect(renderer, &outer);
    SDL_Rect inner = clip;
    // With no overlap there is nothing to draw, and the clip has not been touched yet, so nothing
    // needs restoring.
    if (fClipped && !SDL_IntersectRect(&outer, &clip, &inner)) return;
    SDL_RenderSetClipRect(renderer, &inner);
    DisplayObjectContainer::render(painter, toTarget, parentAlpha);
    painter.flush();
    SDL_RenderSetClipRect(renderer, fClipped ? &outer : nullptr);
}

void List::dispose() {
    stopTicking();
    listenCollection_.reset();
    shown_.clear();
    rows_.clear();
    DisplayObjectContainer::dispose();
}

}  // namespace plat
