// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace morvela {

// The real dialogs: QMessageBoxes that are modal to the whole application, each with the given title
// (the program's AppTitle, which the platform does not know of itself). While one is up, the window set
// as its parent is disabled, as the system disables the owner of a modal box.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(const QString &title, QWidget *parent = nullptr) : m_title(title), m_parent(parent) {}
    void setParentWindow(QWidget *parent) { m_parent = parent; }

    DialogAnswer ConfirmBox(const QString &prompt, ConfirmForm form) override;
    void InfoBox(const QString &prompt, InfoIcon icon) override;

private:
    QString m_title;
    QWidget *m_parent;
};

} // namespace morvela
