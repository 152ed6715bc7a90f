#!/bin/sh
# The package scripts' dealings with apt, without root and without apt:
#   - the deb-src entries windows.sh adds are made from sample sources files
#     of both forms, by the functions it sources (scripts/deb-src.sh);
#   - deps.sh runs apt-get (a stand-in that records its arguments) so that it
#     waits for another package-manager run's lock, and says so;
#   - no file of the repository holds the address of a package archive.
# Usage: apt_test.sh <source folder>
set -eu
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect <name> <expected> <actual>
expect() {
    if [ "$2" != "$3" ]; then
        fail "$1"
        printf -- '--- expected\n%s\n--- got\n%s\n' "$2" "$3" >&2
    fi
}

. "$root/scripts/deb-src.sh"

# --- the release's code name ----------------------------------------------------
printf 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nVERSION_CODENAME=bookworm\nID=debian\n' \
    >"$work/os-release"
expect "code name" bookworm "$(debian_codename "$work/os-release")"

# --- one-line entries -------------------------------------------------------------
cat >"$work/sources.list" <<'LIST'
# A local mirror, with options that hold blanks.
deb [ arch=amd64 signed-by=/usr/share/keyrings/mirror.gpg ] http://mirror.lan/debian bookworm main contrib
deb http://mirror.lan/debian-security bookworm-security main # trailing comment
#deb http://mirror.lan/debian bookworm-backports main
deb-src http://mirror.lan/debian bookworm main
deb http://mirror.lan/debian bookworm-updates main
deb http://vendor.lan/apt cloud-sdk-bookworm main
deb http://mirror.lan/debian trixie main

LIST
printf 'deb [signed-by=/k.gpg] http://other.lan/debian bookworm/updates main\n' >"$work/extra.list"
expect "one-line entries" \
"deb-src [ arch=amd64 signed-by=/usr/share/keyrings/mirror.gpg ] http://mirror.lan/debian bookworm main contrib
deb-src http://mirror.lan/debian-security bookworm-security main
deb-src http://mirror.lan/debian bookworm-updates main
deb-src [signed-by=/k.gpg] http://other.lan/debian bookworm/updates main" \
    "$(deb_src_lines bookworm "$work/sources.list" "$work/extra.list")"
expect "no one-line files" "" "$(deb_src_lines bookworm)"

# --- deb822 stanzas ----------------------------------------------------------------
cat >"$work/debian.sources" <<'SOURCES'
Types: deb
# a comment inside the stanza
URIs: http://mirror.lan/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://mirror.lan/debian-security
Suites: bookworm-security
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 AAAA
 -----END PGP PUBLIC KEY BLOCK-----
SOURCES
cat >"$work/other.sources" <<'SOURCES'
Types: deb
URIs: http://vendor.lan/node
Suites: nodistro
Components: main

Types: deb
URIs: http://mirror.lan/debian
Suites: bookworm-backports
Components: main
Enabled: no

types: deb
uris: http://mirror2.lan/debian
suites: trixie bookworm
components: main non-free-firmware
SOURCES
expect "deb822 stanzas" \
"Types: deb-src
Suites: bookworm bookworm-updates
URIs: http://mirror.lan/debian
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
Suites: bookworm-security
URIs: http://mirror.lan/debian-security
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 AAAA
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb-src
Suites: bookworm
uris: http://mirror2.lan/debian
components: main non-free-firmware" \
    "$(deb_src_stanzas bookworm "$work/debian.sources" "$work/other.sources")"
expect "no deb822 files" "" "$(deb_src_stanzas bookworm)"

# --- deps.sh waits for the lock -------------------------------------------------------
# Stand-ins: root, and an apt-get that records its arguments.
mkdir "$work/bin"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
printf '#!/bin/sh\necho "$*" >>"%s/apt-get.log"\n' "$work" >"$work/bin/apt-get"
chmod +x "$work/bin/id" "$work/bin/apt-get"
output=$(PATH="$work/bin:$PATH" sh "$root/scripts/deps.sh" orvanta-test-package-never-installed 2>&1) \
    || fail "deps.sh with a stand-in apt-get: $output"
expect "apt-get runs" \
"-o DPkg::Lock::Timeout=600 update -q
-o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends" \
    "$(sed 's/ orvanta-test-package-never-installed$//; s/ --no-install-recommends .*/ --no-install-recommends/' \
        "$work/apt-get.log")"
case $output in
*"waits for it (up to 10 minutes)"*) ;;
*) fail "deps.sh does not say that it waits for the lock: $output" ;;
esac

# An update that finds the package lists locked by another run is tried
# again; another failure ends deps.sh with apt-get's status.
cat >"$work/bin/apt-get" <<STANDIN
#!/bin/sh
echo "\$*" >>"$work/apt-get-locked.log"
case "\$*" in *update*) ;; *) exit 0 ;; esac
if [ ! -e "$work/locked-once" ]; then
    touch "$work/locked-once"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
    exit 100
fi
STANDIN
output=$(PATH="$work/bin:$PATH" sh "$root/scripts/deps.sh" orvanta-test-package-never-installed 2>&1) \
    || fail "deps.sh after a locked update: $output"
expect "updates after a locked one" 2 "$(grep -c ' update ' "$work/apt-get-locked.log")"
case $output in
*"holds the package lists: waiting for it"*) ;;
*) fail "deps.sh does not say that it waits for the package lists: $output" ;;
esac
printf '#!/bin/sh\necho "E: Unable to locate package" >&2\nexit 100\n' >"$work/bin/apt-get"
status=0
PATH="$work/bin:$PATH" sh "$root/scripts/deps.sh" orvanta-test-package-never-installed >/dev/null 2>&1 \
    || status=$?
expect "apt-get's own failure" 100 "$status"

# --- no archive address ------------------------------------------------------------
# The pattern is put together so that this file does not hold it.
archives="deb""\.debian\.org|security""\.debian\.org|ftp\.[a-z.]*debian""\.org|archive""\.ubuntu\.com|snapshot""\.debian\.org"
found=$(cd "$root" && grep -rlE "$archives" --exclude-dir=.git --exclude-dir='build*' . || true)
expect "files naming a package archive" "" "$found"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "all passed"
