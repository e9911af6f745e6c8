#include "platform/core/PageScript.h"

#include <emscripten/emscripten.h>

namespace {

// Calls the page function and keeps its answer for takeAnswer: the answer's size in bytes with
// its terminating zero, or 0 when the page has no such function or the function threw.
EM_JS(int, callPage, (const char* name, const char* text), {
    var f = window[UTF8ToString(name)];
    if (typeof f !== 'function') return 0;
    try {
        Module.pageAnswer = String(f(UTF8ToString(text)));
    } catch (e) {
        return 0;
    }
    return lengthBytesUTF8(Module.pageAnswer) + 1;
});

EM_JS(void, takeAnswer, (char* into, int size), { stringToUTF8(Module.pageAnswer, into, size); });

}  // namespace

namespace plat {

Result<std::string> callPageScript(const std::string& function, const std::string& text) {
    const int size = callPage(function.c_str(), text.c_str());
    if (size == 0) return Error{"not available"};
    std::string answer(static_cast<std::size_t>(size), '\0');
    takeAnswer(answer.data(), size);
    answer.pop_back();
    return answer;
}

}  // namespace plat
