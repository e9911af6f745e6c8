/*
 * Gathers event names as compile-time constants, so a sender and a listener that use the same
 * constant cannot drift apart in spelling. The members are static constexpr and therefore
 * implicitly inline: the header can be included in many sources without a separate definition. The
 * names are views of literals, which live for the whole run, and code that needs a std::string has
 * to build one explicitly.
 */
#pragma once
#include <string_view>

// Event names shared by the hub and by objects that raise events on themselves.
struct EventStrings {
    // Each text has to stay unique, since two constants with equal text would be one event to a
    // dispatcher that goes by name.
    static constexpr std::string_view EVENT_WORKER_CHANGE = "event_worker_change";
    static constexpr std::string_view KMINE_CHANGE = "kmine_change";
    static constexpr std::string_view DIGIT_CHANGE = "digit_change";
    static constexpr std::string_view BUILD_PROGRESS = "build_progress";
    static constexpr std::string_view BUILD_COMPLETE = "build_complete";
    static constexpr std::string_view SHIP_SAIL = "ship_sail";
    static constexpr std::string_view SHIP_START_SAIL = "ship_start_sail";
    static constexpr std::string_view TRIP_COMPLETE = "trip_complete";
    static constexpr std::string_view POWER_STONE_ADDED = "power_stone_added";
    // This text is also the beginning of LEVEL_CHANGE_WORK's, so names have to be compared whole:
    // a test by prefix would take one event for the other.
    static constexpr std::string_view LEVEL_CHANGE = "level_change";
    static constexpr std::string_view LEVEL_CHANGE_WORK = "level_change_work";
    static constexpr std::string_view UPDATE_TIME_LEFT = "update_time_left";
    static constexpr std::string_view MINE_DEPLETE = "mine_deplete";
    static constexpr std::string_view MINE_FIND = "mine_find";
    static constexpr std::string_view UPDATE_VIEW = "update_view";
    static constexpr std::string_view WORKER_MANAGE = "worker_manage";
    static constexpr std::string_view EXPLORE_DIST = "explore_dist";
    static constexpr std::string_view STONE_CHANGE = "stone_change";
    static constexpr std::string_view SELL_GOODS = "sell_goods";
    static constexpr std::string_view BUILDING_COMPLETE_SAVE = "building_complete_save";
    static constexpr std::string_view STONE_USED = "stone_used";
    static constexpr std::string_view BLUEPRINT_USED = "blueprint_used";
    static constexpr std::string_view VEST_FULL = "vest_full";
    static constexpr std::string_view CASINO_LOOT = "casino_loot";
    static constexpr std::string_view ALTAR_COLLECT = "altar_collect";
    static constexpr std::string_view MUSIC_SWITCH = "music_switch";
    static constexpr std::string_view TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr std::string_view TREASURE_OPEN = "treasure_open";
    static constexpr std::string_view SHIP_CLICK = "ship_click";
    static constexpr std::string_view CITY_FIND = "city_find";
    static constexpr std::string_view SELL_VALUE = "sell_value";
    static constexpr std::string_view TREASURE_IN_TREASURE = "treasure_in_treasure";
    static constexpr std::string_view CHEEVO_LOADED = "cheevo_loaded";
    static constexpr std::string_view AD_WATCHED = "ad_watched";
    static constexpr std::string_view GHOST_TRIGGERED = "ghost_triggered";
    static constexpr std::string_view GHOST_CLICKED = "ghost_clicked";
};
