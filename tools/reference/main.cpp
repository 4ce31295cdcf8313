/*
 * Writes the Lua annotations of the script bindings to the file named on the command line.
 */
#include <filesystem>

#include "bindings/Bindings.h"
#include "client/CommandLine.h"
#include "engine/core/Files.h"
#include "reference/Annotations.h"

int main(int argc, char** argv) {
    std::filesystem::path file;
    CLI::App program("Writes the scripts' reference, as annotations for a Lua language server.", "orvane-reference");
    program.add_option("FILE", file, "The file to write")->required();
    return orvane::RunProgram(program, argc, argv, [&] {
        // The binder must be filled first, since Annotations lists the classes that it holds when
        // called.
        orvane::BindAll(engine::Binder::Instance());
        engine::ReplaceFile(std::filesystem::absolute(file),
                            orvane::reference::Annotations(engine::Binder::Instance()));
        return 0;
    });
}
