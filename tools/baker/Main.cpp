/*
 * Turns the command line into one bake, of sprites or of a font, and reports bad usage as 2 and a
 * failed bake as 1.
 */
#include "baker/Baker.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> words(argv + 1, argv + argc);
    const bool sprites = words.size() >= 3 && words[0] == "sprites";
    const bool font = words.size() == 3 && words[0] == "font";
    if (!sprites && !font) {
        std::cerr << "usage: vantrelo-bake sprites STEM SVG...\n       vantrelo-bake font STEM TTF\n";
        return 2;
    }
    try {
        // A bare name such as `ui` has an empty parent path; made absolute, its parent is the
        // current folder.
        const std::filesystem::path stem = absolute(words[1]);
        create_directories(stem.parent_path());
        if (sprites)
            tools::BakeSprites(stem, {words.begin() + 2, words.end()});
        else
            tools::BakeFont(stem, words[2]);
    } catch (const std::exception& error) {
        std::cerr << "vantrelo-bake: " << error.what() << '\n';
        return 1;
    }
}
