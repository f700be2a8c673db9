// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11/X11Desktop.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

extern char **environ;

namespace morvela::test {

using namespace Qt::StringLiterals;

namespace {

// Starts the program with the arguments; its standard output goes to `outputFd` (or /dev/null when -1), its
// standard error to /dev/null. The process id, or 0 when it could not be started.
pid_t spawn(const QString &program, const QStringList &arguments, int outputFd = -1) {
    QList<QByteArray> texts{program.toLocal8Bit()};
    for (const QString &argument : arguments)
        texts << argument.toLocal8Bit();
    QList<char *> argv;
    for (QByteArray &text : texts)
        argv << text.data();
    argv << nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, argv.first(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : 0;
}

// Ends the process by its id: asked first (SIGTERM), then made to (SIGKILL) if it is still there after 5 s.
void stop(pid_t pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    QElapsedTimer timer;
    timer.start();
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (timer.elapsed() > 5000) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        QThread::msleep(20);
    }
}

// Whether the process has ended (and is reaped).
bool ended(pid_t pid) {
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

} // namespace

QString X11Desktop::serverProgram() {
    return QStandardPaths::findExecutable(u"Xvfb"_s);
}

X11Desktop::~X11Desktop() {
    if (m_connection)
        xcb_disconnect(m_connection);
    stop(m_windowManager);
    stop(m_server);
}

bool X11Desktop::start(const QList<QSize> &screens, const QList<Panel> &panels) {
    if (!startServer(screens) || !startWindowManager())
        return false;
    QSize root(0, 0);
    for (const QSize &screen : screens)
        root = QSize(root.width() + screen.width(), std::max(root.height(), screen.height()));
    return showPanels(panels, root);
}

// Xvfb picks a display number no other server holds and writes it on the descriptor named by -displayfd. Its
// one screen holds all the screens side by side; with more than one, each is a RandR monitor (what a graphics
// card with two outputs reports), the first one primary, and Xinerama's answers follow them.
bool X11Desktop::startServer(const QList<QSize> &screens) {
    const QString program = serverProgram();
    if (program.isEmpty()) {
        m_error = u"no X server: Xvfb is not installed"_s;
        return false;
    }
    QSize root(0, 0);
    for (const QSize &screen : screens)
        root = QSize(root.width() + screen.width(), std::max(root.height(), screen.height()));
    const QStringList arguments{u"-displayfd"_s,
                                u"1"_s,
                                u"-nolisten"_s,
                                u"tcp"_s,
                                u"-screen"_s,
                                u"0"_s,
                                u"%1x%2x24"_s.arg(root.width()).arg(root.height())};
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_error = u"no pipe for Xvfb: "_s + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    m_server = spawn(program, arguments, pipeFds[1]);
    close(pipeFds[1]);
    QByteArray number;
    QElapsedTimer timer;
    timer.start();
    while (m_server && !number.endsWith('\n') && timer.elapsed() < 30000) {
        pollfd readable{pipeFds[0], POLLIN, 0};
        if (poll(&readable, 1, 200) <= 0)
            continue;
        char byte = 0;
        if (read(pipeFds[0], &byte, 1) != 1)
            break;
        number += byte;
    }
    close(pipeFds[0]);
    if (!number.endsWith('\n')) {
        m_error = u"Xvfb did not start within 30 s"_s;
        return false;
    }
    const QByteArray display = ':' + number.trimmed();
    qputenv("DISPLAY", display);
    int screen = 0;
    m_connection = xcb_connect(display.constData(), &screen);
    if (xcb_connection_has_error(m_connection)) {
        m_error = u"no connection to the X server on "_s + QString::fromLatin1(display);
        return false;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    return screens.size() < 2 || setMonitors(screens);
}

// With xrandr --setmonitor, as a user gives a large screen two monitors: the first takes the server's one
// output (and with it the place of the monitor that followed it), the others none.
bool X11Desktop::setMonitors(const QList<QSize> &screens) {
    const QString xrandr = QStandardPaths::findExecutable(u"xrandr"_s);
    if (xrandr.isEmpty()) {
        m_error = u"no xrandr to make the monitors (x11-xserver-utils)"_s;
        return false;
    }
    int left = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QSize size = screens.at(i);
        // WIDTH/MILLIMETRESxHEIGHT/MILLIMETRES+X+Y, at 96 dots per inch.
        const QString geometry = u"%1/%2x%3/%4+%5+0"_s.arg(size.width())
                                     .arg(size.width() * 254 / 960)
                                     .arg(size.height())
                                     .arg(size.height() * 254 / 960)
                                     .arg(left);
        const pid_t pid = spawn(
            xrandr, {u"--setmonitor"_s, u"morvela%1"_s.arg(i), geometry, i == 0 ? u"screen"_s : u"none"_s});
        int status = -1;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            m_error = u"xrandr did not make monitor %1"_s.arg(i);
            return false;
        }
        left += size.width();
    }
    free(xcb_randr_query_version_reply(m_connection, xcb_randr_query_version(m_connection, 1, 5), nullptr));
    xcb_randr_get_monitors_reply_t *monitors =
        xcb_randr_get_monitors_reply(m_connection, xcb_randr_get_monitors(m_connection, m_root, 0), nullptr);
    const int count = monitors ? monitors->nMonitors : 0;
    free(monitors);
    if (count != screens.size()) {
        m_error = u"the X server shows %1 monitors instead of %2"_s.arg(count).arg(screens.size());
        return false;
    }
    return true;
}

// openbox manages the screen once it has named its desktops on the root window (_NET_NUMBER_OF_DESKTOPS): it
// names itself (_NET_SUPPORTING_WM_CHECK) earlier in its start, before it takes in new windows.
bool X11Desktop::startWindowManager() {
    const QString program = QStandardPaths::findExecutable(u"openbox"_s);
    if (program.isEmpty()) {
        m_error = u"no window manager: openbox is not installed (scripts/install-deps.sh installs it)"_s;
        return false;
    }
    m_windowManager = spawn(program, {u"--sm-disable"_s});
    if (!waitFor(10000,
                 [this] {
                     return !cardinals(m_root, "_NET_NUMBER_OF_DESKTOPS").isEmpty() || ended(m_windowManager);
                 }) ||
        cardinals(m_root, "_NET_NUMBER_OF_DESKTOPS").isEmpty()) {
        m_error = u"the window manager (openbox) did not start within 10 s"_s;
        return false;
    }
    // Windows mapped before it handles events may be left alone: its first answer says it does.
    if (!syncWithWindowManager()) {
        m_error = u"the window manager (openbox) does not answer"_s;
        return false;
    }
    return true;
}

// Each panel is a dock window with its strut; the window manager has taken them all in when its work area
// (the first desktop's) leaves out the strips they reserve.
bool X11Desktop::showPanels(const QList<Panel> &panels, QSize root) {
    int left = 0;
    int top = 0;
    for (const Panel &panel : panels) {
        const xcb_window_t window = xcb_generate_id(m_connection);
        const QRect &r = panel.span;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, qint16(r.x()), qint16(r.y()),
                          quint16(r.width()), quint16(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const quint32 dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &dock);
        // left, right, top, bottom, then the start and end of each edge's strip.
        quint32 strut[12] = {};
        if (panel.edge == Panel::Left) {
            strut[0] = quint32(panel.size);
            strut[4] = quint32(r.top());
            strut[5] = quint32(r.bottom());
            left = std::max(left, panel.size);
        } else {
            strut[2] = quint32(panel.size);
            strut[8] = quint32(r.left());
            strut[9] = quint32(r.right());
            top = std::max(top, panel.size);
        }
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, strut);
        xcb_map_window(m_connection, window);
    }
    xcb_flush(m_connection);
    const QList<quint32> expected{quint32(left), quint32(top), quint32(root.width() - left),
                                  quint32(root.height() - top)};
    if (!waitFor(10000, [&] { return cardinals(m_root, "_NET_WORKAREA").mid(0, 4) == expected; })) {
        QStringList reported;
        for (quint32 value : cardinals(m_root, "_NET_WORKAREA").mid(0, 4))
            reported << QString::number(value);
        m_error = u"the window manager did not take in the panels within 10 s: its work area is "_s +
                  reported.join(u", ");
        return false;
    }
    return true;
}

