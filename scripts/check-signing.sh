#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a release can be signed without losing its reproducibility, with a throwaway certificate authority
# and code-signing key made for this run alone (in a temporary folder, never kept) and a throwaway OpenPGP key:
#   sign TREE WORK      signs the release of the source tree TREE (scripts/sign-release.sh) into WORK/signed and
#                       checks it: every signature verifies against the test authority (osslsigncode verify),
#                       SHA256SUMS and its OpenPGP signature verify (sha256sum -c, gpg --verify), the zip and the
#                       installer carry the signed morvela.exe, the signed morvela.exe starts under Wine and the
#                       signed installer installs silently, its installed uninstaller is signed too and uninstalls.
#                       The checks must refuse a file with a byte changed, a signature by another authority, a
#                       changed SHA256SUMS and a signature of other bytes attached (scripts/release-signature.sh).
#                       The time-stamping server given is one that cannot answer: signing goes on without it.
#   compare SIGNED REBUILT
#                       the files of a release rebuilt with the detached signatures attached
#                       (build-release.sh --signatures WORK/signed/Morvela-<version>-win64-signatures.tar REBUILT)
#                       are the signed ones, byte for byte, SHA256SUMS too.
# scripts/check-reproducible.sh runs both with its own two builds (the signing and the rebuild each re-run
# build-release.sh in a tree that has just been built, so they compile nothing). Alone, with no argument, it
# builds the release of the last commit in two fresh clones, signs one, rebuilds the other with the signatures
# and compares:
#   scripts/check-signing.sh [sign TREE WORK | compare SIGNED REBUILT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"

# test_authority FOLDER: a certificate authority (ca.crt), a second one that signed nothing here (other-ca.crt)
# and a code-signing key with its certificate from the first, as a PKCS#12 file (signing.p12, its password in
# signing.pass), valid for two days.
test_authority() {
    local d=$1 ca object
    mkdir -p "$d"
    chmod 700 "$d"
    for ca in ca other-ca; do
        openssl req -x509 -newkey rsa:3072 -nodes -keyout "$d/$ca.key" -out "$d/$ca.crt" -days 2 \
            -subj "/CN=Morvela test $ca $(date +%s)" -addext basicConstraints=critical,CA:TRUE \
            -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
    done
    openssl req -newkey rsa:3072 -nodes -keyout "$d/signing.key" -out "$d/signing.csr" \
        -subj "/CN=Morvela test code signing" 2>/dev/null
    printf 'basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' \
        >"$d/signing.ext"
    openssl x509 -req -in "$d/signing.csr" -CA "$d/ca.crt" -CAkey "$d/ca.key" -set_serial "0x$(openssl rand -hex 8)" \
        -days 2 -extfile "$d/signing.ext" -out "$d/signing.crt" 2>/dev/null
    openssl rand -hex 16 >"$d/signing.pass"
    openssl pkcs12 -export -inkey "$d/signing.key" -in "$d/signing.crt" -certfile "$d/ca.crt" -out "$d/signing.p12" \
        -passout "file:$d/signing.pass"
    # A time-stamping authority's key and certificate, from the same authority.
    openssl req -newkey rsa:2048 -nodes -keyout "$d/tsa.key" -out "$d/tsa.csr" -subj "/CN=Morvela test TSA" \
        2>/dev/null
    printf 'basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=critical,timeStamping\n' \
        >"$d/tsa.ext"
    openssl x509 -req -in "$d/tsa.csr" -CA "$d/ca.crt" -CAkey "$d/ca.key" -set_serial "0x$(openssl rand -hex 8)" \
        -days 2 -extfile "$d/tsa.ext" -out "$d/tsa.crt" 2>/dev/null
    # The same key and certificate on a hardware key: a SoftHSM token (PIN in token.pin).
    export SOFTHSM2_CONF=$d/softhsm2.conf
    mkdir -p "$d/tokens"
    printf 'directories.tokendir = %s\nobjectstore.backend = file\nlog.level = ERROR\n' "$d/tokens" >"$SOFTHSM2_CONF"
    openssl rand -hex 4 >"$d/token.pin"
    softhsm2-util --init-token --free --label morvela-test --so-pin "$(openssl rand -hex 8)" \
        --pin "$(cat "$d/token.pin")" >/dev/null
    openssl pkcs8 -topk8 -nocrypt -in "$d/signing.key" -outform DER -out "$d/signing.key.der"
    openssl x509 -in "$d/signing.crt" -outform DER -out "$d/signing.crt.der"
    local type
    for type in privkey cert; do
        [ "$type" = privkey ] && object=$d/signing.key.der || object=$d/signing.crt.der
        pkcs11-tool --module "$softhsm" --token-label morvela-test --login --pin "$(cat "$d/token.pin")" \
            --write-object "$object" --type "$type" --id 01 --label signing >/dev/null 2>&1
    done
    rm -f "$d/ca.key" "$d/other-ca.key" "$d/signing.key" "$d/signing.key.der"
}
softhsm=/usr/lib/softhsm/libsofthsm2.so

