/*
 * Holds the event and parameter strings of two analytics services as compile-time constants, with
 * a namespace for each service. Several identifiers occur in both with different strings: LOGIN is
 * "af_login" in one and "login" in the other, so code that opens both namespaces at once would
 * find such names ambiguous. The services match on the strings. An identifier can be renamed
 * within the program, but a changed string is a different event or parameter to the service.
 */
#pragma once

// The names to which the outside services give a meaning of their own.
namespace AnalyticsBase::Constants {

// Events, then parameters, of the attribution service.
namespace AttributionInAppEvents {
inline constexpr char LEVEL_ACHIEVED[] = "af_level_achieved";
inline constexpr char ADD_PAYMENT_INFO[] = "af_add_payment_info";
inline constexpr char ADD_TO_CART[] = "af_add_to_cart";
// The string has "wishlist" as one word, like ADD_TO_WISHLIST in the other group.
inline constexpr char ADD_TO_WISH_LIST[] = "af_add_to_wishlist";
inline constexpr char COMPLETE_REGISTRATION[] = "af_complete_registration";
// The other service's counterpart is "tutorial_complete", so adding or removing "af_" does not
// turn one group's names into the other's.
inline constexpr char TUTORIAL_COMPLETION[] = "af_tutorial_completion";
inline constexpr char INITIATED_CHECKOUT[] = "af_initiated_checkout";
inline constexpr char PURCHASE[] = "af_purchase";
inline constexpr char RATE[] = "af_rate";
inline constexpr char SEARCH[] = "af_search";
// The string has the plural, "credits", where the identifier has the singular.
inline constexpr char SPENT_CREDIT[] = "af_spent_credits";
inline constexpr char ACHIEVEMENT_UNLOCKED[] = "af_achievement_unlocked";
inline constexpr char CONTENT_VIEW[] = "af_content_view";
inline constexpr char TRAVEL_BOOKING[] = "af_travel_booking";
inline constexpr char SHARE[] = "af_share";
inline constexpr char INVITE[] = "af_invite";
inline constexpr char LOGIN[] = "af_login";
inline constexpr char RE_ENGAGE[] = "af_re_engage";
inline constexpr char UPDATE[] = "af_update";
inline constexpr char OPENED_FROM_PUSH_NOTIFICATION[] = "af_opened_from_push_notification";
inline constexpr char LOCATION_CHANGED[] = "af_location_changed";
inline constexpr char LOCATION_COORDINATES[] = "af_location_coordinates";
// Names a value to send with an event, although it stands among the events.
inline constexpr char ORDER_ID[] = "af_order_id";
inline constexpr char LEVEL_CLEAR[] = "af_level_clear";
inline constexpr char LEVEL3_CLEAR[] = "af_level3_clear";
// Has no "af_" in front, so a filter on that prefix would miss it.
inline constexpr char IMPRESSION[] = "impression";
inline constexpr char AD_CLICKED[] = "af_ad_clicked";
// From here on come the parameters, the keys under which an event's values are sent.
inline constexpr char LEVEL[] = "af_level";
inline constexpr char SCORE[] = "af_score";
inline constexpr char SUCCESS[] = "af_success";
inline constexpr char PRICE[] = "af_price";
inline constexpr char CONTENT_TYPE[] = "af_content_type";
inline constexpr char CONTENT_ID[] = "af_content_id";
inline constexpr char CONTENT_LIST[] = "af_content_list";
// Goes with PRICE or REVENUE, as a three-letter code such as USD.
inline constexpr char CURRENCY[] = "af_currency";
inline constexpr char QUANTITY[] = "af_quantity";
// The identifier and the string are spelt differently; callers use the identifier as it stands,
// and the service sees only the string. The same holds for PAYMENT_INFO_AVAILIBLE and LONGTITUDE.
inline constexpr char REGSITRATION_METHOD[] = "af_registration_method";
inline constexpr char PAYMENT_INFO_AVAILIBLE[] = "af_payment_info_available";
inline constexpr char MAX_RATING_VALUE[] = "af_max_rating_value";
inline constexpr char RATING_VALUE[] = "af_rating_value";
inline constexpr char SEARCH_STRING[] = "af_search_string";
// The A and B pairs keep two dates and two destinations apart within one event.
inline constexpr char DATE_A[] = "af_date_a";
inline constexpr char DATE_B[] = "af_date_b";
inline constexpr char DESTINATION_A[] = "af_destination_a";
inline constexpr char DESTINATION_B[] = "af_destination_b";
inline constexpr char DESCRIPTION[] = "af_description";
inline constexpr char CLASS[] = "af_class";
inline constexpr char EVENT_START[] = "af_event_start";
inline constexpr char EVENT_END[] = "af_event_end";
// The strings shorten both coordinates, to "af_lat" and "af_long".
inline constexpr char LATITUDE[] = "af_lat";
inline constexpr char LONGTITUDE[] = "af_long";
inline constexpr char CUSTOMER_USER_ID[] = "af_customer_user_id";
inline constexpr char VALIDATED[] = "af_validated";
// The attribution service counts this parameter towards its revenue totals, unlike PRICE, which
// only describes the item.
inline constexpr char REVENUE[] = "af_revenue";
inline constexpr char RECEIPT_ID[] = "af_receipt_id";
// The numbered slots carry no meaning of their own, so an event has to keep each value in the same
// slot for its figures to stay comparable.
inline constexpr char PARAM_1[] = "af_param_1";
inline constexpr char PARAM_2[] = "af_param_2";
inline constexpr char PARAM_3[] = "af_param_3";
inline constexpr char PARAM_4[] = "af_param_4";
inline constexpr char PARAM_5[] = "af_param_5";
inline constexpr char PARAM_6[] = "af_param_6";
inline constexpr char PARAM_7[] = "af_param_7";
inline constexpr char PARAM_8[] = "af_param_8";
inline constexpr char PARAM_9[] = "af_param_9";
inline constexpr char PARAM_10[] = "af_param_10";
inline constexpr char TOTAL_CLEAR_COUNT[] = "af_total_clear_count";
// From here on the prefix is "ad_" and not "af_", a difference of one letter that is easily
// overlooked.
inline constexpr char TYPE[] = "ad_type";
inline constexpr char NETWORK[] = "ad_network";
inline constexpr char ZONE[] = "ad_zone";
inline constexpr char STATUS[] = "ad_status";
inline constexpr char DELAY[] = "ad_delay";
}  // namespace AttributionInAppEvents

// Events of the app services' analytics.
namespace AppServicesRecommendEvents {
inline constexpr char AD_IMPRESSION[] = "ad_impression";
inline constexpr char EARN_VIRTUAL_CURRENCY[] = "earn_virtual_currency";
inline constexpr char JOIN_GROUP[] = "join_group";
inline constexpr char LOGIN[] = "login";
inline constexpr char PURCHASE[] = "purchase";
inline constexpr char REFUND[] = "refund";
inline constexpr char SEARCH[] = "search";
inline constexpr char SELECT_CONTENT[] = "select_content";
inline constexpr char SHARE[] = "share";
// InstallDataSync sends this event with the literal "sign_up", so a change here would not reach
// it.
inline constexpr char SIGN_UP[] = "sign_up";
inline constexpr char SPEND_VIRTUAL_CURRENCY[] = "spend_virtual_currency";
inline constexpr char TUTORIAL_BEGIN[] = "tutorial_begin";
inline constexpr char TUTORIAL_COMPLETE[] = "tutorial_complete";
inline constexpr char ADD_PAYMENT_INFO[] = "add_payment_info";
inline constexpr char ADD_SHIPPING_INFO[] = "add_shipping_info";
inline constexpr char ADD_TO_CART[] = "add_to_cart";
inline constexpr char ADD_TO_WISHLIST[] = "add_to_wishlist";
inline constexpr char BEGIN_CHECKOUT[] = "begin_checkout";
inline constexpr char GENERATE_LEAD[] = "generate_lead";
inline constexpr char REMOVE_FROM_CART[] = "remove_from_cart";
inline constexpr char SELECT_ITEM[] = "select_item";
inline constexpr char SELECT_PROMOTION[] = "select_promotion";
inline constexpr char VIEW_CART[] = "view_cart";
inline constexpr char VIEW_ITEM[] = "view_item";
inline constexpr char VIEW_ITEM_LIST[] = "view_item_list";
inline constexpr char VIEW_PROMOTION[] = "view_promotion";
inline constexpr char LEVEL_END[] = "level_end";
inline constexpr char LEVEL_START[] = "level_start";
inline constexpr char LEVEL_UP[] = "level_up";
inline constexpr char POST_SCORE[] = "post_score";
inline constexpr char UNLOCK_ACHIEVEMENT[] = "unlock_achievement";
}  // namespace AppServicesRecommendEvents

}  // namespace AnalyticsBase::Constants
