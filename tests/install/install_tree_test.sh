#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the tree: exactly the
# expected files, icons of the right sizes drawn from the one SVG, a valid
# desktop entry and AppStream metadata, readable manual pages that cover every
# option of --help, and the Debian documentation files.
#
#   install_tree_test.sh BUILD-DIR APP-ID PROGRAM-SITE-HOST VERSION
set -uo pipefail
build=$1 app_id=$2 site_host=$3 version=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
root=$(cd "$here/../.." && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
eh_install_scratch "$build" "$scratch/root" || { echo "FAIL: cmake --install" >&2; exit 1; }
tree=$scratch/root
share=$tree/usr/share

# Exactly the expected files: nothing missing, nothing extra.
diff -u <(eh_expected_files "$app_id" | sort) <(cd "$tree" && find . -type f -o -type l | sed 's|^\./||' | sort) \
    || eh_fail "the installed files differ from the expected list (- expected, + installed)"

for program in eighthouse eighthouse-cli; do
    [[ -x $tree/usr/bin/$program ]] || eh_fail "usr/bin/$program is not executable"
done
eh_expect "installed eighthouse-cli --version" "$("$tree/usr/bin/eighthouse-cli" --version)" \
    "eighthouse-cli (Zephyr Eight House Feng Shui) $version"

# Icons: PNGs of the size their folder names, really drawn (a blank 256 px
# PNG compresses to a few hundred bytes), and the app SVG as committed.
for size in $EH_ICON_SIZES; do
    for png in "$share/icons/hicolor/${size}x$size/apps/$app_id.png" \
        "$share/icons/hicolor/${size}x$size/mimetypes/application-x-eighthouse-reading.png"; do
        [[ -f $png ]] || continue
        [[ $(file -b "$png") == "PNG image data, $size x $size, "* ]] \
            || eh_fail "${png#"$tree"/}: $(file -b "$png")"
    done
done
for context in apps mimetypes; do
    png=$(ls "$share/icons/hicolor/256x256/$context/"*.png 2>/dev/null | head -n 1)
    [[ -n $png && $(stat -c %s "$png") -gt 4000 ]] || eh_fail "the 256 px $context icon looks blank"
done
cmp -s "$root/assets/icon/eighthouse.svg" "$share/icons/hicolor/scalable/apps/$app_id.svg" \
    || eh_fail "the scalable app icon is not assets/icon/eighthouse.svg"
mime_svg=$share/icons/hicolor/scalable/mimetypes/application-x-eighthouse-reading.svg
grep -q '<svg' "$mime_svg" && grep -q 'url(#gold)' "$mime_svg" \
    || eh_fail "the file-type icon does not carry the program's emblem"
cmp -s "$share/icons/hicolor/48x48/apps/$app_id.png" \
    "$share/icons/hicolor/48x48/mimetypes/application-x-eighthouse-reading.png" \
    && eh_fail "the file-type icon is the same picture as the program icon"

# Desktop entry: valid, and the keys the desktop relies on.
desktop=$share/applications/$app_id.desktop
desktop-file-validate "$desktop" || eh_fail "desktop-file-validate $app_id.desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }
eh_expect "desktop Name" "$(key Name)" "Eight House Feng Shui"
eh_expect "desktop Exec" "$(key Exec)" "eighthouse %f"
eh_expect "desktop Icon" "$(key Icon)" "$app_id"
eh_expect "desktop MimeType" "$(key MimeType)" "application/x-eighthouse-reading;"
eh_expect "desktop Categories" "$(key Categories)" "Education;Utility;"
[[ -n $(key Keywords) ]] || eh_fail "desktop Keywords is empty"

# AppStream metadata: valid, and tied to the desktop entry, the file type,
# both programs, this version and the program's own site.
metainfo=$share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/appstream.log" 2>&1 \
    || { cat "$scratch/appstream.log" >&2; eh_fail "appstreamcli validate $app_id.metainfo.xml"; }
for line in "<id>$app_id</id>" \
    "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "<mediatype>application/x-eighthouse-reading</mediatype>" \
    "<binary>eighthouse</binary>" "<binary>eighthouse-cli</binary>" \
    "<content_rating type=\"oars-1.1\"/>" "<release version=\"$version\" date=\"" \
    "<image type=\"source\">https://$site_host/"; do
    grep -qF "$line" "$metainfo" || eh_fail "metainfo lacks $line"
done

# The MIME package names the type, its pattern and its comment.
mime_xml=$share/mime/packages/$app_id.xml
for line in 'type="application/x-eighthouse-reading"' '<glob pattern="*.eih"/>' \
    '<comment>Eight House Feng Shui reading</comment>'; do
    grep -qF "$line" "$mime_xml" || eh_fail "MIME package lacks $line"
done

# Manual pages: gzipped, free of groff warnings (lintian's own check), and
# the command line page names every command and option of --help.
for page in eighthouse eighthouse-cli; do
    gz=$share/man/man1/$page.1.gz
    gzip -t "$gz" || { eh_fail "$page.1.gz is not gzip"; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" 2>&1 >/dev/null)
    [[ -z $warnings ]] || eh_fail "man $page: $warnings"
    [[ $(zcat "$gz" | head -n 1) == ".TH "*" 1 "* ]] || eh_fail "$page.1 does not start with a section 1 .TH line"
done
cli_page=$(MANWIDTH=200 man -l "$share/man/man1/eighthouse-cli.1.gz" 2>/dev/null)
help=$("$tree/usr/bin/eighthouse-cli" --help)
for word in $(grep -oE -- '--[a-z]+' <<<"$help" | sort -u) \
    $(sed -n '/^Commands:/,/^$/s/^  \([a-z]\+\).*/\1/p' <<<"$help"); do
    grep -qF -- "$word" <<<"$cli_page" || eh_fail "eighthouse-cli.1 does not mention $word"
done

# Debian documentation: a machine-readable copyright file and the changelog.
doc=$share/doc/eighthouse
eh_expect "copyright Format line" "$(head -n 1 "$doc/copyright")" \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
[[ $(zcat "$doc/changelog.Debian.gz" | head -n 1) == "eighthouse ($version-"*") unstable; urgency="* ]] \
    || eh_fail "changelog.Debian.gz does not start with this version"

cmp -s "$root/share/completions/eighthouse-cli" "$share/bash-completion/completions/eighthouse-cli" \
    || eh_fail "the installed bash completion differs from share/completions/eighthouse-cli"

eh_finish
