#pragma once
#include <string>

#include "platform/core/Result.h"

namespace plat {

// The script of the page that hosts the game in a browser (a portal's or a canvas's page): calls
// the page's function of that name with the text and gives back what it returns, as text. Gives
// the error "not available" outside a browser and where the page has no such function.
Result<std::string> callPageScript(const std::string& function, const std::string& text);

}  // namespace plat
