/*
 * Tests the table that maps the members of a struct to the keys of a save record, with a rule per
 * field for a missing key, a null and a value out of range. The same table serves write, check,
 * read and readWhatFits. check returns an empty text or the reason for refusing a record, and the
 * tests of read call it first where they load a whole record. readWhatFits needs no such check: it
 * takes what it can and skips the rest.
 */
#include "data/SaveFields.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

// A record of every kind of field, with each rule for a missing key or a null.
struct Record {
    double amount = 1;         // missing or null: the largest amount
    double count = 2;          // a whole number from 0 to 10, required
    double rate = 3;           // null keeps it; at least 0
    double exact = 4;          // null is refused
    bool fOn = true;           // missing reads false
    bool fKept = true;         // missing keeps it
    std::optional<std::string> name;  // written only when set
    // Counts calls of the custom setter, which tells a field that was left alone from one that was
    // set to the value it already had.
    int cSetExact = 0;
};

using F = SaveFields<Record>;

// Built on the first call and shared by the tests afterwards. The order of the entries is the
// order of the keys written, and each rule is chained to the field it belongs to.
const F& fields() {
    static const F table({
        F::number("amount", &Record::amount).missingReads(nullptr),
        F::integer("count", 0, 10, &Record::count).required(),
        F::number("rate", &Record::rate).atLeast(0).nullKeeps(),
        F::number(
             "exact", &Record::exact,
             [](Record& r, double v) {
                 r.exact = v;
                 ++r.cSetExact;
             })
            .nullRefused(),
        F::flag("fOn", &Record::fOn).missingReads(false),
        F::flag("fKept", &Record::fKept),
        F::text("name", &Record::name),
    });
    return table;
}

constexpr double kLargest = std::numeric_limits<double>::max();

TEST(SaveFieldsTest, WritesInTableOrderAndLeavesOutWhatIsUnset) {
    Record record;
    EXPECT_EQ(fields().write(record).dump(),
              R"({"amount":1.0,"count":2.0,"rate":3.0,"exact":4.0,"fOn":true,"fKept":true})");
    record.name = "Ada";
    SaveObject appended = {{"first", 0}};
    // This form adds to an object that already has keys and must leave them in front, so several
    // tables can fill one record.
    fields().write(record, appended);
    EXPECT_EQ(appended.begin().key(), "first") << "a table appends to a record begun by someone else";
    EXPECT_EQ(appended.at("name"), "Ada");
}

TEST(SaveFieldsTest, ReadsBackWhatItWrote) {
    // Each value differs from the default in Record, so a field that read skipped would show up.
    // Dumping and parsing in between sends the values through text, as a real save does.
    Record written{5, 7, 0.5, 9, false, false, "Ada"};
    Record read;
    const SaveObject text = SaveObject::parse(fields().write(written).dump());
    ASSERT_EQ(fields().check(text), "");
    fields().read(read, text);
    EXPECT_DOUBLE_EQ(read.amount, 5);
    EXPECT_DOUBLE_EQ(read.count, 7);
    EXPECT_DOUBLE_EQ(read.rate, 0.5);
    EXPECT_DOUBLE_EQ(read.exact, 9);
    EXPECT_FALSE(read.fOn);
    EXPECT_FALSE(read.fKept);
    EXPECT_EQ(read.name, "Ada");
}

// The record starts with values of its own to make keeping visible. Only count and rate are
// present: amount jumps to the largest double and fOn turns false, while exact, fKept and name
// stay. The setter count of 0 proves exact was not touched.
TEST(SaveFieldsTest, MissingKeysAndNullsFollowTheirFieldsRule) {
    Record record{5, 7, 0.5, 9, true, false, "Ada"};
    const SaveObject sparse = {{"count", 3}, {"rate", nullptr}};
    ASSERT_EQ(fields().check(sparse), "");
    fields().read(record, sparse);
    EXPECT_EQ(record.amount, kLargest) << "a missing amount reads as the largest";
    EXPECT_DOUBLE_EQ(record.rate, 0.5) << "a null that keeps";
    EXPECT_DOUBLE_EQ(record.exact, 9) << "missing keeps";
    EXPECT_EQ(record.cSetExact, 0);
    EXPECT_FALSE(record.fOn) << "missing reads false";
    EXPECT_FALSE(record.fKept) << "missing keeps";
    EXPECT_EQ(record.name, "Ada");

    fields().read(record, SaveObject{{"count", 3}, {"amount", nullptr}});
    EXPECT_EQ(record.amount, kLargest) << "null stands for the largest amount";
}

// A record that check must refuse, with the exact text it must return.
struct BadRecord {
    const char* name;
    SaveObject record;
    std::string why;
};

// GoogleTest finds this function by its name and uses it to show the parameter in its output.
void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.name; }

class SaveFieldsRefusal : public ::testing::TestWithParam<BadRecord> {};

