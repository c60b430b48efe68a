#!/usr/bin/perl
# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Holds the whole release record, debian/changelog, to what a release of
# this package must be, and prints its releases as AppStream <release>
# elements, newest first, for the metainfo.
#
# The file is read by dpkg's own changelog parser, the one
# dpkg-parsechangelog runs; what it would only warn about, in any entry,
# stops here. On top of that:
#   - the file is UTF-8 without a byte-order mark, with LF line ends and
#     no other control character (a tab included): the metainfo's XML can
#     carry few of them, and none belongs in a release's text;
#   - every entry is for this package, and its version is newer
#     (dpkg --compare-versions) and its date no earlier than the entry's
#     below it; a native package's versions have no Debian revision;
#   - an entry is for one distribution, one of Debian's suite names or code
#     names; UNRELEASED, which dch writes while an entry is being made, is
#     not;
#   - its urgency is one of Policy's: low, medium, high, emergency, critical;
#   - its changes begin with a '  * ' item (or a team member's '  [ Name ]'),
#     and no '*' item is empty;
#   - its trailer has an address name@domain and a date that exists, with
#     the day of the week that date falls on, and that is not later than
#     the moment of the check: the date becomes SOURCE_DATE_EPOCH, and the
#     build cannot clamp its files' times to a moment still to come.
# Each fault is reported as FILE:LINE: what is wrong, and the status is 1.
#
# Usage: release_history.pl [--native] CHANGELOG PACKAGE [REPORTED_NAME]
# --native: the source package is native (debian/source/format).
# REPORTED_NAME (default CHANGELOG) names the file in the messages.

use strict;
use warnings;

use Dpkg::Changelog::Debian;
use Dpkg::Changelog::Entry::Debian qw(match_header match_trailer);
use POSIX qw(strftime);
use Time::Local qw(timegm_modern);

my $native = @ARGV && $ARGV[0] eq '--native';
shift @ARGV if $native;
my ($changelog, $package, $reported) = @ARGV;
die "usage: $0 [--native] CHANGELOG PACKAGE [REPORTED_NAME]\n" unless defined $package;
$reported //= $changelog;

my @faults;
sub fault {
    my ($line, $text) = @_;
    push @faults, "$reported:$line: $text";
}

sub finish {
    return unless @faults;
    print STDERR "$_\n" foreach @faults;
    exit 1;
}

# The bytes first: dpkg's parser takes any bytes and any line ends, and
# would carry them into the package's changelog.gz and the metainfo.
open(my $raw, '<:raw', $changelog) or die "$reported: cannot read: $!\n";
my @lines = <$raw>;
close $raw;
fault(1, 'the file begins with a byte-order mark; save it as UTF-8 without one')
    if @lines && $lines[0] =~ /^\xEF\xBB\xBF/;
for my $index (0 .. $#lines) {
    my $number = $index + 1;
    my $line = $lines[$index];
    fault($number, 'the line ends in CR LF; the file must have LF line ends only')
        if $line =~ /\r\n?$/ || $line =~ /\r./;
    my $copy = $line;
    if (!utf8::decode($copy)) {
        fault($number, 'the line is not UTF-8 (a byte of another encoding, such as Latin-1?)');
    } elsif ($copy =~ /([\x00-\x08\x09\x0B\x0C\x0E-\x1F\x7F\x{80}-\x{9F}])/) {
        # CR is told above; the rest would reach the metainfo, whose XML
        # cannot hold most of them.
        my $what = $1 eq "\t" ? ' (a tab; indent with spaces)' : '';
        fault($number, sprintf('the line holds the control character U+%04X%s', ord $1, $what));
    }
}
fault(1, 'the file holds no entry') unless grep { /\S/ } @lines;
finish();

# Where each entry's heading and trailer stand; with the parser finding no
# fault, the n-th heading is the n-th entry's.
my (@heading_lines, @trailer_lines);
for my $index (0 .. $#lines) {
    my $line = $lines[$index];
    $line =~ s/\n$//;
    push @heading_lines, $index + 1 if match_header($line);
    push @trailer_lines, $index + 1 if match_trailer($line);
}

