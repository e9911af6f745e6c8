/*
 * Checks that JsonH::parse accepts JSON nested up to 256 levels and gives a discarded value for
 * anything deeper or malformed, both as plain nlohmann::json and as SaveObject. Helpers build the
 * deep texts, and a table pairs each text with its expected outcome.
 */
#include "helpers/JsonH.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/Savable.h"

namespace {

// levels arrays, one inside the other, inside a save-like object: levels + 1 levels in all.
std::string nestedIn(int levels) {
    // With levels = 2 the "deep" member is [[]], which makes three levels with the outer object.
    return R"({"Player":{"dtickPlayed":5},"deep":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

// levels objects, each the only member of the one around it.
std::string objects(int levels) {
    std::string text;
    // objects(2) gives {"a":{"a":1}}; the innermost 1 adds no level.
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
    // nestedIn(256) is one level too deep because its outer object counts too: 1 + 256 = 257.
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
        const nlohmann::json plain = JsonH::parse(c.text);
        const SaveObject ordered = JsonH::parse<SaveObject>(c.text);
        EXPECT_EQ(!plain.is_discarded(), c.fParsed) << c.name;
        EXPECT_EQ(!ordered.is_discarded(), c.fParsed) << c.name;
        if (c.fParsed) {
            // Only for accepted texts, since the library's own parse throws on malformed input
            // such as the HTML row.
            EXPECT_EQ(plain, nlohmann::json::parse(c.text)) << c.name << ": read whole";
        }
    }
}

}  // namespace
