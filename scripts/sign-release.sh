#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a signed release of the checked-out commit, into build-release/ (or the folder given): the release of
# scripts/build-release.sh with morvela.exe, the uninstaller and the installer signed (Authenticode, Debian 12's
# osslsigncode 2.5), their detached signatures as a release file of their own (Morvela-<version>-win64-signatures.tar,
# listed in SHA256SUMS), and SHA256SUMS and the build information (morvela-<version>.buildinfo, when the release has
# one) signed with OpenPGP (detached, armoured: SHA256SUMS.asc, morvela-<version>.buildinfo.asc).
#   scripts/sign-release.sh KEY [OPTION...] [FOLDER]
# KEY is the code-signing key and its certificate:
#   --pkcs12 FILE              a PKCS#12 file (.p12, .pfx) with the key, its certificate and the chain
#   --pkcs11-module MODULE     a hardware key (token, smart card, HSM) through its PKCS#11 module, with
#     --pkcs11-key URI         the key on it (pkcs11:...; `p11tool --list-all-privkeys` or `pkcs11-tool -O` name it)
#     --certs FILE             the certificate and its chain (intermediate authorities) in a PEM file, or
#     --pkcs11-cert URI        the certificate on the token (then the signature carries no intermediate authority)
#   through OpenSSL's pkcs11 engine (Debian's libengine-pkcs11-openssl, installed here); the module is the token's
#   (OpenSC's opensc-pkcs11.so for most smart cards and YubiKeys, the vendor's for others)
# and the options:
#   --pass-file FILE           the PKCS#12 password or the token's PIN (default: asked on the terminal when there is
#                              one, else none)
#   --timestamp URL            an RFC 3161 time-stamping server (more than one: tried in turn); one that does not
#                              answer is left out, and with none reachable the files are signed without a time
#                              stamp (said loudly: such a signature is valid only until the certificate expires)
#   --require-timestamp        no time stamp is an error instead
#   --ca-file FILE             the certificate authorities the signatures are checked against after signing
#                              (default: the system's); --tsa-ca-file FILE: those of the time stamps
#   --gpg-key ID               the OpenPGP key (default: gpg's default key; GNUPGHOME as usual); --no-gpg: none
# The key never reaches the build: scripts/build-release.sh calls scripts/release-signature.sh at the signing step
# of each file, which signs, checks the signature and keeps a copy of it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() {
    sed -n '3,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
}
pkcs12='' module='' pkcs11_key='' pkcs11_cert='' certs='' pass_file='' ca_file='' tsa_ca_file=''
gpg_key='' gpg=yes require_timestamp=no out=''
timestamps=()
while [ $# -gt 0 ]; do
    case "$1" in
    --pkcs12) pkcs12=${2:?}; shift ;;
    --pkcs11-module) module=${2:?}; shift ;;
    --pkcs11-key) pkcs11_key=${2:?}; shift ;;
    --pkcs11-cert) pkcs11_cert=${2:?}; shift ;;
    --certs) certs=${2:?}; shift ;;
    --pass-file) pass_file=${2:?}; shift ;;
    --timestamp) timestamps+=("${2:?}"); shift ;;
    --require-timestamp) require_timestamp=yes ;;
    --ca-file) ca_file=${2:?}; shift ;;
    --tsa-ca-file) tsa_ca_file=${2:?}; shift ;;
    --gpg-key) gpg_key=${2:?}; shift ;;
    --no-gpg) gpg=no ;;
    -h | --help) usage ;;
    -*) echo "sign-release.sh: unknown option $1" >&2; usage ;;
    *) [ -z "$out" ] || usage; out=$1 ;;
    esac
    shift
done
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
for f in pkcs12 certs pass_file ca_file tsa_ca_file; do
    if [ -n "${!f}" ]; then
        [ -f "${!f}" ] || { echo "sign-release.sh: no file ${!f}" >&2; exit 1; }
        printf -v "$f" '%s' "$(absolute "${!f}")"
    fi
done
out=${out:-$root/build-release}
mkdir -p "$out"
out=$(cd "$out" && pwd)

extra=(curl)
if [ -n "$pkcs12" ]; then
    export MORVELA_SIGN_PKCS12=$pkcs12
elif [ -n "$module" ]; then
    [ -n "$pkcs11_key" ] || { echo "sign-release.sh: --pkcs11-module needs --pkcs11-key" >&2; exit 1; }
    [ -n "$pkcs11_cert$certs" ] || { echo "sign-release.sh: --pkcs11-module needs --pkcs11-cert or --certs" >&2; exit 1; }
    extra+=(libengine-pkcs11-openssl)
    export MORVELA_SIGN_PKCS11_MODULE=$module MORVELA_SIGN_KEY=$pkcs11_key
    export MORVELA_SIGN_PKCS11_CERT=$pkcs11_cert MORVELA_SIGN_CERTS=$certs
else
    echo "sign-release.sh: no key: --pkcs12 FILE or --pkcs11-module MODULE" >&2
    usage
fi
"$root/scripts/install-deps.sh" --windows "${extra[@]}"

work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-sign.XXXXXX")
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
if [ -z "$pass_file" ] && [ -t 0 ]; then
    read -r -s -p "The password of the key (PKCS#12) or the token's PIN (empty: none): " password
    echo
    if [ -n "$password" ]; then
        pass_file=$work/pass
        printf '%s' "$password" >"$pass_file"
    fi
    unset password
fi
export MORVELA_SIGN_PASS_FILE=$pass_file MORVELA_SIGN_CA_FILE=$ca_file MORVELA_SIGN_TSA_CA_FILE=$tsa_ca_file

# The time-stamping servers that answer at all (any HTTP answer to an empty request: a server that refuses it is
# there); the others are left out.
reachable=()
for url in "${timestamps[@]}"; do
    code=$(curl -s -o /dev/null --max-time 20 -w '%{http_code}' -H 'Content-Type: application/timestamp-query' \
        --data-binary '' "$url" || true)
    if [ -n "$code" ] && [ "$code" != 000 ]; then
        reachable+=("$url")
    else
        echo "warning: the time-stamping server $url does not answer: left out" >&2
    fi
done
if [ ${#reachable[@]} -eq 0 ]; then
    if [ "$require_timestamp" = yes ]; then
        echo "sign-release.sh: no time-stamping server answers (--require-timestamp)" >&2
        exit 1
    fi
    echo "WARNING: signing WITHOUT a time stamp: Windows takes these signatures as valid only until the certificate expires" >&2
fi
export MORVELA_SIGN_TIMESTAMP="${reachable[*]}"

export MORVELA_SIGN_TO=$work/signatures
"$root/scripts/build-release.sh" "$out"

cd "$out"
if [ "$gpg" = yes ]; then
    signer=()
    [ -z "$gpg_key" ] || signer=(--local-user "$gpg_key")
    for f in SHA256SUMS morvela-*.buildinfo; do
        [ -f "$f" ] || continue
        rm -f "$f.asc"
        gpg --batch --yes --armor --detach-sign "${signer[@]}" --output "$f.asc" "$f"
        gpg --batch --verify "$f.asc" "$f" 2>/dev/null || { echo "sign-release.sh: $f.asc does not verify" >&2; exit 1; }
        echo "signed $f with OpenPGP: $f.asc"
    done
fi
echo "Signed release in $out: $(ls Morvela-*-win64-signatures.tar)${reachable:+, time stamps by ${reachable[*]}}"
