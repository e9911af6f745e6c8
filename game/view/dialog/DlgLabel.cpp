#include "view/dialog/DlgLabel.h"

#include "assets/AssetScale.h"
#include "helpers/DisplayH.h"

DlgLabel::DlgLabel(std::string text) {
    addChild(DisplayH::makeTextFieldSmall(text, 70.0 / AssetScale::scale(), Kfont::KoriganBold));
}