my $parser = Dpkg::Changelog::Debian->new(verbose => 0);
$parser->load($changelog);
for my $error ($parser->get_parse_errors()) {
    my ($file, $line, $text, $quoted) = @$error;
    fault($line, $text . (defined $quoted && length $quoted ? ": '$quoted'" : ''));
}
# dpkg takes the rest of the file from a line it reads as an old-style entry
# as a verbatim tail, and reports nothing; only an editor's settings at the
# end of the file may stand there.
my $tail = $parser->get_unparsed_tail();
if (defined $tail && $tail !~ /\A(?:(?:;;\s*)?Local variables:|vim:)/i) {
    my ($first_tail_line) = split /\n/, $tail;
    my $tail_lines = () = $tail =~ /\n/g;
    $tail_lines++ unless $tail =~ /\n\z/;
    fault(@lines - $tail_lines + 1, "dpkg reads no entry from this line to the end of the file: '$first_tail_line' is no "
        . "entry heading 'tavrolo (VERSION) DISTRIBUTION; urgency=URGENCY'");
}
fault(1, 'the file holds no entry') unless @$parser || @faults;
finish();

# Debian's suites, and the code names of its releases past, present and to
# come (distro-info-data keeps the list), with the suffixes of the archives
# beside a release.
my %suites = map { $_ => 1 } qw(unstable testing stable oldstable oldoldstable experimental);
my $releases = '/usr/share/distro-info/debian.csv';
open(my $csv, '<', $releases) or die "$releases: $! (package distro-info-data)\n";
while (<$csv>) {
    my @fields = split /,/;
    $suites{$fields[2]} = 1 if $. > 1 && defined $fields[2];
}
close $csv;
my $archive_suffix = qr/(?:-security|-updates|-proposed-updates|-backports|-backports-sloppy)?/;

# Policy 5.6.17; a commentary may follow the word ("high (a security fix)").
my @urgencies = qw(low medium high emergency critical);

my %months = (Jan => 0, Feb => 1, Mar => 2, Apr => 3, May => 4, Jun => 5,
              Jul => 6, Aug => 7, Sep => 8, Oct => 9, Nov => 10, Dec => 11);
my @week_days = qw(Sun Mon Tue Wed Thu Fri Sat);

# The entry's date in seconds since 1970, or undef after a fault.
sub entry_time {
    my ($date, $line) = @_;
    my ($week_day, $day, $month, $year, $hour, $minute, $second, $sign, $zone_hours, $zone_minutes) =
        $date =~ /^(\w{3}), (\d\d?) (\w{3}) (\d{4}) (\d\d):(\d\d):(\d\d) ([-+])(\d\d)(\d\d)$/;
    unless (defined $week_day) {
        fault($line, "'$date' is not a date as 'Tue, 22 Dec 2026 12:00:00 +0000'");
        return;
    }
    unless (exists $months{$month}) {
        fault($line, "'$month' is no month (Jan, Feb, ... Dec)");
        return;
    }
    if ($zone_hours > 14 || $zone_minutes > 59) {
        fault($line, "'$sign$zone_hours$zone_minutes' is no time zone");
        return;
    }
    my $local = eval { timegm_modern($second, $minute, $hour, $day, $months{$month}, $year) };
    unless (defined $local) {
        fault($line, "$day $month $year $hour:$minute:$second is no time of a day that exists");
        return;
    }
    my $expected = $week_days[(gmtime $local)[6]];
    if ($week_day ne $expected) {
        fault($line, "$day $month $year is a $expected, not a $week_day");
        return;
    }
    my $offset = ($zone_hours * 3600 + $zone_minutes * 60) * ($sign eq '-' ? -1 : 1);
    return $local - $offset;
}

