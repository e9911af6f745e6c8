/*
 * Shows the selected entry on a button and offers the others in a drop-down list on the pop-up
 * layer. A tap on the button opens or closes it; open copies the entries except the selected one
 * into a fresh collection and places the list under the button. A tap on a row reaches DropDown,
 * which passes it to the picker's onRowTriggered, where the row's index is turned back into one of
 * collection_, selected, and the list closed. The drop-down is made at the first opening and kept
 * for later ones.
 */
#include "platform/ui/PickerList.h"

#include <algorithm>
#include <utility>

#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/input/Touch.h"
#include "platform/ui/List.h"
#include "platform/ui/PopUpManager.h"

namespace plat {

namespace {

// An entry of the drop-down: the row skin as a button with the entry's label as caption.
class PickerRow : public ListItemRenderer {
public:
    // The style is held by reference, so a row must not outlive the picker whose style it was
    // given.
    PickerRow(const PickerList::Style& style, std::shared_ptr<FontRegistry> fonts)
        : style_(style), fonts_(std::move(fonts)) {}

protected:
    void initialize() override {
        button_ = std::make_shared<Button>(style_.rowSkin());
        button_->setCaption(fonts_, "", style_.format);
        addChild(button_);
    }
    // A row the list has emptied has null data and shows a blank caption.
    void commitData() override { button_->setCaptionText(data() ? style_.label(*data()) : std::string()); }

private:
    const PickerList::Style& style_;
    std::shared_ptr<FontRegistry> fonts_;
    std::shared_ptr<Button> button_;
};

}  // namespace

// The list hears its rows' taps itself rather than through a listener: a pop-up manager may strip
// the listeners of what it shows.
class PickerList::DropDown : public List {
public:
    using List::List;
    std::function<void(Event&)> onRowTriggered;
    // The entries but the one the button shows, which needs no second place under it.
    std::shared_ptr<ListCollection> choices;

protected:
    void respondToEvent(Event& event) override {
        List::respondToEvent(event);
        if (event.type() == events::kTriggered && onRowTriggered) onRowTriggered(event);
    }
};

PickerList::PickerList(Juggler& juggler, PopUpManager& popUps, std::shared_ptr<FontRegistry> fonts, Style style)
    : juggler_(juggler), popUps_(popUps), fonts_(std::move(fonts)), style_(std::move(style)) {
    button_ = std::make_shared<Button>(style_.buttonSkin());
    button_->setName("pickerButton");
    button_->setCaption(fonts_, "", style_.format);
    button_->addEventListener(events::kTriggered, [this](Event& event) {
        event.stopPropagation();
        isOpen() ? close() : open();
    });
    addChild(button_);
}

PickerList::~PickerList() {
    // An open drop-down outlives the picker on the pop-up layer: it must not call back into it.
    if (dropDown_) {
        dropDown_->onRowTriggered = nullptr;
        // This also makes the list let go of its rows, which refer to style_, while style_ still
        // exists.
        dropDown_->setItemRendererFactory({});
    }
}

void PickerList::respondToEvent(Event& event) {
    // The drop-down hangs on the pop-up layer and would not leave the stage along with the picker.
    if (event.target() == this && event.type() == events::kRemovedFromStage) close();
}

void PickerList::setDataProvider(std::shared_ptr<ListCollection> collection) {
    collection_ = std::move(collection);
    listenCollection_.reset();
    if (collection_)
        listenCollection_ = ScopedListener(*collection_, events::kChange, [this](Event&) {
            // With entry 3 selected, a collection cut to 3 items has no such index, so the
            // selection is cleared; no kChange is raised for this.
            if (selected_ >= static_cast<int>(collection_->length())) selected_ = -1;
            showSelection();
        });
    selected_ = -1;
    showSelection();
}

// An index of -1 clears the selection. An index out of range, or the one already selected, is
// ignored without an event.
void PickerList::setSelectedIndex(int index) {
    const int count = collection_ ? static_cast<int>(collection_->length()) : 0;
    if (index < -1 || index >= count || index == selected_) return;
    selected_ = index;
    showSelection();
    dispatchEventWith(events::kChange);
}

ListCollection::Item PickerList::selectedItem() const {
    if (!collection_ || selected_ < 0) return nullptr;
    return collection_->at(static_cast<std::size_t>(selected_));
}

void PickerList::showSelection() {
    const auto item = selectedItem();
    button_->setCaptionText(item ? style_.label(*item) : std::string());
}

void PickerList::open() {
    if (isOpen() || !collection_ || !stage()) return;
    auto others = std::make_shared<ListCollection>();
    for (std::size_t i = 0; i < collection_->length(); ++i)
        if (static_cast<int>(i) != selected_) others->add(collection_->at(i));
    // When the sole entry is the selected one, nothing is left to offer and the list stays closed.
    if (others->length() == 0) return;
    if (!dropDown_) {
        dropDown_ = std::make_shared<DropDown>(juggler_);
        dropDown_->setName("pickerDropDown");
        dropDown_->setItemRendererFactory([this] { return std::make_shared<PickerRow>(style_, fonts_); });
        dropDown_->onRowTriggered = [this](Event& event) { onRowTriggered(event); };
    }
    dropDown_->choices = std::move(others);
    dropDown_->setDataProvider(dropDown_->choices);
    const Rect under = button_->getBounds(&popUps_.root());
    const double rowHeight = style_.rowSkin()->height();
    const double stageBottom = popUps_.root().globalToLocal(Point{0, popUps_.stage().stageHeight()}).y;
    // Tall enough for all choices, but kept above the stage's bottom edge unless that leaves less
    // than one row. With rows 40 high, 5 choices want 200; 120 free under the button gives 120 and
    // the rest scrolls, while 10 free still gives 40.
    const double height = std::min(rowHeight * static_cast<double>(dropDown_->choices->length()),
                                   std::max(rowHeight, stageBottom - under.bottom()));
    dropDown_->setSize(under.width, height);
    dropDown_->setPosition(under.x, under.bottom());
    popUps_.addPopUp(dropDown_, false, false);
    listenOutside_ = ScopedListener(popUps_.stage(), events::kTouch, [this](Event& event) {
        const auto* touch = dynamic_cast<TouchEvent&>(event).getTouch(popUps_.stage(), TouchPhase::Began);
        if (!touch || !dropDown_) return;
        // Touches on the button are left to its own trigger; closing here as well would make that
        // trigger find the list closed and open it again.
        if (!dropDown_->isAncestorOf(touch->target) && !button_->isAncestorOf(touch->target)) close();
    });
}

void PickerList::close() {
    // Harmless when nothing is open, which the calls on leaving the stage and from dispose rely
    // on.
    listenOutside_.reset();
    if (dropDown_ && popUps_.isPopUp(dropDown_.get())) popUps_.removePopUp(dropDown_.get());
}

std::shared_ptr<List> PickerList::dropDown() const { return dropDown_; }

bool PickerList::isOpen() const { return dropDown_ && popUps_.isPopUp(dropDown_.get()); }

void PickerList::onRowTriggered(Event& event) {
    // The target may be the button inside a row, so the search climbs through the parents to the
    // row itself.
    for (auto* object = dynamic_cast<DisplayObject*>(event.target()); object && object != dropDown_.get();
         object = object->parent()) {
        if (auto* row = dynamic_cast<ListItemRenderer*>(object)) {
            // The row of each entry after the one shown stands one place up.
            setSelectedIndex(selected_ >= 0 && row->index() >= selected_ ? row->index() + 1 : row->index());
            close();
            return;
        }
    }
}

void PickerList::dispose() {
    close();
    // The drop-down is no child of the picker, so the base class would not dispose of it.
    if (dropDown_) dropDown_->dispose();
    listenCollection_.reset();
    DisplayObjectContainer::dispose();
}

}  // namespace plat
