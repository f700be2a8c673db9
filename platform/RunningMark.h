// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvela {

// The name of the mark on Windows: a mutex in the user's session. The installer and the uninstaller look for
// this same name (windows/NSIS.template.in) and touch no file while it exists. It stays the same in every
// version, so that any later installer finds any running version that sets it.
inline constexpr wchar_t RunningMarkName[] = L"Local\\Morvela-CFB30D28-B229-46FD-BA2D-01E5F5DFF5C4";

// While it lives, others can see that Morvela runs in this session: on Windows it holds a handle to the named
// mutex RunningMarkName (not inherited by the programs Morvela starts, released by Windows when the process
// ends however it ends). Elsewhere it does nothing. main() makes one first thing and keeps it for the whole
// run. One system call, no waiting: a second Morvela simply holds the same mutex too.
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

private:
    void *m_handle = nullptr;
};

} // namespace morvela
