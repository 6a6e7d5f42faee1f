/*
 * Fixes a number, a textual key, a title and a message for each kind of notification, all as
 * compile-time constants. The four constants of a kind share a prefix, and nothing here schedules
 * or shows them. The numbers run from 0 to 6 without a repeat, so a further kind has to take one
 * that is not yet in use.
 */
#pragma once

/// The catalogue of local notifications.
namespace Game::Notification {

// Zero is a real id, so a test for non-zero would miss this kind.
constexpr int NotifyGiftHourId = 0;
constexpr const char* NotifyGiftHourModuleId = "NOTIFY_GIFT_HOUR";
// Titles and messages are finished English text, not keys of `MulTextCode`.
constexpr const char* NotifyGiftHourTitle = "Gift received!";
constexpr const char* NotifyGiftHourMessage = "Hey, we have a gift for you!";

constexpr int NotifyWheelTicketId = 1;
constexpr const char* NotifyWheelTicketModuleId = "NOTIFY_WHEEL_TICKET";
constexpr const char* NotifyWheelTicketTitle = "Lucky you!";
constexpr const char* NotifyWheelTicketMessage = "You has a ticket? let's see how lucky you are.";

// The 2 in the name counts days. It matches the id only by chance: the five-day kind has id 3 and
// the seven-day kind id 4.
constexpr int Notify2DaysId = 2;
constexpr const char* Notify2DaysModuleId = "NOTIFY_2_DAYS";
constexpr const char* Notify2DaysTitle = "Where have you been?";
constexpr const char* Notify2DaysMessage = "These gold won't mine themeselves!";

constexpr int Notify5DaysId = 3;
constexpr const char* Notify5DaysModuleId = "NOTIFY_5_DAYS";
constexpr const char* Notify5DaysTitle = "Your equipment getting rusty";
constexpr const char* Notify5DaysMessage = "Oil up your cart and start earn yourself some gold.";

constexpr int Notify7DaysId = 4;
constexpr const char* Notify7DaysModuleId = "NOTIFY_7_DAYS";
constexpr const char* Notify7DaysTitle = "Get back in the gold rush";
constexpr const char* Notify7DaysMessage =
    "Don't let your skill get rusty now! hop back in and earn some gold.";

constexpr int NotifyNewDayId = 5;
constexpr const char* NotifyNewDayModuleId = "NOTIFY_NEW_DAY";
constexpr const char* NotifyNewDayTitle = "Rise and shine";
constexpr const char* NotifyNewDayMessage = "What's a beautiful day to mine some gold.";

constexpr int NotifyEndDayId = 6;
constexpr const char* NotifyEndDayModuleId = "NOTIFY_END_DAY";
constexpr const char* NotifyEndDayTitle = "It's a long day";
constexpr const char* NotifyEndDayMessage =
    "The cart is getting full, let's clear some more mines before bed?";

} // namespace Game::Notification
