// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/SchedulePage.h"

#include "schedule/ScheduleHandlers.h"
#include "schedule/ScheduleSlot.h"

namespace morvela {

using namespace Qt::StringLiterals;

QString schedulepage::hourLabel(int hour) {
    return u"d%1"_s.arg(hour);
}

namespace {

// The grid, in twips: one row per hour, the hour label at the left, then the box of the slot at the full
// hour and the box of the slot half an hour later.
constexpr int HourCount = schedulepage::LastHour - schedulepage::FirstHour + 1; // 17: 06 … 22
constexpr int FirstRowTop = 1320;
constexpr int RowPitch = 360; // from one hour's row to the next
constexpr int HourLabelLeft = 1320;
constexpr int HourLabelWidth = 735;
constexpr int HourLabelHeight = 255;
constexpr int SlotBoxWidth = 5535;
constexpr int SlotBoxHeight = 270;

// The slot table holds two slots per hour, in time order: the full hour, then the half hour. Each has
// its column of boxes: the full hours at the left, the half hours at the right.
constexpr int SlotsPerHour = 2;
static_assert(HourCount * SlotsPerHour == ScheduleSlotCount);
constexpr int SlotColumnLeft[SlotsPerHour] = {2280, 7920};

// The keyboard order runs down the hour labels (d6 … d22, from 85), then down the full-hour column (from
// 102), then down the half-hour column (from 119).
constexpr int FirstHourLabelTabIndex = 85;
constexpr int FirstSlotBoxTabIndex = FirstHourLabelTabIndex + HourCount;

int rowTop(int row) {
    return FirstRowTop + RowPitch * row;
}

// The schedule grid, hidden until the start button is pressed: the hour labels, then the boxes column by
// column, each from the earliest hour down.
QList<ControlSpec> scheduleGrid() {
    using namespace schedulepage;
    const auto &slots = scheduleSlots();
    QList<ControlSpec> grid;
    for (int row = 0; row < HourCount; ++row) {
        const int hour = FirstHour + row;
        grid.append(labelRow({.name = hourLabel(hour),
                              .text = u"%1：00"_s.arg(hour, 2, 10, QLatin1Char('0')),
                              .font = Song12,
                              .colours = Colours::Transparent,
                              .shown = false,
                              .place = {.left = HourLabelLeft,
                                        .top = rowTop(row),
                                        .width = HourLabelWidth,
                                        .height = HourLabelHeight},
                              .tabIndex = FirstHourLabelTabIndex + row}));
    }
    for (int column = 0; column < SlotsPerHour; ++column) {
        for (int row = 0; row < HourCount; ++row) {
            const ScheduleSlot &slot = slots[SlotsPerHour * row + column];
            grid.append(textBoxRow({.name = QString::fromLatin1(slot.box),
                                    .shown = false,
                                    .place = {.left = SlotColumnLeft[column],
                                              .top = rowTop(row),
                                              .width = SlotBoxWidth,
                                              .height = SlotBoxHeight},
                                    .tabIndex = FirstSlotBoxTabIndex + HourCount * column + row,
                                    .accessibleName = slot.timeText}));
        }
    }
    return grid;
}

} // namespace

PageSpec schedulePage() {
    using namespace schedulepage;
    QList<ControlSpec> c{
        backgroundRow({.name = u"Image2"_s, .resource = u":/pictures/schedule.bmp"_s}),
        labelRow({.name = FullHourHeader,
                  .text = u"+0 min"_s,
                  .font = Song12,
                  .colours = Colours::Transparent,
                  .shown = false,
                  .place = {.left = 4680, .top = 840, .width = 735, .height = 255},
                  .tabIndex = 136}),
        labelRow({.name = HalfHourHeader,
                  .text = u"+30 min"_s,
                  .font = Song12,
                  .colours = Colours::Transparent,
                  .shown = false,
                  .place = {.left = 10200, .top = 840, .width = 855, .height = 255},
                  .tabIndex = 137}),
        buttonRow({.name = StartButton,
                   .text = u"开始始制作日程表"_s,
                   .place = {.left = 5760, .top = 3840, .width = 3375, .height = 375},
                   .tabIndex = 140}),
        buttonRow({.name = ClearButton,
                   .text = u"清空日程表"_s,
                   .shown = false,
                   .place = {.left = 3360, .top = 7680, .width = 3375, .height = 375},
                   .tabIndex = 138}),
        buttonRow({.name = SaveButton,
                   .text = u"保存为文本文件"_s,
                   .shown = false,
                   .place = {.left = 9000, .top = 7680, .width = 3375, .height = 375},
                   .tabIndex = 139}),
    };
    c.append(scheduleGrid());
    return {.caption = u"日程表"_s,
            .name = Page,
            .controls = c,
            .attach = [](QWidget *page, Services &services) { new ScheduleHandlers(page, services); }};
}

} // namespace morvela
