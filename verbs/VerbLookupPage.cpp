// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/VerbLookupPage.h"

#include "verbs/VerbLookupHandlers.h"

namespace morvela {

using namespace Qt::StringLiterals;

PageSpec verbLookupPage() {
    using namespace verblookuppage;
    return {
        .caption = u"不规则动词查询器"_s,
        .name = Page,
        .controls =
            {
                backgroundRow({.name = u"Image8"_s, .resource = u":/pictures/tools.bmp"_s}),
                labelRow({.name = u"Label20"_s,
                          .text = u"动词原型："_s,
                          .font = Song14Bold,
                          .colours = Colours::TransparentBlackText,
                          .place = {.left = 480, .top = 1560, .width = 1575, .height = 375},
                          .tabIndex = 69}),
                captionedBy(textBoxRow({.name = VerbBox,
                                        .font = Kai14Bold,
                                        .colours = Colours::BlackOnWhite,
                                        .place = {.left = 1920, .top = 1560, .width = 4815, .height = 405},
                                        .tabIndex = 62,
                                        .accessibleName = u"动词原型："_s}),
                            u"Label20"_s),
                buttonRow({.name = SearchButton,
                           .text = u"搜索"_s,
                           .font = Song12,
                           .colours = Colours::ButtonFace,
                           .place = {.left = 2640, .top = 3360, .width = 1095, .height = 495},
                           .tabIndex = 63}),
                buttonRow({.name = ClearButton,
                           .text = u"清空"_s,
                           .font = Song12,
                           .colours = Colours::ButtonFace,
                           .place = {.left = 3840, .top = 3360, .width = 1095, .height = 495},
                           .tabIndex = 64}),
                labelRow({.name = u"Label18"_s,
                          .text = u"搜索结果："_s,
                          .font = Song14Bold,
                          .colours = Colours::TransparentBlackText,
                          .place = {.left = 3360, .top = 6240, .width = 1575, .height = 375},
                          .tabIndex = 65}),
                valueLabelRow({.name = FormsResult,
                               .captionLabel = u"Label18"_s,
                               .font = Kai15Bold,
                               .colours = Colours::TransparentBlackText,
                               .place = {.left = 4800, .top = 6240, .width = 9855, .height = 375},
                               .tabIndex = 68}),
                labelRow({.name = u"Label19"_s,
                          .text = u"中文含义："_s,
                          .font = Song14Bold,
                          .colours = Colours::TransparentBlackText,
                          .place = {.left = 3360, .top = 6720, .width = 1575, .height = 375},
                          .tabIndex = 66}),
                valueLabelRow({.name = MeaningResult,
                               .captionLabel = u"Label19"_s,
                               .font = Kai15Bold,
                               .colours = Colours::TransparentBlackText,
                               .place = {.left = 4800, .top = 6720, .width = 9855, .height = 375},
                               .tabIndex = 67}),
            },
        .attach = [](QWidget *page, Services &services) { new VerbLookupHandlers(page, services); }};
}

} // namespace morvela
