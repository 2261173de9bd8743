// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/DataFolder.h"
#include "core/platform/Speller.h"
#include "ui/services/QtFileChooser.h"
#include "core/store/TextFile.h"
#include "core/platform/FramePresentation.h"
#include "core/platform/LazySpeaker.h"
#include "core/platform/LazyCharts.h"
#include "core/platform/LazyPasswordHasher.h"
#include "core/platform/LazySoundPlayer.h"
#include "ui/services/QtMessages.h"
#include "core/platform/QtFrench.h"
#include "ui/services/QtPrinter.h"
#include "core/platform/SystemServices.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"
#include "ui/widgets/FirstPaint.h"
#include "ui/widgets/LockWaitNotice.h"
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <csignal>

// The one place where the program's services are made and handed to the
// windows.
int main(int argc, char *argv[])
{
    // Under a file-size limit (ulimit -f, limits.conf) a write past it would
    // end the program mid-append, the result lost; ignored, the write fails
    // with EFBIG and the result is kept aside as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Clignomot"));
    // The installed desktop entry and icon (packaging/): the desktop shows the
    // program's windows under its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.clignomot.Clignomot"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // The standard dialogs speak French: "Annuler", not "Cancel"; "Dossier",
    // not "Folder".
    QtFrench qtFrench;
    if (qtFrench.loadFromQt())
        QApplication::installTranslator(&qtFrench);

    QtMessages messages;
    SystemClock clock;
    MtRandomFactory randoms;
    PreciseTickerFactory tickers;
    LazySoundPlayer sounds(&messages);
    QtPrinter printer;
    QtFileChooser files;
    Speller speller;
    LazyPasswordHasher passwords;
    LazyCharts charts(&messages);
    LazyFramePresentation frames;
    LazySpeaker speech;

    // The working folder the program was started in is the data folder: a
    // share that drops and comes back is entered again by this path.
    DataFolder::setFromWorkingFolder();
    // Waiting for another computer's save keeps the windows painting.
    LockWaitNotice lockWait;
    FolderLock::setWaiter(&lockWait);

    // Saves cut short by a crash or a power cut left their temporary files.
    TextFile::removeStaleTemporaries(clock.now());

    Services services = Services::wire(messages, clock, randoms, sounds, tickers, &printer,
                                       &passwords, &files, &speller, &charts);
    services.frames = &frames;
    services.speech = &speech;
    Program program(services);
    program.start();
    // Looked up in the icon theme and drawn in several sizes for the window
    // manager: once the main window is on screen, which it would delay.
    afterFirstPaint(program.mainWindow(), [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("fr.clignomot.Clignomot")));
    });
    const int status = app.exec();
    FolderLock::setWaiter(nullptr);
    return status;
}
