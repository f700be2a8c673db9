// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: how long the main window takes from the start of main() to its first complete frame
// (painted and handed to the screen), and the process's peak resident memory by then, beside a bare Qt window
// of the same size holding one QTabWidget with the same three top-level tabs. Each sample runs in a fresh
// child process of this same program (so the two kinds load the same libraries, and nothing warmed up by one
// sample helps the next); the two kinds alternate, each going first in every other pair. The report gives the
// medians, their ratio and the median of the pairs' ratios, and the memory difference.
//
//   morvela-bench-startup [samples]         (default 31 of each)
//   morvela-bench-startup --child-bare | --child-window
//       one sample: "frame-ms paint-ms peak-KiB", the first frame complete, the first paint begun (the
//       window's own paint event, before its children are drawn), the peak resident memory

#include "app/ApplicationIdentity.h"
#include "app/MainWindow.h"
#include "platform/fakes/FakePlatform.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Peak resident memory of this process, in KiB.
long peakRssKiB() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Notes when the window's first frame is complete: painted into the backing store and handed to the
// screen. Qt paints a new window's first frame while it handles the native window's first expose event
// (or an update request), so the watcher hands those events on itself, to see when that is done. It also
// notes whether the opening page's picture was on screen in that frame.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(QWidget *window) : m_window(window) { window->installEventFilter(this); }

    // Called after show(): the native window exists, its first expose is still to come.
    void watchNativeWindow() {
        if (QWindow *native = m_window->windowHandle())
            native->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (m_done)
            return false;
        if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            const QWidget *picture = m_window->findChild<QWidget *>(u"Image1"_s);
            pictureShown = picture && picture->isVisible();
            paintAt = frameAt = std::chrono::steady_clock::now(); // frameAt again below, once it is done
            return false;
        }
        if (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) {
            static_cast<QObject *>(watched)->event(event); // paints and flushes the frame, if one is due
            if (m_painted) {
                m_done = true;
                frameAt = std::chrono::steady_clock::now();
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
            return true;
        }
        return false;
    }

    bool pictureShown = false;
    std::chrono::steady_clock::time_point paintAt, frameAt;

private:
    QWidget *m_window;
    bool m_painted = false;
    bool m_done = false;
};

// The bare window: Morvela's window size, a tab control where Morvela's outer one lies, and its three tabs.
std::unique_ptr<QWidget> bareWindow() {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(993, 610);
    auto *tabs = new QTabWidget(window.get());
    tabs->setGeometry(0, 0, 993, 593);
    for (const QString &caption : {u"日程管理"_s, u"实用工具"_s, u"关于"_s})
        tabs->addTab(new QWidget, caption);
    return window;
}

int runChild(int argc, char **argv, bool bare) {
    const auto start = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    std::unique_ptr<morvela::FakePlatform> platform;
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = bareWindow();
    } else {
        morvela::applyApplicationIdentity();
        platform = std::make_unique<morvela::FakePlatform>();
        window = std::make_unique<morvela::MainWindow>(platform->services);
    }
    FirstFrame frame(window.get());
    window->show();
    frame.watchNativeWindow();
    app.exec();
    // The first frame must have been the real one: the opening page with its picture.
    if (!bare && !frame.pictureShown) {
        std::fprintf(stderr, "the opening page was not on screen in the first frame\n");
        return 2;
    }
    const auto ms = [start](std::chrono::steady_clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - start).count();
    };
    std::printf("%.3f %.3f %ld\n", ms(frame.frameAt), ms(frame.paintAt), peakRssKiB());
    return 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    const size_t half = v.size() / 2;
    return v.size() % 2 ? v[half] : (v[half - 1] + v[half]) / 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc >= 2 && (qstrcmp(argv[1], "--child-bare") == 0 || qstrcmp(argv[1], "--child-window") == 0))
        return runChild(argc, argv, qstrcmp(argv[1], "--child-bare") == 0);

    const int samples = argc >= 2 ? std::max(1, atoi(argv[1])) : 31;
    QCoreApplication app(argc, argv);
    enum Kind { Bare, Window };
    std::vector<double> time[2], paint[2], memory[2], ratios;
    for (int i = 0; i < samples; ++i) {
        double pair[2] = {0, 0};
        // Each kind goes first in every other pair, so that neither always runs on the caches the other left.
        for (int k : {i % 2, 1 - i % 2}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {k == Bare ? u"--child-bare"_s : u"--child-window"_s});
            if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
                child.exitCode() != 0) {
                std::fprintf(stderr, "child failed\n");
                return 1;
            }
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
            pair[k] = fields.value(0).toDouble();
            time[k].push_back(pair[k]);
            paint[k].push_back(fields.value(1).toDouble());
            memory[k].push_back(fields.value(2).toDouble() / 1024.0);
        }
        ratios.push_back(pair[Window] / pair[Bare]);
    }
    const double tb = median(time[Bare]), tw = median(time[Window]);
    const double mb = median(memory[Bare]), mw = median(memory[Window]);
    std::printf("samples of each:            %d, alternating (platform: %s)\n", samples,
                qEnvironmentVariable("QT_QPA_PLATFORM", u"default"_s).toUtf8().constData());
    std::printf(
        "start-up to first frame:    bare %.2f ms, Morvela %.2f ms (medians), ratio %.3f, median of the "
        "pairs' ratios %.3f (target <= 1.00)\n",
        tb, tw, tw / tb, median(ratios));
    std::printf("first paint begun:          bare %.2f ms, Morvela %.2f ms (medians), ratio %.3f\n",
                median(paint[Bare]), median(paint[Window]), median(paint[Window]) / median(paint[Bare]));
    std::printf("peak resident memory:       bare %.2f MiB, Morvela %.2f MiB (medians), difference %.2f MiB "
                "(target <= 6)\n",
                mb, mw, mw - mb);
    return 0;
}
