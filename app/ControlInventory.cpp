// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ControlInventory.h"

#include "app/AboutTexts.h"
#include "common/AppTexts.h"
#include "dates/DateQueryPage.h"
#include "hostinfo/HostInfoPage.h"
#include "note/StickyNotePage.h"
#include "rebate/RebatePage.h"
#include "schedule/SchedulePage.h"
#include "solvers/LinearSystemPage.h"
#include "solvers/QuadraticPage.h"
#include "verbs/VerbLookupPage.h"
#include "webmail/MailPage.h"

namespace morvela {

using namespace Qt::StringLiterals;

namespace {

PageSpec welcomePage() {
    return {.caption = u"欢迎页"_s,
            .name = u"WelcomePage"_s,
            .controls = {backgroundRow({.name = u"Image1"_s,
                                        .resource = u":/pictures/welcome.bmp"_s,
                                        .accessibleName = u"欢迎使用"_s})}};
}

PageSpec aboutPage() {
    // The emblem Image12 lies above the background Image11; the lines beside it are white.
    return {.caption = u"关于"_s,
            .name = u"AboutPage"_s,
            .controls = {
                pictureRow({.name = u"Image11"_s,
                            .resource = u":/pictures/about.bmp"_s,
                            .place = {.left = 0, .top = 360, .width = 14850, .height = 8445}}),
                pictureRow({.name = u"Image12"_s,
                            .resource = u":/pictures/emblem.bmp"_s,
                            .accessibleName = u"日历徽标"_s,
                            .place = {.left = 960, .top = 1560, .width = 885, .height = 870}}),
                labelRow({.name = u"Label1"_s,
                          .text = u"名称："_s + AppTitle,
                          .font = Song12,
                          .colours = Colours::TransparentWhiteText,
                          .place = {.left = 2280, .top = 1680, .width = 3495, .height = 255},
                          .tabIndex = 44}),
                labelRow({.name = u"Label9"_s,
                          .text = u"版本：1.00"_s,
                          .font = Song12,
                          .colours = Colours::TransparentWhiteText,
                          .place = {.left = 2280, .top = 2160, .width = 1215, .height = 255},
                          .tabIndex = 45}),
                labelRow({.name = u"Label28"_s,
                          .text = u"大小：18.5 MB"_s,
                          .font = Song12,
                          .colours = Colours::TransparentWhiteText,
                          .place = {.left = 2280, .top = 2640, .width = 2655, .height = 255},
                          .tabIndex = 146}),
                labelRow({.name = u"Label11"_s,
                          .text = u"开发者："_s + DeveloperName,
                          .font = Song12,
                          .colours = Colours::TransparentWhiteText,
                          .place = {.left = 2280, .top = 3120, .width = 1695, .height = 255},
                          .tabIndex = 46}),
                labelRow({.name = u"Label12"_s,
                          .text = u"发布日期：2009年8月1日"_s,
                          .font = Song12,
                          .colours = Colours::TransparentWhiteText,
                          .place = {.left = 2280, .top = 3600, .width = 2655, .height = 255},
                          .tabIndex = 47}),
            }};
}

} // namespace

const TabControlSpec &outerTabControl() {
    static const TabControlSpec SSTab1{
        .name = u"SSTab1"_s,
        .left = 0,
        .top = 360,
        .width = 14895,
        .height = 8415,
        .tabIndex = 2,
        .pages = {welcomePage(), schedulePage(), dateQueryPage(), mailPage(), stickyNotePage()}};
    static const TabControlSpec SSTab3{
        .name = u"SSTab3"_s,
        .left = 0,
        .top = 360,
        .width = 14895,
        .height = 8415,
        .tabIndex = 25,
        .pages = {linearSystemPage(), quadraticPage(), verbLookupPage(), rebatePage(), hostInfoPage()}};
    static const TabControlSpec SSTab2{.name = u"SSTab2"_s,
                                       .left = 0,
                                       .top = 0,
                                       .width = 14895,
                                       .height = 8895,
                                       .tabIndex = 1,
                                       .pages = {PageSpec{.caption = u"日程管理"_s, .nested = &SSTab1},
                                                 PageSpec{.caption = u"实用工具"_s, .nested = &SSTab3},
                                                 aboutPage()}};
    return SSTab2;
}

const StatusBarSpec &statusBarSpec() {
    static const StatusBarSpec bar{.name = u"StatusBar1"_s,
                                   .left = 0,
                                   .top = 8760,
                                   .width = 14895,
                                   .height = 390,
                                   .tabIndex = 0,
                                   .panelWidths = {2400, 3200, 1800, 1440}};
    return bar;
}

} // namespace morvela
