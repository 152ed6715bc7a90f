# Shared by the scripts that build MinGW libraries from Debian's source
# packages (windows-qt.sh, windows-libs.sh); sourced, not run.
#
# Each library set is installed into <cache>/<name>-<recipe>/, where <recipe>
# is a hash of the script that builds it, this file, the toolchain file and
# the source versions: a prefix built by the same recipe is reused, a changed
# recipe builds a new one. The cache is ORVANTA_WINDOWS_CACHE, else
# /var/cache/orvanta-windows for root and ~/.cache/orvanta-windows for others.

here=$(cd "$(dirname "$0")/.." && pwd)
toolchain="$here/cmake/MinGW.cmake"
triple=x86_64-w64-mingw32
if [ "$(id -u)" -eq 0 ]; then
    cache=${ORVANTA_WINDOWS_CACHE:-/var/cache/orvanta-windows}
else
    cache=${ORVANTA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvanta-windows}
fi

# The source version of the Linux build's binary package $1: the installed
# one, else the one apt would install (a binary-only rebuild's +bN is not part
# of the source's version).
source_version() {
    v=$(dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true)
    [ -n "$v" ] || v=$(apt-cache policy "$1" | sed -n 's/^ *Candidate: //p')
    if [ -z "$v" ] || [ "$v" = "(none)" ]; then
        echo "No version of $1 known to apt" >&2
        exit 1
    fi
    echo "$v" | sed 's/+b[0-9]*$//'
}

# Sets `prefix` for the library set $1 built by the script $0 from the
# sources named by the rest ("package=version" words). When that prefix is
# complete it prints its path and ends the script; otherwise it takes the
# set's lock (a second run waits, then reuses the result), empties the
# prefix and the set's work folder `work`, and returns.
begin_prefix() {
    name=$1
    shift
    recipe=$( (cat "$0" "$here/scripts/windows-cache.sh" "$toolchain"; echo "$@") \
        | sha256sum | cut -c1-12)
    prefix="$cache/$name-$recipe"
    # A fixed work folder: compiler caches see the same paths on a rebuild.
    work="$cache/work-$name"
    mkdir -p "$cache/sources"
    exec 9>"$cache/$name.lock"
    flock 9
    if [ -f "$prefix/.complete" ]; then
        echo "$name: reusing $prefix ($*)"
        echo "$prefix"
        exit 0
    fi
    echo "$name: building $prefix ($*)"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    started=$(date +%s)
}

# Marks the prefix complete, removes the work folder and prints the path.
end_prefix() {
    echo $(( $(date +%s) - started )) >"$prefix/.build-seconds"
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "$name: built in $(( $(date +%s) - started )) s"
    echo "$prefix"
}

# Unpacks the Debian source package $1 at version $2 into $work/$1, with
# Debian's patches applied; the downloads are kept in the cache.
unpack_source() {
    dsc="$cache/sources/${1}_$(echo "$2" | sed 's/^[0-9]*://').dsc"
    if [ ! -f "$dsc" ]; then
        (cd "$cache/sources" && apt-get source --download-only -q "$1=$2")
    fi
    dpkg-source --no-check -x "$dsc" "$work/$1" >"$work/$1-unpack.log" 2>&1 \
        || { cat "$work/$1-unpack.log" >&2; return 1; }
}
