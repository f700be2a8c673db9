// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostinfo/HostInfoPage.h"

#include "hostinfo/HostIdentityFile.h"
#include "hostinfo/HostInfoHandlers.h"

namespace morvela {

using namespace Qt::StringLiterals;

PageSpec hostInfoPage() {
    using namespace hostinfopage;
    // Winsock1, the sockets component of this page, has no place on the screen. The two captions also
    // open the two lines of the file.
    return {
        .caption = u"IP地址、计算机名获取器"_s,
        .name = Page,
        .controls =
            {
                backgroundRow({.name = u"Image10"_s, .resource = u":/pictures/tools.bmp"_s}),
                labelRow({.name = u"Label21"_s,
                          .text = IpLineLabel,
                          .font = Song14Bold,
                          .colours = Colours::TransparentBlackText,
                          .place = {.left = 480, .top = 1560, .width = 2175, .height = 375},
                          .tabIndex = 70}),
                resultBetween(textBoxRow({.name = AddressBox,
                                          .font = Song14Bold,
                                          .place = {.left = 2520, .top = 1560, .width = 4215, .height = 405},
                                          .tabIndex = 71,
                                          .accessibleName = IpLineLabel}),
                              u"Label21"_s, {}),
                labelRow({.name = u"Label22"_s,
                          .text = HostNameLineLabel,
                          .font = Song14Bold,
                          .colours = Colours::TransparentBlackText,
                          .place = {.left = 480, .top = 2160, .width = 1815, .height = 375},
                          .tabIndex = 72}),
                resultBetween(textBoxRow({.name = NameBox,
                                          .font = Song14Bold,
                                          .place = {.left = 2520, .top = 2160, .width = 4215, .height = 405},
                                          .tabIndex = 73,
                                          .accessibleName = HostNameLineLabel}),
                              u"Label22"_s, {}),
                buttonRow({.name = FetchButton,
                           .text = u"获取"_s,
                           .font = Song12,
                           .colours = Colours::ButtonFace,
                           .place = {.left = 2640, .top = 3360, .width = 1095, .height = 495},
                           .tabIndex = 74}),
                buttonRow({.name = SaveButton,
                           .text = u"保存"_s,
                           .font = Song12,
                           .colours = Colours::ButtonFace,
                           .place = {.left = 3840, .top = 3360, .width = 1095, .height = 495},
                           .tabIndex = 75}),
                labelRow({.name = u"Label27"_s,
                          .text = u"*若有杀毒软件拦截，请准许通过，本软件不会对电脑造成任何伤害！"_s,
                          .colours = Colours::Transparent,
                          .place = {.left = 120, .top = 8160, .width = 5535, .height = 255},
                          .tabIndex = 145}),
            },
        .attach = [](QWidget *page, Services &services) { new HostInfoHandlers(page, services); }};
}

} // namespace morvela
