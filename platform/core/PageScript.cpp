/*
 * Answers each call with the error, using neither argument.
 */
#include "platform/core/PageScript.h"

namespace plat {

Result<std::string> callPageScript(const std::string&, const std::string&) { return Error{"not available"}; }

}  // namespace plat
