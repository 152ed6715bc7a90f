# Shell functions, sourced by windows.sh and its test: the deb-src entries
# `apt-get source` needs, made from the machine's own configured Debian
# sources, so that a machine behind a local mirror fetches its sources from
# that mirror. The repository names no archive.
#
# Only entries of this Debian release are taken: those whose suite is the
# release's code name or begins with it and a "-" or "/" (bookworm,
# bookworm-updates, bookworm-security, bookworm/updates). Other
# repositories the machine uses (a vendor's tools, "nodistro") are left out.

# The code name of the running Debian release (bookworm), from os-release.
debian_codename() {
    (. "${1:-/etc/os-release}" && printf '%s\n' "${VERSION_CODENAME:-}")
}

# Prints a deb-src line for every "deb" line of the one-line sources files
# given (sources.list, *.list) whose suite belongs to release $1: the same
# options, address, suite and components. Comments and other types are
# skipped.
deb_src_lines() {
    codename=$1
    shift
    [ $# -gt 0 ] || return 0
    awk -v release="$codename" '
        function ours(suite) {
            return suite == release || index(suite, release "-") == 1 || index(suite, release "/") == 1
        }
        {
            sub(/#.*/, "")
            if ($1 != "deb")
                next
            i = 2
            options = ""
            if (substr($2, 1, 1) == "[") {
                # The options may hold blanks: "[ arch=amd64 signed-by=... ]".
                options = $2
                while (substr($i, length($i), 1) != "]" && i < NF) {
                    i++
                    options = options " " $i
                }
                i++
            }
            if (i + 1 > NF || !ours($(i + 1)))
                next
            line = "deb-src"
            if (options != "")
                line = line " " options
            for (; i <= NF; i++)
                line = line " " $i
            print line
        }' "$@"
}

# Prints a deb-src stanza for every stanza of the deb822 files given
# (*.sources, as Debian 12 installs debian.sources) whose types hold "deb",
# that is not disabled, and that has suites of release $1: those suites
# only, every other field (URIs, Components, Signed-By with its continuation
# lines, …) as it stands. Stanzas are separated by an empty line.
deb_src_stanzas() {
    codename=$1
    shift
    [ $# -gt 0 ] || return 0
    for file in "$@"; do
        cat "$file"
        printf '\n'
    done | awk -v release="$codename" '
        function ours(suite) {
            return suite == release || index(suite, release "-") == 1 || index(suite, release "/") == 1
        }
        function flush(   i, n, words, kept, out) {
            if (nfields > 0 && types ~ /(^|[ \t])deb([ \t]|$)/ && tolower(enabled) != "no") {
                n = split(suites, words, /[ \t]+/)
                kept = ""
                for (i = 1; i <= n; i++)
                    if (words[i] != "" && ours(words[i]))
                        kept = kept (kept == "" ? "" : " ") words[i]
                if (kept != "") {
                    out = "Types: deb-src\nSuites: " kept
                    for (i = 1; i <= nfields; i++)
                        out = out "\n" fields[i]
                    printf "%s%s\n", (printed ? "\n" : ""), out
                    printed = 1
                }
            }
            nfields = 0
            types = suites = enabled = ""
        }
        /^#/ { next }
        /^[ \t]*$/ { flush(); next }
        /^[ \t]/ {
            # A continuation line belongs to the field before it.
            if (nfields > 0 && kind != "skip")
                fields[nfields] = fields[nfields] "\n" $0
            next
        }
        {
            name = tolower(substr($0, 1, index($0, ":") - 1))
            value = substr($0, index($0, ":") + 1)
            gsub(/^[ \t]+|[ \t]+$/, "", value)
            kind = "skip"
            if (name == "types") types = value
            else if (name == "suites") suites = value
            else if (name == "enabled") enabled = value
            else { fields[++nfields] = $0; kind = "keep" }
        }
        END { flush() }'
}