TEST_P(SaveFieldsRefusal, NamesTheKey) {
    const BadRecord& c = GetParam();
    EXPECT_EQ(fields().check(c.record), c.why);
}

// Apart from the first two cases, each breaks one rule of one field, and those about other fields
// include a valid count so that the missing required key is not reported instead. A null count is
// reported as not a number, since the key is there. The case names become part of the test names,
// where GoogleTest allows no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFieldsRefusal,
    ::testing::Values(BadRecord{"NotAMap", SaveObject::array({1, 2}), "the record is not a map"},
                      BadRecord{"RequiredMissing", {{"amount", 1}}, "count is missing"},
                      BadRecord{"NumberAsText", {{"count", 1}, {"amount", "12"}}, "amount is not a number"},
                      BadRecord{"IntegerNotWhole", {{"count", 2.5}}, "count is out of range"},
                      BadRecord{"IntegerAboveRange", {{"count", 11}}, "count is out of range"},
                      BadRecord{"IntegerBelowRange", {{"count", -1}}, "count is out of range"},
                      BadRecord{"IntegerNull", {{"count", nullptr}}, "count is not a number"},
                      BadRecord{"NumberBelowItsLeast", {{"count", 1}, {"rate", -0.5}}, "rate is out of range"},
                      BadRecord{"NullRefused", {{"count", 1}, {"exact", nullptr}}, "exact is not a number"},
                      BadRecord{"FlagAsNumber", {{"count", 1}, {"fOn", 1}}, "fOn is not true or false"},
                      BadRecord{"TextAsNumber", {{"count", 1}, {"name", 7}}, "name is not a text"},
                      BadRecord{"TextNull", {{"count", 1}, {"name", nullptr}}, "name is not a text"}),
    [](const ::testing::TestParamInfo<BadRecord>& param) { return std::string(param.param.name); });

// Every numeric field names its group, and the group's range comes from one table: a group that
// clamps takes the nearest value in range, any other refuses the value and keeps the owner's.
TEST(SaveFieldsTest, AGroupClampsOrRefusesWhatLiesOutsideItsRange) {
    // Starts at 5, which is the value read back whenever a group refuses.
    struct Held {
        double v = 5;
    };
    using G = SaveFields<Held>;
    struct Case {
        SaveGroup group;
        double value;
        bool fRefused;
        double read;
    };
    const double largest = std::numeric_limits<double>::max();
    // Amount is the group that clamps here: -3 is accepted and read as 0. The others refuse and
    // leave the 5. Count ends at the largest int, 2147483647, so 3e9 is out, while Tally takes
    // 1e20. Duration refuses the 1e300 that Capacity accepts.
    const Case cases[] = {
        {SaveGroup::Amount, -3, false, 0},          {SaveGroup::Amount, largest, false, largest},
        {SaveGroup::Capacity, -1, true, 5},         {SaveGroup::Capacity, 1e300, false, 1e300},
        {SaveGroup::Multiplier, -0.5, true, 5},     {SaveGroup::Multiplier, 0, false, 0},
        {SaveGroup::Rate, -1e-9, true, 5},          {SaveGroup::Tally, -1, true, 5},
        {SaveGroup::Tally, 1e20, false, 1e20},      {SaveGroup::Count, 3e9, true, 5},
        {SaveGroup::Count, 2147483647, false, 2147483647}, {SaveGroup::Duration, 1e300, true, 5},
        {SaveGroup::Duration, 3.6e6, false, 3.6e6}, {SaveGroup::Distance, -1, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.group) << " " << c.value);
        const G table({G::number("v", &Held::v).in(c.group)});
        const SaveObject record{{"v", c.value}};
        EXPECT_EQ(table.check(record), c.fRefused ? "v is out of range" : "");
        Held held;
        table.readWhatFits(held, record);
        EXPECT_EQ(held.v, c.read);
    }
}

TEST(SaveFieldsTest, ReadWhatFitsSkipsValuesOfTheWrongKind) {
    Record record;
    // Only fKept fits. The number for name, the null for exact and 99 for count, whose limit is
    // 10, are passed over one by one without stopping the rest. fOn is absent and stays true,
    // where read would have made it false.
    fields().readWhatFits(record, {{"name", 42}, {"fKept", false}, {"exact", nullptr}, {"count", 99}});
    EXPECT_FALSE(record.name);
    EXPECT_FALSE(record.fKept);
    EXPECT_DOUBLE_EQ(record.exact, 4);
    EXPECT_DOUBLE_EQ(record.count, 2) << "out of range is the wrong kind too";
    EXPECT_TRUE(record.fOn) << "a missing key keeps the value here";
    // Something that is not a map at all changes nothing.
    fields().readWhatFits(record, "not a record");
    EXPECT_FALSE(record.fKept);
}

}  // namespace