# start_time_stamping FOLDER: an RFC 3161 time-stamping server on this machine's loopback (openssl ts with the
# key of test_authority in FOLDER, scripts/test-tsa-server.py), stopped at exit; its URL in time_stamping.
start_time_stamping() {
    local d=$1 pid deadline
    cat >"$d/tsa.cnf" <<EOF
[ tsa ]
default_tsa = test
[ test ]
serial = $d/tsa.serial
signer_cert = $d/tsa.crt
certs = $d/ca.crt
signer_key = $d/tsa.key
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ess_cert_id_alg = sha256
EOF
    echo 01 >"$d/tsa.serial"
    python3 "$root/scripts/test-tsa-server.py" "$d/tsa.cnf" "$d/tsa.port" >"$d/tsa.log" 2>&1 &
    pid=$!
    at_exit "kill $pid 2>/dev/null; wait $pid 2>/dev/null; true"
    deadline=$((SECONDS + 30))
    until [ -s "$d/tsa.port" ]; do
        [ "$SECONDS" -lt "$deadline" ] || { cat "$d/tsa.log" >&2; return 1; }
        sleep 0.2
    done
    time_stamping="http://127.0.0.1:$(cat "$d/tsa.port")/"
}

# test_openpgp FOLDER: a throwaway OpenPGP key in the GNUPGHOME FOLDER (exported), its agent stopped at exit.
test_openpgp() {
    export GNUPGHOME=$1
    mkdir -p "$GNUPGHOME"
    chmod 700 "$GNUPGHOME"
    at_exit "GNUPGHOME='$GNUPGHOME' gpgconf --kill gpg-agent 2>/dev/null; true"
    gpg --batch --quiet --passphrase '' --quick-gen-key 'Morvela test release <release@morvela.invalid>' ed25519 \
        sign 1d 2>/dev/null
}

# flip_byte FILE OFFSET: inverts every bit of the byte at OFFSET of FILE (a negative OFFSET counts from the end).
flip_byte() {
    python3 -c 'import sys
with open(sys.argv[1], "r+b") as f:
    f.seek(int(sys.argv[2]), 0 if int(sys.argv[2]) >= 0 else 2)
    at = f.tell()
    byte = f.read(1)[0]
    f.seek(at)
    f.write(bytes([byte ^ 0xFF]))' "$1" "$2"
}

# verify FILE CA: osslsigncode's check of every signature in FILE, and of its time stamp, against the
# authorities in CA.
verify() { osslsigncode verify -in "$1" -CAfile "$2" -TSA-CAfile "$2" >/dev/null 2>&1; }

