#pragma once
#include <functional>

// The bridge to the page script of the social-network canvas build; other builds go on at once.
class JsH {
public:
    static void init(const std::function<void()>& callback) {
        if (callback) callback();
    }
};
