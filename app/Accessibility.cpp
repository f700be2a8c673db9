// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Accessibility.h"

#include "app/PictureLabel.h"
#include "common/ui/Announcement.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QWidget>

namespace morvela {

namespace {

constexpr char SilentProperty[] = "morvelaSilent";

} // namespace

bool isSilentToAssistiveTools(const QWidget *control) {
    if (control->property(SilentProperty).toBool())
        return true;
    if (qobject_cast<const PictureLabel *>(control))
        return control->accessibleName().isEmpty();
    if (auto *value = qobject_cast<const ValueLabel *>(control))
        return value->text().isEmpty(); // its caption beside it (if any) says the rest
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->accessibleName().isEmpty() && label->text().isEmpty();
    return false;
}

void setSilentToAssistiveTools(QWidget *control) {
    control->setProperty(SilentProperty, true);
}

void ValueLabel::setCaption(QLabel *caption) {
    m_caption = caption;
    tieCaption(caption, this);
}

void nameByCaption(QWidget *box, QLabel *caption) {
    if (!caption)
        return;
    if (box->accessibleName().isEmpty())
        box->setAccessibleName(caption->text());
    tieCaption(caption, box);
}

void nameTextArea(QPlainTextEdit *box) {
    box->viewport()->setAccessibleName(box->accessibleName());
}

void nameResultBox(QLineEdit *box, QLabel *before, QLabel *after) {
    for (QLabel *caption : {before, after})
        tieCaption(caption, box);
}

namespace {

// A container (a page, the status bar, the window) whose children, as assistive tools see them, are its
// child controls in their stacking order less the silent ones.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(heard().size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> children = heard();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(heard().indexOf(static_cast<QWidget *>(child->object())));
    }

protected:
    // The children assistive tools hear of, in their order.
    virtual QList<QWidget *> heard() const {
        QList<QWidget *> children;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !isSilentToAssistiveTools(w))
                children.append(w);
        }
        return children;
    }
};

QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

QTabWidget *tabControlOf(const QWidget *page) {
    for (QWidget *w = page->parentWidget(); w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            return tabs;
    return nullptr;
}

// A page of a tab control: a pane named by its tab's caption, which a screen reader speaks on entering
// it; a child of the tab control itself (the stack of pages between them is left out, an unnamed pane
// that would be spoken instead). A page that only holds another tab control is a plain container, which
// screen readers pass over: its name is its tab's, spoken already on that tab.
class TabPageAccessible final : public ContainerAccessible {
public:
    explicit TabPageAccessible(QWidget *page) : ContainerAccessible(page, QAccessible::Pane) {}

    QAccessible::Role role() const override {
        return widget()->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly) ? QAccessible::Client
                                                                                        : QAccessible::Pane;
    }
    QAccessibleInterface *parent() const override {
        if (QTabWidget *tabs = tabControlOf(widget()))
            return QAccessible::queryAccessibleInterface(tabs);
        return ContainerAccessible::parent();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (QTabWidget *tabs = tabControlOf(widget())) {
                const int index = tabs->indexOf(widget());
                return index < 0 ? QString() : withoutMnemonic(tabs->tabText(index));
            }
        }
        return ContainerAccessible::text(t);
    }
};

// One tab of a row of tabs. The current tab is the selected one; it holds the focus only while its row
// does. Pressing it selects its page, unless the row reports itself unavailable.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar *row, int index) : m_row(row), m_index(index) {}

    bool isValid() const override { return m_row && m_index < m_row->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_row); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = m_index == m_row->currentIndex();
        s.disabled = !m_row->isEnabled() || !m_row->isTabEnabled(m_index);
        s.invisible = !m_row->isVisible() || !m_row->isTabVisible(m_index);
        s.selectable = true;
        s.selected = current;
        s.focusable = m_row->focusPolicy() != Qt::NoFocus;
        s.focused = current && m_row->hasFocus();
        return s;
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = m_row->tabRect(m_index);
        return {m_row->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            const QString name = m_row->accessibleTabName(m_index);
            return name.isEmpty() ? withoutMnemonic(m_row->tabText(m_index)) : name;
        }
        case QAccessible::Description:
            return m_row->tabToolTip(m_index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return available() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &action) override {
        if (action == pressAction() && available())
            m_row->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int index() const { return m_index; }

private:
    bool available() const { return isValid() && m_row->isEnabled() && m_row->isTabEnabled(m_index); }

    QPointer<QTabBar> m_row;
    int m_index;
};

