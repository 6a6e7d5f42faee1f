/*
 * Hands command lines to ParseOptions and checks its three ways of answering: an Options value, a
 * text to print, or a thrown std::invalid_argument. The tests go through Parse, which supplies the
 * program's name, so they list just the words after it. The last test also steers the result
 * through environment variables.
 */
#include "app/Options.h"

#include <gmock/gmock.h>

namespace app {
namespace {

std::variant<Options, std::string> Parse(std::vector<const char*> words) {
    // ParseOptions takes main's arguments, whose first word is the program. The vector is a copy,
    // so the caller's list stays as it was.
    words.insert(words.begin(), "vantrelo");
    return ParseOptions(static_cast<int>(words.size()), words.data());
}

TEST(OptionsTest, EachOptionArrives) {
    const auto options = std::get<Options>(Parse(
        {"--data-dir", "saves", "--size=411x960", "--seed", "7", "--cloud", "off", "--scene", "Sample"}));
    // A relative folder arrives resolved against the current directory.
    EXPECT_EQ(options.dataDir, std::filesystem::current_path() / "saves");
    EXPECT_EQ(options.size, (engine::PixelSize{411, 960}));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.boot.cloud, "off");
    EXPECT_EQ(options.boot.scene, "Sample");
    // std::get throws if the variant holds the other alternative, so these lines also check that a
    // text came back and not Options.
    EXPECT_THAT(std::get<std::string>(Parse({"--help"})), testing::HasSubstr("--data-dir"));
    EXPECT_THAT(std::get<std::string>(Parse({"--version"})), testing::MatchesRegex("Vantrelo [0-9.]+\n"));
}

TEST(OptionsTest, BadOptionsAreRefused) {
    const std::vector<const char*> lines[] = {
        {"--bogus"},         {"stray"},           {"--size"},
        {"--size", "600"},   {"--size", "0x960"}, {"--size", "600x99999"},
        {"--size", "1x2x3"}, {"--seed", "-1"},    {"--data-dir", ""}};
    for (const auto& words : lines)
        EXPECT_THROW(Parse(words), std::invalid_argument) << words.front() << ' ' << words.back();
}

TEST(OptionsTest, TheDataFolderFollowsTheDesktopsConvention) {
    // The 1 makes setenv overwrite what is there, so each call decides both variables itself.
    const auto folderWith = [](const char* dataHome, const char* home) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        setenv("HOME", home, 1);
        return std::get<Options>(Parse({})).dataDir;
    };
    EXPECT_THROW(folderWith("", ""), std::invalid_argument);
    EXPECT_EQ(folderWith("/data", "/home/ann"), "/data/vantrelo");
    // A relative XDG_DATA_HOME is passed over and the folder under HOME is used instead.
    EXPECT_EQ(folderWith("relative", "/home/ann"), "/home/ann/.local/share/vantrelo");
}

} // namespace
} // namespace app
