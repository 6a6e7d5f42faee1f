#pragma once

#include "Game/Configs/NamedEnum.h"

namespace Game {

/// The keys of the translated texts in assets/MultipleLanguages.
VANTRELO_NAMED_ENUM(
    MulTextCode, seller_talk, game_over, level_completed, dynamite_desc, dynamite_max_desc, strength_desc,
    lucky_clover_desc, rock_desc, diamond_polish_desc, instruction, about, game_name,
    tap_below_to_shoot_the_claw, tap_dynamite_area_to_throw, value_of_objects, do_you_want_to_exit, yes, no,
    back_to_menu, dynamite_or_strength, new_high_score, game_saved, choose_language, your_saved_game_is,
    resume_a_saved_game_ques, your_saved_game_caution, resume, new_game, relax, your_first_goal_is,
    your_next_goal_is, you_made_it_to_the_next_level, not_enough_goldbar, not_enough_ruby, not_enough_gold,
    play_once_today, lucky_wheel_title, lucky_wheel_once_a_day, daily_reward_comeback, daily_reward_title,
    daily_reward_double_reward, log_in, log_out, hint_0, hint_1, hint_2, hint_4, hint_5, hint_6, hint_7,
    hint_8, hint_9, more_facebook, more_google_plus, more_twitter, more_youtube, more_website, more_mail,
    about_suggest, friends_not_found, please_login_facebook, high_score, current, invite_friends, select_all,
    more, privacy_policy, term_of_service, credits, shop_tips, free, description_bonus_time, more_video,
    accept, buy, news, select, miner_char_tips, version, xmas_description, xmas_title, app_rate_question,
    notification, auto_sync_title, suggest_login_google_play, suggest_login_game_center, dismiss,
    beginner_offer, special_offer, time_left, succeeded, failed, come_back_local_notification_text,
    lucky_wheel_local_notification_text, generator_notification_finish_text,
    generator_notification_forget_text, our_other_games, miner_bag_desc, lucky_wheel_info, highest_level,
    total_gold_digged, offer_miner_text, spin, facebook_offer, footer_invite, footer_like, footer_login_info1,
    footer_login_info2, footer_login_info3, footer_moregame, footer_offer, footer_rate, footer_send_gift,
    footer_share, footer_wheel, hero_extra_info, pocket_watch_info, require_login_get, tutorial_hint_start,
    unlocked_miners, unlocked_prize_wheel, unlocked_statistics, warning_miners, warning_prize_wheel,
    warning_statistics, super_offer, this_sale_just_for_you, today, rewards_when_login_facebook, pvp, arcade,
    the_pvp_goal_is, you_win, you_lose, draw_match, bronze_league, silver_league, gold_league, diamond_league,
    master_league, leaderboard_pvp_tip, pvp_unlock_at_level, no_connection, no_server, already_logged,
    play_pvp_ticket_warning, cloud_local_confirm, cloud, local, thanks_for_gold_new_game, win_streak,
    wins_in_row, one_win, new_season, new_season_info, new_episode, you_received_rewards_episode,
    you_received_rewards_season, result_from_last_episode, result_from_last_season, moved_up_to, stayed_at,
    moved_down_to, arcade_top, pvp_top, win_streak_now, ranking, season_ends_in, episode_ends_in,
    season_end_top_next_league, play, finding_foe, tap_to_cancel, rule, day, days, this_season, last_season,
    gold_bar_tab_tips, ticket_tab_tips, free_tab_tips, you_left_game, leagues_dialog_top,
    leagues_dialog_bottom, season_rule_dialog_bottom, end_of_week_reward, opponent_was_bot, free_ticket_in,
    non_top_arcade, non_top_arcade_s, vip_benefit_0, vip_benefit_1, vip_benefit_2, vip_benefit_3,
    vip_benefit_4, vip_cost, vip_subscribe, vip_footer, vip_footer_apple, vip_claim);

} // namespace Game