sign_and_check() {
    local tree=$1 work=$2 pki signed installer tar name
    pki=$work/pki
    signed=$work/signed
    say "a throwaway certificate authority, code-signing key and OpenPGP key"
    test_authority "$pki"
    test_openpgp "$work/gnupg"
    local stamping began=$SECONDS
    start_time_stamping "$pki" || fail "the test time-stamping server did not start"
    stamping=$time_stamping
    # Nothing listens on the discard port of this machine: that time-stamping server cannot be reached, and
    # with it alone, a signing that requires a time stamp stops before it builds anything.
    local unreachable=http://127.0.0.1:9/
    if "$tree/scripts/sign-release.sh" --pkcs12 "$pki/signing.p12" --pass-file "$pki/signing.pass" \
        --timestamp "$unreachable" --require-timestamp "$work/none" >"$work/none.log" 2>&1 ||
        ! grep -q 'no time-stamping server answers' "$work/none.log"; then
        cat "$work/none.log"
        fail "signing with no time-stamping server reachable and --require-timestamp did not stop"
    fi
    say "signing the release of $tree (time stamps by $stamping)"
    "$tree/scripts/sign-release.sh" --pkcs12 "$pki/signing.p12" --pass-file "$pki/signing.pass" \
        --ca-file "$pki/ca.crt" --tsa-ca-file "$pki/ca.crt" --timestamp "$unreachable" --timestamp "$stamping" \
        "$signed" >"$work/sign.log" 2>&1 || { tail -40 "$work/sign.log"; fail "signing failed (log: $work/sign.log)"; }
    grep -q "time-stamping server $unreachable does not answer: left out" "$work/sign.log" ||
        fail "signing said nothing of the time-stamping server that does not answer"
    echo "   $((SECONDS - began)) s"
    cd "$signed"
    installer=$(ls Morvela-*-win64.exe)
    tar=${installer%.exe}-signatures.tar
    [ "$(tar -tf "$tar" | LC_ALL=C sort | tr '\n' ' ')" = "$installer.pem Uninstall.exe.pem morvela.exe.pem " ] ||
        fail "$tar holds: $(tar -tf "$tar" | tr '\n' ' ')"

    say "checking the signatures"
    for name in morvela.exe "$installer"; do
        verify "$name" "$pki/ca.crt" || fail "the signature of $name does not verify against the test authority"
        osslsigncode verify -in "$name" -CAfile "$pki/ca.crt" -TSA-CAfile "$pki/ca.crt" 2>&1 |
            grep -q '^The signature is timestamped' || fail "the signature of $name has no time stamp"
        ! verify "$name" "$pki/other-ca.crt" || fail "$name verifies against an authority that did not sign it"
    done
    sha256sum --quiet -c SHA256SUMS || fail "SHA256SUMS does not match the files"
    grep -q " $tar\$" SHA256SUMS || fail "SHA256SUMS does not list $tar"
    gpg --batch --verify SHA256SUMS.asc SHA256SUMS 2>/dev/null || fail "SHA256SUMS.asc does not verify"
    for f in morvela-*.buildinfo; do
        [ ! -f "$f" ] || gpg --batch --verify "$f.asc" "$f" 2>/dev/null || fail "$f.asc does not verify"
    done
    unzip -q -o Morvela-*-win64.zip -d "$work/zip"
    cmp -s "$(ls -d "$work"/zip/*/)morvela.exe" morvela.exe || fail "the zip does not carry the signed morvela.exe"

    # The build tree keeps the program as linked: the next unsigned build must not pack a signed one.
    ! osslsigncode verify -in "$tree/build-release/windows/app/morvela.exe" -CAfile "$pki/ca.crt" >/dev/null 2>&1 ||
        fail "signing left a signed morvela.exe in the build tree"
    # The checks above refuse what they must: a byte changed in a signed file, a changed SHA256SUMS, a signature
    # of other bytes attached.
    local planted=$work/planted
    mkdir -p "$planted"
    cp morvela.exe "$planted/morvela.exe"
    flip_byte "$planted/morvela.exe" 4096
    ! verify "$planted/morvela.exe" "$pki/ca.crt" || fail "the signature of morvela.exe verifies with a byte changed"
    awk 'NR == 1 { $0 = (substr($0, 1, 1) == "0" ? "1" : "0") substr($0, 2) } { print }' SHA256SUMS \
        >"$planted/SHA256SUMS"
    ! gpg --batch --verify SHA256SUMS.asc "$planted/SHA256SUMS" 2>/dev/null || fail "SHA256SUMS.asc verifies a changed SHA256SUMS"
    mkdir -p "$planted/wrong"
    tar -C "$planted/wrong" -xf "$tar"
    mv -f "$planted/wrong/$installer.pem" "$planted/wrong/morvela.exe.pem"
    cp "$tree/build-release/windows/app/morvela.exe" "$planted/unsigned.exe"
    ! MORVELA_ATTACH_FROM=$planted/wrong "$tree/scripts/release-signature.sh" morvela.exe "$planted/unsigned.exe" \
        2>/dev/null || fail "the installer's signature was attached to morvela.exe"
    # The same key on a hardware key (PKCS#11): morvela.exe signed by the signing step alone.
    cp "$tree/build-release/windows/app/morvela.exe" "$planted/token.exe"
    MORVELA_SIGN_TO=$planted/token MORVELA_SIGN_PKCS11_MODULE=$softhsm MORVELA_SIGN_PASS_FILE=$pki/token.pin \
        MORVELA_SIGN_KEY='pkcs11:token=morvela-test;object=signing;type=private' \
        MORVELA_SIGN_PKCS11_CERT='pkcs11:token=morvela-test;object=signing;type=cert' \
        MORVELA_SIGN_CA_FILE=$pki/ca.crt "$tree/scripts/release-signature.sh" morvela.exe "$planted/token.exe" \
        >/dev/null || fail "signing with the key on a PKCS#11 token failed"
    verify "$planted/token.exe" "$pki/ca.crt" || fail "the signature made with the token does not verify"
    echo "signatures (time-stamped) verify against the test authority, not against another; SHA256SUMS and its"
    echo "OpenPGP signature verify;"
    echo "the key on a PKCS#11 token (SoftHSM) signs too;"
    echo "refused: a byte changed in morvela.exe, a changed SHA256SUMS, the installer's signature attached to morvela.exe"

    say "the signed morvela.exe and installer under Wine"
    wine_environment "$work/wineprefix"
    start_xvfb 1280x1024x24
    wine_prefix_ready x11
    local window
    wine "$signed/morvela.exe" >/dev/null 2>&1 &
    window=$(wait_for_window 120 --name '^Morvela$') || fail "the signed morvela.exe showed no window"
    wineserver --kill
    wineserver --wait 2>/dev/null || true
    local code=0 dir
    wine "$signed/$installer" /S '/D=C:\signed\Morvela' >/dev/null 2>&1 || code=$?
    wineserver --wait 2>/dev/null || true
    [ "$code" = 0 ] || fail "the signed installer ended with exit code $code"
    dir=$WINEPREFIX/drive_c/signed/Morvela
    cmp -s "$dir/morvela.exe" morvela.exe || fail "the signed installer did not install the signed morvela.exe"
    verify "$dir/Uninstall.exe" "$pki/ca.crt" || fail "the installed uninstaller is not signed by the test authority"
    code=0
    wine "$dir/Uninstall.exe" /S '_?=C:\signed\Morvela' >/dev/null 2>&1 || code=$?
    wineserver --wait 2>/dev/null || true
    { [ "$code" = 0 ] && [ ! -e "$dir/morvela.exe" ]; } || fail "the signed uninstaller did not uninstall (exit code $code)"
    echo "the signed morvela.exe shows its window ($window); the signed installer installs silently, with a signed"
    echo "uninstaller, which uninstalls"
    cd "$root"
}

