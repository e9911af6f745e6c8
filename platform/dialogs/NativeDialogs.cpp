#include "platform/dialogs/NativeDialogs.h"

namespace plat {
namespace {

std::shared_ptr<NativeDialogPresenter>& presenter() {
    static std::shared_ptr<NativeDialogPresenter> current;
    return current;
}

}  // namespace

bool NativeDialogs::available() { return presenter() != nullptr; }

void NativeDialogs::show(const NativeDialogSpec& desc, std::function<void(NativeDialogResult)> onClose) {
    // Keep the presenter alive for the call even if a close handler replaces it.
    if (auto current = presenter()) current->present(desc, std::move(onClose));
}

void NativeDialogs::setPresenter(std::shared_ptr<NativeDialogPresenter> newPresenter) {
    presenter() = std::move(newPresenter);
}

}  // namespace plat
