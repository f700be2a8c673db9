// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/DateQueryPage.h"

#include "dates/DateQueryHandlers.h"

namespace morvela {

using namespace Qt::StringLiterals;

PageSpec dateQueryPage() {
    using namespace datequerypage;
    return {.caption = u"日期查询"_s,
            .name = Page,
            .controls =
                {
                    backgroundRow({.name = u"Image3"_s, .resource = u":/pictures/datequery.bmp"_s}),
                    textBoxRow({.name = DateBox,
                                .text = u"请输入日期（yyyy-mm-dd）"_s,
                                .font = Song12,
                                .place = {.left = 3960, .top = 2280, .width = 3375, .height = 375},
                                .tabIndex = 8,
                                .accessibleName = u"日期"_s}),
                    buttonRow({.name = TodayButton,
                               .text = u"同步为今日日期"_s,
                               .place = {.left = 7440, .top = 2280, .width = 3375, .height = 375},
                               .tabIndex = 7}),
                    buttonRow({.name = WeekdayButton,
                               .text = u"计算当天为星期几"_s,
                               .place = {.left = 3360, .top = 3480, .width = 3375, .height = 375},
                               .tabIndex = 6}),
                    buttonRow({.name = WeekButton,
                               .text = u"计算当天为第几周"_s,
                               .place = {.left = 8040, .top = 3480, .width = 3375, .height = 375},
                               .tabIndex = 5}),
                    buttonRow({.name = DayButton,
                               .text = u"计算当天为第几天"_s,
                               .place = {.left = 2760, .top = 4560, .width = 3375, .height = 375},
                               .tabIndex = 4}),
                    buttonRow({.name = SeasonButton,
                               .text = u"计算当天所处的季度"_s,
                               .place = {.left = 8640, .top = 4560, .width = 3375, .height = 375},
                               .tabIndex = 3}),
                },
            .attach = [](QWidget *page, Services &services) { new DateQueryHandlers(page, services); }};
}

} // namespace morvela
