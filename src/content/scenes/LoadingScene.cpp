/*
 * Builds the scene shown between levels, with four boards (next goal, win, game over and saved)
 * and a strip with a tip. AddBoard makes the common part, a picture under a hanging sign, and each
 * board's function writes on the sign's sheet and hands the result to SceneLoading. The boards
 * start inactive and the scene shows the one it needs. Labels for amounts are collected in two
 * lists, since the same number may appear on more than one board. The heading and the tip are
 * chosen from saved data while the scene is being built.
 */
#include "Game/Configs/GameConfigs.h"
#include "Game/Manager/Ads/BannerHelper.h"
#include "Game/UI/Popups/TapGuard.h"
#include "Game/UI/Scenes/SceneLoading.h"
#include "Game/UI/Scenes/UICommands.h"
#include "content/kit/Kit.h"
#include "content/scenes/Scenes.h"
#include "engine/animation/Clip.h"

namespace content {
namespace {

constexpr Vec2 SignAt{0, 196};
constexpr Vec2 PictureAt{0, -140};

// References into the scene's object tree: whole is switched on and off, sheet takes the text.
// Both belong to the tree, so a Board is only for use during building.
struct Board {
    GameObject& whole;
    /// Its middle is the middle of the parchment.
    GameObject& sheet;
};

/// A sign that drops in on its chains.
GameObject& AddSign(GameObject& board) {
    // The chains are children of the sign, so the one move below carries them too. Twelve links,
    // 32 apart, reach from 16 to 368 above its top edge.
    GameObject& sign = AddPicture(board, "sign", "boards/boards/sign", {SignAt}).Object();
    for (const float side : {-190.f, 190.f})
        for (int link = 0; link < 12; ++link)
            AddPicture(sign, "chain", "boards/boards/chain", {{side, 16 + 32 * link}, {}, Anchor::Top});
    // Falls from y 716 to 196. The last key must equal SignAt, or the sign would come to rest away
    // from its place.
    sign.Add<ClipPlayer>(
        Clip::Once(0.55f).Move(sign, {{0, SignAt + Vec2(0, 520), Ease::OutBack}, {0.55f, SignAt}}));
    return sign;
}

/// A sign above a picture; both are inactive until the scene chooses them.
Board AddBoard(GameObject& screen, std::string name, std::string_view picture, bool shines) {
    GameObject& board = AddBox(screen, std::move(name));
    board.SetActive(false);
    // Position and pop belong to the stage, so the rays, picture and sparkles appear as one.
    GameObject& stage = PopIn(AddBox(board, "stage", {PictureAt}), 0.25f);
    if (shines)
        AddRays(stage, {.size = {560, 560}}, Palette::Gold.WithAlpha(0.55f));
    else
        AddGlow(stage, {.size = {560, 440}}, Color::Hex(0x9fb4e0, 0.55f));
    AddPicture(stage, "picture", picture);
    // Added after the picture so that the sparkles fly in front of it, while the rays stay behind.
    if (shines)
        AddSparkles(stage, {}, 150);
    // The sign is made last and so hangs over the picture; the sheet is its child and drops with
    // it.
    return {board, AddBox(AddSign(board), "sheet", {{0, -27}})};
}

void AddHeading(const Board& board, MulTextCode text, Color color = Palette::Ink) {
    AddLabel(board.sheet, "txtTitle", text, {{0, 76}, {370, 64}}, Font::Ink.Sized(44).Colored(color));
}

Label& AddBigAmount(const Board& board, std::string name, float y) {
    // Starts empty; the scene writes the number once it has the label.
    Label& amount = AddLabel(board.sheet, std::move(name), "", {{0, y}, {370, 104}}, Font::Money.Sized(84));
    PopIn(amount.Object(), 0.4f);
    return amount;
}

void AddGoalBoard(SceneLoading& scene, GameObject& screen) {
    const Board board = AddBoard(screen, "boardNextGoal", "boards/boards/goal", true);
    // Read once, during building: the heading does not change if the level index changes later.
    const bool first = Resolve<IDatabaseManager>().LevelData().levelIndex == GameConfigs::LvMin;
    AddHeading(board, first ? MulTextCode::your_first_goal_is : MulTextCode::your_next_goal_is);
    // The goal board adds the first entry to this list and the game over board the second.
    scene.txtTargetGolds.emplace_back(AddBigAmount(board, "txtTargetGolds", -28));
    scene.boardNextGoal = board.whole;
}

void AddRewardButtons(SceneLoading& scene, GameObject& board) {
    // Hung on the whole board and not on the sheet, so the buttons keep still while the sign
    // drops.
    GameObject& row = PopIn(AddRow(board, "rewards", {{0, -306}, {560, 90}}, 20), 0.5f);
    // The board comes up under a player who may still be tapping the level.
    row.Add<TapGuard>();
    // Added to the scene's own object, and only here, so this function must run once for each
    // scene.
    LoadingUICommand& command = scene.Object().Add<LoadingUICommand>();
    command.sceneLoading = scene;

    command.btnReward = AddButton(row, "btnReward", Hue::Green, {"", Icon::GoldBar}, {.size = {230, 92}});
    scene.txtReward = NameLabel(*command.btnReward, "txtReward");
    // The icon is kept as an object of its own, so the scene can reach it apart from the text.
    scene.iconReward = IconOf(*scene.txtReward).Object();

    command.btnAdReward =
        AddButton(row, "btnAdReward", Hue::Blue, {"", "ui/icons/video-gold"}, {.size = {230, 92}});
    scene.btnAdsReward = command.btnAdReward;
    scene.txtRewardX2 = NameLabel(*command.btnAdReward, "txtRewardX2");
    // Uses the same config value as the reward, so the sticker cannot promise another multiple.
    AddSticker(command.btnAdReward->Object(), fmt::format("x{}", GameConfigs::AdRewardMultiplier));
}

void AddWinBoard(SceneLoading& scene, GameObject& screen) {
    const Board board = AddBoard(screen, "boardWin", "boards/boards/win", true);
    AddHeading(board, MulTextCode::level_completed, Color::Hex(0x35801a));
    scene.txtCurrentGolds.emplace_back(AddBigAmount(board, "txtCurrentGolds", -6));
    AddLabel(board.sheet, "txtPraise", MulTextCode::you_made_it_to_the_next_level, {{0, -84}, {360, 44}},
             Font::Ink.Sized(25));
    AddRewardButtons(scene, board.whole);
    // Comes after the sign and the buttons, so the burst passes in front of them.
    AddCelebration(board.whole, "celebration", {PictureAt}, 1.6f);
    scene.boardWin = board.whole;
}

void AddGameOverBoard(SceneLoading& scene, GameObject& screen) {
    const Board board = AddBoard(screen, "boardGameObject", "boards/boards/game-over", false);
    AddHeading(board, MulTextCode::game_over, Palette::Red);
    scene.txtCurrentGolds.emplace_back(AddBigAmount(board, "txtCurrentGolds", -4));
    // The goal stands in small type beneath the amount reached, so a player can compare the two.
    scene.txtTargetGolds.emplace_back(AddCaption(board.sheet, "txtTargetGolds", {"", "ui/icons/trophy"},
                                                 {{0, -84}, {300, 44}}, Font::Ink.Sized(34)));
    scene.boardGameObject = board.whole;
}

void AddSavedBoard(SceneLoading& scene, GameObject& screen) {
    const Board board = AddBoard(screen, "boardSaved", "boards/boards/saved", true);
    AddHeading(board, MulTextCode::game_saved);
    PopIn(AddGlyphPlate(board.sheet, "done", Hue::Green, "check", {{0, -32}, {116, 116}}), 0.45f);
    scene.boardSaved = board.whole;
}

/// Something to read during the wait.
GameObject& AddTip(GameObject& screen) {
    using enum MulTextCode;
    // hint_3 is not in the list, so from index 3 on the index and the hint's number differ: index
    // 3 gives hint_4.
    constexpr std::array Tips{hint_0, hint_1, hint_2, hint_4, hint_5, hint_6, hint_7, hint_8, hint_9};
    const bool beginner = Resolve<IDatabaseManager>().Data().totalLevelPlayed == 0;
    // A player with no levels played gets the first hint and no number is drawn. Otherwise the
    // draw relies on Range leaving out its upper bound: with nine tips the valid indexes are 0 to
    // 8.
    const MulTextCode tip =
        beginner ? hint_0 : Tips[Random::Cosmetic().Range(0, static_cast<int>(Tips.size()))];

    GameObject& strip =
        AddPicture(screen, "boardLoading", "ui/kit/toast", {{0, 64}, {540, 84}, Anchor::Bottom}).Object();
    AddPicture(strip, "icon", "ui/icons/miners", {{48, 1}, {60, 60}, Anchor::Left});
    AddLabel(strip, "txtTip", tip, Fill({88, 10, 22, 10}),
             Font::Body.Sized(23).Colored(Palette::Cream).Aligned(TextAlign::Left));
    return strip;
}

} // namespace

void BuildLoadingScene(GameObject& root) {
    AddBackdrop(root, "backdrops/board");
    GameObject& screen = AddSceneCanvas(root);
    root.Add<BannerHelper>().showBanner = false;

    SceneLoading& scene = root.Add<SceneLoading>();
    scene.uiName = UiName::SceneLoading;
    AddGoalBoard(scene, screen);
    AddWinBoard(scene, screen);
    AddGameOverBoard(scene, screen);
    AddSavedBoard(scene, screen);
    // Unlike the boards, the strip is not switched off here, so there is something to see before a
    // board is chosen.
    scene.boardLoading = AddTip(screen);
}

} // namespace content
