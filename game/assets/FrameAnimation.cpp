/*
 * Turns elapsed seconds into whole frame steps and carries the rest over, so uneven updates still
 * keep the frame rate.
 */
#include "assets/FrameAnimation.h"

FrameAnimation::FrameAnimation(std::vector<std::shared_ptr<plat::Texture>> frames, double fps)
    : plat::Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _fps(fps > 0 ? fps : 45) {}

void FrameAnimation::setCurrentFrame(int frame) {
    if (_frames.empty()) return;
    const int count = numFrames();
    // The second remainder lifts negatives into range: with 5 frames, -1 becomes 4.
    _current = ((frame % count) + count) % count;
    _timeInFrame = 0;
    setTexture(_frames[static_cast<std::size_t>(_current)]);
}

void FrameAnimation::advanceTime(double seconds) {
    if (!_fPlaying || _frames.size() < 2) return;
    _timeInFrame += seconds;
    const double frameTime = 1.0 / _fps;
    int steps = 0;
    while (_timeInFrame + plat::kTimeSlack >= frameTime) {
        _timeInFrame -= frameTime;
        ++steps;
    }
    if (steps == 0) return;
    // setCurrentFrame() zeroes the time, so the rest is put back afterwards.
    const double keep = _timeInFrame;
    setCurrentFrame(_current + steps);
    _timeInFrame = keep;
}
