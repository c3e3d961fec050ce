#!/usr/bin/env bash
# Makes a self-signed certificate and key for the platform service on this
# machine (loopback names): make-cert.sh FOLDER. The client trusts exactly
# this certificate (its CA file is the certificate itself).
set -euo pipefail
out="${1:?make-cert.sh FOLDER}"
mkdir -p "$out"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 825 \
  -subj "/CN=vesko-platform-service" \
  -addext "subjectAltName=IP:127.0.0.1,IP:::1,DNS:localhost" \
  -addext "basicConstraints=critical,CA:TRUE" \
  -keyout "$out/key.pem" -out "$out/cert.pem" 2>/dev/null
chmod 600 "$out/key.pem"
echo "$out/cert.pem"
