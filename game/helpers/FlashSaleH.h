#pragma once

// Flash sales. Their offers and their own random stream come with the shop.
class FlashSaleH {
public:
    static void init() {}
};
