#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by makensis for NSIS.template.in (!packhdr): puts Chinese in place of the English texts that NSIS's prebuilt
# stub shows before any language is loaded (a damaged download, a temporary folder that cannot be written, the
# progress of a long check). The installer's header, stub included, is in the file named on the command line;
# the uninstaller is written from the same header. Each text is UTF-16LE; its Chinese text is no longer and is
# padded with NULs to the English one's length, so nothing else in the stub moves. A text that is not found
# exactly once or twice as NSIS 3.08's stub has it is an error: another NSIS needs this list looked at again.
#   installer-stub.pl HEADER
use strict;
use utf8;
use warnings;

my @texts = (
    # [English, Chinese, how many times the stub holds it]
    ["unpacking data: %d%%", "正在解压数据：%d%%", 1],
    ["verifying installer: %d%%", "正在校验安装程序：%d%%", 1],
    ["Error launching installer", "无法启动安装或卸载程序。", 2],
    ["Installer integrity check has failed. Common causes include\nincomplete download and damaged media. Contact the\n"
         . "installer's author to obtain a new copy.\n\nMore information at:\nhttp://nsis.sf.net/NSIS_Error",
     "安装程序的完整性检查失败。常见的原因是下载不完整或存储介质损坏。\n请向安装程序的作者索取一份新的副本。", 1],
    ["Error writing temporary file. Make sure your temp folder is valid.", "无法写入临时文件。请确认临时文件夹可以使用。", 2],
    ["NSIS Error", "安装程序错误", 1],
);

# UTF-16LE of a text of the Basic Multilingual Plane, with perl-base alone (no Encode).
sub utf16le { return pack('v*', unpack('U*', $_[0])); }

my $path = shift @ARGV or die "usage: $0 HEADER\n";
open(my $in, '<:raw', $path) or die "$path: $!\n";
my $header = do { local $/; <$in> };
close($in);

for my $text (@texts) {
    my ($english, $chinese, $expected) = @$text;
    # With the closing NUL: the whole text (its count below tells a longer text ending the same way).
    my $from = utf16le($english . "\0");
    my $to = utf16le($chinese . "\0");
    die "the Chinese for \"$english\" is longer than the English\n" if length($to) > length($from);
    $to .= "\0" x (length($from) - length($to));
    my $count = 0;
    my $at = 0;
    while ((my $found = index($header, $from, $at)) >= 0) {
        substr($header, $found, length($from)) = $to;
        $at = $found + length($from);
        $count++;
    }
    die "\"$english\" found $count times in the stub, not $expected\n" if $count != $expected;
}

open(my $out, '>:raw', $path) or die "$path: $!\n";
print $out $header;
close($out) or die "$path: $!\n";
