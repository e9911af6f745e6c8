/*
 * Carries out one task from its row, treating each optional piece left empty as nothing: no goal
 * text, no wait, no effect, and not finished.
 */
#include "data/avatar/AvatarStep.h"

#include "app/LangH.h"

std::string AvatarStep::stStep() const { return LS(_row.keyStep); }

std::optional<std::string> AvatarStep::stAchieve() const {
    if (!_row.keyAchieve) return std::nullopt;
    return LS(*_row.keyAchieve);
}

plat::ScopedListener AvatarStep::startStep(std::function<void()> onDone) const {
    // Without a listen function onDone is dropped, so the task never reports itself done.
    return _row.listen ? _row.listen(std::move(onDone)) : plat::ScopedListener();
}

void AvatarStep::runComplete() const {
    if (_row.complete) _row.complete();
}

bool AvatarStep::fFinished() const { return _row.finished && _row.finished(); }
