/*
 * Connects the read and save commands to the project file functions, which both get their file
 * name by the same rule.
 */
#include "networkfiles/project_file_commands.h"

#include "networkfiles/project_file.h"
#include "objects/object_file_common.h"

namespace vanzo {

namespace {

std::string ProjectFileName(const CommandRun& r, std::span<const double> values) {
    // Neither index is checked, so one file and one value must be present.
    return values[0] != 0 ? WithObjectExtension(r.files[0], ".vnz") : r.files[0];
}

} // namespace

bool RunReadProjectFile(CommandRun& r, std::span<const double> values) {
    return ReadProjectFile(r.s, ProjectFileName(r, values));
}

bool RunWriteProjectFile(CommandRun& r, std::span<const double> values) {
    return WriteProjectFile(r.s, ProjectFileName(r, values));
}

} // namespace vanzo
