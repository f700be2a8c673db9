// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>

class QWidget;

namespace morvela {

struct Services;

// A page as data: a table of control rows, and how the page's handlers attach. Each feature folder
// describes its own page(s); the window (app/) builds every page from these descriptions. Positions and
// sizes are in twips; 15 twips are one logical pixel.
inline constexpr int TwipsPerPixel = 15;
inline int pixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

enum class ControlKind { Button, TextBox, MultiLineTextBox, Label, Picture };

// A font as the tables declare it: family (宋体, 楷体_GB2312, 黑体), size in points, weight.
struct FontSpec {
    QString family;
    qreal points = 9;
    bool bold = false;
};

// The system's default dialog font (宋体 9 pt), used by every control without a font of its own.
FontSpec defaultFont();

// The fonts the pages declare.
inline const QString SongFamily = QStringLiteral("宋体");
inline const QString KaiFamily = QStringLiteral("楷体_GB2312");
inline const QString HeiFamily = QStringLiteral("黑体");
inline const FontSpec Song12{SongFamily, 12, false};
inline const FontSpec Song105{SongFamily, 10.5, false};
inline const FontSpec Song14Bold{SongFamily, 14.25, true};
inline const FontSpec Kai14Bold{KaiFamily, 14.25, true};
inline const FontSpec Kai15Bold{KaiFamily, 15.75, true};
inline const FontSpec Kai48Bold{KaiFamily, 48, true};
inline const FontSpec Hei18Bold{HeiFamily, 18, true};

enum class Colours {
    System,               // the system's colours
    BlackOnWhite,         // black text on a white background, set explicitly
    Transparent,          // a label that draws only its text, in the system's text colour
    TransparentBlackText, // a label that draws only its text, in black
    TransparentWhiteText, // a label that draws only its text, in white
    ButtonFace            // a push button with the face colour C0C0C0
};

struct ControlSpec {
    QString name;
    ControlKind kind = ControlKind::Label;
    QString text; // caption of a label or button, starting text of a text box
    QString tooltip;
    FontSpec font;
    Colours colours = Colours::System;
    bool shown = true;
    int left = 0, top = 0, width = 0, height = 0; // twips, from the tab control's top-left corner
    int tabIndex = -1;                            // place in the keyboard order; -1 for pictures
    int tabOrderWithin = 0; // order among controls that share one tab index (the mail buttons)
    QString picture;        // a picture's resource
    QString
        accessibleName; // for controls whose text does not name them; none on a picture that only decorates
    // The label beside a control whose caption names it for assistive tools ("x=" for the x of a solution,
    // "返卷规则：买" for the spend box), read within the control's name and not apart; empty when its
    // accessible name names it. For a result box, also the label after it where the row reads on ("折").
    QString caption;
    QString captionAfter;
    bool isValue = false;    // shows a value the handlers write (a result): named with the value it shows
    bool decoration = false; // drawn only for its looks (a brace): assistive tools leave it out
};

// Wires a page's handlers to its controls. It runs once, right after the page's controls are built,
// with the page itself: handlers look up only the controls of that page.
using AttachHandlers = void (*)(QWidget *page, Services &services);

struct TabControlSpec;

// One tab of a tab control: its caption, the object name of the page, what lies on it, and how its
// handlers attach (none for a page that does not react).
struct PageSpec {
    QString caption;
    QString name = {}; // none for a page that only holds a tab control
    QList<ControlSpec> controls = {};
    const TabControlSpec *nested = nullptr; // a tab control lying on this page
    AttachHandlers attach = nullptr;
};

struct TabControlSpec {
    QString name;
    int left = 0, top = 0, width = 0, height = 0; // twips, from the container's top-left corner
    int tabIndex = 0;
    QList<PageSpec> pages = {};
};

// The rows of a page table, one struct per kind of row, written with their columns named:
//
//     labelRow({.name = u"Label1"_s,
//               .text = u"名称："_s,
//               .font = Song12,
//               .colours = Colours::TransparentWhiteText,
//               .place = {.left = 2280, .top = 1680, .width = 3495, .height = 255},
//               .tabIndex = 44}),
//
// in the order of the table's columns: name, text (the caption a label or button shows, the starting text
// of a text box), tooltip, font, colours, shown at start, place (left, top, width, height, in twips), tab
// index. A member without a default (the name, the place and its four numbers, the tab index, and a
// label's text) is one every row gives: GCC names one that is left out (-Wmissing-field-initializers, an
// error in the builds CI makes). The others default to the system's font and colours and a control shown
// at start.

// Where a control lies: twips from the tab control's top-left corner (15 twips to a logical pixel).
struct Place {
    int left, top, width, height;
};

// A label, a button or a decoration: a control that shows a text of its own.
struct TextRow {
    QString name;
    QString text;
    FontSpec font = defaultFont();
    Colours colours = Colours::System;
    bool shown = true;
    Place place;
    int tabIndex;
};

// A text box, named for assistive tools by `accessibleName`, else by its tooltip.
struct TextBoxRow {
    QString name;
    QString text = {}; // the starting text
    QString tooltip = {};
    FontSpec font = defaultFont();
    Colours colours = Colours::System;
    bool shown = true;
    Place place;
    int tabIndex;
    QString accessibleName = {};
};

// A label that shows a value the handlers write, named for assistive tools by the caption of the label
// `captionLabel` beside it, or by `accessibleName` when it has no caption.
struct ValueLabelRow {
    QString name;
    QString captionLabel = {};
    FontSpec font = defaultFont();
    Colours colours = Colours::System;
    bool shown = true;
    Place place;
    int tabIndex;
    QString accessibleName = {};
};

// A picture from the program's resources. Without an accessible name a picture only decorates, and
// assistive tools leave it out. Pictures take no place in the keyboard order.
struct PictureRow {
    QString name;
    QString resource;
    QString accessibleName = {};
    bool shown = true;
    Place place;
};

// A full-page background picture of an inner tab page: a picture in the place every such page gives it.
struct BackgroundRow {
    QString name;
    QString resource;
    QString accessibleName = {};
    bool shown = true;
};

ControlSpec buttonRow(const TextRow &row);
ControlSpec labelRow(const TextRow &row);
// A label drawn only for its looks, which assistive tools leave out.
ControlSpec decorationRow(const TextRow &row);
ControlSpec valueLabelRow(const ValueLabelRow &row);
// A one-line text box.
ControlSpec textBoxRow(const TextBoxRow &row);
// A text box of several lines with scroll bars (the note).
ControlSpec multiLineTextBoxRow(const TextBoxRow &row);
ControlSpec pictureRow(const PictureRow &row);
ControlSpec backgroundRow(const BackgroundRow &row);
// The row of a text box named by the label `caption` beside it (its caption read once, as the box's name).
ControlSpec captionedBy(ControlSpec box, const QString &caption);
// The row of a text box that shows a result, between the labels `caption` and `captionAfter`: named by
// them and the value it shows.
ControlSpec resultBetween(ControlSpec box, const QString &caption, const QString &captionAfter);

} // namespace morvela
