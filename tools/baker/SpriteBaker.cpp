/*
 * Bakes SVG files into one sprite texture and its index. Each file's text gives the sheet's size
 * and the sprites' boxes; an outside program then renders the file at that size, so that boxes and
 * picture line up. The sprites are cut out and packed together with those of the other files, and
 * their boxes change from places on the sheet to places in the texture.
 */
#include "baker/Baker.h"
#include "baker/Packer.h"
#include "baker/Sheet.h"

#include <fstream>
#include <set>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tools {
namespace {

namespace fs = std::filesystem;

void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // The argument list must end in a null pointer. The others point into `command`, which must
    // stay unchanged until the child is spawned.
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // If spawning fails, there is no child to wait for. A status other than 0 covers both an error
    // code and death by a signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command[0] + " failed");
}

Bitmap Render(const fs::path& svgFile, baked::Size size, const fs::path& scratchFile) {
    Run({"rsvg-convert", "--width", std::to_string(size.width), "--height", std::to_string(size.height),
         "--output", scratchFile, svgFile});
    Bitmap bitmap = Bitmap::LoadPng(scratchFile);
    fs::remove(scratchFile);
    return bitmap;
}

Sheet ReadSheet(const fs::path& svgFile) {
    std::ifstream file(svgFile);
    const std::string svg(std::istreambuf_iterator<char>(file), {});
    // For art/ui/button.svg the name is `ui/button`.
    return Sheet::Parse(svg, svgFile.parent_path().filename() / svgFile.stem());
}

// Sprite i and picture i belong together; BakeSprites relies on this to hand out the packed boxes.
// Names must be unique across all files of a bake.
struct Collection {
    std::vector<baked::Sprite> sprites;
    std::vector<Bitmap> pictures;
    std::set<std::string> names;

    void Add(const fs::path& svgFile, const fs::path& scratchFile) {
        const Sheet sheet = ReadSheet(svgFile);
        const Bitmap whole = Render(svgFile, sheet.size, scratchFile);
        for (const baked::Sprite& sprite : sheet.sprites) {
            if (const auto [name, isNew] = names.insert(sprite.name.data()); !isNew)
                throw std::runtime_error("there are two sprites " + *name);
            sprites.push_back(sprite);
            // Bleeding comes after the cut, so that no colour flows in from a neighbour on the
            // sheet.
            pictures.emplace_back(whole.Cut(sprite.box)).Bleed();
        }
    }
};

} // namespace

void BakeSprites(const fs::path& stem, const std::vector<fs::path>& svgFiles) {
    Collection all;
    for (const fs::path& svgFile : svgFiles) {
        try {
            all.Add(svgFile, stem.string() + ".png");
        } catch (const std::exception& error) {
            throw std::runtime_error(svgFile.string() + ": " + error.what());
        }
    }

    const PackedAtlas atlas = Pack(all.pictures);
    for (std::size_t i = 0; i < all.sprites.size(); ++i)
        all.sprites[i].box = atlas.boxes[i];
    baked::Writer index;
    index.Put(atlas.texture.size);
    index.PutList(all.sprites);
    Save(stem, ".sprites", index);
    atlas.texture.SaveTexture(stem);
}

} // namespace tools
