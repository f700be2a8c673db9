// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Services.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/FakeDialogs.h"
#include "platform/fakes/FakeHostIdentity.h"
#include "platform/fakes/FakeRegionalSettings.h"
#include "platform/fakes/FakeShell.h"
#include "platform/fakes/MemoryFileSystem.h"

namespace morvela {

// Every platform service as a fake, wired into one Services.
struct FakePlatform {
    FakeDialogs dialogs;
    FakeClock clock;
    MemoryFileSystem files;
    FakeShell shell;
    FakeHostIdentity host;
    FakeRegionalSettings regional; // the platform's own forms until a test sets others
    Services services{dialogs, clock, files, shell, host, regional};
};

} // namespace morvela
