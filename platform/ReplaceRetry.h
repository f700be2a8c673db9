// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace morvela {

enum class FileFailure;
struct FileError;

// The last step of writing a file, putting the finished file in place under its name, can meet a lock that
// another program holds for a moment: on Windows a virus scanner or an indexer opens a file just written to
// read it, and the rename then fails with "access denied" or a sharing violation. That step is tried again
// after each pause in `pauses`; any other failure ends it at once. Tests hand in their own `sleep`.
struct ReplaceRetry {
    std::vector<std::chrono::milliseconds> pauses;
    std::function<void(std::chrono::milliseconds)> sleep;

    // About a second in all, with short pauses first: a scanner usually lets go within milliseconds.
    static ReplaceRetry standard();
    // A single try, no pause.
    static ReplaceRetry none();
};

// Whether a failure of the last step may be a passing lock held by another program.
bool mayBeHeldForAMoment(FileFailure kind);

// Runs `attempt` (it returns FileFailure::None on success), again after each pause while it fails with a
// failure that may be a passing lock; gives the last attempt's result.
FileError retryWhileHeld(const std::function<FileError()> &attempt, const ReplaceRetry &retry);

} // namespace morvela
