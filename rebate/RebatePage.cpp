// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebate/RebatePage.h"

#include "rebate/RebateHandlers.h"

namespace morvela {

using namespace Qt::StringLiterals;

PageSpec rebatePage() {
    using namespace rebatepage;
    return {
        .caption = u"返卷→打折转换器"_s,
        .name = Page,
        .controls =
            {
                backgroundRow({.name = u"Image9"_s, .resource = u":/pictures/tools.bmp"_s}),
                labelRow({.name = u"Label23"_s,
                          .text = u"返卷规则：买"_s,
                          .font = Song14Bold,
                          .colours = Colours::TransparentBlackText,
                          .place = {.left = 480, .top = 1560, .width = 1815, .height = 375},
                          .tabIndex = 76}),
                captionedBy(textBoxRow({.name = SpendBox,
                                        .font = Kai14Bold,
                                        .colours = Colours::BlackOnWhite,
                                        .place = {.left = 2400, .top = 1560, .width = 1935, .height = 405},
                                        .tabIndex = 78,
                                        .accessibleName = u"返卷规则：买"_s}),
                            u"Label23"_s),
                labelRow({.name = u"Label24"_s,
                          .text = u"返"_s,
                          .font = Song14Bold,
                          .colours = Colours::TransparentBlackText,
                          .place = {.left = 4440, .top = 1560, .width = 375, .height = 375},
                          .tabIndex = 79}),
                captionedBy(textBoxRow({.name = RebateBox,
                                        .font = Kai14Bold,
                                        .colours = Colours::BlackOnWhite,
                                        .place = {.left = 4800, .top = 1560, .width = 1935, .height = 405},
                                        .tabIndex = 77,
                                        .accessibleName = u"返"_s}),
                            u"Label24"_s),
                buttonRow({.name = ConvertButton,
                           .text = u"转换"_s,
                           .font = Song12,
                           .colours = Colours::ButtonFace,
                           .place = {.left = 2640, .top = 3360, .width = 1095, .height = 495},
                           .tabIndex = 81}),
                buttonRow({.name = ClearButton,
                           .text = u"清空"_s,
                           .font = Song12,
                           .colours = Colours::ButtonFace,
                           .place = {.left = 3840, .top = 3360, .width = 1095, .height = 495},
                           .tabIndex = 80}),
                labelRow({.name = u"Label25"_s,
                          .text = u"相当于打"_s,
                          .font = Song14Bold,
                          .colours = Colours::TransparentBlackText,
                          .place = {.left = 3360, .top = 6480, .width = 1215, .height = 375},
                          .tabIndex = 82}),
                resultBetween(textBoxRow({.name = DiscountBox,
                                          .font = Kai14Bold,
                                          .colours = Colours::BlackOnWhite,
                                          .place = {.left = 4680, .top = 6480, .width = 1935, .height = 405},
                                          .tabIndex = 83,
                                          .accessibleName = u"相当于打…折"_s}),
                              u"Label25"_s, u"Label26"_s),
                labelRow({.name = u"Label26"_s,
                          .text = u"折"_s,
                          .font = Song14Bold,
                          .colours = Colours::TransparentBlackText,
                          .place = {.left = 6720, .top = 6480, .width = 375, .height = 375},
                          .tabIndex = 84}),
            },
        .attach = [](QWidget *page, Services &services) { new RebateHandlers(page, services); }};
}

} // namespace morvela
