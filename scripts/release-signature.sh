#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The signing step of a release, for one Windows file, changed in place:
#   release-signature.sh NAME FILE
# scripts/build-release.sh runs it on morvela.exe (before the packages take it) and on the installer; makensis runs
# it on the uninstaller before packing it into the installer (windows/NSIS.template.in, !uninstfinalize). NAME is
# the file's name among the release's detached signatures: morvela.exe, Uninstall.exe, Morvela-<version>-win64.exe.
# What it does comes from the environment build-release.sh sets:
# - MORVELA_ATTACH_FROM=FOLDER: attaches the published signature FOLDER/NAME.pem (Authenticode, PKCS#7 in PEM, as
#   `osslsigncode extract-signature -pem` writes it) with `osslsigncode attach-signature`. That gives the signed
#   file of the release byte for byte, without the key. A signature made for other bytes is refused.
# - MORVELA_SIGN_TO=FOLDER: signs with the key that scripts/sign-release.sh names (MORVELA_SIGN_* below), checks
#   the signature and writes it to FOLDER/NAME.pem.
#     MORVELA_SIGN_PKCS12        a PKCS#12 file with the key, its certificate and the chain; or, for a hardware key,
#     MORVELA_SIGN_PKCS11_MODULE the token's PKCS#11 module (through OpenSSL's pkcs11 engine,
#                                libengine-pkcs11-openssl), with MORVELA_SIGN_KEY the key on the token (a pkcs11:
#                                URI) and MORVELA_SIGN_CERTS the certificate and its chain (a PEM file) or
#                                MORVELA_SIGN_PKCS11_CERT the certificate on the token (a pkcs11: URI)
#     MORVELA_SIGN_PASS_FILE     a file holding the PKCS#12 password or the token's PIN (none: no password)
#     MORVELA_SIGN_TIMESTAMP     RFC 3161 time-stamping servers (space-separated URLs; none: no time stamp)
#     MORVELA_SIGN_CA_FILE       the certificate authorities the signature is checked against (default: the
#                                system's), MORVELA_SIGN_TSA_CA_FILE those of the time stamp
# Debian 12's osslsigncode (2.5) does both: the signatures are attached with the version that made them
# (scripts/install-deps.sh installs it).
set -euo pipefail
name=${1:?NAME}
file=${2:?FILE}
[ -f "$file" ] || { echo "release-signature.sh: no file $file" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-signature.XXXXXX")
trap 'rm -rf "$work"' EXIT

# digests_match FILE: every signature in FILE is one of FILE's bytes: the digest it signed is the one
# osslsigncode computes from the file (whoever the signer is: trust is the user's check, not the rebuild's).
digests_match() {
    local report current calculated
    report=$(osslsigncode verify -in "$1" -CAfile /dev/null 2>&1 || true)
    current=$(sed -n 's/^Current message digest *: *\([0-9A-F]*\).*/\1/p' <<<"$report")
    calculated=$(sed -n 's/^Calculated message digest *: *\([0-9A-F]*\).*/\1/p' <<<"$report")
    [ -n "$current" ] && [ "$current" = "$calculated" ]
}

if [ -n "${MORVELA_ATTACH_FROM:-}" ]; then
    signature=$MORVELA_ATTACH_FROM/$name.pem
    [ -f "$signature" ] || { echo "release-signature.sh: the signatures hold no $name.pem" >&2; exit 1; }
    # attach-signature checks the attached signature against the system's certificate authorities and fails when
    # it does not chain to one of them (a test CA, or a certificate expired since): it has written the file all
    # the same. Whether the signature belongs to these bytes is checked below.
    osslsigncode attach-signature -sigin "$signature" -in "$file" -out "$work/signed" >"$work/log" 2>&1 || true
    if [ ! -s "$work/signed" ]; then
        cat "$work/log" >&2
        echo "release-signature.sh: could not attach $name.pem to $file" >&2
        exit 1
    fi
    if ! digests_match "$work/signed"; then
        echo "release-signature.sh: $name.pem is not a signature of $file (it signs other bytes)" >&2
        exit 1
    fi
    cat "$work/signed" >"$file"
    exit 0
fi

[ -n "${MORVELA_SIGN_TO:-}" ] || { echo "release-signature.sh: neither MORVELA_ATTACH_FROM nor MORVELA_SIGN_TO" >&2; exit 1; }
key=()
if [ -n "${MORVELA_SIGN_PKCS12:-}" ]; then
    key=(-pkcs12 "$MORVELA_SIGN_PKCS12")
elif [ -n "${MORVELA_SIGN_PKCS11_MODULE:-}" ]; then
    # osslsigncode 2.5 takes the engine by its name, pkcs11, from OpenSSL's engines: given a file
    # (-pkcs11engine), it would take the file's name for the engine's and fail ("bad engine id").
    key=(-pkcs11module "$MORVELA_SIGN_PKCS11_MODULE")
    if [ -n "${MORVELA_SIGN_CERTS:-}" ]; then
        key+=(-certs "$MORVELA_SIGN_CERTS")
    else
        key+=(-pkcs11cert "${MORVELA_SIGN_PKCS11_CERT:?the certificate on the token}")
    fi
    key+=(-key "${MORVELA_SIGN_KEY:?the key on the token}")
else
    echo "release-signature.sh: no key (MORVELA_SIGN_PKCS12 or MORVELA_SIGN_PKCS11_MODULE)" >&2
    exit 1
fi
[ -z "${MORVELA_SIGN_PASS_FILE:-}" ] || key+=(-readpass "$MORVELA_SIGN_PASS_FILE")
stamp=()
for url in ${MORVELA_SIGN_TIMESTAMP:-}; do stamp+=(-ts "$url"); done
if ! osslsigncode sign "${key[@]}" -h sha256 -n Morvela "${stamp[@]}" -in "$file" -out "$work/signed" \
    >"$work/log" 2>&1; then
    cat "$work/log" >&2
    echo "release-signature.sh: signing $file failed" >&2
    exit 1
fi
check=()
[ -z "${MORVELA_SIGN_CA_FILE:-}" ] || check+=(-CAfile "$MORVELA_SIGN_CA_FILE")
[ -z "${MORVELA_SIGN_TSA_CA_FILE:-}" ] || check+=(-TSA-CAfile "$MORVELA_SIGN_TSA_CA_FILE")
if ! osslsigncode verify -in "$work/signed" "${check[@]}" >"$work/log" 2>&1 || ! digests_match "$work/signed"; then
    cat "$work/log" >&2
    echo "release-signature.sh: the signature of $file does not verify" >&2
    exit 1
fi
mkdir -p "$MORVELA_SIGN_TO"
osslsigncode extract-signature -pem -in "$work/signed" -out "$work/signature.pem" >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }
mv -f "$work/signature.pem" "$MORVELA_SIGN_TO/$name.pem"
cat "$work/signed" >"$file"
echo "signed $name ($(stat -c %s "$file") bytes, signature $(stat -c %s "$MORVELA_SIGN_TO/$name.pem") bytes)"
