/*
 * Reads the required content folder from the command line and, within RunProgram, passes it as a
 * Content to Group::GenerateAll, then returns 0.
 */
#include "Group.h"
#include "client/CommandLine.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    CLI::App program("Adds the generated pictures, models and font to the sample's content.", "orvane-sample");
    program.add_option("CONTENT", folder, "The content folder")->required();

    return orvane::RunProgram(program, argc, argv, [&] {
        orvane::sample::Group::GenerateAll(orvane::sample::Content(folder));
        return 0;
    });
}
