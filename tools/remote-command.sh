#!/usr/bin/env bash
# Sends one remote command (or QA command) to a development build of vesko
# started with -qaPort <port>, on the loopback address, and prints its one
# answer line ("OK", "OK <text>" or "ERROR <reason>"). The exit status is 0
# for an OK answer, 1 for an ERROR answer, 2 when nothing answered.
#
#   tools/remote-command.sh <port> <functionName> [parameter...]   a remote command
#   tools/remote-command.sh --qa <port> <FunctionName> [parameter...]  a QA command
#
# Parameters go as texts; the game converts them (numbers in its current
# culture's format for remote commands).
set -euo pipefail

form=remote
if [[ "${1:-}" == "--qa" ]]; then form=qa; shift; fi
if [[ $# -lt 2 ]]; then
  sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
port="$1"; name="$2"; shift 2
if ! [[ "$port" =~ ^[0-9]+$ ]] || (( port < 1 || port > 65535 )); then
  echo "remote-command: '$port' is not a port number" >&2
  exit 2
fi

line="$(python3 - "$form" "$name" "$@" <<'PY'
import json, sys
form, name, params = sys.argv[1], sys.argv[2], sys.argv[3:]
if form == "qa":
    print(json.dumps({"FunctionName": name, "Parameters": params}))
else:
    print(json.dumps({"functionName": name, "parameters": params}))
PY
)"

answer="$(python3 - "$port" "$line" <<'PY'
import socket, sys
port, line = int(sys.argv[1]), sys.argv[2]
try:
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall(line.encode("utf-8") + b"\n")
        data = b""
        while b"\n" not in data:
            chunk = s.recv(4096)
            if not chunk:
                break
            data += chunk
except OSError as e:
    print("remote-command: " + str(e), file=sys.stderr)
    sys.exit(2)
print(data.split(b"\n", 1)[0].decode("utf-8", "replace"))
PY
)" || exit 2
if [[ -z "$answer" ]]; then
  echo "remote-command: the connection closed without an answer" >&2
  exit 2
fi
echo "$answer"
[[ "$answer" == OK* ]]
