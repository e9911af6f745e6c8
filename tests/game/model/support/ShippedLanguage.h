#pragma once
#include <functional>
#include <map>
#include <string>

#include "app/LangH.h"

// The shipped language file read for one test, so texts read as the player sees them; the
// string table the test found is put back when this goes.
class ShippedLanguage {
public:
    ShippedLanguage() = default;
    ShippedLanguage(const ShippedLanguage&) = delete;
    ShippedLanguage& operator=(const ShippedLanguage&) = delete;
    ~ShippedLanguage() { LangH::mpkey_st = _mpkey_stSaved; }

    // Empty when the file was read, else why it was not.
    std::string load() {
        std::string error;
        if (LangH::loadFile(std::string(GAME_APP_DIR) + "/" + LangH::pathLanguage(LangH::stCode), error)) return {};
        return error.empty() ? "the language file could not be read" : error;
    }

private:
    std::map<std::string, std::string, std::less<>> _mpkey_stSaved = LangH::mpkey_st;
};
