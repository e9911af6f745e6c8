#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/ListItemRenderer.h"

// An item of the list tests: its own height, and a number to tell it by.
struct RowItem : plat::ListItem {
    RowItem(int id_, double height_) : id(id_), height(height_) {}
    int id;
    double height;
};

// What the test rows did, shared by every row of one list.
struct RowLog {
    int cmade = 0;
    int cinitialized = 0;
    std::vector<int> commits;    // item ids, in commit order
    std::vector<int> builds;     // item ids of commits that brought another item than the last
    std::map<int, int> draws;    // item id -> times drawn on screen
    std::map<int, int> taps;     // item id -> taps on the row's button
    std::vector<char> steps;     // 'c'ommit, 'a'utosize, 'l'ayout, in order
};

// A row whose height is its item's: a button filling it, that counts taps and drawings.
class TestRow : public plat::ListItemRenderer {
public:
    explicit TestRow(RowLog& log) : log_(log) { ++log_.cmade; }

protected:
    void initialize() override {
        ++log_.cinitialized;
        button_ = plat::Button::fromQuad(300, 10, 0x3366CC);
        button_->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
            if (item()) ++log_.taps[item()->id];
        });
        addChild(button_);
    }
    void commitData() override {
        log_.steps.push_back('c');
        if (item()) log_.commits.push_back(item()->id);
        if (item() && data() != built_) log_.builds.push_back(item()->id);
        built_ = data();
    }
    bool autoSizeIfNeeded() override {
        log_.steps.push_back('a');
        return setSizeInternal(300, item() ? item()->height : 0);
    }
    void layoutChildren() override {
        log_.steps.push_back('l');
        if (item()) button_->setHeight(item()->height);
    }
    void render(plat::Painter& painter, const plat::Matrix& toTarget, double parentAlpha) override {
        if (item()) ++log_.draws[item()->id];
        ListItemRenderer::render(painter, toTarget, parentAlpha);
    }

private:
    const RowItem* item() const { return dynamic_cast<const RowItem*>(data().get()); }

    RowLog& log_;
    std::shared_ptr<plat::Button> button_;
    plat::ListCollection::Item built_;
};
