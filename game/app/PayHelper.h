#pragma once

// The purchase service, created on first use. Store billing comes with the shop.
class PayHelper {
public:
    static PayHelper& inst() {
        static PayHelper helper;
        return helper;
    }
};
