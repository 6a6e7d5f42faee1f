/*
 * Takes one picture per layout, each in a game of its own. Options, paths and layouts are all
 * checked or read before the folder is made and the first game starts, so a bad file at the end of
 * the list costs no pictures.
 */
#include "levelmaker/Shot.h"

#include "Game/Manager/Saves/Records.h"

#include <fmt/format.h>

namespace levelmaker {

void Shoot(const std::vector<std::filesystem::path>& layouts, const std::filesystem::path& folder,
           const std::string& size, PlayOptions options) {
    RequireOption(options.level >= 1 && options.level <= Game::LevelPlayData::MaxLevel, "--level",
                  options.level, fmt::format("1 to {}", Game::LevelPlayData::MaxLevel));
    const engine::PixelSize window = ParseSize(size);
    options.width = window.width;
    options.height = window.height;
    RequirePath("--out", folder, PathKind::FolderToMake);
    for (const std::filesystem::path& file : layouts)
        RequirePath("", file, PathKind::File);
    // Before any picture is taken.
    std::vector<Game::ItemDataLevel> read;
    for (const std::filesystem::path& file : layouts)
        read.push_back(ReadLayout(file));
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const std::filesystem::path& file = layouts[i];
        // Lives for one pass: its driver and data folder are gone before the next layout's game is
        // built.
        LayoutGame game(read[i], options);
        game.OpenLevel();
        game.Drive().Wait(1);
        game.Drive().Shot(folder / (file.stem().string() + ".png"));
    }
}

} // namespace levelmaker
