#pragma once
#include <functional>
#include <string>

namespace plat {

// Where the device holds written files in memory until they are copied to lasting storage (the
// browser keeps the per-user folder in its IndexedDB), this starts that copy; a disk keeps files
// as they are written, so there it does nothing. When the copy fails, onFailure gets the reason
// on the main thread, once until a later copy succeeds: the files stay as written, in memory,
// and the next call copies them again.
void keepWrites(std::function<void(const std::string& reason)> onFailure);

}  // namespace plat
