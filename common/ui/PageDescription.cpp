// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/PageDescription.h"

namespace morvela {

FontSpec defaultFont() {
    return {SongFamily, 9, false};
}

namespace {

void setPlace(ControlSpec &c, const Place &place) {
    c.left = place.left;
    c.top = place.top;
    c.width = place.width;
    c.height = place.height;
}

// What every control that takes part in the keyboard order has: its name, font, colours, whether it is
// shown at start, its place and its tab index.
template <typename Row> ControlSpec control(ControlKind kind, const Row &row) {
    ControlSpec c;
    c.name = row.name;
    c.kind = kind;
    c.font = row.font;
    c.colours = row.colours;
    c.shown = row.shown;
    setPlace(c, row.place);
    c.tabIndex = row.tabIndex;
    return c;
}

ControlSpec textControl(ControlKind kind, const TextRow &row) {
    ControlSpec c = control(kind, row);
    c.text = row.text;
    return c;
}

ControlSpec textBox(ControlKind kind, const TextBoxRow &row) {
    ControlSpec c = control(kind, row);
    c.text = row.text;
    c.tooltip = row.tooltip;
    c.accessibleName = row.accessibleName.isEmpty() ? row.tooltip : row.accessibleName;
    return c;
}

} // namespace

ControlSpec buttonRow(const TextRow &row) {
    return textControl(ControlKind::Button, row);
}

ControlSpec labelRow(const TextRow &row) {
    return textControl(ControlKind::Label, row);
}

ControlSpec decorationRow(const TextRow &row) {
    ControlSpec c = textControl(ControlKind::Label, row);
    c.decoration = true;
    return c;
}

ControlSpec valueLabelRow(const ValueLabelRow &row) {
    ControlSpec c = control(ControlKind::Label, row);
    c.accessibleName = row.accessibleName;
    c.caption = row.captionLabel;
    c.isValue = true;
    return c;
}

ControlSpec textBoxRow(const TextBoxRow &row) {
    return textBox(ControlKind::TextBox, row);
}

ControlSpec multiLineTextBoxRow(const TextBoxRow &row) {
    return textBox(ControlKind::MultiLineTextBox, row);
}

ControlSpec pictureRow(const PictureRow &row) {
    ControlSpec c;
    c.name = row.name;
    c.kind = ControlKind::Picture;
    c.font = defaultFont();
    c.shown = row.shown;
    setPlace(c, row.place);
    c.picture = row.resource;
    c.accessibleName = row.accessibleName;
    return c;
}

ControlSpec backgroundRow(const BackgroundRow &row) {
    // The inner tab controls' page area, below their row of tabs.
    return pictureRow({.name = row.name,
                       .resource = row.resource,
                       .accessibleName = row.accessibleName,
                       .shown = row.shown,
                       .place = {.left = 0, .top = 360, .width = 14805, .height = 8055}});
}

ControlSpec captionedBy(ControlSpec box, const QString &caption) {
    box.caption = caption;
    return box;
}

ControlSpec resultBetween(ControlSpec box, const QString &caption, const QString &captionAfter) {
    box.caption = caption;
    box.captionAfter = captionAfter;
    box.isValue = true;
    return box;
}

} // namespace morvela
