#!/usr/bin/env bash
# Runs a command in a clone of this repository's HEAD inside a fresh Debian 12 root, as a new
# user's machine would have it: debootstrap's minimal system from this machine's own apt
# sources, with git and make, and nothing else. The root is made anew on every run and removed
# afterwards, so no earlier install can hide a missing one. As root only.
#
# usage: scripts/fresh-root.sh [COMMAND [ARGUMENT...]]   (default: make test)
#
# The command runs in a mount and PID namespace of its own: when it ends, every process it left
# is killed and every mount made for it goes with the namespace, also when it fails or is
# stopped from outside.
set -euo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
[ $# -gt 0 ] || set -- make test

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-root.sh: needs root (debootstrap, chroot and mounts)" >&2
    exit 1
fi
if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

# The suites this machine installs Debian 12 from, security updates included, each with its
# address as apt has it configured.
mapfile -t suites < <(apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' |
    awk '$2 ~ /^bookworm($|-)/' | sort -u)
mirror=$(printf '%s\n' "${suites[@]}" | awk '$2 == "bookworm" { print $1; exit }')
if [ -z "$mirror" ]; then
    echo "fresh-root.sh: this machine's apt sources name no bookworm suite" >&2
    exit 1
fi

root=$(mktemp -d "${TMPDIR:-/var/tmp}/enchant-fresh-root.XXXXXX")
# The root directory of a system: every user passes through it (apt's own user among them).
chmod 755 "$root"
cleanup() {
    # debootstrap mounts into the root while it installs; a run it did not finish may leave them.
    findmnt -rn -o TARGET | grep -F "$root/" | sort -r | xargs -r -n1 umount -l || true
    if findmnt -rn -o TARGET | grep -qF "$root/"; then
        echo "fresh-root.sh: $root still has mounts; left in place" >&2
        return
    fi
    rm -rf --one-file-system "$root" "$root.log"
}
trap cleanup EXIT
# Stopped from outside (CI's time limit, Ctrl-C): the clean-up runs all the same.
trap 'exit 143' INT TERM HUP

echo "fresh-root.sh: Debian 12 (minbase) into $root"
started=$SECONDS
debootstrap --variant=minbase --include=git,make bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
    { tail -20 "$root.log" >&2; rm -f "$root.log"; exit 1; }
rm -f "$root.log"
for suite in "${suites[@]}"; do
    read -r uri release <<<"$suite"
    echo "deb $uri $release main"
done >"$root/etc/apt/sources.list"
echo "fresh-root.sh: root ready after $((SECONDS - started)) s"

git clone -q --no-local "$repo" "$root/root/enchant"
git -C "$root/root/enchant" checkout -q --detach "$(git -C "$repo" rev-parse HEAD)"

# proc of the new PID namespace; /sys and /dev (with /dev/pts and /dev/shm) bound from here.
status=0
unshare --mount --pid --fork --kill-child --propagation private bash -euc '
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    cd "$root/root/enchant"
    exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        CI="${CI:-}" bash -c "cd /root/enchant && exec \"\$@\"" bash "$@"
' bash "$root" "$@" &
# In the background, so that a stop from outside reaches it at once: unshare's death kills the
# namespace's first process, and with it every process of the namespace. It must be killed:
# unshare (util-linux 2.38) ignores INT and TERM while it waits for its child.
command=$!
trap 'kill -KILL "$command" 2>/dev/null; wait "$command"; exit 143' INT TERM HUP
wait "$command" || status=$?
echo "fresh-root.sh: '$*' ended with status $status after $((SECONDS - started)) s"
exit "$status"
