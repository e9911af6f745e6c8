/*
 * Checks the two parts a list stands on, with no stage involved. The collection half makes edits
 * and records, through a listener, the kind and index each edit reports, so both the resulting
 * order and the events sent are compared. The layout half works on bare row numbers: measured
 * heights, an estimate for the rest, and the tops, total and row lookup that follow from them.
 */
#include "platform/ui/ListCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "ListTestRows.h"
#include "platform/ui/VirtualRowLayout.h"

namespace {

using Kind = plat::CollectionChange::Kind;

// The cast is unchecked, so a collection passed here may hold nothing but RowItem objects.
std::vector<int> ids(const plat::ListCollection& collection) {
    std::vector<int> out;
    for (const auto& item : collection.items()) out.push_back(static_cast<const RowItem&>(*item).id);
    return out;
}

TEST(ListCollectionTest, EachOperationChangesTheItemsAndTellsWhatAndWhere) {
    plat::ListCollection collection;
    // The listener writes down the edits in order; the comparison at the end therefore also
    // catches an event sent twice or not at all.
    std::vector<std::pair<Kind, std::size_t>> told;
    collection.addEventListener(plat::events::kChange, [&](plat::Event& event) {
        const auto* change = event.dataAs<plat::CollectionChange>();
        ASSERT_NE(change, nullptr);
        told.emplace_back(change->kind, change->index);
    });
    collection.add(std::make_shared<RowItem>(1, 10));
    collection.add(std::make_shared<RowItem>(3, 10));
    collection.addAt(std::make_shared<RowItem>(2, 10), 1);
    collection.addAt(std::make_shared<RowItem>(0, 10), 0);
    EXPECT_EQ(ids(collection), (std::vector<int>{0, 1, 2, 3}));
    collection.setAt(std::make_shared<RowItem>(9, 10), 2);
    // The items are 0, 1, 9, 3 at this point, so index 1 takes out the item with id 1 and hands it
    // back.
    auto removed = collection.removeAt(1);
    EXPECT_EQ(static_cast<const RowItem&>(*removed).id, 1);
    EXPECT_EQ(ids(collection), (std::vector<int>{0, 9, 3}));
    EXPECT_EQ(collection.length(), 3u);
    EXPECT_EQ(static_cast<const RowItem&>(*collection.at(2)).id, 3);
    collection.updateAll();
    EXPECT_EQ(ids(collection), (std::vector<int>{0, 9, 3})) << "refreshing changes no item";
    collection.removeAll();
    EXPECT_EQ(collection.length(), 0u);
    EXPECT_EQ(told, (std::vector<std::pair<Kind, std::size_t>>{{Kind::Add, 0},
                                                               {Kind::Add, 1},
                                                               {Kind::Add, 1},
                                                               {Kind::Add, 0},
                                                               {Kind::Replace, 2},
                                                               {Kind::Remove, 1},
                                                               {Kind::UpdateAll, 0},
                                                               {Kind::Reset, 0}}));
}

TEST(ListCollectionTest, IndicesOutOfRangeThrowAndChangeNothing) {
    plat::ListCollection collection;
    collection.add(std::make_shared<RowItem>(1, 10));
    // Listening starts after the first add, so the count covers the failing calls alone.
    int ctold = 0;
    collection.addEventListener(plat::events::kChange, [&](plat::Event&) { ++ctold; });
    // With one item held, index 2 lies beyond even the end position. The three calls below need an
    // existing item, so for them 1 is already too far.
    EXPECT_THROW(collection.addAt(std::make_shared<RowItem>(2, 10), 2), std::out_of_range);
    EXPECT_THROW(collection.setAt(std::make_shared<RowItem>(2, 10), 1), std::out_of_range);
    EXPECT_THROW(collection.removeAt(1), std::out_of_range);
    EXPECT_THROW(collection.at(1), std::out_of_range);
    EXPECT_EQ(ids(collection), (std::vector<int>{1}));
    EXPECT_EQ(ctold, 0);
}

TEST(VirtualRowLayoutTest, UnmeasuredRowsCountAsTallAsTheFirstMeasuredOne) {
    plat::VirtualRowLayout layout;
    layout.reset(5);
    // With nothing measured there is no height to estimate from, so five rows add up to 0.
    EXPECT_DOUBLE_EQ(layout.contentHeight(), 0);
    layout.setHeight(0, 40);
    layout.setHeight(1, 100);
    // 40, 100, then three estimated at 40.
    EXPECT_DOUBLE_EQ(layout.top(2), 140);
    EXPECT_DOUBLE_EQ(layout.contentHeight(), 260);
    // A row owns its top edge but not its bottom edge: 39.9 is still row 0, while 40 belongs to
    // row 1.
    EXPECT_EQ(layout.indexAt(0), 0u);
    EXPECT_EQ(layout.indexAt(39.9), 0u);
    EXPECT_EQ(layout.indexAt(40), 1u);
    EXPECT_EQ(layout.indexAt(259), 4u);
    EXPECT_EQ(layout.indexAt(260), 5u) << "below the content there is no row";

    // The heights now run: estimated, 40, 100, then three estimated. The first measured one is
    // still 40, so row 2 begins at 40 + 40 = 80.
    layout.insert(0);
    EXPECT_FALSE(layout.isMeasured(0));
    EXPECT_DOUBLE_EQ(layout.top(2), 80) << "the new row is estimated, the others moved down";
    layout.erase(0);
    // Forgetting row 1 drops its 100 and puts the estimate back: 5 * 40 = 200.
    layout.forget(1);
    EXPECT_DOUBLE_EQ(layout.contentHeight(), 200);
}

}  // namespace