void X11Desktop::movePointer(QPoint to) {
    xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, qint16(to.x()), qint16(to.y()));
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); // a round trip
}

QRect X11Desktop::frameOf(quint32 client) const {
    // The frame is the client's ancestor that is a child of the root window (openbox reparents the client
    // into it); its geometry is then on the root window.
    xcb_window_t window = client;
    for (;;) {
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
        if (!tree)
            return {};
        const xcb_window_t parent = tree->parent;
        free(tree);
        if (parent == m_root)
            break;
        window = parent;
    }
    if (window == client)
        return {};
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
    free(geometry);
    return frame;
}

QRect X11Desktop::clientRectOf(quint32 client) const {
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, client), nullptr);
    xcb_translate_coordinates_reply_t *onRoot = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, client, m_root, 0, 0), nullptr);
    QRect rect;
    if (geometry && onRoot)
        rect = QRect(onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height);
    free(geometry);
    free(onRoot);
    return rect;
}

bool X11Desktop::isShown(quint32 client) const {
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, client), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    return viewable && !frameOf(client).isNull();
}

void X11Desktop::minimise(quint32 client) {
    sendToRoot(client, "WM_CHANGE_STATE", {3 /* IconicState */});
}

void X11Desktop::activate(quint32 client) {
    sendToRoot(client, "_NET_ACTIVE_WINDOW", {2 /* from a pager or task bar */, XCB_CURRENT_TIME, 0});
}

