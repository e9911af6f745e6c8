/*
 * Checks JsonH::parse for plain JSON and for SaveObject: the nesting limit, the key order,
 * repeated keys and the work done per key. Small generators build the texts, and the library's own
 * parse serves as the reference for what an accepted text must contain. A refused text comes back
 * as a discarded value, not as an exception.
 */
#include "helpers/JsonH.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/Savable.h"

namespace {

// levels arrays, one inside the other, inside a save-like object: levels + 1 levels in all.
std::string nestedIn(int levels) {
    // The Player object closes before the arrays open, so it adds nothing to the depth:
    // nestedIn(256) is the outer object plus 256 arrays, 257 levels, one too many.
    return R"({"Player":{"dtickPlayed":5},"deep":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

// levels objects, each the only member of the one around it.
std::string objects(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"a":)";
    return text + "1" + std::string(levels, '}');
}

struct Text {
    const char* name;
    std::string text;
    bool fParsed;
    friend void PrintTo(const Text& c, std::ostream* os) { *os << c.name; }
};

TEST(JsonH, TextsNestedBeyondTheBoundAreRefusedBeforeATreeIsBuilt) {
    const Text texts[] = {
        {"a save with a list", nestedIn(1), true},
        {"256 levels, as deep as the server allows", std::string(256, '[') + std::string(256, ']'), true},
        {"257 levels", std::string(257, '[') + std::string(257, ']'), false},
        {"257 levels below a save's top", nestedIn(256), false},
        {"70,000 levels", nestedIn(70'000), false},
        {"256 objects", objects(256), true},
        {"70,000 objects", objects(70'000), false},
        {"brackets inside a string do not nest", R"({"note":")" + std::string(1000, '[') + R"("})", true},
        {"no JSON at all", "<html>oops</html>", false},
    };
    for (const Text& c : texts) {
        // Both result types are read from the same text, because the limit has to hold for each of
        // them.
        const nlohmann::json plain = JsonH::parse(c.text);
        const SaveObject ordered = JsonH::parse<SaveObject>(c.text);
        EXPECT_EQ(!plain.is_discarded(), c.fParsed) << c.name;
        EXPECT_EQ(!ordered.is_discarded(), c.fParsed) << c.name;
        if (c.fParsed) {
            EXPECT_EQ(plain, nlohmann::json::parse(c.text)) << c.name << ": read whole";
        }
    }
}

// An object of count keys "k0", "k1", ..., then again the keys given.
std::string keyed(int count, const std::vector<int>& again = {}) {
    // keyed(3, {1}) gives {"k0":0,"k1":1,"k2":2,"k1":"again"}.
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    for (int i : again) text += ",\"k" + std::to_string(i) + "\":\"again\"";
    return text + "}";
}

TEST(JsonH, ASaveObjectKeepsItsKeysInOrderAndAKeyGivenTwiceTakesItsLastValue) {
    const std::string texts[] = {
        R"({"b":1,"a":{"z":[1,{"y":null}],"x":"t"},"b":2,"c":[true,2.5,-3]})",
        keyed(10, {3}),
        keyed(16, {0, 15}),
        keyed(40, {0, 20, 39, 20}),
        R"([{"a":1},{"a":2,"a":3}])",
        "\"just a text\"",
    };
    for (const std::string& text : texts) {
        const SaveObject read = JsonH::parse<SaveObject>(text);
        // Comparing the dumped texts also compares the key order. A repeated key has to keep its
        // first position while taking the later value.
        EXPECT_EQ(read.dump(), SaveObject::parse(text).dump()) << text;
    }
}

TEST(JsonH, ReadingASaveObjectComparesABoundedNumberOfKeysPerKey) {
    for (const int count : {100, 10'000, 100'000}) {
        const std::string text = keyed(count, {0, count / 2});
        // The counter runs on across parses, so the difference is what this one cost.
        const std::size_t before = JsonH::cKeyCompared();
        const SaveObject read = JsonH::parse<SaveObject>(text);
        ASSERT_EQ(read.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(read.at("k0"), "again");
        // A scan of the first few keys, then one look-up in an index per key.
        EXPECT_LE(JsonH::cKeyCompared() - before, 20u * (count + 2)) << count << " keys";
    }
}

}  // namespace
