#!/bin/sh
# Gathers what the installer ships into a folder: orvanta.exe with the user's
# guide beside it, every DLL it loads (found by following the DLLs each file imports, through the given
# folders; the system's own DLLs are found in none of them and stay out), and
# the Qt plug-ins it needs, all stripped. Writes the NSIS include files that
# install and remove exactly these files.
#
#   stage.sh STAGE EXE QT_PLUGINS DLL_FOLDER...
set -eu
stage=$1 exe=$2 plugins=$3
shift 3
objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip

rm -rf "$stage"
mkdir -p "$stage/files"
files="$stage/files"

# The DLL named $1 (any case) in one of the folders, or nothing.
find_dll() {
    for dir in $dll_dirs; do
        found=$(find "$dir" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
    done
}
dll_dirs="$*"

# Copies $1 to $files/$2 and everything it imports that is ours to ship.
take() {
    [ -e "$files/$2" ] && return 0
    mkdir -p "$(dirname "$files/$2")"
    cp "$1" "$files/$2"
    for import in $("$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        dll=$(find_dll "$import")
        if [ -n "$dll" ]; then
            take "$dll" "$(basename "$dll")"
        fi
    done
}

take "$exe" orvanta.exe
# Qt finds its plug-ins in the program's folder: the window system, the
# native look, and the SQLite driver when the program uses Qt Sql.
take "$plugins/platforms/qwindows.dll" platforms/qwindows.dll
take "$plugins/styles/qwindowsvistastyle.dll" styles/qwindowsvistastyle.dll
if [ -e "$files/Qt6Sql.dll" ]; then
    take "$plugins/sqldrivers/qsqlite.dll" sqldrivers/qsqlite.dll
fi

# The user's guide, made beside the program by the build (instrukcja.html and
# its pictures in instrukcja/), goes beside it.
guide=$(dirname "$exe")
if [ -e "$guide/instrukcja.html" ]; then
    cp "$guide/instrukcja.html" "$files/"
    cp -R "$guide/instrukcja" "$files/"
else
    echo "stage.sh: $guide/instrukcja.html missing: the installer has no user's guide" >&2
fi

# Qt's own texts in Polish (file and print dialogs, standard buttons): the
# translation is the same file on every system; Debian's, of the same Qt
# version, read from the program's "translations" folder.
qm=/usr/share/qt6/translations/qtbase_pl.qm
if [ -e "$qm" ]; then
    mkdir -p "$files/translations"
    cp "$qm" "$files/translations/"
else
    echo "stage.sh: $qm missing (qt6-translations-l10n): Qt's texts stay English" >&2
fi

find "$files" -type f -iname '*.dll' -o -type f -iname '*.exe' | while read -r f; do
    "$strip" --strip-unneeded "$f"
done

# A relative path with Windows's separators. printf, not echo: the shell's
# echo would read "\t" in "\translations" as a tab.
windows_name() {
    printf '%s' "$1" | tr / '\\'
}

# The NSIS lists: the files by folder, and their removal deepest first.
(
    cd "$files"
    for dir in $(find . -type d | sort); do
        rel=${dir#./}
        if [ "$dir" = . ]; then
            echo 'SetOutPath "$INSTDIR"'
        else
            printf 'SetOutPath "$INSTDIR\\%s"\n' "$(windows_name "$rel")"
        fi
        find "$dir" -maxdepth 1 -type f | sort | while read -r f; do
            echo "File \"$files/${f#./}\""
        done
    done
    echo 'SetOutPath "$INSTDIR"'
) >"$stage/files.nsh"
(
    cd "$files"
    find . -type f | sort | while read -r f; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(windows_name "${f#./}")"
    done
    find . -mindepth 1 -type d | sort -r | while read -r d; do
        printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_name "${d#./}")"
    done
) >"$stage/remove.nsh"
