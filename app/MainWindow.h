// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace morvela {

struct Services;
class PictureStore;
class TabControl;
struct TabControlSpec;
struct PageSpec;

// The only window: the outer tab control with its nested pages, and the status bar. Every control is
// built from the pages' descriptions, then each page's handlers are attached as its description says.
// A page's controls are made when the page is first shown, so that start-up does only the opening
// page's work; the user sees no difference: a page's controls, in their starting state, and its
// handlers are there before the page is first drawn.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Services &services, QWidget *parent = nullptr);

private:
    struct Focusable {
        int tabIndex;
        int tabOrderWithin;
        QWidget *widget;
    };
    struct PendingPage {
        const PageSpec *entry;
        QWidget *page;
    };
    TabControl *buildTabControl(const TabControlSpec &entry, QWidget *container);
    void buildPage(const PageSpec &entry, QWidget *page);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Opens the window on the work area of the screen, its title bar inside (WindowPlacement.h), with the
    // frame's margins as they are known now.
    void placeOnScreen(QScreen *screen);
    void passFocusOn(QWidget *control);
    void chainTabOrder();
    void buildPending(qsizetype index);

    Services &m_services;
    QList<Focusable> m_order;
    QList<PendingPage> m_pending; // pages not built yet, in the order of the tables
    PictureStore *m_pictures = nullptr;
    bool m_placed = false;               // placed again with its frame at the first show
    QPointer<QScreen> m_placementScreen; // the screen chosen then
    QMargins m_placedWithFrame;          // the frame's margins the window was last placed with
};

} // namespace morvela
