// SPDX-License-Identifier: GPL-3.0-or-later
// morvela.exe as it is published in the zip, run from a folder where someone planted files beside it
// (Downloads): DLLs named like the system DLLs it uses, and a qt.conf. It loads none of them, and its window
// comes up as always. A control program that imports dwmapi.dll the plain way, run from the same folder, does
// load the planted one: the plant works where the test runs.
//
// Under Wine a system DLL has a built-in version, which Wine prefers to a file of that name beside a program;
// the test tells Wine to prefer the DLL found on the search path (as Windows, which has no built-in DLLs,
// always does) for the two programs it starts, in HKCU\Software\Wine\AppDefaults, and removes that again.
// Wine's own DLLs resolve their imports through the program's folder whatever the program set, where
// Windows' system DLLs do not: Wine's comctl32 imports uxtheme.dll and version.dll, its rsaenh bcrypt.dll and
// crypt32.dll, so under Wine those four are not planted (Wine would load them for itself, or fail to start
// the program). The others are, among them dwmapi, winmm, d3d9 and dwrite, which morvela.exe loads at start.
#include "ProcessWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

using namespace morvela::test;
using namespace Qt::StringLiterals;

namespace {

bool underWine() {
    return wineVersion().has_value();
}

// The system DLLs morvela.exe uses that are not KnownDLLs, which Windows would look for beside the program
// first (uxtheme, version, bcrypt and crypt32 not under Wine: see above).
QStringList plantedNames() {
    QStringList names = {u"dwmapi"_s,   u"winmm"_s, u"winhttp"_s, u"userenv"_s,  u"dwrite"_s,
                         u"d3d9"_s,     u"d3d11"_s, u"dxgi"_s,    u"iphlpapi"_s, u"secur32"_s,
                         u"netapi32"_s, u"authz"_s, u"wtsapi32"_s};
    if (!underWine())
        names << u"uxtheme"_s << u"version"_s << u"bcrypt"_s << u"crypt32"_s;
    return names;
}

QString buildPath(const QString &relative) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + relative);
}

// The lines of a program's output, in any order, with window handles and other numbers in hexadecimal left
// out.
QSet<QString> lines(const QString &output) {
    QStringList all = output.split(u'\n', Qt::SkipEmptyParts);
    all.replaceInStrings(QRegularExpression(u"0x[0-9a-fA-F]+"_s), u"0x"_s);
    return QSet<QString>(all.cbegin(), all.cend());
}

QStringList marks(const QDir &folder) {
    return folder.entryList({u"*.loaded"_s}, QDir::Files, QDir::Name);
}

} // namespace

class PlantedFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void controlLoadsThePlantedDll();
    void programLoadsNothingPlantedBesideIt();
    void loggingRulesShowInTheOutput();

private:
    void preferDllsOnTheSearchPath(const QString &program, bool prefer);
    // Starts the program in FOLDER with these variables added to its environment, waits for its window,
    // closes it and waits for the program to end; LOG is what the program wrote.
    void runProgram(const QDir &folder, const QStringList &environment, QString *log);

    QTemporaryDir m_folder;
    QTemporaryDir m_clean; // morvela.exe alone
    QDir m_dir;
};

void PlantedFilesTest::preferDllsOnTheSearchPath(const QString &program, bool prefer) {
    if (!underWine())
        return;
    QSettings overrides(u"HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\"_s + program + u"\\DllOverrides"_s,
                        QSettings::NativeFormat);
    for (const QString &name : plantedNames()) {
        if (prefer)
            overrides.setValue(name, u"native,builtin"_s);
        else
            overrides.remove(name);
    }
    overrides.sync();
    QCOMPARE(overrides.status(), QSettings::NoError);
}

