/*
 * Turns the command line into one of five jobs and an exit code. The options of each subcommand
 * are bound to variables in `main`, which hold the defaults until parsing overwrites them. The
 * subcommand that was parsed then decides which function receives them. Errors from parsing and
 * from the work itself are both printed to stderr and mapped to the exit codes below.
 */
#include "levelmaker/Check.h"
#include "levelmaker/Generated.h"
#include "levelmaker/Maker.h"
#include "levelmaker/Shot.h"

#include <CLI/CLI.hpp>

namespace {

// `BadUsage` is for arguments refused by the parser or by the job itself; `Failed` is for work
// that went wrong or a check that did not pass.
constexpr int Failed = 1, BadUsage = 2;

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Makes, rates and checks the game's level layouts"};
    // Exactly one subcommand is required, which is what lets the last `else` below stand for
    // "check".
    app.require_subcommand(1);

    // Shared by "make" and "rate", of which only one can run. CLI11 keeps references to the
    // fields, so the variable must live until parsing is over.
    levelmaker::MakeOptions make;
    // Flushed after each line, so that progress shows at once even when the output goes to a file
    // or a pipe.
    const auto progress = [](const std::string& line) { fmt::print("{}\n", line), std::fflush(stdout); };
    make.progress = progress;
    const auto addMakeOptions = [&make](CLI::App* command) {
        command->add_option("--project", make.project, "The project folder that receives the files")
            ->required();
        command->add_option("--level", make.level, "1 to 10, or 11 for the folder Random");
        command->add_option("--seed", make.seed, "The same seed gives the same files");
        command->add_option("--plays", make.plays, "Bot plays per layout: its rating is their median");
    };
    CLI::App* makeCommand =
        app.add_subcommand("make", "Draws maps with the batch generator, rates and files them");
    addMakeOptions(makeCommand);
    // Only "make" takes `--from` and `--amount`; for "rate" they keep their defaults, which
    // `CheckUsage` accepts.
    makeCommand->add_option("--from", make.from,
                            "The serial number of the first map (default: after the highest in use)");
    makeCommand->add_option("--amount", make.amount, "How many maps");
    CLI::App* rateCommand =
        app.add_subcommand("rate", "Rates and files the drafts of a level's draft folder");
    addMakeOptions(rateCommand);

    levelmaker::CheckOptions check;
    check.progress = progress;
    CLI::App* checkCommand =
        app.add_subcommand("check", "Plays every layout of a levels folder, and prints what each can earn");
    checkCommand->add_option("--levels", check.levels, "A folder such as assets/levels")->required();
    checkCommand->add_option("--plays", check.plays, "Seeded bot plays per layout");
    checkCommand->add_option("--only", check.only, "One folder's level: 1 to 10, or 11 for Random");
    checkCommand->add_option("--jobs", check.jobs, "Plays run side by side");
    checkCommand->add_option("--variants", check.variants,
                             "Throw schedules that the search tries at each size");
    // One argument may hold several sizes, as in `600x960,540x1260`. Their order matters, since
    // the bot plays at the first.
    checkCommand->add_option("--size", check.sizes, "Window sizes, such as 540x1260")->delimiter(',');

    levelmaker::GeneratedOptions generated;
    generated.progress = progress;
    CLI::App* generatedCommand = app.add_subcommand(
        "generated", "Measures what the maps generated at run time are worth, with and without boosters");
    generatedCommand->add_option("--level", generated.levels, "Levels above 10, such as 11,20,50")
        ->delimiter(',');
    generatedCommand->add_option("--seeds", generated.seeds, "Seeds for each level and booster");
    generatedCommand->add_option("--jobs", generated.jobs, "Games run side by side");

    std::vector<std::filesystem::path> shots;
    std::filesystem::path shotFolder;
    levelmaker::PlayOptions shot;
    // Passed on as text; parsing does not check its form.
    std::string shotSize = "600x960";
    CLI::App* shotCommand = app.add_subcommand("shot", "Takes a picture of layouts as they open in the game");
    shotCommand->add_option("layouts", shots, "Level files")->required();
    shotCommand->add_option("--out", shotFolder, "The folder for the pictures")->required();
    shotCommand->add_option("--level", shot.level, "The level that they are played as");
    shotCommand->add_option("--size", shotSize, "The window, such as 540x1260");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is printed, and is no error.
        if (error.get_exit_code() == 0)
            return app.exit(error);
        // Printed here and not through `app.exit`, so that a parse error has the same prefix and
        // exit code as an option refused later.
        fmt::print(stderr, "vantrelo-levelmaker: {}\n", error.what());
        return BadUsage;
    }
    try {
        if (makeCommand->parsed())
            levelmaker::Make(make);
        else if (rateCommand->parsed())
            levelmaker::RateDrafts(make);
        else if (generatedCommand->parsed())
            levelmaker::MeasureGenerated(generated);
        else if (shotCommand->parsed())
            levelmaker::Shoot(shots, shotFolder, shotSize, shot);
        else
            return levelmaker::Check(check) ? 0 : Failed;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrelo-levelmaker: {}\n", error.what());
        // The exception's type picks the code: a `--from` serial that is taken throws
        // `std::invalid_argument` and gives 2, while a failed batch generator throws
        // `std::runtime_error` and gives 1.
        return dynamic_cast<const std::invalid_argument*>(&error) ? BadUsage : Failed;
    }
    // Reached by each job but "check", which returns its own verdict; the others report failure by
    // throwing.
    return 0;
}
