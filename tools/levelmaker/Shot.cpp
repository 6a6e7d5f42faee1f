#include "levelmaker/Shot.h"

#include "engine/storage/Files.h"

namespace levelmaker {

void Shoot(const std::vector<std::filesystem::path>& layouts, const std::filesystem::path& folder,
           const std::string& size, PlayOptions options) {
    std::tie(options.width, options.height) = ParseSize(size);
    std::filesystem::create_directories(folder);
    for (const std::filesystem::path& file : layouts) {
        LayoutGame game(Game::ItemDataLevel::Parse(Game::ReadFile(file).value()), options);
        game.OpenLevel();
        game.Drive().Wait(1);
        game.Drive().Shot(folder / (file.stem().string() + ".png"));
    }
}

} // namespace levelmaker
