// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunningMark.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace morvela {

// Not owned: its existence is the mark, nobody waits on it. When it cannot be made (a name taken by an object
// of another kind), Morvela runs all the same, unmarked.
RunningMark::RunningMark() : m_handle(CreateMutexW(nullptr, FALSE, RunningMarkName)) {}

RunningMark::~RunningMark() {
    if (m_handle != nullptr)
        CloseHandle(m_handle);
}

} // namespace morvela
