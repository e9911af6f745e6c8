#pragma once
#include <string>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "view/TextFieldVH.h"

// A one-token resource label as the player reads it: the resource whose icon it shows (the test
// icons carry the resource's name) and the amount beside it.
inline std::pair<std::string, std::string> tokenOf(const TextFieldVH& label) {
    for (const auto& piece : label.pieces()) {
        const auto* token = dynamic_cast<const plat::DisplayObjectContainer*>(piece.get());
        if (token && token->numChildren() > 0 && label.textfieldValue())
            return {token->getChildAt(0)->name(), label.textfieldValue()->text()};
    }
    return {};
}