void PlantedFilesTest::initTestCase() {
    QVERIFY(m_folder.isValid());
    m_dir = QDir(m_folder.path());
    QVERIFY(QFile::copy(buildPath(u"../app/morvela.exe"_s), m_dir.filePath(u"morvela.exe"_s)));
    QVERIFY(m_clean.isValid());
    QVERIFY(QFile::copy(buildPath(u"../app/morvela.exe"_s), QDir(m_clean.path()).filePath(u"morvela.exe"_s)));
    QVERIFY(QFile::copy(buildPath(u"plantcontrol.exe"_s), m_dir.filePath(u"plantcontrol.exe"_s)));
    for (const QString &name : plantedNames())
        QVERIFY(QFile::copy(buildPath(u"planted/planted.dll"_s), m_dir.filePath(name + u".dll"_s)));
    // A qt.conf that would show if Qt read it: its data folder is the planted folder, where a qtlogging.ini
    // turns every debug message on (and Qt's data folder would be the program's own without a prefix).
    const QByteArray folder = QDir::fromNativeSeparators(m_dir.path()).toUtf8();
    QFile conf(m_dir.filePath(u"qt.conf"_s));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\r\nPrefix = " + folder + "\r\nData = " + folder + "\r\nPlugins = " + folder + "\r\n");
    conf.close();
    QFile rules(m_dir.filePath(u"qtlogging.ini"_s));
    QVERIFY(rules.open(QIODevice::WriteOnly));
    rules.write("[Rules]\r\n*.debug=true\r\n");
    rules.close();
    preferDllsOnTheSearchPath(u"morvela.exe"_s, true);
    preferDllsOnTheSearchPath(u"plantcontrol.exe"_s, true);
}

void PlantedFilesTest::cleanupTestCase() {
    preferDllsOnTheSearchPath(u"morvela.exe"_s, false);
    preferDllsOnTheSearchPath(u"plantcontrol.exe"_s, false);
}

void PlantedFilesTest::init() {
    for (const QString &mark : marks(m_dir))
        QVERIFY(m_dir.remove(mark));
}

void PlantedFilesTest::controlLoadsThePlantedDll() {
    QProcess control;
    control.setWorkingDirectory(m_dir.path());
    control.start(m_dir.filePath(u"plantcontrol.exe"_s), {});
    QVERIFY(control.waitForFinished(60000));
    QCOMPARE(control.exitCode(), 0);
    QCOMPARE(marks(m_dir), QStringList{u"dwmapi.dll.loaded"_s});
}

void PlantedFilesTest::runProgram(const QDir &folder, const QStringList &environment, QString *log) {
    QProcess program;
    // Qt writes its messages to the standard error output instead of the debugger.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // No Qt setting of this test program's (the offscreen platform it chose for itself, Qt Test's logging):
    // the program runs as a user starts it.
    for (const QString &name : variables.keys())
        if (name.startsWith(u"QT_"_s))
            variables.remove(name);
    variables.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    program.setProcessEnvironment(variables);
    program.setProcessChannelMode(QProcess::MergedChannels);
    // The planted folder is the current folder too, which Windows also searches for a bare DLL name.
    program.setWorkingDirectory(folder.path());
    program.start(folder.filePath(u"morvela.exe"_s), {});
    QVERIFY2(program.waitForStarted(60000), qPrintable(program.errorString()));
    const HWND window = waitForWindowOf(DWORD(program.processId()));
    if (!window)
        program.kill();
    QVERIFY2(window, "morvela.exe showed no window");
    QTest::qWait(1000); // what loads after the first show: the pages' pictures, the status bar's timer
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (!program.waitForFinished(60000))
        program.kill();
    *log = QString::fromLocal8Bit(program.readAll());
    QVERIFY2(
        program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
        qPrintable(u"morvela.exe ended with 0x%1: "_s.arg(uint(program.exitCode()), 0, 16) + log->left(500)));
}

// Every system DLL morvela.exe uses comes from the system folder, and the qt.conf beside it is not read.
void PlantedFilesTest::programLoadsNothingPlantedBesideIt() {
    QString planted, clean;
    runProgram(m_dir, {}, &planted);
    QCOMPARE(marks(m_dir), QStringList());
    runProgram(QDir(m_clean.path()), {}, &clean);
    QCOMPARE(lines(planted), lines(clean));
}

// The control for the qt.conf: the same logging rules given in the environment do show in the program's
// output.
void PlantedFilesTest::loggingRulesShowInTheOutput() {
    QString ruled, clean;
    runProgram(QDir(m_clean.path()), {u"QT_LOGGING_RULES=*.debug=true"_s}, &ruled);
    runProgram(QDir(m_clean.path()), {}, &clean);
    QVERIFY2(!lines(ruled).subtract(lines(clean)).isEmpty(),
             qPrintable(u"no debug output: "_s + ruled.left(300)));
}

QTEST_MAIN(PlantedFilesTest)
#include "tst_plantedfiles.moc"
