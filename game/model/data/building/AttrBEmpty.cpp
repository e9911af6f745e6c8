/*
 * Holds a text that a setter can replace later.
 */
#include "data/building/AttrBEmpty.h"

#include "data/Kfont.h"
#include "data/NewGamePlus.h"

AttrBEmpty::AttrBEmpty(std::string text, const std::function<void(Setter)>& functionText)
    : _text(std::make_shared<std::string>(std::move(text))) {
    if (functionText) functionText([text = _text](const std::string& st) { *text = st; });
}

std::shared_ptr<AttrB> AttrBEmpty::makeAttrBPlus(int iPlus) {
    // Copies the text as it stands now; later setter calls change the original but not this copy.
    return std::make_shared<AttrBEmpty>(*_text + " " + Kfont::toRoman(iPlus + NewGamePlus::iNewNewGamePlus));
}
