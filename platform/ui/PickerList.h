#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextFormat.h"
#include "platform/ui/ListCollection.h"

namespace plat {

class Button;
class FontRegistry;
class Juggler;
class List;
class PopUpManager;

// A button showing the selected entry of a collection; a tap on it drops a list of the other
// entries down under it, through the pop-up manager (not modal, not centred). A touch that ends on an entry
// selects it and closes the list; a touch that begins anywhere outside the list and the button
// closes it too. Selecting another entry, by touch or by code, raises events::kChange on the
// picker; selecting the selected one raises nothing. Leaving the stage closes the list.
class PickerList : public DisplayObjectContainer {
public:
    using SkinFactory = std::function<std::shared_ptr<DisplayObject>()>;
    using LabelFunction = std::function<std::string(const ListItem&)>;
    struct Style {
        SkinFactory buttonSkin;
        SkinFactory rowSkin;
        TextFormat format;
        LabelFunction label;
    };

    // The juggler and the pop-up manager must outlive the picker.
    PickerList(Juggler& juggler, PopUpManager& popUps, std::shared_ptr<FontRegistry> fonts, Style style);
    ~PickerList() override;

    void setDataProvider(std::shared_ptr<ListCollection> collection);
    const std::shared_ptr<ListCollection>& dataProvider() const { return collection_; }
    // -1: none.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    // None when nothing is selected.
    ListCollection::Item selectedItem() const;

    void open();
    void close();
    bool isOpen() const;
    const std::shared_ptr<Button>& button() const { return button_; }
    // The drop-down list, made on the first opening.
    std::shared_ptr<List> dropDown() const;

    void dispose() override;
    std::string typeName() const override { return "PickerList"; }

protected:
    void respondToEvent(Event& event) override;

private:
    class DropDown;
    void showSelection();
    void onRowTriggered(Event& event);

    Juggler& juggler_;
    PopUpManager& popUps_;
    std::shared_ptr<FontRegistry> fonts_;
    Style style_;
    std::shared_ptr<ListCollection> collection_;
    ScopedListener listenCollection_;
    std::shared_ptr<Button> button_;
    std::shared_ptr<DropDown> dropDown_;
    ScopedListener listenOutside_;
    int selected_ = -1;
};

}  // namespace plat
