#!/usr/bin/env bash
# Runs a test program inside a private D-Bus session with an unlocked gnome-keyring daemon, in a
# throw-away home, so the Secret Service it talks to is real and nothing touches the user's own.
# The suite of a store that never answers first runs in a process of its own outside the session.
set -euo pipefail
program="$1"
shift

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
# The bus and the daemons it starts inherit this environment: set it before the session starts.
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

KEYRING_TEST_OWN_PROCESS=1 "$program" --gtest_filter='SilentSecretService.*' "$@"

# Not exec'd: the scratch folder is removed once the session has ended.
dbus-run-session -- bash -c '
  printf "keyring-test-unlock" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"
' keyring-session "$program" --gtest_filter='-SilentSecretService.*' "$@"
