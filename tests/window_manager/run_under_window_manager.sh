#!/bin/sh
# Runs a window program (with its arguments) on a virtual X display under a
# window manager that draws frames; exit 77 (skipped) where either is not
# installed.
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v openbox >/dev/null 2>&1; then
  echo "skipped: needs xvfb-run and openbox"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb "$@"
  rc=$?
  kill $wm 2>/dev/null
  exit $rc' sh "$@"
