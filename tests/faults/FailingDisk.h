#pragma once

#include <set>
#include <string>

namespace faults {

/// While it lives, counts the app's system calls on files, from 0 and on any thread, and fails those from
/// `first` to `last`. The linker sends the calls here (`--wrap`), so the app's code is as it is shipped.
class FailingDisk {
public:
    FailingDisk(int first, int last);
    ~FailingDisk();

    /// The names of the calls that have failed.
    std::set<std::string> Failed() const;
};

}  // namespace faults
