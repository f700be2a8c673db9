// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <sys/types.h>

struct xcb_connection_t;

namespace morvela::test {

// A desktop of its own on a virtual X server, as a user's looks to a program: Xvfb with one screen or several
// side by side (RandR monitors on one root window), openbox drawing the windows' frames, and panels
// (dock windows) that reserve a strip of the screen (_NET_WM_STRUT_PARTIAL), so the work area the window
// manager reports (_NET_WORKAREA) is smaller than the screen. What the user does to a window goes through the
// window manager, as from a task bar or pager. Made before the QApplication, which then connects
// to it (DISPLAY, the xcb platform); ended by process id when the object goes, window manager first.
// Sizes and places are the X server's own pixels.
class X11Desktop {
public:
    // A panel along the left edge of the root window (its strut is `size` wide, over `span`'s rows) or the
    // top edge (`size` high, over `span`'s columns).
    struct Panel {
        enum Edge { Left, Top } edge;
        int size;
        QRect span; // the panel's own rectangle
    };

    // The X server's program (Xvfb) if it is installed, else an empty text.
    static QString serverProgram();

    X11Desktop() = default;
    ~X11Desktop();
    X11Desktop(const X11Desktop &) = delete;
    X11Desktop &operator=(const X11Desktop &) = delete;

    // Starts the server with the screens (left to right), the window manager and the panels, and waits until
    // the window manager reports the work area the panels leave. Exports DISPLAY. False, with the reason in
    // error(), when any of it does not come up within its time.
    bool start(const QList<QSize> &screens, const QList<Panel> &panels);
    QString error() const { return m_error; }

    // The pointer moved to a point of the root window, as the user's mouse.
    void movePointer(QPoint to);
    // The window manager's frame of the client window (title bar and border included), on the root window;
    // null when the window is not framed and shown (yet).
    QRect frameOf(quint32 client) const;
    // The client window's own rectangle on the root window.
    QRect clientRectOf(quint32 client) const;
    // Whether the window manager shows the client window (framed and viewable).
    bool isShown(quint32 client) const;
    // The user's minimise (the WM_CHANGE_STATE request the window manager's button sends) and the task bar's
    // activation that restores the window (_NET_ACTIVE_WINDOW from a pager).
    void minimise(quint32 client);
    void activate(quint32 client);
    // The user moves the frame's top-left corner to a point of the root window, through the window manager
    // (the _NET_MOVERESIZE_WINDOW request a pager or task bar sends for the user).
    void moveFrame(quint32 client, QPoint to);
    // Returns once the window manager has handled every event and request made before (a round trip through
    // it). False when it did not answer.
    bool syncWithWindowManager();

private:
    bool startServer(const QList<QSize> &screens);
    bool setMonitors(const QList<QSize> &screens);
    bool startWindowManager();
    bool showPanels(const QList<Panel> &panels, QSize root);
    quint32 atom(const char *name) const;
    QList<quint32> cardinals(quint32 window, const char *property) const;
    void sendToRoot(quint32 window, const char *type, const QList<quint32> &data);
    bool waitFor(int milliseconds, const std::function<bool()> &condition) const;

    pid_t m_server = 0;
    pid_t m_windowManager = 0;
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_probe = 0; // the window of the round trips through the window manager
    QString m_error;
};

} // namespace morvela::test
