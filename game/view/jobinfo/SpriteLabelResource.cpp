/*
 * Builds a text box for one formatted number, with makeLine giving subclasses further lines of the
 * same look.
 */
#include "view/jobinfo/SpriteLabelResource.h"

#include "data/Kfont.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"

// _width and _height are declared before _label, so they are set when makeLine reads them during
// initialisation.
SpriteLabelResource::SpriteLabelResource(double value, double width, double height)
    : _width(width), _height(height), _label(makeLine(Kfont::formatInteger(value))) {
    addChild(_label);
}

std::shared_ptr<plat::TextField> SpriteLabelResource::makeLine(const std::string& st) const {
    auto line = DisplayH::makeTextFieldScale(st, 0.95 * _height, static_cast<int>(_width), static_cast<int>(_height),
                                             Kfont::KoriganBold);
    line->setHAlign(plat::HAlign::Left);
    line->setVAlign(plat::VAlign::Top);
    return line;
}
