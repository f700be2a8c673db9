// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/HostIdentitySource.h"

#include <QStringList>

namespace morvela {

// Answers with set values; an unset value is a failing read. Records every read in order ("localIP",
// "localHostName").
class FakeHostIdentity final : public HostIdentitySource {
public:
    std::optional<QString> ip = QStringLiteral("192.168.1.10");
    std::optional<QString> hostName = QStringLiteral("OFFICE-PC");
    QStringList reads;

    std::optional<QString> localIP() override {
        reads << QStringLiteral("localIP");
        return ip;
    }
    std::optional<QString> localHostName() override {
        reads << QStringLiteral("localHostName");
        return hostName;
    }
};

} // namespace morvela
