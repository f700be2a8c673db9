// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationIdentity.h"
#include "app/MainWindow.h"
#include "common/AppTexts.h"
#include "platform/DiskFileSystem.h"
#include "platform/LibrarySearch.h"
#include "platform/NetworkHostIdentity.h"
#include "platform/ProcessSignals.h"
#include "platform/QtDialogs.h"
#include "platform/RunningMark.h"
#include "platform/ScreenWorkAreas.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "platform/SystemRegionalSettings.h"
#include "platform/SystemShell.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    morvela::restrictLibrarySearch();
    morvela::ignoreFileSizeSignal();
    const morvela::RunningMark running;
    morvela::readScreenWorkAreas();
    QApplication app(argc, argv);
    morvela::applyApplicationIdentity();

    morvela::QtDialogs dialogs(morvela::AppTitle);
    morvela::SystemClock clock;
    morvela::DiskFileSystem files;
    morvela::SystemShell shell;
    morvela::NetworkHostIdentity host;
    morvela::SystemRegionalSettings regional;
    morvela::Services services{dialogs, clock, files, shell, host, regional};

    morvela::MainWindow window(services);
    dialogs.setParentWindow(&window);
    window.show();
    return app.exec();
}
