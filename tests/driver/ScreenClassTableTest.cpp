// The table of menu and dialog classes stays whole: every such class the view defines has its
// line, with a step or a reason, and the table names no class the view no longer has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ScreenClassTable.h"

namespace {

// The classes of the kinds the pattern names defined in the headers under the folder.
std::set<std::string> classesIn(const std::filesystem::path& folder, const std::regex& definition) {
    std::set<std::string> classes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), definition), end; it != end; ++it)
            classes.insert((*it)[1].str());
    }
    return classes;
}

// The menu and dialog classes defined in the view's headers, and the Halloween event's scenes and
// panels.
std::set<std::string> viewScreenClasses() {
    static const std::regex kScreen(R"(\bclass\s+((?:Dlg|SpriteMenu)\w*)\s*(?:final\s*)?[:{])");
    static const std::regex kScene(R"(\bclass\s+((?:SpriteBackground|SpriteJobInfo)\w*)\s*(?:final\s*)?[:{])");
    const std::filesystem::path view = std::filesystem::path(GAME_SOURCE_DIR) / "game" / "view";
    std::set<std::string> classes = classesIn(view, kScreen);
    classes.merge(classesIn(view / "special" / "halloween", kScene));
    return classes;
}

}  // namespace

TEST(ScreenClassTable, EveryMenuAndDialogClassOfTheViewHasItsLineOnce) {
    const std::set<std::string> classes = viewScreenClasses();
    ASSERT_GT(classes.size(), 50u) << "the view's headers were read";
    std::map<std::string, int> lines;
    for (const auto& [name, step] : drivertest::kScreenClasses) {
        ++lines[name];
        EXPECT_FALSE(std::string(step).empty()) << name;
    }
    for (const auto& [name, reason] : drivertest::kScreenClassesApart) {
        ++lines[name];
        EXPECT_FALSE(std::string(reason).empty()) << name;
    }
    for (const auto& name : classes)
        EXPECT_EQ(lines[name], 1) << name << ": give it a play-through step or, apart, the reason no step opens it";
    for (const auto& [name, count] : lines)
        EXPECT_TRUE(classes.contains(name)) << name << " is in the table but no header of the view defines it";
}
