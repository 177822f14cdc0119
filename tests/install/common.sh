# Shared by the install tests: sourced, not run.

# Every file the program installs, relative to the root of the installed
# tree, for the prefix /usr and the application id $1.
eh_expected_files()
{
    local app_id=$1 size
    printf '%s\n' \
        usr/bin/eighthouse \
        usr/bin/eighthouse-cli \
        usr/lib/eighthouse/eighthouse-cli-pdf.so \
        "usr/share/applications/$app_id.desktop" \
        "usr/share/metainfo/$app_id.metainfo.xml" \
        "usr/share/mime/packages/$app_id.xml" \
        "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
        usr/share/icons/hicolor/scalable/mimetypes/application-x-eighthouse-reading.svg \
        usr/share/man/man1/eighthouse.1.gz \
        usr/share/man/man1/eighthouse-cli.1.gz \
        usr/share/bash-completion/completions/eighthouse-cli \
        usr/share/doc/eighthouse/copyright \
        usr/share/doc/eighthouse/changelog.Debian.gz
    for size in $EH_ICON_SIZES; do
        echo "usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
        echo "usr/share/icons/hicolor/${size}x$size/mimetypes/application-x-eighthouse-reading.png"
    done
}
EH_ICON_SIZES="16 24 32 48 64 128 256"

# Installs the build tree $1 with the prefix /usr under the folder $2.
eh_install_scratch()
{
    DESTDIR=$2 cmake --install "$1" --prefix /usr >/dev/null
}

eh_fail()
{
    echo "FAIL: $*" >&2
    eh_failures=$((eh_failures + 1))
}
eh_failures=0

# Compares $2 (what came) with $3 (what should), naming the check $1.
eh_expect()
{
    if [[ $2 != "$3" ]]; then
        eh_fail "$1: got '$2', want '$3'"
    fi
}

eh_finish()
{
    if ((eh_failures)); then
        echo "$eh_failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