# same SIGNED REBUILT: every file of the signed release's SHA256SUMS, and their lines of SHA256SUMS, the same bytes
# in REBUILT. The buildinfos are not: they name the packages each build used (a machine with more installed may
# use more), which scripts/check-reproducible.sh compares by version.
same() {
    local a=$1 b=$2 status=0 sum name
    while read -r sum name; do
        if [[ $name == *.buildinfo ]]; then
            continue
        elif cmp -s "$a/$name" "$b/$name"; then
            echo "same:    $name  $sum"
        else
            echo "DIFFERS: $name"
            echo "   first differing bytes (offset, octal values): $(cmp -l "$a/$name" "$b/$name" 2>&1 | head -n 3 | tr -s ' \n' ' ')"
            status=1
        fi
    done <"$a/SHA256SUMS"
    cmp -s <(grep -v '\.buildinfo$' "$a/SHA256SUMS") <(grep -v '\.buildinfo$' "$b/SHA256SUMS") ||
        { echo "DIFFERS: SHA256SUMS"; status=1; }
    return $status
}

compare() {
    local signed=$1 rebuilt=$2 planted
    say "comparing the signed release with the one rebuilt with its signatures attached"
    same "$signed" "$rebuilt" || fail "the rebuild with the detached signatures is not the signed release"
    # The comparison sees one changed byte.
    planted=$(mktemp -d "${TMPDIR:-/tmp}/morvela-planted.XXXXXX")
    cp -p "$rebuilt"/* "$planted/"
    flip_byte "$planted/morvela.exe" -100
    if same "$signed" "$planted" >/dev/null; then
        rm -rf "$planted"
        fail "the comparison missed a byte changed in the signature of morvela.exe"
    fi
    rm -rf "$planted"
    echo "the rebuild with the detached signatures gives the signed files byte for byte (and a changed byte is seen)"
}

"$root/scripts/install-deps.sh" --windows softhsm2 opensc libengine-pkcs11-openssl
case "${1:-}" in
sign) sign_and_check "$(cd "${2:?TREE}" && pwd)" "$(mkdir -p "${3:?WORK}" && cd "$3" && pwd)" ;;
compare) compare "${2:?SIGNED}" "${3:?REBUILT}" ;;
'')
    work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-signing.XXXXXX")
    at_exit "[ \$morvela_exit_status -ne 0 ] || rm -rf '$work'"
    commit=$(git -C "$root" rev-parse HEAD)
    for clone in a b; do
        git clone --quiet --no-checkout "$root" "$work/$clone"
        git -C "$work/$clone" checkout --quiet --detach "$commit"
    done
    sign_and_check "$work/a" "$work"
    say "rebuilding in a second clone with the detached signatures attached"
    "$work/b/scripts/build-release.sh" --signatures "$(ls "$work"/signed/Morvela-*-win64-signatures.tar)" \
        "$work/rebuilt" >"$work/rebuild.log" 2>&1 || { tail -40 "$work/rebuild.log"; fail "the rebuild failed"; }
    compare "$work/signed" "$work/rebuilt"
    ;;
*)
    sed -n '3,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