my @entries = @$parser;
my @times;
for my $index (0 .. $#entries) {
    my $entry = $entries[$index];
    my $heading = $heading_lines[$index];
    my $trailer = $trailer_lines[$index];

    my $source = $entry->get_source();
    fault($heading, "the entry is for the package '$source', not '$package' (package names are lower case)")
        unless $source eq $package;
    my $version = $entry->get_version();
    fault($heading, sprintf("version %s has a Debian revision (-%s), which a native package's "
        . 'versions have none of; give it as %s', $version->as_string(), $version->revision(),
        $version->as_string(omit_revision => 1)))
        if $native && !$version->is_native();
    my @distributions = $entry->get_distributions();
    fault($heading, "the entry is for more than one distribution ('@distributions'); "
        . 'an upload goes to one')
        if @distributions > 1;
    my $urgency = $entry->get_optional_fields()->{Urgency};
    if (!defined $urgency) {
        fault($heading, "the heading gives no urgency ('urgency=medium')");
    } elsif (!grep { lc($urgency =~ s/\s.*//sr) eq $_ } @urgencies) {
        fault($heading, "'urgency=$urgency' is none of Policy's urgencies ("
            . join(', ', @urgencies) . ')');
    }
    for my $distribution (@distributions) {
        if ($distribution eq 'UNRELEASED') {
            fault($heading, "the entry is UNRELEASED, as dch leaves an entry being written; release it "
                . "with 'dch --release' (or write the suite, unstable, in its place) and give it "
                . "the date of the release");
        } elsif (!($distribution =~ /^(.+?)$archive_suffix$/ && $suites{$1})) {
            fault($heading, "'$distribution' is not one of Debian's suite names (unstable, stable, ...) "
                . 'or code names (bookworm, trixie, ...)');
        }
    }
    my @changes = @{ $entry->get_part('changes') };
    my ($first_change) = grep { $changes[$_] =~ /\S/ } 0 .. $#changes;
    my $blank_after_heading = @{ $entry->get_part('blank_after_header') // [] };
    fault($heading + 1 + $blank_after_heading + $first_change,
        "the entry's first change line must begin with '  * ' (or name its author, '  [ Name ]')")
        unless $changes[$first_change] =~ /^  (?:\* |\[ )/;
    for my $empty (grep { $changes[$_] =~ /^\s*\*\s*$/ } 0 .. $#changes) {
        fault($heading + 1 + $blank_after_heading + $empty, "the change item '*' says nothing");
    }
    my $maintainer = $entry->get_maintainer();
    fault($trailer, "'$maintainer' has no address as <name\@domain>")
        unless $maintainer =~ /^[^<>\s][^<>]* <[^<>@\s]+@[^<>@\s]+>$/;
    my ($date) = $entry->get_part('trailer') =~ />  (.*?)\s*$/;
    $times[$index] = entry_time($date, $trailer);
    # The real clock, not SOURCE_DATE_EPOCH, which comes from this very date.
    fault($trailer, sprintf("the entry is dated '%s', later than the moment of this build (%s UTC); "
        . 'date it when it is released', $date, strftime('%Y-%m-%d %H:%M:%S', gmtime)))
        if defined $times[$index] && $times[$index] > time;
}
finish();

# Each entry against the one below it, the older release.
for my $index (0 .. $#entries - 1) {
    my ($newer, $older) = @entries[$index, $index + 1];
    my ($newer_version, $older_version) = map { $_->get_version()->as_string() } $newer, $older;
    if (system('dpkg', '--compare-versions', $newer_version, 'gt', $older_version) != 0) {
        fault($heading_lines[$index], "version $newer_version is not newer than $older_version "
            . "of the entry below it (line $heading_lines[$index + 1]); the newest entry comes first");
    }
    if ($times[$index] < $times[$index + 1]) {
        fault($trailer_lines[$index], 'the entry is dated before the entry below it '
            . "(line $trailer_lines[$index + 1]); the newest entry comes first");
    }
}
finish();

sub xml_text {
    my ($text) = @_;
    $text =~ s/&/&amp;/g;
    $text =~ s/</&lt;/g;
    $text =~ s/>/&gt;/g;
    $text =~ s/"/&quot;/g;
    return $text;
}

binmode STDOUT, ':raw';
for my $index (0 .. $#entries) {
    my $entry = $entries[$index];
    my $upstream = $entry->get_version()->version();
    my ($year, $month, $day) = (gmtime $times[$index])[5, 4, 3];
    printf qq{    <release version="%s" date="%04d-%02d-%02d">\n}, xml_text($upstream),
        $year + 1900, $month + 1, $day;
    print "      <description>\n        <ul>\n";
    for my $item ($entry->get_change_items()) {
        my $text = join ' ', map { s/^\s+|\s+$//gr } split /\n/, $item;
        # A team member's name above his changes is no change of its own.
        next if $text =~ /^\[ .* \]$/;
        $text =~ s/^\* //;
        print '          <li>', xml_text($text), "</li>\n" if length $text;
    }
    print "        </ul>\n      </description>\n    </release>\n";
}
