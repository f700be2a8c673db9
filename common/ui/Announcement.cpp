// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace morvela {

namespace {

// What a window announces through: a control that draws nothing and takes no room (flat review passes
// over what has no size), read as a notification named by what it announces. Each announcement hides it
// and shows it again, which Qt reports to assistive tools as its becoming shown.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window) : QWidget(window) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }

    void say(const QString &text) {
        hide();
        m_text = text;
        show();
    }
    QString text() const { return m_text; }

private:
    QString m_text;
};

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<const Announcer *>(widget())->text() : QString();
    }
};

[[maybe_unused]] QAccessibleInterface *announcerInterface(const QString &className, QObject *object) {
    if (className == QLatin1String("morvela::Announcer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<Announcer *>(object));
    return nullptr;
}

void say(QWidget *window, const QString &text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    // Qt keeps the interface it made first for an object: the factory is in place before the announcer
    // exists. Installed on the first announcement, so start-up does not pay for it.
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    (void)installed;
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->say(text);
#endif
}

// What is announced when control returns to the event loop.
struct Pending {
    QPointer<QWidget> window;
    QStringList texts;
};

Pending &pending() {
    static Pending p;
    return p;
}

void flush() {
    Pending &p = pending();
    const QStringList texts = std::exchange(p.texts, {});
    if (p.window && !texts.isEmpty())
        say(p.window, texts.join(QChar(0xFF0C))); // a full-width comma between results
}

} // namespace

void tieCaption(QLabel *caption, QWidget *control) {
    if (caption && control)
        caption->setBuddy(control); // Qt reads a label's buddy as the control it labels
}

QList<QLabel *> captionsOf(const QWidget *control) {
    QList<QLabel *> captions;
    if (!control->parentWidget())
        return captions;
    for (QObject *o : control->parentWidget()->children()) {
        auto *label = qobject_cast<QLabel *>(o);
        if (label && label->buddy() == control)
            captions.append(label);
    }
    std::stable_sort(captions.begin(), captions.end(),
                     [](const QLabel *a, const QLabel *b) { return a->x() < b->x(); });
    return captions;
}

QString spokenResult(const QWidget *result) {
    QString value;
    if (auto *label = qobject_cast<const QLabel *>(result))
        value = label->text();
    else if (auto *box = qobject_cast<const QLineEdit *>(result))
        value = box->text();
    if (value.isEmpty())
        return {};
    QStringList before, after;
    for (const QLabel *caption : captionsOf(result))
        (caption->x() < result->x() ? before : after) << caption->text();
    if (before.isEmpty() && after.isEmpty() && !result->accessibleName().isEmpty())
        before << result->accessibleName();
    return (before + QStringList{value} + after).join(QLatin1Char(' '));
}

void announceResult(QWidget *result) {
    const QString text = spokenResult(result);
    if (text.isEmpty())
        return;
    Pending &p = pending();
    QWidget *window = result->window();
    if (p.window != window)
        flush();
    p.window = window;
    if (p.texts.isEmpty())
        QMetaObject::invokeMethod(window, &flush, Qt::QueuedConnection);
    p.texts << text;
}

} // namespace morvela

#include "Announcement.moc"
