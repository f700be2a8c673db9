// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplaceRetry.h"

#include "platform/FileSystem.h"

#include <thread>

namespace morvela {

using std::chrono::milliseconds;

ReplaceRetry ReplaceRetry::standard() {
    return {{milliseconds(20), milliseconds(50), milliseconds(100), milliseconds(200), milliseconds(300),
             milliseconds(330)},
            [](milliseconds pause) { std::this_thread::sleep_for(pause); }};
}

ReplaceRetry ReplaceRetry::none() {
    return {{}, [](milliseconds) {}};
}

bool mayBeHeldForAMoment(FileFailure kind) {
    return kind == FileFailure::NoPermission || kind == FileFailure::InUse;
}

FileError retryWhileHeld(const std::function<FileError()> &attempt, const ReplaceRetry &retry) {
    FileError result = attempt();
    for (const milliseconds pause : retry.pauses) {
        if (!mayBeHeldForAMoment(result.kind))
            break;
        if (retry.sleep)
            retry.sleep(pause);
        result = attempt();
    }
    return result;
}

} // namespace morvela
