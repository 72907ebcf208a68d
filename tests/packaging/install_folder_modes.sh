#!/bin/sh
# The install touches only the folders it makes. `cmake --install` of the
# build tree BUILD, as root and as user nobody, under umask 077, into stages
# that exist or not, two levels below a probe folder of mode 1777 or 0700:
#   - the probe, /tmp and / keep their modes;
#   - the stage and the folders above it that the install makes are made as
#     `mkdir -p` makes them (0700 under umask 077), and none is set after;
#   - a folder below the stage that existed keeps its mode, and every folder
#     the install makes below the stage (or, without a stage, on the way to
#     the prefix) is 0755.
# Each install runs in a private mount namespace, chrooted into a fresh tmpfs
# mounted on SANDBOX: /usr and the source tree are bound into it read-only,
# BUILD through an overlay whose writes (the install manifest) stay in the
# tmpfs. An install that climbed out of its stage could change nothing but
# that tmpfs.
#
# Usage: install_folder_modes.sh BUILD SANDBOX
#   BUILD    a built tree (absolute path); SANDBOX an empty folder of ours.
# Exits 77 (skipped) where the sandbox cannot be made: not root, or no
# unshare, chroot or setpriv.
set -eu
skipped=77
nobody=65534

# ---- Inside the chroot: the cases.

# Mode of $1 in octal, as `stat -c %a` prints it (1777, 700, 755).
mode() { stat -c %a "$1"; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect_mode PATH MODE WHY
expect_mode() {
    if [ ! -d "$1" ]; then
        fail "$1 is missing ($3)"
    elif [ "$(mode "$1")" != "$2" ]; then
        fail "$1 has mode $(mode "$1"), not $2 ($3)"
    fi
}

# install_case NAME USER PROBE_MODE STAGE PREFIX [EXISTING...]
#   USER root or nobody; STAGE the DESTDIR ("" for none), made missing unless
#   EXISTING names it; EXISTING: "PATH:MODE" folders made before the install.
install_case() {
    name=$1 user=$2 probe_mode=$3 stage=$4 prefix=$5
    shift 5
    chmod 1777 / /tmp # as the sandbox was made, whatever a case before did
    rm -f "$build/install_manifest.txt" # the overlay's: a case before's, as its user
    rm -rf /tmp/probe
    mkdir /tmp/probe
    chmod "$probe_mode" /tmp/probe
    for existing in "$@"; do
        mkdir -p "${existing%:*}"
        chmod "${existing#*:}" "${existing%:*}"
    done
    as_user=""
    [ "$user" = root ] || as_user="setpriv --reuid=$nobody --regid=$nobody --clear-groups"
    if ! (umask 077 && cd / && DESTDIR="$stage" HOME=/tmp $as_user cmake --install "$build" --prefix "$prefix" \
            >/tmp/install.out 2>&1); then
        fail "$name: the install failed:"
        sed 's/^/    /' /tmp/install.out
    fi
    expect_mode / 1777 "$name: the sandbox's root"
    expect_mode /tmp 1777 "$name: /tmp"
    expect_mode /tmp/probe "$probe_mode" "$name: the probe"
    # The stage and what lies between it and the probe, made by the install
    # or before it.
    if [ -n "$stage" ]; then
        folder=$stage
        while [ "$folder" != /tmp/probe ]; do
            wanted=700
            for existing in "$@"; do
                [ "${existing%:*}" != "$folder" ] || wanted=${existing#*:}
            done
            expect_mode "$folder" "$wanted" "$name: at or above the stage"
            folder=$(dirname "$folder")
        done
    fi
    # Below the stage (without one, below the probe): 0755 unless made before.
    top=${stage:-/tmp/probe}
    [ -d "$top" ] || top=/tmp/probe
    for folder in $(find "$top" -mindepth 1 -type d); do
        wanted=755
        for existing in "$@"; do
            [ "${existing%:*}" != "$folder" ] || wanted=${existing#*:}
        done
        expect_mode "$folder" "$wanted" "$name: below the stage"
    done
    [ -x "$stage$prefix/bin/solargeom" ] || fail "$name: $stage$prefix/bin/solargeom is not installed"
    echo "$name: checked"
}

if [ "${1:-}" = --cases ]; then
    build=$2
    install_case "root, a missing stage below a 1777 probe" root 1777 /tmp/probe/a/stage /usr
    install_case "root, a missing stage below a 0700 probe" root 700 /tmp/probe/a/stage /usr
    install_case "root, a stage and a usr/share that exist, modes 0750 and 0775" root 1777 \
        /tmp/probe/a/stage /usr /tmp/probe/a:700 /tmp/probe/a/stage:750 /tmp/probe/a/stage/usr/share:775
    install_case "root, no stage, a missing prefix below a 1777 probe" root 1777 "" /tmp/probe/a/usr
    install_case "nobody, a missing stage below a 1777 probe" nobody 1777 /tmp/probe/a/stage /usr
    [ "$failures" -eq 0 ] || exit 1
    exit 0
fi

# ---- Inside the mount namespace: the sandbox, then the cases in it.

if [ "${1:-}" = --sandbox ]; then
    build=$2 sandbox=$3 source=$4 script=$5
    # Where the kernel refuses a mount (a container without the right), the
    # cases cannot run safely: skipped, before any install.
    must() { "$@" || { echo "skipped: $* failed"; exit $skipped; }; }
    umask 022 # the folders of the sandbox itself, which nobody must enter
    must mount -t tmpfs -o mode=1777 tmpfs "$sandbox"
    mkdir -m 1777 "$sandbox/tmp"
    mkdir "$sandbox/usr" "$sandbox/overlay" "$sandbox/overlay/upper" "$sandbox/overlay/work"
    must mount --bind /usr "$sandbox/usr"
    must mount -o remount,bind,ro "$sandbox/usr"
    for link in bin lib lib64 sbin; do
        [ ! -L "/$link" ] || ln -s "$(readlink "/$link")" "$sandbox/$link"
    done
    mkdir -p "$sandbox$source"
    must mount --bind "$source" "$sandbox$source"
    must mount -o remount,bind,ro "$sandbox$source"
    mkdir -p "$sandbox$build"
    must mount -t overlay overlay \
        -o "lowerdir=$build,upperdir=$sandbox/overlay/upper,workdir=$sandbox/overlay/work" "$sandbox$build"
    # nobody's install writes its manifest there: the overlay's top folder is
    # opened (its change stays in the tmpfs).
    [ "$(stat -f -c %T "$sandbox$build")" = overlayfs ]
    chmod 1777 "$sandbox$build"
    exec chroot "$sandbox" /bin/sh "$script" --cases "$build"
fi

# ---- Outside: check what the sandbox needs, then make it.

[ $# -eq 2 ] || { echo "usage: $0 BUILD SANDBOX" >&2; exit 2; }
build=$1 sandbox=$2
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: the sandbox needs root"
    exit $skipped
fi
for tool in unshare chroot setpriv; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit $skipped; }
done
unshare -m true 2>/dev/null || { echo "skipped: no private mount namespace (unshare -m)"; exit $skipped; }
script=$(readlink -f "$0")
source=$(cd "$(dirname "$script")/../.." && pwd -P)
build=$(cd "$build" && pwd -P)
mkdir -p "$sandbox"
sandbox=$(cd "$sandbox" && pwd -P)
exec unshare -m --propagation private sh "$script" --sandbox "$build" "$sandbox" "$source" "$script"