void X11Desktop::moveFrame(quint32 client, QPoint to) {
    // The frame's top-left corner (north-west gravity) and x and y given, from the user (source 2).
    sendToRoot(client, "_NET_MOVERESIZE_WINDOW",
               {1u | 1u << 8 | 1u << 9 | 2u << 12, quint32(to.x()), quint32(to.y()), 0, 0});
}

bool X11Desktop::syncWithWindowManager() {
    // A window manager answers _NET_REQUEST_FRAME_EXTENTS for a window it does not manage yet by setting
    // _NET_FRAME_EXTENTS on it, after it has handled every event before the request; the answer shows as the
    // property coming back on an unmapped window of this connection's own.
    if (!m_probe) {
        m_probe = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_probe, m_root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    // Asked again every half second: a window manager that is still starting may drop what came before.
    xcb_delete_property(m_connection, m_probe, atom("_NET_FRAME_EXTENTS"));
    for (int attempt = 0; attempt < 10; ++attempt) {
        sendToRoot(m_probe, "_NET_REQUEST_FRAME_EXTENTS", {});
        if (waitFor(500, [&] { return !cardinals(m_probe, "_NET_FRAME_EXTENTS").isEmpty(); }))
            return true;
    }
    return false;
}

quint32 X11Desktop::atom(const char *name) const {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(strlen(name)), name), nullptr);
    const quint32 value = reply ? reply->atom : quint32(XCB_ATOM_NONE);
    free(reply);
    return value;
}

QList<quint32> X11Desktop::cardinals(quint32 window, const char *property) const {
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values << data[i];
    }
    free(reply);
    return values;
}

void X11Desktop::sendToRoot(quint32 window, const char *type, const QList<quint32> &data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    for (int i = 0; i < data.size() && i < 5; ++i)
        event.data.data32[i] = data.at(i);
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

bool X11Desktop::waitFor(int milliseconds, const std::function<bool()> &condition) const {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace morvela::test
