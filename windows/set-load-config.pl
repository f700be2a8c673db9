#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Points the load configuration entry of a linked PE32+ program's data directory at the structure
# _load_config_used (windows/loadconfig.cpp), whose address the linker's map file gives, and sets the header's
# checksum again. GNU ld (binutils 2.40) links the structure in but leaves the entry empty, so without this step
# Windows would never read the structure's DependentLoadFlags.
#   set-load-config.pl PROGRAM.exe LINKER.map
use strict;
use warnings;
no warnings "portable";

my ($exe, $map) = @ARGV;
die "usage: set-load-config.pl PROGRAM.exe LINKER.map\n" unless defined $map;

open(my $m, '<', $map) or die "$map: $!\n";
my $address;
while (<$m>) {
    if (/^\s+0x([0-9a-f]+)\s+_load_config_used\s*$/) {
        $address = hex($1);
        last;
    }
}
close($m);
die "$map: no _load_config_used\n" unless defined $address;

open(my $f, '+<:raw', $exe) or die "$exe: $!\n";
local $/;
my $bytes = <$f>;
my $pe = unpack('V', substr($bytes, 0x3c, 4));
die "$exe: not a PE file\n" unless substr($bytes, $pe, 4) eq "PE\0\0";
my $optional = $pe + 24;
die "$exe: not PE32+\n" unless unpack('v', substr($bytes, $optional, 2)) == 0x20b;
my $imageBase = unpack('Q<', substr($bytes, $optional + 24, 8));
my $directories = unpack('V', substr($bytes, $optional + 108, 4));
die "$exe: no load configuration entry in the data directory\n" if $directories <= 10;
my $rva = $address - $imageBase;

# The structure's own first field is its size.
my $size;
my $sections = unpack('v', substr($bytes, $pe + 6, 2));
my $table = $optional + unpack('v', substr($bytes, $pe + 20, 2));
for my $i (0 .. $sections - 1) {
    my ($virtualSize, $virtualAddress, $rawSize, $rawOffset) = unpack('V4', substr($bytes, $table + 40 * $i + 8, 16));
    if ($rva >= $virtualAddress && $rva + 4 <= $virtualAddress + $rawSize) {
        $size = unpack('V', substr($bytes, $rawOffset + $rva - $virtualAddress, 4));
        last;
    }
}
die "$exe: _load_config_used lies in no section\n" unless defined $size;
substr($bytes, $optional + 112 + 8 * 10, 8) = pack('VV', $rva, $size);

# The PE checksum: 16-bit words added with the carries folded in, the checksum field itself read as zero, plus
# the file's length.
my $checksumAt = $optional + 64;
substr($bytes, $checksumAt, 4) = pack('V', 0);
my $sum = 0;
my $padded = length($bytes) % 2 ? $bytes . "\0" : $bytes;
for my $chunk (unpack('(a65536)*', $padded)) {
    $sum += $_ for unpack('v*', $chunk);
    $sum = ($sum & 0xffff) + ($sum >> 16) while $sum > 0xffff;
}
$sum = ($sum & 0xffff) + ($sum >> 16);
substr($bytes, $checksumAt, 4) = pack('V', ($sum & 0xffff) + length($bytes));

seek($f, 0, 0) or die "$exe: $!\n";
print $f $bytes or die "$exe: $!\n";
close($f) or die "$exe: $!\n";
