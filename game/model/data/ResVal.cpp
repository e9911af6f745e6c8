/*
 * Joins the formatted amount and the resource's table name with a space.
 */
#include "data/ResVal.h"

#include "data/Kfont.h"

std::string ResVal::getString() const { return Kfont::formatInteger(value) + " " + stkresource; }
