#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Run by makensis for NSIS.template.in (!packhdr): puts Chinese in place of the English texts that NSIS's
prebuilt stub shows before any language is loaded (a damaged download, a temporary folder that cannot be written,
the progress of a long check). The installer's header, stub included, is in the file named on the command line;
the uninstaller is written from the same header. Each text is UTF-16LE in the stub's sections (windows/pe.py);
its Chinese text is no longer and is padded with NULs to the English one's length, so nothing else in the stub
moves. A text that is not found exactly once or twice as NSIS 3.08's stub has it is an error: another NSIS needs
this list looked at again.
  installer-stub.py HEADER
"""

import sys

import pe

TEXTS = [
    # (English, Chinese, how many times the stub holds it)
    ("unpacking data: %d%%", "正在解压数据：%d%%", 1),
    ("verifying installer: %d%%", "正在校验安装程序：%d%%", 1),
    ("Error launching installer", "无法启动安装或卸载程序。", 2),
    ("Installer integrity check has failed. Common causes include\nincomplete download and damaged media. Contact the\n"
     "installer's author to obtain a new copy.\n\nMore information at:\nhttp://nsis.sf.net/NSIS_Error",
     "安装程序的完整性检查失败。常见的原因是下载不完整或存储介质损坏。\n请向安装程序的作者索取一份新的副本。", 1),
    ("Error writing temporary file. Make sure your temp folder is valid.", "无法写入临时文件。请确认临时文件夹可以使用。", 2),
    ("NSIS Error", "安装程序错误", 1),
]


def translate(path):
    image = pe.Image(path, plus=False)
    for english, chinese, expected in TEXTS:
        # With the closing NUL: the whole text (its count below tells a longer text ending the same way).
        old = (english + "\0").encode("utf-16-le")
        new = (chinese + "\0").encode("utf-16-le")
        if len(new) > len(old):
            raise pe.PeError(f'the Chinese for "{english}" is longer than the English')
        count = pe.replace_in_sections(image, old, new.ljust(len(old), b"\0"))
        if count != expected:
            raise pe.PeError(f'"{english}" found {count} times in the stub, not {expected}')
    image.save()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: installer-stub.py HEADER", file=sys.stderr)
        sys.exit(2)
    try:
        translate(sys.argv[1])
    except (pe.PeError, OSError) as e:
        print(f"installer-stub.py: {e}", file=sys.stderr)
        sys.exit(1)
