#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Part of scripts/lint.sh: every command and path the documentation shows names something that exists.
#   lint-doc-names.pl TRACKED_LIST PRESETS_JSON DOCUMENT...
# TRACKED_LIST holds the tracked files, one a line (git ls-files). In each document's code (inline and fenced):
#   - a path whose first folder is one of the repository's (scripts/run.sh, ./scripts/test.sh, docs/testing.md,
#     platform/win/) is a tracked file or folder; in a fenced cmake excerpt it may be relative to any folder (a
#     folder's CMakeLists.txt names its own files);
#   - a script named alone (run.sh) is a tracked script;
#   - a preset (--preset NAME, --preset=NAME, MORVELA_PRESET=NAME) is one of CMakePresets.json;
# and in the prose, a relative link leads to a tracked file or folder. Placeholders (<name>, *, ..., $VAR, ~/...),
# absolute paths and paths out of the tree (../) are not checked, nor build output (build/ is no tracked folder).
# Prints each fault as FILE:LINE: what, and exits 1 when there is one.
use strict;
use warnings;

my ($tracked_list, $presets_json, @documents) = @ARGV;
die "usage: $0 TRACKED_LIST PRESETS_JSON DOCUMENT...\n" unless @documents;

my (%tracked, %folders, %first_folders, %file_names);
open my $list, '<', $tracked_list or die "$tracked_list: $!\n";
while (my $path = <$list>) {
    chomp $path;
    $tracked{$path} = 1;
    my @parts = split m{/}, $path;
    $file_names{ $parts[-1] } = 1;
    $first_folders{ $parts[0] } = 1 if @parts > 1;
    $folders{ join '/', @parts[ 0 .. $_ - 1 ] } = 1 for 1 .. $#parts;
}
my %presets;
{
    open my $json, '<', $presets_json or die "$presets_json: $!\n";
    local $/;
    my $text = <$json>;
    $presets{$1} = 1 while $text =~ /"name"\s*:\s*"([^"]+)"/g;
}

my $faults = 0;
sub fault { print "$_[0]: $_[1]\n"; $faults = 1; }
sub exists_here { return $tracked{ $_[0] } || $folders{ $_[0] }; }

sub check_code {
    my ($where, $fence, $code) = @_;
    while ($code =~ /--preset[= ]+([\w.-]+)|MORVELA_PRESET=([\w.-]+)/g) {
        my $preset = $1 // $2;
        fault($where, "no preset \"$preset\" in CMakePresets.json") unless $presets{$preset};
    }
    for my $word (split /[\s'"(),;|=\[\]]+/, $code) {
        $word =~ s{^\./}{};
        $word =~ s/[.:]$//;
        next if $word =~ m{[*<>{}\$~%]|\.\.\.|…|^\.\./|^/|://|^-};
        if ($word !~ m{/}) {
            fault($where, "\"$word\" names no script of the repository") if $word =~ /^[\w.-]+\.sh$/ && !$file_names{$word};
            next;
        }
        my ($first) = split m{/}, $word;
        next unless $first_folders{$first} || $tracked{$first};
        (my $path = $word) =~ s{/$}{};
        next if exists_here($path);
        next if $fence eq 'cmake' && grep { m{/\Q$path\E$} } keys %tracked;
        fault($where, "\"$word\" names no file of the repository");
    }
}

for my $document (@documents) {
    open my $in, '<', $document or die "$document: $!\n";
    (my $folder = $document) =~ s{[^/]*$}{};
    my ($fence, $inline, $number) = ('', 0, 0);
    while (my $line = <$in>) {
        ++$number;
        my $where = "$document:$number";
        if ($line =~ /^\s*```\s*(\w*)/) {
            $fence = $fence ? '' : ($1 || 'text');
            next;
        }
        if ($fence) {
            check_code($where, $fence, $line);
            next;
        }
        # Inline code may run on from the line before: the backticks alternate code and prose.
        my @parts = split /`/, $line, -1;
        my $prose = '';
        for my $i (0 .. $#parts) {
            if ($inline) { check_code($where, '', $parts[$i]); }
            else { $prose .= $parts[$i]; }
            $inline = !$inline if $i < $#parts;
        }
        while ($prose =~ /\]\(([^)#\s]+)/g) {
            my $link = $1;
            next if $link =~ m{^\w+:};
            my $path = $folder . $link;
            1 while $path =~ s{[^/]+/\.\./}{};
            $path =~ s{^\./}{};
            $path =~ s{/$}{};
            fault($where, "the link \"$link\" leads to no file of the repository") unless exists_here($path);
        }
    }
}
exit $faults;