// A row of tabs: its children are its tabs, one interface each, kept for the life of the row.
class TabRowAccessible final : public QAccessibleWidget {
public:
    explicit TabRowAccessible(QTabBar *row) : QAccessibleWidget(row, QAccessible::PageTabList) {}
    ~TabRowAccessible() override {
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return row()->count(); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= row()->count())
            return nullptr;
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto *tab = new TabAccessible(row(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child || child->role() != QAccessible::PageTab || child->parent() != this)
            return -1;
        return static_cast<const TabAccessible *>(child)->index();
    }
    // While the row has the keyboard focus, its current tab holds it, as in the system's tab controls.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (row()->currentIndex() >= 0)
            s.focused = false;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && row()->currentIndex() >= 0)
            return withoutMnemonic(row()->tabText(row()->currentIndex()));
        return QAccessibleWidget::text(t);
    }

private:
    QTabBar *row() const { return static_cast<QTabBar *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_tabs;
};

// A tab control: the keyboard focus it takes goes to its row of tabs, and is read on the current tab. Its
// children are its row of tabs and its current page. The pages of the other tabs are left out: a screen
// reader that saw one while it was hidden would keep it as not visible when it shows (Orca hears of the
// page's "showing" only), and flat review would pass over its whole page.
class TabControlAccessible final : public ContainerAccessible {
public:
    explicit TabControlAccessible(QTabWidget *tabs) : ContainerAccessible(tabs, QAccessible::Client) {}
    // Named by its current tab's caption, as its row of tabs is: a screen reader that announces containers
    // (Narrator, NVDA: a group) says where the user is, never an unnamed group. (Orca passes over a container
    // of this role, named or not.)
    QString text(QAccessible::Text t) const override {
        auto *tabs = static_cast<QTabWidget *>(widget());
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && tabs->currentIndex() >= 0)
            return withoutMnemonic(tabs->tabText(tabs->currentIndex()));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }

private:
    QList<QWidget *> heard() const override {
        auto *tabs = static_cast<QTabWidget *>(widget());
        QList<QWidget *> children{tabs->tabBar()};
        if (QWidget *page = tabs->currentWidget())
            children.append(page);
        return children;
    }
};

// A picture: a graphic once its picture is loaded (before that, an empty label), as Qt presents a label that
// shows a pixmap, whether the picture is a pixmap or drawn from the program's bytes.
class PictureAccessible final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(PictureLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override {
        return picture()->pictureSize().isEmpty() ? QAccessibleWidget::role() : QAccessible::Graphic;
    }

    QString imageDescription() const override { return picture()->toolTip(); }
    QSize imageSize() const override { return picture()->pictureSize(); }
    QPoint imagePosition() const override { return picture()->mapToGlobal(QPoint(0, 0)); }

private:
    PictureLabel *picture() const { return static_cast<PictureLabel *>(widget()); }
};

// A label that shows a value: named by its caption (never by its value, which it carries as its text and
// value, so it is not spoken twice), read-only text that is the value.
class ValueLabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueLabelAccessible(ValueLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return label()->accessibleName().isEmpty() ? label()->captionText() : label()->accessibleName();
        case QAccessible::Value:
            return label()->text();
        case QAccessible::Description:
            return label()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // The text interface, read-only: no selection, no cursor of its own.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString value = label()->text();
        if (startOffset < 0 || endOffset < startOffset || startOffset > value.size())
            return {};
        return value.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString value = label()->text();
        if (offset < 0 || offset >= value.size())
            return {};
        // The text is drawn from the top-left corner of the label's contents, on one line.
        const QFontMetrics metrics(label()->font());
        const QRect contents = label()->contentsRect();
        const QRect character(contents.left() + metrics.horizontalAdvance(value.left(offset)), contents.top(),
                              metrics.horizontalAdvance(value.at(offset)), metrics.height());
        return {label()->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint &point) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point))
                return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = std::max(offset, characterCount());
        return {};
    }

private:
    ValueLabel *label() const { return static_cast<ValueLabel *>(widget()); }
};

// The status bar: a container named as what it is ("状态栏"), never an unnamed one, whose panels say the
// rest.
class StatusBarAccessible final : public ContainerAccessible {
public:
    explicit StatusBarAccessible(QWidget *bar) : ContainerAccessible(bar, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("状态栏");
        return ContainerAccessible::text(t);
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("morvela::MainWindow"))
        return new ContainerAccessible(widget, QAccessible::Window); // a frame, named by its title
    if (className == QLatin1String("morvela::TabPage"))
        return new TabPageAccessible(widget);
    if (className == QLatin1String("morvela::StatusBar"))
        return new StatusBarAccessible(widget);
    if (className == QLatin1String("morvela::TabControl"))
        return new TabControlAccessible(static_cast<QTabWidget *>(widget));
    if (className == QLatin1String("morvela::TabRow"))
        return new TabRowAccessible(static_cast<QTabBar *>(widget));
    if (className == QLatin1String("morvela::PictureLabel"))
        return new PictureAccessible(static_cast<PictureLabel *>(widget));
    if (className == QLatin1String("morvela::ValueLabel"))
        return new ValueLabelAccessible(static_cast<ValueLabel *>(widget));
    return nullptr;
}

