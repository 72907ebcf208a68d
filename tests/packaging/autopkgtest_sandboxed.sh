#!/bin/sh
# The package's autopkgtest, run by autopkgtest's null runner in a throwaway
# copy of this machine: a private mount namespace in which an overlay of / (its
# writes on a fresh tmpfs mounted on SANDBOX) is the root of a chroot, with
# /dev, /proc and /sys of the machine and its own /tmp and /run. The package is
# installed, tested and left there; nothing is installed on the machine itself,
# its dpkg database is untouched, and no other dpkg run sees the test's dpkg
# configuration.
#
# With --no-doc, the chroot's dpkg leaves /usr/share/doc out (path-exclude), as
# a system may configure it; the test must pass without it, and the package's
# examples must then be missing there.
#
# Usage: autopkgtest_sandboxed.sh [--no-doc] SANDBOX DEB DSC
#   SANDBOX an empty folder of ours; DEB and DSC absolute paths.
set -eu

if [ "${1:-}" = --inside ]; then
    no_doc=$2 root=$3 deb=$4 dsc=$5
    mount -t tmpfs -o mode=0755 tmpfs "$root"
    mkdir "$root/upper" "$root/work" "$root/merged"
    mount -t overlay overlay -o "lowerdir=/,upperdir=$root/upper,workdir=$root/work" "$root/merged"
    merged=$root/merged
    for system in dev sys; do
        mount --rbind "/$system" "$merged/$system"
        mount --make-rslave "$merged/$system"
    done
    mount -t proc proc "$merged/proc"
    mount -t tmpfs -o mode=1777 tmpfs "$merged/tmp"
    mount -t tmpfs -o mode=0755 tmpfs "$merged/run"
    if [ "$no_doc" = yes ]; then
        printf 'path-exclude=/usr/share/doc/*\n' >"$merged/etc/dpkg/dpkg.cfg.d/zz-solargeom-no-doc"
    fi
    # A package this machine has installed is the copy's to remove, so that
    # the test installs the one built.
    exec chroot "$merged" sh -c '
        dpkg --purge solargeom >/dev/null 2>&1 || true
        autopkgtest "$2" "$3" -- null || exit $?
        if [ "$1" = yes ] && [ -e /usr/share/doc/solargeom/examples ]; then
            echo "/usr/share/doc was left out, yet the examples are installed there" >&2
            exit 1
        fi' sh "$no_doc" "$deb" "$dsc"
fi

no_doc=no
if [ "${1:-}" = --no-doc ]; then
    no_doc=yes
    shift
fi
[ $# -eq 3 ] || { echo "usage: $0 [--no-doc] SANDBOX DEB DSC" >&2; exit 2; }
mkdir -p "$1"
sandbox=$(cd "$1" && pwd -P)
exec unshare -m --propagation private sh "$(readlink -f "$0")" --inside "$no_doc" "$sandbox" "$2" "$3"
