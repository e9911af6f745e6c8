#pragma once
#include <cctype>
#include <string>
#include <string_view>

// A table row's words as a test name: "a locked kind" becomes "ALockedKind".
inline std::string caseName(std::string_view words) {
    std::string name;
    bool fUpper = true;
    for (const char ch : words) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            fUpper = true;
            continue;
        }
        name += fUpper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        fUpper = false;
    }
    return name;
}
