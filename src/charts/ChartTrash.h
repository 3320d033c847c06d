#pragma once

#include <string>
#include <system_error>

// A deleted chart goes to the desktop's trash (the home trash every Linux desktop shares:
// $XDG_DATA_HOME/Trash, "files" and "info"), from where the file manager can restore it.
namespace fretlore::charts {

// The trash folder: $XDG_DATA_HOME/Trash, or ~/.local/share/Trash without it.
std::string HomeTrashFolder();

// Moves the file into the home trash with a record of where it came from and when, under a
// name no other trashed file has. A file on another disk than the trash is not moved (that
// would be a copy) and answers std::errc::cross_device_link. On failure the file stays where
// it was and nothing is left in the trash. `trashedAs`, when given, receives the file's path
// in the trash.
std::error_code MoveChartToTrash(const std::string& path, std::string* trashedAs = nullptr);

// A path as the trash records it: every byte but letters, digits, "/" and -_.!~*'() written as
// %XX, so any file name can be given back.
std::string TrashInfoPath(const std::string& absolutePath);

} // namespace fretlore::charts
