#pragma once
#include <string>
#include <string_view>
#include <vector>

// A building category. Its name is also the hub event raised when a building of the category is
// started or finished, and the text achievement data uses for it.
class Kbuildcat {
public:
    static const Kbuildcat Basic;
    static const Kbuildcat Refining;
    static const Kbuildcat Guilds;
    static const Kbuildcat Special;
    static const Kbuildcat Ship;

    static const std::vector<const Kbuildcat*>& rg();
    // The build menu's tabs: every category but the ships'.
    static const std::vector<const Kbuildcat*>& rgMenuBuild();
    static const Kbuildcat* fromString(std::string_view name);

    std::string name;
    // Which tab picture the menu shows; the UI maps it to a picture and a text.
    std::string klabel;
    std::string nameDisplay() const;

private:
    Kbuildcat(std::string nameIn, std::string klabelIn, std::string key)
        : name(std::move(nameIn)), klabel(std::move(klabelIn)), _key(std::move(key)) {}
    std::string _key;
};
