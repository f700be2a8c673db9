#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads what binutils does not show of a linked PE32+ program (scripts/check-windows-exe.sh uses it):
#   pe-info.pl load-config PROGRAM.exe          the load configuration: "size=0x70 dependent-load-flags=0x800"
#                                                  (nothing when the data directory has no such entry)
#   pe-info.pl resource PROGRAM.exe TYPE NAME   the raw bytes of the resource TYPE/NAME (numbers: 24 1 is the
#                                                  application manifest)
use strict;
use warnings;
no warnings 'portable';

my ($command, $exe, @rest) = @ARGV;
die "usage: pe-info.pl load-config|resource PROGRAM.exe [TYPE NAME]\n" unless defined $exe;
open(my $f, '<:raw', $exe) or die "$exe: $!\n";
my $bytes = do { local $/; <$f> };
close($f);

my $pe = unpack('V', substr($bytes, 0x3c, 4));
die "$exe: not a PE file\n" unless substr($bytes, $pe, 4) eq "PE\0\0";
my $optional = $pe + 24;
die "$exe: not PE32+\n" unless unpack('v', substr($bytes, $optional, 2)) == 0x20b;
my $sections = unpack('v', substr($bytes, $pe + 6, 2));
my $table = $optional + unpack('v', substr($bytes, $pe + 20, 2));

# The file offset of a relative virtual address.
sub offset {
    my ($rva) = @_;
    for my $i (0 .. $sections - 1) {
        my ($virtualAddress, $rawSize, $rawOffset) = unpack('V3', substr($bytes, $table + 40 * $i + 12, 12));
        return $rawOffset + $rva - $virtualAddress if $rva >= $virtualAddress && $rva < $virtualAddress + $rawSize;
    }
    die "$exe: address 0x" . sprintf('%x', $rva) . " lies in no section\n";
}

sub directory {
    my ($index) = @_;
    return unpack('VV', substr($bytes, $optional + 112 + 8 * $index, 8));
}

if ($command eq 'load-config') {
    my ($rva, $size) = directory(10);
    exit 0 unless $rva;
    my $at = offset($rva);
    my $ownSize = unpack('V', substr($bytes, $at, 4));
    # DependentLoadFlags: the 16-bit field at 0x4e of the 64-bit structure.
    my $flags = $ownSize >= 0x50 ? unpack('v', substr($bytes, $at + 0x4e, 2)) : 0;
    printf "size=0x%x directory-size=0x%x dependent-load-flags=0x%x\n", $ownSize, $size, $flags;
} elsif ($command eq 'resource') {
    my ($type, $name) = @rest;
    die "usage: pe-info.pl resource PROGRAM.exe TYPE NAME\n" unless defined $name;
    my ($rva) = directory(2);
    die "$exe: no resources\n" unless $rva;
    my $root = offset($rva);
    # One level of the resource tree: the entry with the numeric id, as (is a subdirectory, its offset).
    my $find = sub {
        my ($at, $id) = @_;
        my ($named, $numbered) = unpack('vv', substr($bytes, $at + 12, 4));
        for my $i (0 .. $named + $numbered - 1) {
            my ($entryId, $target) = unpack('VV', substr($bytes, $at + 16 + 8 * $i, 8));
            next if $entryId & 0x80000000 || $entryId != $id;
            return ($target & 0x80000000 ? 1 : 0, $root + ($target & 0x7fffffff));
        }
        die "$exe: no resource $type/$name\n";
    };
    my (undef, $names) = $find->($root, $type);
    my (undef, $languages) = $find->($names, $name);
    # The first language.
    my ($subdirectory, $target) = unpack('VV', substr($bytes, $languages + 16, 8));
    my ($dataRva, $dataSize) = unpack('VV', substr($bytes, $root + $target, 8));
    binmode(STDOUT);
    print substr($bytes, offset($dataRva), $dataSize);
} else {
    die "pe-info.pl: no command $command\n";
}
