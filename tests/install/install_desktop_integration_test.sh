#!/usr/bin/env bash
# The installed file type and menu entry as xdg-utils see them: with the
# scratch tree's share folder as XDG_DATA_HOME and its MIME database built,
# a reading file saved by the installed eighthouse-cli is an
# application/x-eighthouse-reading file, and the installed desktop entry can
# be made and found as its default program.
#
#   install_desktop_integration_test.sh BUILD-DIR APP-ID PROGRAM-SITE-HOST VERSION
set -uo pipefail
build=$1 app_id=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
eh_install_scratch "$build" "$scratch/root" || { echo "FAIL: cmake --install" >&2; exit 1; }

# A desktop of its own: nothing from the user's or the system's settings.
# xdg-mime then takes its generic path (File::MimeInfo's mimetype, and
# mimeapps.list files).
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_CONFIG_DIRS=$scratch/config-dirs
export XDG_DATA_HOME=$scratch/root/usr/share XDG_DATA_DIRS=/usr/share
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"
mimetype --version >/dev/null 2>&1 || eh_fail "mimetype (libfile-mimeinfo-perl) is missing; xdg-mime would fall back to file(1)"

reading=$scratch/files/some.eih
mkdir -p "$scratch/files"
"$XDG_DATA_HOME/../bin/eighthouse-cli" save --name Ann --sex female --born 1970-01-10 --facing 0 -o "$reading" \
    || eh_fail "the installed eighthouse-cli could not save $reading"
cp "$reading" "$scratch/files/some.txt"

# Before the MIME database is built the type is unknown: the answer below
# comes from the installed package, not from the machine.
before=$(xdg-mime query filetype "$reading")
[[ $before != application/x-eighthouse-reading ]] || eh_fail "the type was known before update-mime-database"

update-mime-database "$XDG_DATA_HOME/mime" || eh_fail "update-mime-database"
eh_expect "xdg-mime query filetype some.eih" "$(xdg-mime query filetype "$reading")" application/x-eighthouse-reading
after_txt=$(xdg-mime query filetype "$scratch/files/some.txt")
[[ $after_txt != application/x-eighthouse-reading ]] || eh_fail "some.txt was taken for a reading file"
eh_expect "comment of the type" \
    "$(sed -n 's|.*<comment>\(.*\)</comment>.*|\1|p' "$XDG_DATA_HOME/mime/application/x-eighthouse-reading.xml" | head -n 1)" \
    "Eight House Feng Shui reading"
eh_expect "icon of the type" "$(grep -F 'application/x-eighthouse-reading' "$XDG_DATA_HOME/mime/icons" 2>/dev/null)" \
    "application/x-eighthouse-reading:application-x-eighthouse-reading"

xdg-mime default "$app_id.desktop" application/x-eighthouse-reading || eh_fail "xdg-mime default"
eh_expect "xdg-mime query default" "$(xdg-mime query default application/x-eighthouse-reading)" "$app_id.desktop"
grep -q "^application/x-eighthouse-reading=$app_id.desktop;\?$" "$XDG_CONFIG_HOME/mimeapps.list" \
    || eh_fail "mimeapps.list in XDG_CONFIG_HOME does not name $app_id.desktop"

eh_finish
