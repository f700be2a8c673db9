// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/StickyNotePage.h"

#include "note/StickyNoteHandlers.h"

namespace morvela {

using namespace Qt::StringLiterals;

PageSpec stickyNotePage() {
    using namespace stickynotepage;
    // The pictures in drawing order: the note card ybzt lies above the plain sky wbzt.
    return {.caption = u"便纸条"_s,
            .name = Page,
            .controls =
                {
                    backgroundRow({.name = EmptyPicture, .resource = u":/pictures/note.bmp"_s}),
                    backgroundRow(
                        {.name = CardPicture, .resource = u":/pictures/note-card.bmp"_s, .shown = false}),
                    multiLineTextBoxRow({.name = NoteBox,
                                         .font = Song105,
                                         .shown = false,
                                         .place = {.left = 5400, .top = 2400, .width = 4095, .height = 3375},
                                         .tabIndex = 142,
                                         .accessibleName = u"便纸条"_s}),
                    buttonRow({.name = NewButton,
                               .text = u"新建一个便纸条"_s,
                               .place = {.left = 5760, .top = 3840, .width = 3375, .height = 375},
                               .tabIndex = 141}),
                    buttonRow({.name = DeleteButton,
                               .text = u"删除便纸条"_s,
                               .shown = false,
                               .place = {.left = 2880, .top = 7320, .width = 3375, .height = 375},
                               .tabIndex = 144}),
                    buttonRow({.name = SaveButton,
                               .text = u"保存为文本文件"_s,
                               .shown = false,
                               .place = {.left = 8520, .top = 7320, .width = 3375, .height = 375},
                               .tabIndex = 143}),
                },
            .attach = [](QWidget *page, Services &services) { new StickyNoteHandlers(page, services); }};
}

} // namespace morvela
