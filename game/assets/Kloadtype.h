#pragma once
#include <string>
#include <string_view>
#include <vector>

// The load stages of the staged download, in the order a device walks them.
class Kloadtype {
public:
    static const Kloadtype Tutorial;
    static const Kloadtype Priority;
    static const Kloadtype All;
    static const Kloadtype Complete;
    static const std::vector<const Kloadtype*>& rg();

    // Any other name, or none, is Tutorial: a store that lost its stage starts from the beginning.
    static const Kloadtype& fromName(std::string_view name);
    const Kloadtype& getNext() const;

    const std::string& stdesc() const { return _stdesc; }

private:
    explicit Kloadtype(std::string stdesc) : _stdesc(std::move(stdesc)) {}
    std::string _stdesc;
};
