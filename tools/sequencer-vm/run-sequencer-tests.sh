#!/usr/bin/env bash
# Runs the MIDI backend tests against a real ALSA sequencer, inside a small throw-away virtual
# machine, for computers (and containers) whose own kernel offers no /dev/snd/seq. The machine
# boots the installed Debian kernel with an initramfs that holds busybox, the test program with
# every library it loads, and the sequencer's kernel modules; it runs the tests once and powers
# off. Nothing is downloaded: it needs qemu-system-x86, busybox-static and linux-image-amd64.
#
#   tools/sequencer-vm/run-sequencer-tests.sh BUILD_DIR [GTEST_FILTER]     (default Sequencer.*)
#
# For example, after `cmake --build build/debug --target midi_backend_tests`:
#   tools/sequencer-vm/run-sequencer-tests.sh build/debug
#   tools/sequencer-vm/run-sequencer-tests.sh build/debug '*'
# It exits with the test program's status. Uses KVM when /dev/kvm can be opened, plain (slower)
# emulation otherwise, or when the kernel has not started under KVM within KVM_PATIENCE seconds
# (default 20; ACCEL=tcg skips the attempt). Environment: KERNEL (default the newest
# /boot/vmlinuz-*), MODULES (default /lib/modules/<its version>), PROGRAM (default
# tests/midi/midi_backend_tests in BUILD_DIR), TIMEOUT seconds for the whole run (default 300),
# MEMORY in MiB (default 1024); GTEST_REPEAT, GTEST_SHUFFLE and the other GTEST_ variables are
# handed to the test program.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
build=$(cd "$1" && pwd)
filter=${2:-Sequencer.*}
program=$(realpath "${PROGRAM:-$build/tests/midi/midi_backend_tests}")
kernel=${KERNEL:-$(find /boot -maxdepth 1 -name 'vmlinuz-*' | sort -V | tail -1)}
version=${kernel##*/vmlinuz-}
modules=${MODULES:-/lib/modules/$version}
timeout_seconds=${TIMEOUT:-300}
memory=${MEMORY:-1024}
busybox=$(command -v busybox || true)

fail() {
  echo "run-sequencer-tests: $*" >&2
  exit 2
}
[ -x "$program" ] || fail "no test program at $program (build the midi_backend_tests target)"
[ -f "$kernel" ] || fail "no kernel at '$kernel' (set KERNEL)"
[ -f "$modules/modules.dep" ] || fail "no modules.dep in $modules (set MODULES)"
[ -n "$busybox" ] || fail "busybox is missing (apt-get install busybox-static)"
file -L "$busybox" | grep -q 'statically linked' || fail "$busybox is not the static busybox"
command -v qemu-system-x86_64 >/dev/null || fail "qemu-system-x86_64 is missing"
command -v cpio >/dev/null || fail "cpio is missing"

work=$(mktemp -d "${TMPDIR:-/tmp}/sequencer-vm.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$root"/{bin,sbin,dev,proc,sys,tmp,modules,usr/bin,usr/sbin}

# Copies a file to the same path inside the machine, following links.
place() {
  local source=$1
  mkdir -p "$root$(dirname "$source")"
  cp -L "$source" "$root$source"
}

# Copies a program or library with every shared library the loader would find for it.
place_with_libraries() {
  local file=$1 line library
  place "$file"
  while read -r line; do
    case $line in
      *"not found"*) fail "$file needs a library that is missing: $line" ;;
      *" => /"*) library=${line#*=> }; library=${library%% (*} ;;
      /*) library=${line%% (*} ;;
      *) continue ;;
    esac
    [ -e "$root$library" ] || place "$library"
  done < <(ldd "$file")
}

cp "$busybox" "$root/bin/busybox"
place_with_libraries "$program"
# Loaded by path at run time rather than linked: the build's own modules (the sound module the
# player tests load), the offscreen window platform, and the sound library's configuration.
while IFS= read -r loadable; do
  place_with_libraries "$loadable"
done < <(find "$build" -name '*.so' -type f -not -path '*/CMakeFiles/*')
qt_core=$(ldd "$program" | sed -n 's/.*=> \(.*libQt6Core\.so[^ ]*\) .*/\1/p')
if [ -n "$qt_core" ]; then
  offscreen=$(dirname "$qt_core")/qt6/plugins/platforms/libqoffscreen.so
  [ -f "$offscreen" ] && place_with_libraries "$offscreen"
fi
for shared in /usr/share/alsa /usr/share/sounds/sf2 /usr/share/fonts/truetype/dejavu /etc/fonts; do
  if [ -d "$shared" ]; then
    mkdir -p "$root$shared"
    cp -rL "$shared/." "$root$shared/" 2>/dev/null || true
  fi
done

# The sequencer's modules and everything they need, in the order they must be loaded: each line
# of modules.dep names a module's dependencies with the ones loaded first at the end.
order=()
want_module() {
  local name=$1 entry dependencies
  entry=$(grep -E "(^|/)${name}\.ko(\.xz|\.zst|\.gz)?:" "$modules/modules.dep" | head -1) ||
    fail "no module $name in $modules/modules.dep"
  read -r -a dependencies <<<"${entry#*:}"
  local index
  for ((index = ${#dependencies[@]} - 1; index >= 0; index--)); do
    add_module "${dependencies[index]}"
  done
  add_module "${entry%%:*}"
}
add_module() {
  local path=$1 known
  for known in "${order[@]+"${order[@]}"}"; do
    [ "$known" = "$path" ] && return 0
  done
  order+=("$path")
}
for name in snd snd-timer snd-seq-device snd-seq snd-seq-dummy; do
  want_module "$name"
done
: >"$root/modules/order"
for path in "${order[@]}"; do
  base=$(basename "$path")
  case $base in
    *.ko.xz) xz -dc "$modules/$path" >"$root/modules/${base%.xz}" ;;
    *.ko.zst) zstd -qdc "$modules/$path" >"$root/modules/${base%.zst}" ;;
    *.ko.gz) gzip -dc "$modules/$path" >"$root/modules/${base%.gz}" ;;
    *) cp "$modules/$path" "$root/modules/$base" ;;
  esac
  echo "${base%.ko*}.ko" >>"$root/modules/order"
done

up=FRETLORE-SEQUENCER-VM-UP
marker=FRETLORE-SEQUENCER-VM-STATUS
cat >"$root/init" <<INIT
#!/bin/busybox sh
echo "$up"
/bin/busybox --install -s
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
# A build under /tmp is already there, in the initramfs, which is writable as it is.
[ -n "\$(ls -A /tmp)" ] || mount -t tmpfs tmpfs /tmp
for module in \$(cat /modules/order); do
  insmod /modules/\$module || echo "could not load \$module"
done
if [ ! -e /dev/snd/seq ] && [ -r /sys/class/sound/seq/dev ]; then
  mkdir -p /dev/snd
  mknod /dev/snd/seq c \$(tr ':' ' ' </sys/class/sound/seq/dev)
fi
[ -e /dev/snd/seq ] || echo "the sequencer did not appear"
export QT_QPA_PLATFORM=offscreen HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime GTEST_COLOR=no
mkdir -p \$HOME && mkdir -m 700 -p \$XDG_RUNTIME_DIR
$(env | sed -n "s/^\(GTEST_[A-Z_]*\)=\(.*\)/export \1='\2'/p")
cd /tmp
'$program' '--gtest_filter=$filter'
status=\$?
echo
echo "$marker=\$status"
poweroff -f
INIT
chmod +x "$root/init"

(cd "$root" && find . | cpio -o -H newc --quiet) >"$work/initramfs.cpio"

# Boots the machine once, showing its console as it goes. Returns 3 when the kernel has not
# reached /init within `patience` seconds.
boot() {
  local patience=$1
  shift
  : >"$work/console.raw"
  timeout "$timeout_seconds" qemu-system-x86_64 "$@" -m "$memory" -smp 2 -nographic -no-reboot \
    -net none -kernel "$kernel" -initrd "$work/initramfs.cpio" \
    -append "console=ttyS0 ${KERNEL_ARGS:-quiet loglevel=3} panic=-1" \
    </dev/null >"$work/console.raw" 2>&1 &
  local qemu=$! waited=0
  tail -n +1 -f --pid="$qemu" "$work/console.raw" | tr -d '\r' &
  local shown=$!
  while kill -0 "$qemu" 2>/dev/null && ! grep -q "$up" "$work/console.raw"; do
    if [ "$waited" -ge $((patience * 5)) ]; then
      kill "$qemu"
      wait "$qemu" "$shown" 2>/dev/null || true
      return 3
    fi
    sleep 0.2
    waited=$((waited + 1))
  done
  local status=0
  wait "$qemu" || status=$?
  wait "$shown" 2>/dev/null || true
  return "$status"
}

# Some nested virtual machines offer /dev/kvm yet never get a guest kernel going; those boot
# again under emulation, which takes a few seconds longer.
qemu_status=3
if [ "${ACCEL:-kvm}" = kvm ] && [ -r /dev/kvm ] && [ -w /dev/kvm ]; then
  echo "run-sequencer-tests: booting $kernel under KVM, filter '$filter'" >&2
  started=$(date +%s.%N)
  set +e
  boot "${KVM_PATIENCE:-20}" -enable-kvm -cpu host
  qemu_status=$?
  set -e
  [ "$qemu_status" -eq 3 ] && echo && echo "run-sequencer-tests: the kernel did not start" \
    "under KVM within ${KVM_PATIENCE:-20} s" >&2
fi
if [ "$qemu_status" -eq 3 ]; then
  echo "run-sequencer-tests: booting $kernel under emulation, filter '$filter'" >&2
  started=$(date +%s.%N)
  set +e
  boot "$timeout_seconds" -machine accel=tcg
  qemu_status=$?
  set -e
fi
finished=$(date +%s.%N)

status=$(tr -d '\r' <"$work/console.raw" | sed -n "s/^$marker=\([0-9]*\)$/\1/p" | tail -1)
seconds=$(awk -v a="$started" -v b="$finished" 'BEGIN { printf "%.1f", b - a }')
if [ -z "$status" ]; then
  if [ "$qemu_status" -eq 124 ]; then
    echo "run-sequencer-tests: no result within $timeout_seconds s" >&2
  else
    echo "run-sequencer-tests: the machine stopped without a result (qemu $qemu_status)" >&2
  fi
  exit 1
fi
echo "run-sequencer-tests: boot to result ${seconds} s, test status $status" >&2
exit "$status"
