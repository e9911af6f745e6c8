#pragma once
#include <any>
#include <string>
#include <utility>

namespace plat {

class EventDispatcher;

// Event types the platform itself raises. Game code is free to use any other string.
namespace events {
inline constexpr const char* kAdded = "added";                        // bubbles
inline constexpr const char* kRemoved = "removed";                    // bubbles
inline constexpr const char* kAddedToStage = "addedToStage";          // reaches every descendant
inline constexpr const char* kRemovedFromStage = "removedFromStage";  // reaches every descendant
inline constexpr const char* kTriggered = "triggered";                // Button; bubbles
inline constexpr const char* kTouch = "touch";                        // TouchEvent; bubbles
inline constexpr const char* kWheel = "wheel";                        // WheelEvent; bubbles
inline constexpr const char* kHover = "hover";                        // Stage: the mouse moved, no button down; data: Point
inline constexpr const char* kScroll = "scroll";                      // List; data: ScrollInfo
inline constexpr const char* kResize = "resize";                      // Stage; data: ResizeInfo
inline constexpr const char* kEnterFrame = "enterFrame";              // Stage, once per advanced frame
inline constexpr const char* kActivate = "activate";                  // Stage: app came to the foreground
inline constexpr const char* kDeactivate = "deactivate";              // Stage: app went to the background
inline constexpr const char* kKeyDown = "keyDown";                    // Stage; data: KeyInfo
inline constexpr const char* kKeyUp = "keyUp";                        // Stage; data: KeyInfo
inline constexpr const char* kTextInput = "textInput";                // Stage; data: std::string (UTF-8)
inline constexpr const char* kQuit = "quit";                          // Stage: the window was closed
inline constexpr const char* kChange = "change";
inline constexpr const char* kComplete = "complete";
}  // namespace events

// A named event with an optional payload. Bubbling events travel from the target up through its
// parents until a listener stops them.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    // The payload as T, or nullptr when there is none or it has another type.
    template <class T>
    const T* dataAs() const { return std::any_cast<T>(&data_); }

    // Valid while the event is being dispatched.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Listeners on the current object still run; objects further up do not.
    void stopPropagation() { stopsPropagation_ = true; }
    // No further listener runs, not even on the current object.
    void stopImmediatePropagation() { stopsPropagation_ = stopsImmediately_ = true; }
    bool isPropagationStopped() const { return stopsPropagation_; }
    bool isImmediatePropagationStopped() const { return stopsImmediately_; }

private:
    friend class EventDispatcher;
    friend class DisplayObject;

    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediately_ = false;
};

// Payload of events::kResize: the new size of the drawable area in pixels.
struct ResizeInfo {
    int pixelWidth = 0;
    int pixelHeight = 0;
};

}  // namespace plat
