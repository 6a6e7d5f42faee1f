/*
 * Hands the command line to `RunDriveProgram` and returns its exit code.
 */
#include "driver/CommandLine.h"

int main(int argc, char** argv) {
    return tools::RunDriveProgram(argc, argv);
}