// Keeps a box's text as it was when the box was disabled; see refuseEditsWhileDisabled().
class EditRefusal final : public QObject {
public:
    explicit EditRefusal(QWidget *box) : QObject(box), m_box(box) {
        box->installEventFilter(this);
        if (auto *line = qobject_cast<QLineEdit *>(box))
            connect(line, &QLineEdit::textChanged, this, &EditRefusal::undo);
        else if (auto *note = qobject_cast<QPlainTextEdit *>(box))
            connect(note, &QPlainTextEdit::textChanged, this, &EditRefusal::undo);
        else if (auto *bar = qobject_cast<QAbstractSlider *>(box))
            connect(bar, &QAbstractSlider::valueChanged, this, &EditRefusal::undo);
        hold();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_box && event->type() == QEvent::EnabledChange)
            hold();
        return QObject::eventFilter(watched, event);
    }

private:
    // Takes the text to keep when the box becomes disabled, and lets go of it when it is enabled again.
    void hold() {
        if (m_box->isEnabled()) {
            m_held = false;
            m_text.clear();
            return;
        }
        if (m_held)
            return;
        m_held = true;
        if (auto *line = qobject_cast<QLineEdit *>(m_box)) {
            m_text = line->text();
            m_cursor = line->cursorPosition();
        } else if (auto *note = qobject_cast<QPlainTextEdit *>(m_box)) {
            m_text = note->toPlainText();
            m_cursor = note->textCursor().position();
            m_scroll = note->verticalScrollBar()->value();
        } else if (auto *bar = qobject_cast<QAbstractSlider *>(m_box)) {
            m_scroll = bar->value();
        }
    }

    void undo() {
        if (!m_held || m_undoing || m_box->isEnabled())
            return;
        m_undoing = true;
        if (auto *line = qobject_cast<QLineEdit *>(m_box)) {
            if (line->text() != m_text) {
                line->setText(m_text);
                line->setCursorPosition(m_cursor);
            }
        } else if (auto *note = qobject_cast<QPlainTextEdit *>(m_box)) {
            if (note->toPlainText() != m_text) {
                note->setPlainText(m_text);
                QTextCursor cursor = note->textCursor();
                cursor.setPosition(std::min(m_cursor, int(m_text.size())));
                note->setTextCursor(cursor);
                note->verticalScrollBar()->setValue(m_scroll);
            }
        } else if (auto *bar = qobject_cast<QAbstractSlider *>(m_box)) {
            bar->setValue(m_scroll);
        }
        m_undoing = false;
    }

    QWidget *m_box;
    bool m_held = false;
    bool m_undoing = false;
    QString m_text;
    int m_cursor = 0;
    int m_scroll = 0;
};

} // namespace

namespace {

// Whatever handled the reports of changes before this program's handler was installed (Qt's own delivery to
// the platform's bridge when nothing was).
QAccessible::UpdateHandler previousUpdateHandler = nullptr;

// Qt reports the keyboard focus that a row of tabs takes as on the row itself (a tab list). A screen reader
// then says the row, named by its current tab, and the tab after it (Orca 48: "欢迎页 选项卡列表. 欢迎页
// 选项卡."), or the row alone. The report is made one on the row's current tab, which holds the focus for it.
void passOnUpdate(QAccessibleEvent *event) {
    if (event->type() == QAccessible::Focus && event->child() < 0) {
        if (auto *row = qobject_cast<QTabBar *>(event->object()); row && row->currentIndex() >= 0)
            event->setChild(row->currentIndex());
    }
    if (previousUpdateHandler) {
        previousUpdateHandler(event);
        return;
    }
    // Qt delivers a report to the platform itself while no handler is installed; whatever is installed now
    // (this handler, or one installed over it that passes reports on to it) is put back afterwards.
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        previousUpdateHandler = QAccessible::installUpdateHandler(passOnUpdate);
        return true;
    }();
    (void)installed;
}

void refuseEditsWhileDisabled(QWidget *box) {
    if (qobject_cast<QLineEdit *>(box)) {
        new EditRefusal(box);
    } else if (auto *note = qobject_cast<QPlainTextEdit *>(box)) {
        new EditRefusal(note);
        // Its scroll bars take a value from assistive tools as well.
        new EditRefusal(note->verticalScrollBar());
        new EditRefusal(note->horizontalScrollBar());
    }
}

} // namespace morvela
